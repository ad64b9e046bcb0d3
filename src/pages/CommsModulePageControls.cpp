#include "pages/CommsModulePage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TCommsModulePage::TCommsModulePage(TMainFrame& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {
  NameForScreenReader({{&strgridExtCommsConfigBits, "Configurable bit registers"},
                       {&strgridExtCommsConfigWords, "Configurable word registers"}});
}
