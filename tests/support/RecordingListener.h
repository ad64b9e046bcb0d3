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

#include "link/RelayLink.h"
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

// Each call is recorded under its own name, so that no name can stand for another call.
#define VUMA_HEARD(Call) \
  void Call() override { On(#Call, &RelayListener::Call); }
  VUMA_HEARD(LoadRelayIDEditors)
  VUMA_HEARD(LoadSettingsEditors)
  VUMA_HEARD(LoadCalibrationEditors)
  VUMA_HEARD(LoadStatisticsEditors)
  VUMA_HEARD(LoadExtModEditors)
  VUMA_HEARD(LoadDescEditors)
  VUMA_HEARD(DescWriteConfirmed)
  VUMA_HEARD(LoadBluetoothEditors)
  VUMA_HEARD(LoadLogicEditors)
  VUMA_HEARD(LoadStartConfEditors)
  VUMA_HEARD(LoadCommsEditors)
  VUMA_HEARD(LoadCommsExtBlockEditors)
  VUMA_HEARD(LoadActualData)
  VUMA_HEARD(ClockRead)
  VUMA_HEARD(PortFailed)
#undef VUMA_HEARD

// A call with what came with it, which is kept in `kept`.
#define VUMA_HEARD_WITH(Call, Type, kept) \
  void Call(const Type& what) override {   \
    kept.push_back(what);                  \
    On(#Call, &RelayListener::Call, what); \
  }
  VUMA_HEARD_WITH(LoadActualStatusData, std::string, answers)
  VUMA_HEARD_WITH(LoadCommsStatData, std::string, answers)
  VUMA_HEARD_WITH(LoadCommsExtStatData, std::string, answers)
  VUMA_HEARD_WITH(FaultRead, model::FaultRecord, faults)
  VUMA_HEARD_WITH(EventRead, model::EventRecord, events)
#undef VUMA_HEARD_WITH

  void EventChainMoved(EventStep step) override {
    steps.push_back(step);
    On("EventChainMoved", &RelayListener::EventChainMoved, step);
  }

#define VUMA_ASKED(Type, Call, own) \
  Type Call() override { return Asked(#Call, &RelayListener::Call, own); }
  VUMA_ASKED(bool, StatisticsPageShown, pageShown)
  VUMA_ASKED(bool, ExtendedRelay, extended)
  VUMA_ASKED(ClockSetting, ClockToWrite, clock)
  VUMA_ASKED(SimulationSetting, SimulationToWrite, simulation)
#undef VUMA_ASKED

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
inline RecordingListener& Overhear(RelayLink& link) {
  auto recorder = std::make_unique<RecordingListener>();
  RecordingListener& heard = *recorder;
  heard.next = link.SetListener(std::move(recorder));
  return heard;
}
