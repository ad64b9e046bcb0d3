#include "pages/CommsModulePage.h"

#include <string>

namespace {

// The four boxes of an address (most significant first, as they stand) beside the one label that
// names them all: each is named by that label and its place in the address.
struct AddressBoxes {
  TLabel TCommsModulePage::*Label;
  TSpinEdit TCommsModulePage::*Box[4];
};
using P = TCommsModulePage;
// Its boxes are named after the address, V4 the most significant byte.
#define ADDRESS(LABEL, BOXES) {&P::LABEL, {&P::BOXES##V4, &P::BOXES##V3, &P::BOXES##V2, &P::BOXES##V1}}
constexpr AddressBoxes kAddresses[] = {
    ADDRESS(labExtPROFINETIP_Addr, speditExtCommsPROFINET_IP_Addr),
    ADDRESS(labExtPROFINETMaskAddr, speditExtCommsPROFINET_MaskAddr),
    ADDRESS(labExtPROFINETGateway, speditExtCommsPROFINET_Gateway),
    ADDRESS(labExtModbusTCPIP_Addr, speditExtCommsModbusTCP_IP_Addr),
    ADDRESS(labExtModbusTCPMaskAddr, speditExtCommsModbusTCP_MaskAddr),
    ADDRESS(labExtModbusTCPGateway, speditExtCommsModbusTCP_Gateway),
    ADDRESS(labExtEtherNetIPIP_Addr, speditExtCommsEtherNetIP_IP_Addr),
    ADDRESS(labExtEtherNetIPMaskAddr, speditExtCommsEtherNetIP_MaskAddr),
    ADDRESS(labExtEtherNetIPGateway, speditExtCommsEtherNetIP_Gateway),
};
#undef ADDRESS

}  // namespace

// Out of line: this page's controls are compiled here, apart from the other pages'.
TCommsModulePage::TCommsModulePage(TMainFrame& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {
  NameForScreenReader({{&strgridExtCommsConfigBits, "Configurable bit registers"},
                       {&strgridExtCommsConfigWords, "Configurable word registers"}});
  for (const AddressBoxes& a : kAddresses)
    for (int i = 0; i < 4; ++i)
      (this->*a.Box[i]).SetAccessibleName((this->*a.Label).Caption() + ", byte " +
                                          std::to_string(i + 1));
}
