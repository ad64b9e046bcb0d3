// What became of a write, as the status bar tells it and the questions after it ask: confirmed by
// the relay's echo, never sent (refused by the program, the line cut before the message went
// out), or sent without a confirmation (the echo garbled or missing, the line cut once the
// message was out), for the Settings page's transmit and for Download Selection of an extended
// relay's communication settings, part by part. The test relay takes every write that reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editors/SettingsEditors.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/SettingsPage.h"
#include "support/CommsWorld.h"
#include "support/ShellWorld.h"

namespace {

using D = Misbehaviour::Disturbance;

// How the line is disturbed while the write runs.
struct Line {
  int fromWrite = 0;  // the write message the disturbance starts at (0: none)
  D after = D::Garbled;
  bool cutBefore = false;  // the line is cut as soon as the write is armed, before it goes out
  std::function<void(ShellWorld&)> refuse = nullptr;  // makes the program refuse the write
};

// The first line of each question the next read (or connect, with the port closed) and the
// program's end ask, each answered Cancel; "" where none is asked.
std::vector<std::string> NextQuestions(ShellWorld& w) {
  TForm1& f = w.f1();
  auto firstLine = [&w](size_t before) -> std::string {
    for (size_t i = before; i < w.hb.boxes.size(); ++i)
      if (!w.hb.boxes[i].buttons.empty())
        return w.hb.boxes[i].text.substr(0, w.hb.boxes[i].text.find('\n'));
    return "";
  };
  std::vector<std::string> out;
  size_t before = w.hb.boxes.size();
  w.hb.boxAnswers.push_back(mrCancel);
  if (f.PortOpen())
    f.SButReadSetFrmRelayClick();
  else
    f.Connect1Click();
  out.push_back(firstLine(before));
  before = w.hb.boxes.size();
  w.hb.boxAnswers.push_back(mrCancel);
  f.MayEnd();
  out.push_back(firstLine(before));
  w.hb.boxAnswers.clear();
  return out;
}

// Whatever the program writes once the write is armed (the write, or a poll before it) fails:
// nothing of the write reaches the relay.
void CutWhenArmed(ShellWorld& w) {
  const model::RelayState& r = w.f1().Relay;
  if (r.DownloadSetting || r.DownloadComm) {
    w.line.FailWrites = true;
    return;
  }
  w.hb.After(1, [&w] { CutWhenArmed(w); });
}

void Disturb(ShellWorld& w, const Line& line) {
  if (line.refuse) {
    line.refuse(w);
    // The progress dialog says the write failed and waits for its Ok.
    w.hb.After(500, [&w] { w.prog().ProgButButton.UserClick(); });
  }
  w.model().Misbehave.DisturbedFromWrite = line.fromWrite;
  w.model().Misbehave.After = line.after;
  if (line.cutBefore) CutWhenArmed(w);
}

struct Case {
  const char* name;
  Line line;
  std::string news;
  std::vector<std::string> questions;
  const char* hint = "";  // the typed value's box afterwards (the Settings page's transmit)
};

const std::string kRead = ". Read the relay to see what it holds";
constexpr const char* kNotOnRelay =
    "Not on the relay: the last write stopped before the relay took this value";
constexpr const char* kPerhaps =
    "Perhaps not on the relay: its record's last write went out unconfirmed; read the relay to see "
    "what it holds";

// The Settings page's transmit writes the settings, then the calibration; the unbalance trip
// level typed first is the work the questions are about.
TEST(WriteOutcomes, SettingsTransmit) {
  const std::string stopped = "Writing to the relay stopped: ";
  const std::vector<std::string> none = {"", ""};
  const std::vector<std::string> notOnRelay = {
      "Changes to settings typed here are neither on the relay nor in a file.",
      "Changes to settings typed here are in no file and not on the relay."};
  const std::string maybe =
      "Changes to settings typed here are in no file, and were sent to the relay without a "
      "confirmation: it may or may not hold them.";
  auto refuse = [](ShellWorld& w) {
    // What no settings message can carry: the program sends nothing.
    const int row = editors::settings::FindEditor(w.f1(), w.f1().SettingsPage().seMLC)->Row;
    FormVariableTable->Grid(wire::RecordId::Settings).SetCell(wire::kSendColumn, row, "x01");
  };
  // clang-format off
  const Case cases[] = {
      {"echo confirmed", {}, "Settings written to the relay", none},
      {"refused", {.refuse = refuse}, stopped + "settings and calibration did not reach the relay", notOnRelay,
       kNotOnRelay},
      {"echo garbled", {.fromWrite = 1, .after = D::Garbled},
       stopped + "settings sent, not confirmed; calibration did not reach the relay" + kRead, {maybe, maybe}, kPerhaps},
      {"no echo", {.fromWrite = 1, .after = D::Silent},
       stopped + "settings sent, not confirmed; calibration did not reach the relay" + kRead, {maybe, maybe}, kPerhaps},
      {"line cut before the message went out", {.cutBefore = true},
       stopped + "settings and calibration did not reach the relay", notOnRelay, kNotOnRelay},
      {"line cut once the message was out", {.fromWrite = 1, .after = D::CutOnReceipt},
       stopped + "settings sent, not confirmed; calibration did not reach the relay" + kRead, {maybe, maybe}, kPerhaps},
      // The settings confirmed: what was typed is the relay's.
      {"line cut after the settings' echo", {.fromWrite = 1, .after = D::CutAfterAnswer},
       stopped + "settings reached the relay; calibration did not", none},
      {"the calibration's echo garbled", {.fromWrite = 2, .after = D::Garbled},
       stopped + "settings reached the relay; calibration sent, not confirmed" + kRead, none},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w;
    TForm1& f = w.f1();
    w.ConnectAndRead();
    f.PageControl1.UserSelectTab(&f.tsSettings);
    f.SettingsPage().seUnbalTripLev.UserType("25");
    f.TellDone("older news");
    Disturb(w, c.line);
    ::Run<&TSettingsPage::bTxSettingsClick>(f);
    EXPECT_FALSE(w.prog().Visible());
    EXPECT_EQ(f.StatusBar1.PanelText(2), c.news);
    EXPECT_EQ(f.SettingsPage().seUnbalTripLev.Hint(), c.hint);
    EXPECT_EQ(NextQuestions(w), c.questions);
  }
}

// Download Selection of an extended relay's communication settings writes the comms record, then
// each half of the module's data block (the first holds its address): each part is told as what
// became of it. The Modbus address changed on the page is the work.
TEST(WriteOutcomes, DownloadSelectionOfTheCommsRecordAndBothHalvesOfItsBlock) {
  const std::string stopped = "Writing to the relay stopped: ";
  const std::string
      record = "the communication record",
      block = "the communication module's data block",
      first = "the first half of the communication module's data block (with its address)",
      second = "the second half of that data block";
  const std::vector<std::string> none = {"", ""};
  const std::vector<std::string> notOnRelay = {
      "Changes to communication settings typed here are neither on the relay nor in a file.",
      "Changes to communication settings typed here are in no file and not on the relay."};
  const std::string maybeLine =
      "Changes to communication settings typed here are in no file, and were sent to the relay "
      "without a confirmation: it may or may not hold them.";
  const std::vector<std::string> maybe = {maybeLine, maybeLine};
  auto refuse = [](ShellWorld& w) {
    FormVariableTable->Grid(wire::RecordId::Comms).SetCell(wire::kSendColumn, 3, "x01");
  };
  // clang-format off
  const Case cases[] = {
      {"every echo confirmed", {}, "Communication settings written to the relay", none},
      {"refused", {.refuse = refuse}, stopped + "communication settings did not reach the relay", notOnRelay},
      {"line cut before the record went out", {.cutBefore = true},
       stopped + "communication settings did not reach the relay", notOnRelay},
      {"the record's echo garbled", {.fromWrite = 1, .after = D::Garbled},
       stopped + record + " sent, not confirmed; " + block + " did not reach the relay" + kRead, maybe},
      {"line cut once the record was out", {.fromWrite = 1, .after = D::CutOnReceipt},
       stopped + record + " sent, not confirmed; " + block + " did not reach the relay" + kRead, maybe},
      {"line cut after the record's echo", {.fromWrite = 1, .after = D::CutAfterAnswer},
       stopped + record + " reached the relay; " + block + " did not", notOnRelay},
      {"the first half's echo garbled", {.fromWrite = 2, .after = D::Garbled},
       stopped + record + " reached the relay; " + first + " sent, not confirmed; " + second +
           " did not reach the relay" + kRead, maybe},
      {"no echo of the first half", {.fromWrite = 2, .after = D::Silent},
       stopped + record + " reached the relay; " + first + " sent, not confirmed; " + second +
           " did not reach the relay" + kRead, maybe},
      {"line cut after the first half's echo", {.fromWrite = 2, .after = D::CutAfterAnswer},
       stopped + record + " and " + first + " reached the relay; " + second + " did not", notOnRelay},
      {"the second half's echo garbled", {.fromWrite = 3, .after = D::Garbled},
       stopped + record + " and " + first + " reached the relay; " + second + " sent, not confirmed" + kRead,
       maybe},
      {"line cut once the second half was out", {.fromWrite = 3, .after = D::CutOnReceipt},
       stopped + record + " and " + first + " reached the relay; " + second + " sent, not confirmed" + kRead,
       maybe},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, "4e");
    TForm1& f = w.f1();
    HoldModbusRtuModule(w.model(), f, 33);
    w.ConnectAndRead();
    ASSERT_EQ(f.CommsModulePage().speditExtComms_ModbusRTU_Address.Value(), 33);
    f.PageControl1.UserSelectTab(&f.tabsExtendedCommsSet);
    f.CommsModulePage().speditExtComms_ModbusRTU_Address.UserType("17");
    f.TellDone("older news");
    Disturb(w, c.line);
    w.hb.After(10, [&w] {
      w.sel().CBoxMassDwnSelComm.UserClick();
      w.sel().ButDwnSelOk.UserClick();
    });
    f.SButWriteSetToRelayClick();
    EXPECT_FALSE(w.prog().Visible());
    EXPECT_EQ(f.StatusBar1.PanelText(2), c.news);
    EXPECT_EQ(NextQuestions(w), c.questions);
  }
}

}  // namespace
