#include "main/pages/SpectrumPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TSpectrumPage::TSpectrumPage() = default;
