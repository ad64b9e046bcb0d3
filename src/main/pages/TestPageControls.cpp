#include "main/pages/TestPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TTestPage::TTestPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {}
