#include "pages/StatisticsPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TStatisticsPage::TStatisticsPage(TMainFrame& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {}
