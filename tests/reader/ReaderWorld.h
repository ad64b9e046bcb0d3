#pragma once
// The reader's world: the editors' world without a relay, a fixed clock, and a baseline settings
// file composed by the writer from editor values that differ from every row's default.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "reader/ReaderSections.h"
#include "report/SettingsReport.h"
#include "support/EditorWorld.h"
#include "support/OpenOver.h"
#include "support/RelayRevision.h"

struct ReaderWorld : EditorWorld {
  bool logShown = false;

  explicit ReaderWorld(const std::string& revision = "Rev 4d") : EditorWorld(/*withRelay=*/false) {
    SetNowProvider([] { return EncodeDate(2024, 5, 17) + EncodeTime(14, 5, 30, 0); });
    SetRelayRevision(f1(), revision);
    FrmFileDialog->OnShow = [this] {
      logShown = true;
      hb.After(10, [] { FrmFileDialog->Close(); });
    };
    SetBaselineEditors();
    SetLogicBaseline();
  }
  ~ReaderWorld() { SetNowProvider(nullptr); }

  // Values away from the rows' defaults, then every handler so the send column follows.
  void SetBaselineEditors() {
    TForm1& f = f1();
    f.SettingsPage().seMLC.SetValue(55);
    f.SettingsPage().seThrmlCurveSel.SetValue(7);
    f.SettingsPage().seMLC_sec.SetValue(45);
    f.SettingsPage().seThrmlCurveSel_sec.SetValue(9);
    f.SettingsPage().ebTC_ResetThreshold.SetText("40");
    f.SettingsPage().cbEL_Selector.SetItemIndex(1);
    f.SettingsPage().ebEL_TripLev.SetText("5");
    f.SettingsPage().seEL_TripDelay.SetValue(450);
    f.SettingsPage().seCT_Prim.SetValue(200);
    f.SettingsPage().seCT_Sec.SetValue(5);
    f.SettingsPage().cbML_TimeSelector.SetItemIndex(7);
    f.SettingsPage().seML_CurrentTripLev.SetValue(35);
    f.SettingsPage().seML_PwrFacTripLev.SetValue(65);
    f.SettingsPage().seML_SuTripDelay.SetValue(120);
    f.SettingsPage().seML_TripDelay.SetValue(7);
    f.SettingsPage().seRunStallTripLev.SetValue(450);
    f.SettingsPage().seSR_DelayTime.SetValue(2500);
    f.SettingsPage().ebRS_HoldOffDelay.SetText("012");
    f.SettingsPage().seUnbalTripLev.SetValue(33);
    f.SettingsPage().seUnbalTripDelay.SetValue(4);
    f.SettingsPage().cbVSelector.SetItemIndex(7);
    f.SettingsPage().seV_LimHi.SetValue(12);
    f.SettingsPage().seV_LimLo.SetValue(8);
    f.SettingsPage().seV_SymTripLev.SetValue(75);
    f.SettingsPage().seStartsPerHrLim.SetValue(12);
    f.SettingsPage().seConsecStartsLim.SetValue(2);
    f.SettingsPage().cbStarterType.SetItemIndex(8);
    TSpinEdit* field[] = {&f.SettingsPage().seDF_DelTime_1, &f.SettingsPage().seDF_DelTime_2,
                          &f.SettingsPage().seDF_DelTime_3, &f.SettingsPage().seDF_DelTime_4,
                          &f.SettingsPage().seDF_DelTime_5, &f.SettingsPage().seDF_DelTime_6,
                          &f.SettingsPage().seDF_DelTime_7};
    for (int i = 0; i < 7; ++i) field[i]->SetValue(200 + 50 * i);
    TSpinEdit* hi[] = {&f.SettingsPage().seRTD1Hi_TripLev, &f.SettingsPage().seRTD2Hi_TripLev,
                       &f.SettingsPage().seRTD3Hi_TripLev, &f.SettingsPage().seRTD4Hi_TripLev};
    TSpinEdit* lo[] = {&f.SettingsPage().seRTD1Lo_TripLev, &f.SettingsPage().seRTD2Lo_TripLev,
                       &f.SettingsPage().seRTD3Lo_TripLev, &f.SettingsPage().seRTD4Lo_TripLev};
    TComboBox* type[] = {&f.SettingsPage().cbRTD1_Type, &f.SettingsPage().cbRTD2_Type,
                         &f.SettingsPage().cbRTD3_Type, &f.SettingsPage().cbRTD4_Type};
    TCheckBox* sel[] = {&f.SettingsPage().cbRTD1_Sel, &f.SettingsPage().cbRTD2_Sel,
                        &f.SettingsPage().cbRTD3_Sel, &f.SettingsPage().cbRTD4_Sel};
    for (int i = 0; i < 4; ++i) {
      hi[i]->SetValue(100 + i);
      lo[i]->SetValue(-20 + i);
      type[i]->SetItemIndex(i == 2 ? 3 : 1);
      sel[i]->SetChecked(i % 2 == 0);
    }
    // Switches: every other one ticked; the radio groups away from their defaults.
    TCheckBox* checks[] = {
        &f.SettingsPage().cbExpModConnect,     &f.SettingsPage().cbOV_Sel,
        &f.SettingsPage().cbVSym_Sel,          &f.SettingsPage().cbV_PhaseRotReverse,
        &f.SettingsPage().cbIsoLockOut_Dis,    &f.SettingsPage().cbSCirc_Sel,
        &f.SettingsPage().cbRunStall_Sel,      &f.SettingsPage().cbFailSave_Sel,
        &f.SettingsPage().cbLowPassFilter_Sel, &f.SettingsPage().cbStartsPerHr_Sel,
        &f.SettingsPage().cbInsClass,          &f.SettingsPage().cbAutoThermalReset};
    for (TCheckBox* c : checks) c->SetChecked(true);
    f.SettingsPage().rgMTR_Select.SetItemIndex(0);
    f.SettingsPage().rgUC_PF_Select.SetItemIndex(1);
    f.StatisticsPage().ebPinCode.SetText("4711");
    f.StatisticsPage().ebDriveID.SetText("PUMP_07");
    f.StatisticsPage().ebUserName.SetText("Cooling water pump");
    for (const editors::settings::EditorSpec& e : editors::settings::Editors())
      editors::settings::SettingChange(f, e.Control(f));
    SetBaselineStarterEditors();
  }

  // The Starter Configuration and External Modules pages: a different signal in every selector
  // (the last name of each table included), every timer away from its reader default.
  void SetBaselineStarterEditors() {
    TForm1& f = f1();
    int code = 2;
    for (const editors::settings::EditorSpec& e : editors::settings::StarterEditors()) {
      if (e.Type == editors::settings::Kind::Combo) {
        auto& cb = static_cast<TComboBox&>(e.Control(f));
        cb.SetItemIndex(code % cb.Items.Count());
        code += 7;
      }
    }
    f.StarterPage().cbControlSelectorMsb.SetItemIndex(32);
    f.StarterPage().cbAutoStop.SetItemIndex(59);
    f.StarterPage().sePreWarnTime.SetValue(600);
    f.StarterPage().seExecTime.SetValue(10);
    f.StarterPage().seFeedbackTime.SetValue(50);
    f.StarterPage().seBackSpinTime.SetValue(75);
    f.StarterPage().seDC_BreakTime.SetValue(3000);
    f.StarterPage().seRestartTime.SetValue(5);
    f.StarterPage().seStarMaxTime.SetValue(1);
    f.StarterPage().seTransitionTime.SetValue(1250);
    f.StarterPage().seFrozenContactTime.SetValue(2000);
    int delay = 150;
    for (const editors::settings::EditorSpec& e : editors::settings::ExtModuleEditors()) {
      static_cast<TSpinEdit&>(e.Control(f)).SetValue(delay);
      delay += 250;
    }
    for (std::span<const editors::settings::EditorSpec> table :
         {editors::settings::StarterEditors(), editors::settings::ExtModuleEditors()})
      for (const editors::settings::EditorSpec& e : table)
        editors::settings::SettingChange(f, e.Control(f));
  }

  // The Control Logic page away from its initial values: every selector, spin edit and mask its
  // own value within its range, then its handler.
  void SetLogicBaseline() {
    TForm1& f = f1();
    for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors()) {
      TControl& c = e.Control(f);
      switch (e.Type) {
        case editors::logic::Kind::Signal: {
          auto& box = static_cast<TComboBox&>(c);
          box.SetItemIndex((e.Row * 7 + 1) % box.Items.Count());
          break;
        }
        case editors::logic::Kind::Spin:
          static_cast<TSpinEdit&>(c).SetValue(e.Min + (e.Row * 13) % (e.Max - e.Min + 1));
          break;
        case editors::logic::Kind::Mask:
          static_cast<TEdit&>(c).SetText(std::to_string(e.Function * 37 % 256));
          editors::logic::TableByte(f, e.Function) = static_cast<uint8_t>(e.Function * 37 % 256);
          break;
      }
      editors::logic::LogicChange(f, c);
    }
  }

  // The row tests' fixture: the lines the writer composes for the baseline editors. The round
  // trip opens the saved file itself (SaveFile).
  std::vector<std::string> Baseline() {
    TStringList out;
    ComposeSettingsReport(out, SettingsFileVariant());
    return out.Lines();
  }

  std::string FilePath() const { return DriveCRoot() + "/reader_test.set"; }

  // Runs the save command into FilePath() and returns that path.
  std::string SaveFile() {
    hb.dialogAnswers.push_back(FilePath());
    f1().ExportNCSettings1Click();
    return FilePath();
  }

  // Writes the lines (CR LF) and runs the open command on them; returns the log.
  std::vector<std::string> Read(const std::vector<std::string>& lines) {
    std::ofstream(FilePath(), std::ios::binary) << Join(lines);
    return ReadFile(FilePath());
  }
  std::vector<std::string> ReadFile(const std::string& path) {
    AnswerOpenOver(hb, f1().Relay.Unsent);
    hb.dialogAnswers.push_back(path);
    f1().ImportMMIFile1Click();
    return FrmFileDialog->memFileErrors.Lines.Lines();
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
  }

  std::string SendCell(int row) { return vt().Grid(wire::RecordId::Settings).Cell(2, row); }
};

// The missing-section lines of a file that holds only the sections the writer composes.
inline std::vector<std::string> MissingSectionLines() {
  std::vector<std::string> out;
  for (const reader::ReaderSectionEntry& s : reader::kReaderSections)
    if (!SectionEntry(s.id).compose && s.missingMessage) out.push_back(s.missingMessage);
  return out;
}
