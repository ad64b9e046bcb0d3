#include "main/pages/CalculatorPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TCalculatorPage::TCalculatorPage(TForm1& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {}
