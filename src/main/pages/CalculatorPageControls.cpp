#include "main/pages/CalculatorPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TCalculatorPage::TCalculatorPage(TTabSheet& sheet) : Sheet(sheet) {}
