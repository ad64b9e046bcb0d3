#include "pages/RecorderPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TRecorderPage::TRecorderPage(TTabSheet& sheet) : Sheet(sheet) {}
