#pragma once
// A listener for tests: it writes down every call the link makes, by name and in order, keeps what
// came with it, answers the link's questions from its fields, and hands each call on to the
// listener it stands in front of, if any (the main window's, in tests over the whole system).
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "link/CommSetup.h"
#include "link/RelayListener.h"

struct RecordingListener final : RelayListener {
  std::vector<std::string> heard;  // every call's name, in order
  // Run at every call before it is handed on: a test looks at what the link has done by then, or
  // throws as a failing display or file would.
  std::function<void(const std::string& call)> during;
  std::vector<std::string> answers;  // the live records handed on, whole
  std::vector<model::FaultRecord> faults;
  std::vector<model::EventRecord> events;
  std::vector<EventStep> steps;
  // The answers to the link's questions while no listener stands behind this one.
  bool pageShown = false;
  bool extended = false;
  ClockSetting clock;
  SimulationSetting simulation;
  std::unique_ptr<RelayListener> next;
  std::set<std::string> withheld;  // calls recorded but not handed on

  int Count(const std::string& call) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), call));
  }

  void LoadRelayIDEditors() override { On("LoadRelayIDEditors", &RelayListener::LoadRelayIDEditors); }
  void LoadSettingsEditors() override { On("LoadSettingsEditors", &RelayListener::LoadSettingsEditors); }
  void LoadCalibrationEditors() override {
    On("LoadCalibrationEditors", &RelayListener::LoadCalibrationEditors);
  }
  void LoadStatisticsEditors() override {
    On("LoadStatisticsEditors", &RelayListener::LoadStatisticsEditors);
  }
  void LoadExtModEditors() override { On("LoadExtModEditors", &RelayListener::LoadExtModEditors); }
  void LoadDescEditors() override { On("LoadDescEditors", &RelayListener::LoadDescEditors); }
  void DescWriteConfirmed() override { On("DescWriteConfirmed", &RelayListener::DescWriteConfirmed); }
  void LoadBluetoothEditors() override {
    On("LoadBluetoothEditors", &RelayListener::LoadBluetoothEditors);
  }
  void LoadLogicEditors() override { On("LoadLogicEditors", &RelayListener::LoadLogicEditors); }
  void LoadStartConfEditors() override {
    On("LoadStartConfEditors", &RelayListener::LoadStartConfEditors);
  }
  void LoadCommsEditors() override { On("LoadCommsEditors", &RelayListener::LoadCommsEditors); }
  void LoadCommsExtBlockEditors() override {
    On("LoadCommsExtBlockEditors", &RelayListener::LoadCommsExtBlockEditors);
  }

  void LoadActualData(const std::string& a) override {
    answers.push_back(a);
    On("LoadActualData", &RelayListener::LoadActualData, a);
  }
  void LoadActualStatusData(const std::string& a) override {
    answers.push_back(a);
    On("LoadActualStatusData", &RelayListener::LoadActualStatusData, a);
  }
  void LoadCommsStatData(const std::string& a) override {
    answers.push_back(a);
    On("LoadCommsStatData", &RelayListener::LoadCommsStatData, a);
  }
  void LoadCommsExtStatData(const std::string& a) override {
    answers.push_back(a);
    On("LoadCommsExtStatData", &RelayListener::LoadCommsExtStatData, a);
  }

  void ClockRead() override { On("ClockRead", &RelayListener::ClockRead); }
  void FaultRead(const model::FaultRecord& r) override {
    faults.push_back(r);
    On("FaultRead", &RelayListener::FaultRead, r);
  }
  void EventRead(const model::EventRecord& r) override {
    events.push_back(r);
    On("EventRead", &RelayListener::EventRead, r);
  }
  void EventChainMoved(EventStep step) override {
    steps.push_back(step);
    On("EventChainMoved", &RelayListener::EventChainMoved, step);
  }
  void PortFailed() override { On("PortFailed", &RelayListener::PortFailed); }

  bool StatisticsPageShown() override {
    return Asked("StatisticsPageShown", &RelayListener::StatisticsPageShown, pageShown);
  }
  bool ExtendedRelay() override { return Asked("ExtendedRelay", &RelayListener::ExtendedRelay, extended); }
  ClockSetting ClockToWrite() override { return Asked("ClockToWrite", &RelayListener::ClockToWrite, clock); }
  SimulationSetting SimulationToWrite() override {
    return Asked("SimulationToWrite", &RelayListener::SimulationToWrite, simulation);
  }

 private:
  template <class... Params, class... Args>
  void On(const std::string& call, void (RelayListener::*event)(Params...), const Args&... args) {
    heard.push_back(call);
    if (during) during(call);
    if (next && !withheld.count(call)) (next.get()->*event)(args...);
  }
  template <class T>
  T Asked(const std::string& call, T (RelayListener::*question)(), const T& own) {
    heard.push_back(call);
    if (during) during(call);
    return next && !withheld.count(call) ? (next.get()->*question)() : own;
  }
};

// Puts a recording listener in front of the link's own (if it has one) and returns it.
inline RecordingListener& Overhear(TForm2& link) {
  auto recorder = std::make_unique<RecordingListener>();
  recorder->next = std::move(link.Listener);
  RecordingListener& heard = *recorder;
  link.Listener = std::move(recorder);
  return heard;
}
