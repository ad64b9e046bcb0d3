// The Fault History page: fault records into the grid and out into the export, the export's
// settings summary and check list, and the cases where nothing (or no file) may be written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pages/ActualPage.h"
#include "pages/CalibrationPage.h"
#include "pages/EventPage.h"
#include "pages/FaultPage.h"
#include "pages/SettingsPage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/Codepage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "support/CrLfLines.h"
#include "support/Answers.h"
#include "support/ShellWorld.h"

namespace {

struct FaultPageTest : ::testing::Test {
  ShellWorld w{false};
  TForm1& f = w.f1();
  std::string path = MapPath("c:\\faults.xls");

  FaultPageTest() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  std::vector<std::string> Export() {
    w.hb.dialogAnswers.push_back(path);
    f.FaultPage().bSaveFaultRecs.UserClick();
    return ReadCrLfLines(path);
  }
};

constexpr int kFirstRecordLine = 7;  // index of grid row 1's line (0-based)

}  // namespace

// Records written out by hand, field by field, and the grid row and export line each must give.
TEST_F(FaultPageTest, RecordsReachTheGridAndTheExport) {
  struct Case {
    const char* record;
    int row;
    std::vector<std::string> cells;
    const char* line;
  };
  // clang-format off
  const Case cases[] = {
      // Flags A bit 0 and B bit 2: the later bit names the fault.
      {"*F" "007" "000" "023" "005" "009" "007" "030" "001" "004" "000" "000" "01234" "030" "00380" "012" "#", 7,
       {"  7", "Actual", "2023/05/09", "07h30", " Voltage Symmetry", "1234", "120", "380", "120ms"},
       "  7\t Actual\t 2023/05/09  \t 07h30\t  Voltage Symmetry\t1234\t120\t380"},
      // C bit 7 has no text: an empty description, the rest written; run hours taken as 16 bits.
      {"*F" "012" "003" "024" "012" "031" "023" "059" "000" "000" "128" "000" "70000" "999" "00000" "000" "#", 12,
       {"  12", "Simulation", "2024/12/31", "23h59", "", "4464", "3996", "0", "0ms"},
       "  12\t Simulation\t 2024/12/31  \t 23h59\t \t4464\t3996\t0"},
      // D bit 3 after A bit 7; a status outside 0..3 has no text.
      {"*F" "035" "004" "001" "001" "001" "000" "000" "128" "000" "000" "008" "00010" "025" "00415" "100" "#", 35,
       {"  35", "", "2001/01/01", "00h00", " RTD 4 temperature", "10", "100", "415", "1000ms"},
       "  35\t \t 2001/01/01  \t 00h00\t  RTD 4 temperature\t10\t100\t415"},
      // No flag set: the number, and nothing else, in its row.
      {"*F" "020" "000" "023" "005" "009" "007" "030" "000" "000" "000" "000" "01234" "030" "00380" "012" "#", 20,
       {"  20", "", "", "", "", "", "", "", ""},
       "  20\t \t   \t \t \t\t\t"},
  };
  // clang-format on
  // Each the answer to the chain's first request, so that no record counts as passed over; the
  // chain's next request is dropped each time.
  for (const Case& c : cases) {
    ASSERT_EQ(w.Answer(wire::ReqFirstFault, c.record), 1) << c.record;
    w.drive.Settle();
  }
  const std::vector<std::string> lines = Export();
  ASSERT_GE(lines.size(), 67u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    for (int col = 0; col < 9; ++col)
      EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(col, c.row), c.cells[static_cast<size_t>(col)]);
    EXPECT_EQ(lines[static_cast<size_t>(kFirstRecordLine + c.row - 1)], c.line);
  }
  // Rows without a record, and the 25 lines past the grid's last row, are empty cells.
  const std::string empty = "\t \t   \t \t \t\t\t";
  EXPECT_EQ(lines[kFirstRecordLine], empty);
  EXPECT_EQ(lines[kFirstRecordLine + 35], empty);
  EXPECT_EQ(lines[kFirstRecordLine + 59], empty);
}

// The read's news comes with the last of the 35 records and not one record before it.
TEST_F(FaultPageTest, NewsComesWithTheLastRecord) {
  w.HoldPolls();
  w.OpenIdle();
  f.TellDone("");
  w.f2().QueueRequest(wire::ReqFirstFault);
  for (int n = 35; n >= 1; --n) {
    SCOPED_TRACE(n);
    char number[4];
    std::snprintf(number, sizeof number, "%03d", n);
    const std::string record = std::string("*F") + number +
                               "000" "023" "005" "009" "007" "030" "001" "004" "000" "000" "01234" "030" "00380" "012" "#";
    w.drive.Reply(record);
    EXPECT_EQ(f.FaultPage().labFaultCount.Caption(), std::to_string(36 - n) + " of 35 records received");
    EXPECT_EQ(f.StatusBar1.PanelText(2), n == 1 ? "Fault records read from the relay" : "");
  }
}

// The summary and the check list state the settings record as the relay sent it, whatever the
// Settings page's editors hold since.
TEST_F(FaultPageTest, ExportHeadSummaryAndCheckList) {
  w.OpenIdle();
  f.Relay.Named = {"PUMP_07", "Main water pump", "00012345"};
  // Minimum load and short circuit; power factor instead of undercurrent; reverse rotation and
  // vectorial stall.
  ASSERT_EQ(w.Answer(wire::ReqUploadSettings, SettingsAnswer(0x81, 0x04, 0x06, 0)), 1);
  // The editors hold other values: typed, or from a file.
  f.SettingsPage().seThrmlCurveSel.SetText("abc");
  f.SettingsPage().ebTC_ResetThreshold.SetText("60");
  f.SettingsPage().cbVSelector.SetItemIndex(5);
  f.SettingsPage().seUnbalTripLev.SetText("40");
  f.SettingsPage().ebEL_TripLev.SetText("0900");
  f.SettingsPage().cbEL_Selector.SetItemIndex(1);
  f.SettingsPage().cbSCirc_Sel.SetChecked(false);
  f.SettingsPage().cbFailSave_Sel.SetChecked(true);

  std::vector<std::string> lines = Export();
  ASSERT_EQ(lines.size(), 104u);
  // clang-format off
  const std::vector<std::string> head = {
      "FAULT RECORDS : \tBrakmor VUMA", "===============", "Drive ID .... : \tPUMP_07",
      "Drive Name .. : \tMain water pump", "Serial Number : \t00012345", " ",
      " Rec Nr \t Status \t Date       \t Time   \t Description of Fault \t Run Hours \t Imax  % \t Vmin "};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), head);
  const std::vector<std::string> tail = {
      " ",
      "RELAY SETTINGS :",
      "================",
      "Thermal Cap Curve Class (Sec): \t20",
      "T Cap Reset Threshold (%): \t45",
      "Voltage selection (V): \t400V",
      "Volt Symmetry Level (%): \t87",
      "Current Unbal Trip Level (%): \t25",
      "Current Unbal Trip Delay (Sec): \t3",
      "Min Load Current Trip Level (%): \t40",
      "Min Load Startup Delay (Sec): \t12",
      "Min Load Trip Delay (Sec): \t2",
      "Earth Leak Trip Level (mA): \t300",
      "Earth Leak Trip Delay (mSec): \t150",
      "Earth Leak Mode Selector : \tInst.Def.Time",
      "Starts / Hour Allowed : \t6",
      "Consec Starts Limit : \t3",
      "Minimum Load_enabled\t[x]",
      "Undervoltage_enabled\t[ ]",
      "Overvoltage_enabled\t[ ]",
      "Voltage Symmetry_enabled\t[ ]",
      "Fail Safe_enabled\t[ ]",
      "Current Unbal_enabled\t[ ]",
      "Volt Phase Rotation_enabled\t[ ]",
      "Short Circuit_enabled\t[x]",
      "Single Phase_enabled\t[ ]",
      "Run-Stall_enabled\t[ ]",
      "Undercurrent select\t[ ]",
      "Power Factor select\t[x]",
      "Earth Leakage_enabled\t[ ]",
      "Low Pass Filter_enabled\t[ ]",
      "Isolation Lockout_enabled\t[ ]",
      "Frequency Monitor_enabled\t[ ]",
      "Thermal Cap Reset Thold_enabled\t[ ]",
      "Starts per Hour_enabled\t[ ]",
      "Reverse V Phase Rotation\t[x]",
      "Vectorial Stall_enabled\t[x]",
  };
  // clang-format on
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 67, lines.end()), tail);

  // The inverse-time characteristic has no delay line, and a code with no name is its number; no
  // byte set gives "[x]" only where the line is inverted.
  for (const auto& [mode, name] : {std::pair<int, const char*>{1, "Inv.Def.Min.Time"}, {7, "7"}}) {
    SCOPED_TRACE(mode);
    f.SettingsPage().cbEL_Selector.SetItemIndex(0);
    ASSERT_EQ(w.Answer(wire::ReqUploadSettings, SettingsAnswer(0, 0, 0, mode)), 1);
    lines = Export();
    ASSERT_EQ(lines.size(), 103u);
    EXPECT_EQ(lines[80], std::string("Earth Leak Mode Selector : \t") + name);
    for (size_t i = 83; i < 103; ++i)
      EXPECT_EQ(lines[i].substr(lines[i].size() - 3), i == 93 ? "[x]" : "[ ]") << lines[i];
  }
}

// The check list states what the relay's control bytes hold, a set bit being a protection on:
// every protection on, every one off, and alternating bits with the three bytes told apart, each
// pattern and its complement, so that each line is seen to follow its own byte and bit alone. The
// marks are those older exports gave for the same bytes; the labels say what a mark means.
TEST_F(FaultPageTest, CheckListStatesTheRelaysProtections) {
  w.OpenIdle();
  // clang-format off
  const std::vector<std::string> labels = {
      "Minimum Load_enabled", "Undervoltage_enabled", "Overvoltage_enabled", "Voltage Symmetry_enabled",
      "Fail Safe_enabled", "Current Unbal_enabled", "Volt Phase Rotation_enabled", "Short Circuit_enabled",
      "Single Phase_enabled", "Run-Stall_enabled", "Undercurrent select", "Power Factor select",
      "Earth Leakage_enabled", "Low Pass Filter_enabled", "Isolation Lockout_enabled",
      "Frequency Monitor_enabled", "Thermal Cap Reset Thold_enabled", "Starts per Hour_enabled",
      "Reverse V Phase Rotation", "Vectorial Stall_enabled"};
  // clang-format on
  struct Case {
    uint8_t a, b, c;    // control bytes A, B and C
    const char* marks;  // line by line, 'x' for "[x]"
  };
  const Case cases[] = {
      {0xFF, 0xFF, 0xFF, "xxxxxxxxxx xxxxxxxxx"},
      {0x00, 0x00, 0x00, "          x         "},
      {0x55, 0xAA, 0x05, "x x x x  xx x x xx x"},
      {0xAA, 0x55, 0x02, " x x x xx  x x x  x "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << std::hex << int(c.a) << " " << int(c.b) << " " << int(c.c));
    ASSERT_EQ(w.Answer(wire::ReqUploadSettings, SettingsAnswer(c.a, c.b, c.c, 0)), 1);
    std::vector<std::string> list;
    for (size_t i = 0; i < labels.size(); ++i)
      list.push_back(labels[i] + (c.marks[i] == 'x' ? "\t[x]" : "\t[ ]"));
    const std::vector<std::string> lines = Export();
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 20, lines.end()), list);
  }
}

TEST_F(FaultPageTest, NothingWrittenWhenDisconnectedOrCancelled) {
  f.FaultPage().bSaveFaultRecs.UserClick();
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "Please connect first !");
  EXPECT_TRUE(w.hb.dialogs.empty());

  w.OpenIdle();
  w.hb.dialogAnswers.push_back(std::nullopt);
  f.FaultPage().bSaveFaultRecs.UserClick();
  ASSERT_EQ(w.hb.dialogs.size(), 1u);
  EXPECT_EQ(w.hb.dialogs[0].title, "Save fault records to disk");
  EXPECT_EQ(w.hb.dialogs[0].filter, "Faults|*.xls");
  EXPECT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Both exports propose a name after the drive ID and their records, with the dialog's extension,
// in the folder of the last export; the user may still change it. An ID that would name a folder
// has its separators replaced; without an ID the last name stands. The two proposals differ, so
// that saving both as proposed keeps both files.
TEST_F(FaultPageTest, BothExportsProposeTheDriveIdAsTheName) {
  w.OpenIdle();
  struct Export {
    TSaveDialog& dialog;
    TButton& button;
  };
  const Export exports[] = {{f.SaveDialogFaults, f.FaultPage().bSaveFaultRecs},
                            {f.SaveDialogEvents, f.EventPage().bEventRecDownLoad}};
  struct Case {
    const char* driveId;
    const char* last;  // the name the dialog held
    const char* proposed[2];  // by the fault and by the event export
  };
  // clang-format off
  const Case cases[] = {
      {"PUMP 07 ", "", {"PUMP 07 faults.xls", "PUMP 07 events.xls"}},
      {"PUMP 07", "/site/exports/old.xls", {"/site/exports/PUMP 07 faults.xls", "/site/exports/PUMP 07 events.xls"}},
      {"A/B\\C", "", {"A_B_C faults.xls", "A_B_C events.xls"}},
      {"        ", "/site/exports/old.xls", {"/site/exports/old.xls", "/site/exports/old.xls"}},
  };
  // clang-format on
  for (size_t i = 0; i < 2; ++i)
    for (const Case& c : cases) {
      const Export& e = exports[i];
      SCOPED_TRACE(std::string(e.dialog.Name) + " with the drive ID \"" + c.driveId + "\"");
      f.Relay.Named.DriveId = c.driveId;
      e.dialog.FileName = c.last;
      w.hb.dialogs.clear();
      w.hb.dialogAnswers.push_back(std::nullopt);
      e.button.UserClick();
      ASSERT_EQ(w.hb.dialogs.size(), 1u);
      EXPECT_EQ(w.hb.dialogs[0].fileName, c.proposed[i]);
    }

  // The fault export saved as proposed; the event export then proposes another file beside it.
  f.Relay.Named.DriveId = "PUMP 07";
  f.SaveDialogFaults.FileName = path;
  f.SaveDialogEvents.FileName = path;
  w.hb.dialogs.clear();
  w.hb.dialogAnswers.push_back(MapPath("c:\\PUMP 07 faults.xls"));
  f.FaultPage().bSaveFaultRecs.UserClick();
  w.hb.dialogAnswers.push_back(std::nullopt);
  f.EventPage().bEventRecDownLoad.UserClick();
  ASSERT_EQ(w.hb.dialogs.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(w.hb.dialogs[0].fileName));
  EXPECT_EQ(ExtractFilePath(w.hb.dialogs[1].fileName), ExtractFilePath(w.hb.dialogs[0].fileName));
  EXPECT_NE(w.hb.dialogs[1].fileName, w.hb.dialogs[0].fileName);
  EXPECT_FALSE(std::filesystem::exists(w.hb.dialogs[1].fileName));
  std::filesystem::remove(w.hb.dialogs[0].fileName);
}

// A save that fails says why and leaves the file as it was, never a truncated export.
TEST_F(FaultPageTest, FailedSaveReportsAndLeavesNoFile) {
  w.OpenIdle();
  const std::string blocked = MapPath("c:\\not_a_folder");
  { std::ofstream(blocked) << "a file"; }
  w.hb.dialogAnswers.push_back(blocked + "/faults.xls");
  f.FaultPage().bSaveFaultRecs.UserClick();
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  // The reason, naming what stands in the way.
  EXPECT_EQ(w.hb.boxes[0].text, PathText(blocked) + " is not a folder.");
  std::filesystem::remove(blocked);
}

// A new read empties rows 1 to 35 first, so no record of the relay read before stays behind.
TEST_F(FaultPageTest, UpdateEmptiesTheGridAndAsksForTheFirstRecord) {
  w.HoldPolls();
  ASSERT_EQ(w.Answer(wire::ReqFirstFault, "*F"
                                 "005"
                                 "000"
                                 "023"
                                 "005"
                                 "009"
                                 "007"
                                 "030"
                                 "001"
                                 "000"
                                 "000"
                                 "000"
                                 "01234"
                                 "030"
                                 "00380"
                                 "012"
                                 "#"),
            1);
  f.FaultPage().sgFaultHist.SetCell(8, 35, "10ms");
  w.drive.Settle();
  f.FaultPage().bFaultUpDate.UserClick();
  for (int row = 1; row <= 35; ++row)
    for (int col = 0; col < 9; ++col)
      EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(col, row), "") << col << "," << row;
  EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(4, 0), " Fault Description");
  EXPECT_EQ(w.drive.NextRequest(), wire::ReqFirstFault);
}

// The whole read through the test relay after connecting: 35 records, the chain ends, the export
// lists them under the identity the relay reported.
TEST(FaultPageRelay, ReadThenExport) {
  ShellWorld w;
  TForm1& f = w.f1();
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  f.FaultPage().bFaultUpDate.UserClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.FaultPage().sgFaultHist.Cell(0, 1) == "  1"; }, 20000));
  w.hb.RunFor(1000);
  EXPECT_EQ(w.CountWritten("*?>#*?F#*?<#"), 1);  // one full pass: no restart
  for (int row = 1; row <= 35; ++row)
    EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(0, row), "  " + std::to_string(row));
  const std::string path = MapPath("c:\\relay_faults.xls");
  w.hb.dialogAnswers.push_back(path);
  f.FaultPage().bSaveFaultRecs.UserClick();
  const std::vector<std::string> lines = ReadCrLfLines(path);
  // The delay line only with the definite-time characteristic selected.
  ASSERT_EQ(lines.size(), f.SettingsPage().cbEL_Selector.ItemIndex() == 0 ? 104u : 103u);
  EXPECT_EQ(lines[2], "Drive ID .... : \tDRIVE 07");
  EXPECT_EQ(lines[3], "Drive Name .. : \tTest motor 7");
  EXPECT_EQ(lines[4], "Serial Number : \t01234567");
  EXPECT_EQ(lines[kFirstRecordLine + 34],
            "  35\t Actual\t 2024/12/08  \t 11h35\t  Single Phasing\t135\t120\t380");
}

// A record whose answer is refused once: asked for the next record again, the relay sends the one
// below it. The record passed over is not silently missing: its row, in the grid and the export,
// says it was not received.
TEST(FaultPageRelay, RefusedRecordLeavesAVisibleGap) {
  ShellWorld w;
  TForm1& f = w.f1();
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  f.FaultPage().bFaultUpDate.UserClick();
  w.relay->Misbehave().RefusedFault = 20;
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.FaultPage().sgFaultHist.Cell(0, 1) == "  1"; }, 20000));
  w.hb.RunFor(1000);
  EXPECT_EQ(w.CountWritten("*?>#*?F#*?<#"), 1);  // the pass still counts 35 answers: no restart
  const std::vector<std::string> row20 = {"  20", "", "", "", "Record not received", "", "", "", ""};
  for (int col = 0; col < 9; ++col)
    EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(col, 20), row20[static_cast<size_t>(col)]) << col;
  EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(0, 19), "  19");
  EXPECT_EQ(f.FaultPage().sgFaultHist.Cell(0, 21), "  21");
  EXPECT_NE(f.FaultPage().sgFaultHist.Cell(1, 19), "");
  EXPECT_NE(f.FaultPage().sgFaultHist.Cell(1, 21), "");

  const std::string path = MapPath("c:\\relay_faults_gap.xls");
  w.hb.dialogAnswers.push_back(path);
  f.FaultPage().bSaveFaultRecs.UserClick();
  const std::vector<std::string> lines = ReadCrLfLines(path);
  ASSERT_GE(lines.size(), static_cast<size_t>(kFirstRecordLine + 35));
  EXPECT_EQ(lines[kFirstRecordLine + 19], "  20\t \t   \t \t Record not received\t\t\t");
}

// The exports are headed and named with the relay their records came from: a settings file of
// another drive opened after the read shows that drive on the pages, not in the exports. The relay
// comes to hold its drive ID and name either way, read from it or written to it and confirmed.
TEST(FaultExportDrive, IsTheRelaysAfterAnotherDrivesFileIsOpened) {
  struct Case {
    const char* name;
    bool written;    // typed on the Statistics page and written after the read
    const char* id;  // the drive ID and name the relay holds then
    const char* drive;
  };
  const Case cases[] = {
      {"read", false, "PUMP_07", "Main water pump"},
      {"written", true, "PUMP_08", "Spare water pump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w;
    TForm1& f = w.f1();
    w.model().SetField(wire::RecordId::Desc, 1, "Main water pump     ");
    w.model().SetField(wire::RecordId::Desc, 2, "PUMP_07 ");
    w.model().SetField(wire::RecordId::Identity, 2, "00012345");
    w.model().FaultCount = 3;
    w.ConnectAndRead();
    ASSERT_EQ(Trim(f.ActualPage().mbDriveID.Text()), "PUMP_07");
    if (c.written) {
      f.StatisticsPage().ebDriveID.SetText(c.id);
      f.StatisticsPage().ebUserName.SetText(c.drive);
      f.StatisticsPage().pbUserNameClick();
      ASSERT_TRUE(w.hb.RunUntil(
          [&] {
            return Trim(w.model().Record(wire::RecordId::Desc)).find(c.id) != std::string::npos &&
                   !w.prog().Visible();
          },
          30000));
      ASSERT_EQ(Trim(f.ActualPage().mbDriveID.Text()), c.id);
    }
    f.FaultPage().bFaultUpDate.UserClick();
    ASSERT_TRUE(w.hb.RunUntil([&] { return f.Relay.Faults[2].has_value(); }, 30000));

    // Another drive's file: the relay's own saved with another drive ID and description.
    const std::string settings = MapPath("c:\\fan_02.set");
    w.hb.dialogAnswers.push_back(settings);
    f.ExportNCSettings1Click();
    std::vector<std::string> text = ReadCrLfLines(settings);
    const std::string id = c.id, drive = c.drive;
    for (std::string& line : text) {
      for (auto [from, to] :
           {std::pair<std::string, std::string>{id, "FAN_02"}, {drive, "Cooling fan 2"}}) {
        to.resize(from.size(), ' ');
        if (const size_t at = line.find(from); at != std::string::npos)
          line.replace(at, from.size(), to);
      }
    }
    {
      std::ofstream out(settings, std::ios::binary);
      for (const std::string& line : text) out << line << "\r\n";
    }
    w.hb.dialogAnswers.push_back(settings);
    f.ImportMMIFile1Click();
    ASSERT_EQ(Trim(f.ActualPage().mbDriveID.Text()), "FAN_02");

    const std::string faults = MapPath("c:\\exports\\");
    std::filesystem::create_directories(faults);
    f.SaveDialogFaults.FileName = faults + "old.xls";
    w.hb.dialogs.clear();
    w.hb.dialogAnswers.push_back(std::nullopt);
    f.FaultPage().bSaveFaultRecs.UserClick();
    w.hb.dialogAnswers.push_back(faults + "faults.xls");
    f.FaultPage().bSaveFaultRecs.UserClick();
    f.SaveDialogEvents.FileName = faults + "old.xls";
    w.hb.dialogAnswers.push_back(std::nullopt);
    f.EventPage().bEventRecDownLoad.UserClick();
    f.EventPage().seEventNumber.SetValue(1);
    w.hb.dialogAnswers.push_back(faults + "events.xls");
    f.EventPage().bEventRecDownLoad.UserClick();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !f.EventPage().iLedEventMessage.Active(); }, 30000));
    const std::vector<std::string> events = ReadCrLfLines(faults + "events.xls");
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "Drive ID .... : " + id);
    EXPECT_EQ(events[1], "Drive Name .. : " + drive);
    EXPECT_EQ(events[2], "Serial Number : 00012345");
    ASSERT_EQ(w.hb.dialogs.size(), 4u);
    EXPECT_EQ(w.hb.dialogs[0].fileName, faults + id + " faults.xls");
    EXPECT_EQ(w.hb.dialogs[2].fileName, faults + id + " events.xls");
    const std::vector<std::string> lines = ReadCrLfLines(faults + "faults.xls");
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Drive ID .... : \t" + id);
    EXPECT_EQ(lines[3], "Drive Name .. : \t" + drive);
    EXPECT_EQ(lines[4], "Serial Number : \t00012345");
    std::filesystem::remove_all(faults);
    std::filesystem::remove(settings);
  }
}

// The export's protections are the relay's too: a relay holding fail safe on and short circuit
// off, then a file of another drive with the reverse (and another unbalance level) opened. The
// page shows the file; the export states the relay.
TEST(FaultExportDrive, ProtectionsAreTheRelaysAfterAnotherDrivesFileIsOpened) {
  const std::string settings = MapPath("c:\\fan_02_protections.set");
  constexpr int kFailSafe = 0x10, kShortCircuit = 0x80;
  // Control byte A (row 9) and the unbalance trip level (row 5), as the relay sends them.
  auto hold = [](ShellWorld& w, int controlA, const char* unbalance) {
    char a[4];
    std::snprintf(a, sizeof a, "%03d", controlA);
    w.model().SetField(wire::RecordId::Settings, 9, a);
    w.model().SetField(wire::RecordId::Settings, 5, unbalance);
  };
  {
    // The other drive, read and saved.
    ShellWorld w;
    hold(w, kShortCircuit, "040");
    w.ConnectAndRead();
    ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
    w.hb.dialogAnswers.push_back(settings);
    w.f1().ExportNCSettings1Click();
  }
  ShellWorld w;
  TForm1& f = w.f1();
  hold(w, kFailSafe, "025");
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  w.hb.dialogAnswers.push_back(settings);
  f.ImportMMIFile1Click();
  ASSERT_FALSE(f.SettingsPage().cbFailSave_Sel.Checked());
  ASSERT_TRUE(f.SettingsPage().cbSCirc_Sel.Checked());
  ASSERT_EQ(f.SettingsPage().seUnbalTripLev.Value(), 40);

  const std::string faults = MapPath("c:\\protections_faults.xls");
  w.hb.dialogAnswers.push_back(faults);
  f.FaultPage().bSaveFaultRecs.UserClick();
  const std::vector<std::string> lines = ReadCrLfLines(faults);
  auto line = [&](const std::string& label) {
    for (const std::string& l : lines)
      if (l.rfind(label + "\t", 0) == 0) return l.substr(label.size() + 1);
    return std::string("(no line)");
  };
  EXPECT_EQ(line("Fail Safe_enabled"), "[x]");
  EXPECT_EQ(line("Short Circuit_enabled"), "[ ]");
  EXPECT_EQ(line("Current Unbal Trip Level (%): "), "25");
  std::filesystem::remove(faults);
  std::filesystem::remove(settings);
}

// Who the relay is follows every read of its description and identity and every write of them the
// relay confirmed, never a write it refused: the exports' head is the relay's.
TEST(FaultExportDrive, TheRelaysNameFollowsReadsAndConfirmedWrites) {
  using T = TMainFrame::TransferCommand;
  ShellWorld w;
  TForm1& f = w.f1();
  w.model().SetField(wire::RecordId::Desc, 1, "Main water pump     ");
  w.model().SetField(wire::RecordId::Desc, 2, "PUMP_07 ");
  w.model().SetField(wire::RecordId::Identity, 2, "00012345");
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  auto named = [&] {
    const model::RelayName& n = f.Relay.Named;
    return Trim(n.DriveId) + "|" + Trim(n.DriveName) + "|" + n.SerialNumber;
  };
  EXPECT_EQ(named(), "PUMP_07|Main water pump|00012345");

  // Reads of the records alone, after the relay changed.
  w.model().SetField(wire::RecordId::Desc, 1, "Cooling fan 2       ");
  w.model().SetField(wire::RecordId::Desc, 2, "FAN_02  ");
  f.ArmTransfer(T::RxDesc);
  w.model().SetField(wire::RecordId::Identity, 2, "00067890");
  f.ArmTransfer(T::RxRelayID);
  EXPECT_EQ(named(), "FAN_02|Cooling fan 2|00067890");

  // Writes the relay confirmed.
  f.StatisticsPage().ebDriveID.SetText("MIXER_3");
  f.StatisticsPage().ebUserName.SetText("Mixer three");
  f.ArmTransfer(T::TxDesc);
  f.CalibrationPage().ebSerialNumber.SetText("00011111");
  f.ArmTransfer(T::TxRelayID);
  EXPECT_EQ(w.f1().StatusBar1.PanelText(2), "Device ID written to the relay");
  EXPECT_EQ(named(), "MIXER_3|Mixer three|00011111");

  // Writes the relay refused (it keeps its records) until the user stops them.
  w.model().Misbehave.KeepsRecords = true;
  f.StatisticsPage().ebDriveID.SetText("OTHER");
  f.StatisticsPage().ebUserName.SetText("Another drive");
  w.hb.After(2000, [&] { w.prog().ProgButButton.UserClick(); });
  f.ArmTransfer(T::TxDesc);
  f.CalibrationPage().ebSerialNumber.SetText("00022222");
  w.hb.After(2000, [&] { w.prog().ProgButButton.UserClick(); });
  f.ArmTransfer(T::TxRelayID);
  EXPECT_EQ(named(), "MIXER_3|Mixer three|00011111");
}

// The fault export is headed with the relay its records came from, not with a name the relay told
// after them (a description read of a relay renamed since); with no records read, the relay's name
// as it last told it.
TEST(FaultExportDrive, IsTheRelayTheRecordsCameFromThoughItsNameChangedSince) {
  ShellWorld w;
  TForm1& f = w.f1();
  w.model().SetField(wire::RecordId::Desc, 1, "Main water pump     ");
  w.model().SetField(wire::RecordId::Desc, 2, "PUMP_07 ");
  w.ConnectAndRead();
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000));
  const auto exportHead = [&](const char* name) {
    const std::string path = MapPath(std::string("c:\\") + name + ".xls");
    w.hb.dialogAnswers.push_back(path);
    f.FaultPage().bSaveFaultRecs.UserClick();
    const std::vector<std::string> lines = ReadCrLfLines(path);
    return lines.size() > 3 ? Trim(lines[2]) + "|" + Trim(lines[3]) : std::string("(no export)");
  };
  const auto renamed = [&](const char* id, const char* name) {
    w.model().SetField(wire::RecordId::Desc, 1, name);
    w.model().SetField(wire::RecordId::Desc, 2, id);
    f.ArmTransfer(TMainFrame::TransferCommand::RxDesc);
  };
  // No records yet: the relay as it last told.
  renamed("FAN_02  ", "Cooling fan 2       ");
  EXPECT_EQ(exportHead("before_read"), "Drive ID .... : \tFAN_02|Drive Name .. : \tCooling fan 2");
  f.FaultPage().bFaultUpDate.UserClick();
  ASSERT_TRUE(w.hb.RunUntil([&] { return f.FaultPage().sgFaultHist.Cell(0, 1) == "  1"; }, 20000));
  w.hb.RunFor(1000);
  renamed("MIXER_3 ", "Mixer three         ");
  EXPECT_EQ(exportHead("after_rename"), "Drive ID .... : \tFAN_02|Drive Name .. : \tCooling fan 2");
}
