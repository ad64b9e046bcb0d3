#include "main/pages/InformationPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TInformationPage::TInformationPage() = default;
