#include "pages/FaultPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TFaultPage::TFaultPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {
  NameForScreenReader({{&sgFaultHist, "Fault records"}, {&pbFaultUpdate, "Update of fault records"}});
}
