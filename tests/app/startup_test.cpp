// Program start-up: every window once, in its order, with its caption; only the main window shown.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Startup.h"
#include "link/RelayLink.h"
#include "support/FormGlobals.h"
#include "editors/uConfigBitSel.h"
#include "editors/uConfigWordSel.h"
#include "link/CommSetup.h"
#include "link/UnitProgress.h"
#include "main/Main.h"
#include "main/PasswordEdit.h"
#include "pages/UnitFileDialog.h"
#include "main/UnitMassDwnSel.h"
#include "main/UserPassword.h"
#include "pages/ActualPage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StatisticsPage.h"
#include "main/uPassword.h"
#include "platform/headless/Headless.h"
#include "platform/headless/MemorySerial.h"
#include "platform/serial/Serial.h"
#include "support/Answers.h"
#include "support/LinkLine.h"
#include "support/RelayModel.h"
#include "wire/Requests.h"
#include "vartable/UnitVarTable.h"
#include "support/RelayRevision.h"

namespace {

struct StartedProgram {
  HeadlessBackend hb;
  InMemorySerialLine line{hb.clock};
  std::optional<RelayLink> link;
  LinkLine drive{hb, line, link};
  TApplication app{&hb};
  explicit StartedProgram(std::vector<std::string> ports = {}) {
    SetPortLister([ports] { return std::optional<std::vector<std::string>>(ports); });
    SetSerialDeviceFactory(line.Factory({"COM1"}));
    StartUp(app, link);
  }
  ~StartedProgram() {
    SetPortLister(nullptr);
    SetSerialDeviceFactory(nullptr);
    ForgetForms();
  }
  // The port open with the main window's sequencer held: the test alone says what is asked.
  void OpenQuiet() {
    Form1->TmrSystem.SetEnabled(false);
    link->Open();
    link->WatchForFirstAnswer();
  }
};

TEST(StartUp, CreatesTheElevenWindowsInOrderWithTheirCaptions) {
  StartedProgram p;
  struct Expected {
    TForm* form;
    const char* caption;
  };
  // clang-format off
  const Expected expected[] = {
      {Form1, "VUMA Frontend Rev 3B - 03"}, {fPassword, "Factory Password"},
      {fPasswordEdit, "User password editor"}, {fUserPassword, "User Password"},
      {FormVariableTable, "FormVariableTable"}, {FrmProgress, "Progress"},
      {FrmMassDwnSel, "Download Selection"}, {FrmFileDialog, "File error log"},
      {Form2, "Comms Setup"}, {frmCommsBitsSel, "Configurable Bit Selection"},
      {frmCommsWordSel, "Configurable Word Selection"},
  };
  // clang-format on
  const auto& forms = p.app.Forms();
  ASSERT_EQ(forms.size(), std::size(expected));
  for (size_t i = 0; i < forms.size(); ++i) {
    EXPECT_EQ(forms[i].get(), expected[i].form) << i;
    EXPECT_EQ(forms[i]->Caption(), expected[i].caption) << i;
    EXPECT_EQ(forms[i]->Visible(), i == 0) << expected[i].caption;
  }
  EXPECT_EQ(p.app.MainForm(), Form1);
  EXPECT_EQ(p.app.Title, "VUMA Frontend Rev 03B-03");
}

// Start-up hands the link it owns to every window that works on it: the main window queues its
// requests on it and is filled by it, and the progress dialog's cancel takes the transfer's
// requests out of its queue.
TEST(StartUp, HandsItsLinkToTheWindowsThatUseIt) {
  StartedProgram p;
  RelayLink& link = *p.link;
  EXPECT_EQ(Form1->Link(), &link);
  EXPECT_EQ(link.RelayModel(), &Form1->Relay);

  Form1->Relay.UploadSettings = true;
  link.QueueRequest(wire::ReqUploadActual);
  link.QueueRequest(wire::ReqUploadSettings);
  FrmProgress->ProgButButtonClick();
  EXPECT_FALSE(Form1->Relay.UploadSettings);
  // The poll alone waits; its answer reaches the main window, which listens.
  p.OpenQuiet();
  EXPECT_EQ(p.drive.NextRequest(), wire::ReqUploadActual);
  p.drive.Reply(kActual);
  EXPECT_EQ(p.drive.Next(), "");
  EXPECT_EQ(Form1->ActualPage().mbSW_Rev.Text(), "Rev 3b");
}

// The link is made after the windows' timers: at an instant both are due, the sequencer's tick
// runs first, so a request it queues goes out on the link's tick of the same instant rather than
// 10 ms later.
TEST(StartUp, TheSequencerTicksBeforeTheLinkAtTheSameInstant) {
  StartedProgram p;
  std::vector<std::pair<int64_t, std::string>> ticks;
  Scheduler::Instance().OnTick = [&](const TTimer& t) {
    if (&t == &Form1->TmrSystem) ticks.emplace_back(p.hb.NowMs(), "sequencer");
    if (t.Name == "TmrCommsSystem") ticks.emplace_back(p.hb.NowMs(), "link");
  };
  // Connected, both have work at every tick: the sequencer's first poll goes out at its tick.
  p.link->Open();
  p.link->WatchForFirstAnswer();
  p.hb.RunFor(100);
  Scheduler::Instance().OnTick = nullptr;
  ASSERT_GE(ticks.size(), 2u);
  const std::vector<std::pair<int64_t, std::string>> last(ticks.end() - 2, ticks.end());
  EXPECT_EQ(last, (std::vector<std::pair<int64_t, std::string>>{{100, "sequencer"}, {100, "link"}}));
  ASSERT_FALSE(p.line.written.empty());
  EXPECT_EQ(p.line.written.front(), "*?A#");
}

TEST(StartUp, WithNoSerialPortsCompletesSilentlyAndKeepsCom1) {
  StartedProgram p;
  EXPECT_TRUE(p.hb.boxes.empty());
  EXPECT_EQ(Form2->ComComboBox1.Items.Count(), 0);
  EXPECT_EQ(p.link->PortName(), "COM1");
  EXPECT_FALSE(p.link->IsOpen());
}

TEST(StartUp, NoTimerRunsBeforeTheLoop) {
  int ticks = 0;
  Scheduler::Instance().OnTick = [&](const TTimer&) { ++ticks; };
  StartedProgram p;
  Scheduler::Instance().OnTick = nullptr;
  // Creation ran no handler of any timer, the link's among them.
  EXPECT_EQ(p.hb.NowMs(), 0);
  EXPECT_EQ(ticks, 0);
}

// The link tells the main window what came from the moment start-up returns: no part of the window
// waits for the loop's first turn to plug in, so a read taken then loads its page as any later one
// does, and the live records show.
TEST(StartUp, TheLinkTellsTheMainWindowFromTheStart) {
  StartedProgram p;
  TForm1& f = *Form1;
  RelayModel relay;
  struct Case {
    const char* what;
    bool model::RelayState::*read;
    uint8_t request;
    wire::RecordId record;
    int row;
    std::string field;
    TCustomEdit& shown;
    std::string expected;
  };
  const Case cases[] = {
      {"settings", &model::RelayState::UploadSettings, wire::ReqUploadSettings, wire::RecordId::Settings, 5,
       "012", f.SettingsPage().seUnbalTripLev, "12"},
      {"logic", &model::RelayState::UploadLogic, wire::ReqUploadLogic, wire::RecordId::Logic, 1, "170",
       f.LogicPage().ebLF1_Table, "170"},
      {"description", &model::RelayState::UploadDesc, wire::ReqUploadDesc, wire::RecordId::Desc, 1,
       "PUMP 9              ", f.StatisticsPage().ebUserName, "PUMP 9"},
  };
  p.OpenQuiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Relay.*c.read = true;
    relay.SetField(c.record, c.row, c.field);
    ASSERT_EQ(p.drive.Exchange(c.request, relay.Record(c.record)), 1);
    EXPECT_EQ(c.shown.Text(), c.expected);
  }
  SetRelayRevision(f, "");
  ASSERT_EQ(p.drive.Exchange(wire::ReqUploadActual, relay.ActualRecord()), 1);
  EXPECT_EQ(f.ActualPage().mbSW_Rev.Text(), "Rev " + relay.Revision);
}

}  // namespace
