#include "pages/ActualPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TActualPage::TActualPage(TTabSheet& sheet) : Sheet(sheet) {
  NameForScreenReader({{&sgPLC_lsb, "PLC Inputs 1 to 8"}, {&sgPLC_msb, "PLC Inputs 9 to 16"}});
}
