#include "pages/StarterPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TStarterPage::TStarterPage(TMainFrame& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {
  labStartup_TC_Req.FocusControl = &sgStartup_TC_Req;
  NameForScreenReader({{&issLocationSelect, "Starter location"}});
  // Every row holds a band's count: none is a heading; the band numbers head the rows.
  sgStartup_TC_Req.FixedRows = 0;
}
