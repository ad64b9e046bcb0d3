#include "main/pages/SettingsPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TSettingsPage::TSettingsPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {}
