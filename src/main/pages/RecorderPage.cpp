#include "main/pages/RecorderPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TRecorderPage::TRecorderPage() = default;
