#include "main/pages/StarterPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TStarterPage::TStarterPage() = default;
