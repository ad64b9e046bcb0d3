#include "main/pages/ActualPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TActualPage::TActualPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {}
