#include "main/pages/ClockPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TClockPage::TClockPage(TMainFrame& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {}
