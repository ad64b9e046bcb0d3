#include "main/pages/SettingsPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TSettingsPage::TSettingsPage(TMainFrame& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {}
