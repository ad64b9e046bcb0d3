#include "pages/LogicPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TLogicPage::TLogicPage(TMainFrame& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {}
