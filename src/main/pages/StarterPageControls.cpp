#include "main/pages/StarterPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TStarterPage::TStarterPage() = default;
