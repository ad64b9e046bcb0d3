// The Actual page's commands: the two resets go to the relay at once, with no progress dialog.
// The page's live displays are set up in LiveDisplays.cpp and filled in LiveValues.cpp and
// LiveStatus.cpp; here the boxes the editors' loads fill.
#include "link/RelayLink.h"
#include "main/Main.h"
#include "pages/ActualPage.h"
#include "wire/Requests.h"

void TForm1::InitActualPage() {
  // The CT ratio and the supply follow the settings and calibration reads; the identity boxes the
  // identity and description reads.
  ActualPage().mbCT_Ratio.ReadOnly = true;
  ActualPage().mbFreqSelector.ReadOnly = true;
  ActualPage().mbSerialNum.ReadOnly = ActualPage().mbUserName.ReadOnly =
      ActualPage().mbDriveID.ReadOnly = true;
}

void SendReset(uint8_t request) {
  // Already waiting counts as queued: the one request goes out.
  RelayLink* link = Form1 ? Form1->Link() : nullptr;
  if (!link || link->QueueRequest(request) == -1) return;
  Form1->TellDone(request == wire::ReqRelayReset ? "Relay trip reset sent to the relay"
                                            : "Thermal capacity reset sent to the relay");
}

void TActualPage::bRelayResetActClick() { SendReset(wire::ReqRelayReset); }

void TActualPage::bTC_ResetActClick() { SendReset(wire::ReqThermalCapReset); }
