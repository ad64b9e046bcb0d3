#pragma once
// The whole program as start-up creates it, on the headless backend with an in-memory serial line
// and (optionally) the test relay on it: for scenarios through the main window's shell, its
// sequencer and its transfer commands.
//
// Until the areas that own them are built, a few of their pieces are stood in for here: the live
// values parser's revision and product number (the sequencer's revision tests and product check
// read them), and the controls other pages own that the shell reaches by name.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "support/FormGlobals.h"
#include "editors/uConfigBitSel.h"
#include "editors/uConfigWordSel.h"
#include "link/CommSetup.h"
#include "link/RelayLink.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"
#include "link/UnitProgress.h"
#include "main/Main.h"
#include "main/PasswordEdit.h"
#include "pages/UnitFileDialog.h"
#include "main/UnitMassDwnSel.h"
#include "main/UserPassword.h"
#include "main/uPassword.h"
#include "platform/headless/Headless.h"
#include "platform/headless/MemorySerial.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"
#include "platform/ui/Application.h"
#include "support/Answers.h"
#include "support/LinkLine.h"
#include "support/TestRelay.h"
#include "vartable/UnitVarTable.h"

// The client password file as the test wants it: absent, or holding these lines.
// Drive C is the test's own folder: a test run by hand never touches the user's home folder.
inline void SetPasswordFile(const std::optional<std::vector<std::string>>& lines) {
  if (const char* env = std::getenv("VUMA_DRIVE_C"); !env || !*env) {
    const std::string own = ProgramFolder() + "drive_c_by_hand";
    setenv("VUMA_DRIVE_C", own.c_str(), 1);
  }
  std::error_code ec;
  std::filesystem::create_directories(DriveCRoot(), ec);
  std::filesystem::remove(MapPath("c:\\TQ.psw"), ec);
  if (!lines) return;
  TextFile f;
  f.Assign("c:\\TQ.psw");
  f.Rewrite();
  for (const std::string& l : *lines) f.WriteLn(l);
  f.Close();
}

// What the watchdog says when it ends the link to a relay on COM1: it fell silent after answers that
// were understood, it never answered, none of its answers could be understood, they could for a
// while and then no longer, or they came after their time-out.
inline constexpr const char* kLinkLost =
    "Communication with VUMA lost. Check the cable and the relay's power, then connect again with "
    "F6.";
inline constexpr const char* kNoAnswer =
    "No answer came on COM1. Check the cable and the relay's power, or choose another port under "
    "Options > Communication (F5).";
inline constexpr const char* kNoneUnderstood =
    "Answers came on COM1, but none could be understood.";
inline constexpr const char* kNoLongerUnderstood =
    "Answers on COM1 were understood for a while, then no longer.";
inline constexpr const char* kAnswersLate = "Answers on COM1 came after the time-out.";

inline bool IsPoll(int code) {
  using namespace wire;
  switch (code) {
    case ReqUploadActual:
    case ReqUploadActualStatus:
    case ReqUploadRTC:
    case ReqUploadStat:
    case ReqUploadCommsStat:
    case ReqUploadCommsExtStat:
    case ReqSpectrumRed:
    case ReqSpectrumWhite:
    case ReqSpectrumBlue:
    case ReqSimulation:
      return true;
    default:
      return false;
  }
}

struct ShellWorld {
  HeadlessBackend hb;
  InMemorySerialLine line{hb.clock};
  // Start-up makes the link; it outlives the windows, as in the program.
  std::optional<RelayLink> link;
  // The test's hands on the line and the link's timer.
  LinkLine drive{hb, line, link};
  TApplication app{&hb};
  std::unique_ptr<TestRelay> relay;

  explicit ShellWorld(bool withRelay = true, const std::string& revision = "3b",
                      const std::optional<std::vector<std::string>>& passwords = std::nullopt) {
    SetPasswordFile(passwords);
    SetPortLister(
        [] { return std::optional<std::vector<std::string>>(std::vector<std::string>{"COM1"}); });
    SetSerialDeviceFactory(line.Factory({"COM1"}));
    if (withRelay) {
      relay = std::make_unique<TestRelay>(line);
      relay->Model.Revision = revision;
    }
    StartUp(app, link);
  }

  ~ShellWorld() {
    relay.reset();
    ForgetForms();
    SetPortLister(nullptr);
    SetSerialDeviceFactory(nullptr);
  }

  TForm1& f1() { return *Form1; }
  RelayLink& f2() { return *link; }
  TForm2& commsSetup() { return *Form2; }
  TFrmProgress& prog() { return *FrmProgress; }
  TFrmMassDwnSel& sel() { return *FrmMassDwnSel; }
  RelayModel& model() { return relay->Model; }

  // The requests written since `from`, polls left out.
  std::vector<int> ChainRequests(size_t from = 0) const {
    std::vector<int> out;
    for (size_t i = from; i < line.written.size(); ++i) {
      int code = RequestOfMessage(line.written[i]);
      if (!IsPoll(code)) out.push_back(code);
    }
    return out;
  }
  int CountWritten(const std::string& message) const {
    return static_cast<int>(std::count(line.written.begin(), line.written.end(), message));
  }

  // Connects and lets the full read run to the dialog's automatic close.
  void ConnectAndRead() { f1().Connect1Click(); }
  // The settings file saved to `first`, the link closed (a connected relay's polls would change
  // what is shown meanwhile), `first` opened and saved again to `second`.
  void SaveCloseOpenSave(const std::string& first, const std::string& second) {
    hb.dialogAnswers.push_back(first);
    f1().ExportNCSettings1Click();
    if (f2().IsOpen()) f1().Connect1Click();  // disconnects
    hb.dialogAnswers.push_back(first);
    f1().ImportMMIFile1Click();
    hb.dialogAnswers.push_back(second);
    f1().ExportNCSettings1Click();
  }
  // Opens the port as connecting does, without the full read. Without the test relay, the live
  // values poll is answered with the answer written out by hand, as a relay would: the link is up,
  // and the watchdog gives it five seconds from then.
  void OpenIdle() {
    f2().Open();
    f2().WatchForFirstAnswer();
    if (relay) return;
    f2().StartAfresh();
    drive.Next();
    drive.Reply(kActual);
  }
  // The sequencer stops, so that the test alone says what the link asks.
  void HoldPolls() { f1().TmrSystem.SetEnabled(false); }
  // The port open with the sequencer held: nothing is asked and nothing answers, so only the test
  // changes what the window shows, and nothing drops the link.
  void OpenQuiet() {
    HoldPolls();
    f2().Open();
    f2().WatchForFirstAnswer();
  }
  // `request` asked and answered on the line with `answer` (the port opened as OpenIdle does if
  // it is closed), the sequencer held from then on so that no poll comes between: 1 when the link
  // took the answer, 0 when it asks again. Nothing else may wait before it (drive.Settle()).
  int Answer(uint8_t request, const std::string& answer) {
    HoldPolls();
    if (!f2().IsOpen()) OpenIdle();
    return drive.Exchange(request, answer);
  }
};

// The progress dialog's states as the sequencer leaves them after each tick while it is shown.
struct ProgressTrace {
  struct State {
    std::string text;
    int position;
    int max;
    bool operator==(const State&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const State& s) {
      return os << "{\"" << s.text << "\", " << s.position << "/" << s.max << "}";
    }
  };
  std::vector<State> states;
  explicit ProgressTrace(TForm1& f) {
    auto tick = f.TmrSystem.OnTimer;
    f.TmrSystem.OnTimer = [this, tick] {
      tick();
      Record();
    };
  }
  void Record() {
    TFrmProgress& p = *FrmProgress;
    if (!p.Visible()) return;
    State s{p.ProgLabProgDesc.Caption(), p.ProgBarDisProg.Position(), p.ProgBarDisProg.Max()};
    if (states.empty() || !(states.back() == s)) states.push_back(s);
  }
};
