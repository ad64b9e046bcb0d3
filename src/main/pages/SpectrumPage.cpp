#include "main/pages/SpectrumPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TSpectrumPage::TSpectrumPage() = default;
