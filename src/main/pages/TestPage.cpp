#include "main/pages/TestPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TTestPage::TTestPage() = default;
