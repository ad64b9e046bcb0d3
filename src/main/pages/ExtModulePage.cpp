#include "main/pages/ExtModulePage.h"

// Built out of line, so that each page's controls are compiled on their own.
TExtModulePage::TExtModulePage() = default;
