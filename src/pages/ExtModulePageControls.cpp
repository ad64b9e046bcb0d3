#include "pages/ExtModulePage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TExtModulePage::TExtModulePage(TMainFrame& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {}
