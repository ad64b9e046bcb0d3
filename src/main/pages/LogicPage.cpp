#include "main/pages/LogicPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TLogicPage::TLogicPage() = default;
