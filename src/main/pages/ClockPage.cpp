#include "main/pages/ClockPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TClockPage::TClockPage() = default;
