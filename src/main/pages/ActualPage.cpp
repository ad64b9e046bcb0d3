#include "main/pages/ActualPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TActualPage::TActualPage() = default;
