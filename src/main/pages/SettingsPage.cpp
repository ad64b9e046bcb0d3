#include "main/pages/SettingsPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TSettingsPage::TSettingsPage() = default;
