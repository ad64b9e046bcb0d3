#include "main/pages/ClockPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TClockPage::TClockPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {}
