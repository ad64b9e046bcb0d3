#include "main/pages/CalculatorPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TCalculatorPage::TCalculatorPage() = default;
