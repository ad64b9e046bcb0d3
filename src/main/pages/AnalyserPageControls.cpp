#include "main/pages/AnalyserPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TAnalyserPage::TAnalyserPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {}
