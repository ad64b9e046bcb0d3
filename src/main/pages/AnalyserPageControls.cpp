#include "main/pages/AnalyserPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TAnalyserPage::TAnalyserPage(TTabSheet& sheet) : Sheet(sheet) {}
