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
constexpr AddressBoxes kAddresses[] = {
    {&P::labExtPROFINETIP_Addr,
     {&P::speditExtCommsPROFINET_IP_AddrV4, &P::speditExtCommsPROFINET_IP_AddrV3,
      &P::speditExtCommsPROFINET_IP_AddrV2, &P::speditExtCommsPROFINET_IP_AddrV1}},
    {&P::labExtPROFINETMaskAddr,
     {&P::speditExtCommsPROFINET_MaskAddrV4, &P::speditExtCommsPROFINET_MaskAddrV3,
      &P::speditExtCommsPROFINET_MaskAddrV2, &P::speditExtCommsPROFINET_MaskAddrV1}},
    {&P::labExtPROFINETGateway,
     {&P::speditExtCommsPROFINET_GatewayV4, &P::speditExtCommsPROFINET_GatewayV3,
      &P::speditExtCommsPROFINET_GatewayV2, &P::speditExtCommsPROFINET_GatewayV1}},
    {&P::labExtModbusTCPIP_Addr,
     {&P::speditExtCommsModbusTCP_IP_AddrV4, &P::speditExtCommsModbusTCP_IP_AddrV3,
      &P::speditExtCommsModbusTCP_IP_AddrV2, &P::speditExtCommsModbusTCP_IP_AddrV1}},
    {&P::labExtModbusTCPMaskAddr,
     {&P::speditExtCommsModbusTCP_MaskAddrV4, &P::speditExtCommsModbusTCP_MaskAddrV3,
      &P::speditExtCommsModbusTCP_MaskAddrV2, &P::speditExtCommsModbusTCP_MaskAddrV1}},
    {&P::labExtModbusTCPGateway,
     {&P::speditExtCommsModbusTCP_GatewayV4, &P::speditExtCommsModbusTCP_GatewayV3,
      &P::speditExtCommsModbusTCP_GatewayV2, &P::speditExtCommsModbusTCP_GatewayV1}},
    {&P::labExtEtherNetIPIP_Addr,
     {&P::speditExtCommsEtherNetIP_IP_AddrV4, &P::speditExtCommsEtherNetIP_IP_AddrV3,
      &P::speditExtCommsEtherNetIP_IP_AddrV2, &P::speditExtCommsEtherNetIP_IP_AddrV1}},
    {&P::labExtEtherNetIPMaskAddr,
     {&P::speditExtCommsEtherNetIP_MaskAddrV4, &P::speditExtCommsEtherNetIP_MaskAddrV3,
      &P::speditExtCommsEtherNetIP_MaskAddrV2, &P::speditExtCommsEtherNetIP_MaskAddrV1}},
    {&P::labExtEtherNetIPGateway,
     {&P::speditExtCommsEtherNetIP_GatewayV4, &P::speditExtCommsEtherNetIP_GatewayV3,
      &P::speditExtCommsEtherNetIP_GatewayV2, &P::speditExtCommsEtherNetIP_GatewayV1}},
};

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
