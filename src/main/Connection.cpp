// Opening and closing the link to the relay. Connecting opens the port and runs the full read
// inside the progress dialog; every way the port closes goes through DropLink.
#include <exception>
#include <string>

#include "link/RelayLink.h"
#include "link/UnitProgress.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "pages/TestPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Scheduler.h"

namespace {

// The box is shown once the handler running now has returned: the state is complete by then, and
// no nested loop runs inside the link timer or the system timer while they are half-way through.
void TellLater(const std::string& text) {
  auto& s = Scheduler::Instance();
  s.Post(s.NowUs(), [text] {
    if (Application) Application->MessageBox(text, "Error");
  });
}

// What the watchdog found: a relay that fell silent, one never heard or never understood, or one
// whose answers came too late.
std::string WatchdogMessage(const RelayLink& link) {
  switch (link.WhySilent()) {
    case RelayLink::Silence::NoAnswer:
      return "No answer came on " + link.PortName() +
             ". Check the cable and the relay's power, or choose another port under Options > "
             "Communication (F5).";
    case RelayLink::Silence::NotUnderstood:
      return "Answers came on " + link.PortName() + ", but none could be understood.";
    case RelayLink::Silence::NoLongerUnderstood:
      return "Answers on " + link.PortName() + " were understood for a while, then no longer.";
    case RelayLink::Silence::Late:
      return "Answers on " + link.PortName() + " came after the time-out.";
    case RelayLink::Silence::Lost:
      break;
  }
  return "Communication with VUMA lost. Check the cable and the relay's power, then connect again "
         "with F6.";
}

}  // namespace

void TForm1::Connect1Click() {
  if (!Link()) return;
  RelayLink& link = *Link();
  if (PortOpen()) {
    DropLink(LinkDrop::Command);
    return;
  }
  // The connect's full read replaces every editor, and the statistics poll after it the
  // statistics. Without that read the window would not know
  // the relay it talks to (revision, product, the records the pages show), so a user who keeps
  // the work keeps the port closed too. What it replaces is its row's alone.
  if (!MayReplace(Replacer::Connect, RowOf(Replacer::Connect).records)) return;

  // A port that cannot be opened ends the command here with the platform's error box; nothing
  // has changed yet.
  link.Open();
  Relay.Told.reset();
  Connect1.SetCaption("&Disconnect");
  StatusBar1.SetPanelText(0, link.PortName() + " Connected.");
  ActivityWidth = 0;
  StatusBar1.InvalidatePanel(kActivityPanel);
  PageControl1.SetActivePage(&tsActual);
  link.WatchForFirstAnswer();

  // Arm the full read.
  ClearTransferFlags();
  Relay.UploadAll = true;
  Relay.UploadDevID = true;
  FullReadStepAtMs = Scheduler::Instance().NowMs();

  if (FrmProgress) {
    TFrmProgress& p = *FrmProgress;
    p.SetCaption("Progress Uploading");
    p.ProgLabProgDesc.SetCaption("Uploading device ID");
    p.ProgBarDisProg.SetPosition(0);
    p.ProgBarDisProg.SetMax(9);
    p.ProgButButton.SetCaption("Cancel");
    // The read must finish before the link is used; the system timer offers the button only if
    // the read stops getting anywhere.
    p.ProgButButton.SetEnabled(false);
    p.ShowModal();
    TellTransferEnd(kReadWhole, true);
  }
  // Whatever ended the dialog (the read complete, the user, or the link dropped), the link starts
  // afresh from the live values poll.
  link.StartAfresh();
}

void TForm1::DropLink(LinkDrop why) {
  if (DroppingLink || !Link()) return;
  struct Dropping {
    bool& flag;
    explicit Dropping(bool& f) : flag(f) { flag = true; }
    ~Dropping() { flag = false; }
  } dropping(DroppingLink);
  RelayLink& link = *Link();
  bool portFailed = why == LinkDrop::PortFailed;

  // The relay leaves a running simulation when told so; a port that failed or a relay of another
  // product is not written to.
  SimFlag = false;
  TestPage().bSimTestStart.SetCaption("Start Simulation");
  TestPage().iLedSimIndication.SetActive(false);
  // Nor does a sequence carry on into the next connection.
  if (TestPage().bSimQue.Caption() != "Start queing") StopSimPlayer();
  if (PortOpen() &&
      (why == LinkDrop::Command || why == LinkDrop::Watchdog || why == LinkDrop::Closing)) {
    try {
      link.SendSimulationOff();
    } catch (const std::exception&) {
      portFailed = true;
    }
  }
  try {
    link.Close();  // closed even when the device reports an error
  } catch (const std::exception&) {
    portFailed = true;
  }

  Connect1.SetCaption("&Connect");
  StatusBar1.SetPanelText(0, link.PortName() + " Disconnected.");
  // The next link's relay passes for the product served until its first answer names one.
  if (why == LinkDrop::ProductCheck) {
    Relay.Live.ProductId = model::kSupportedProduct;
    ActualPage().LabelProdID.SetCaption(std::to_string(Relay.Live.ProductId));
  }
  link.StopWatchdog();
  ClearTransferFlags();
  if (FrmProgress && FrmProgress->Visible()) FrmProgress->Close();
  link.StartAfresh();

  if (why == LinkDrop::Closing) return;  // the program is ending
  // The last command's success belongs to the link that is gone.
  TellDone({});
  // The last values stay readable, but nothing passes for current until the relay answers again.
  ActivityWidth = 0;
  StatusBar1.InvalidatePanel(kActivityPanel);
  MarkLiveDisplays(false);
  if (why == LinkDrop::Watchdog) TellLater(WatchdogMessage(link));
  if (why == LinkDrop::ProductCheck) TellLater("Product not supported.");
  if (portFailed) TellLater("Communication port failed. Select and reconnect port");
}
