#include "pages/TestPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TTestPage::TTestPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {
  // A simulated value's box is named as its slider, by the label above both.
  NameForScreenReader({{&mbTCap, labTCap.Caption()},
                       {&iagTCap, labTCap.Caption()},
                       {&mbSimIred, labSimIred.Caption()},
                       {&mbSimIwhite, labSimIwhite.Caption()},
                       {&mbSimIblue, labSimIblue.Caption()},
                       {&mbSimVred, labSimVred.Caption()},
                       {&mbSimVwhite, labSimVwhite.Caption()},
                       {&mbSimVblue, labSimVblue.Caption()},
                       {&mbSimFrequency, labSimFrequency.Caption()},
                       {&mbSimPowerFactor, labSimPowerFactor.Caption()},
                       {&mbSimEL, labSimEL.Caption()},
                       // The sequence table by its caption, above it.
                       {&sgSimAuto, labSimAuto.Caption()}});
}
