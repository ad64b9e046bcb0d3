#include "main/pages/FaultPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TFaultPage::TFaultPage() = default;
