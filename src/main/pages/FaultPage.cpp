#include "main/pages/FaultPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TFaultPage::TFaultPage() = default;
