#include "main/pages/ClockPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TClockPage::TClockPage() = default;
