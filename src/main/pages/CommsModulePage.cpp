#include "main/pages/CommsModulePage.h"

// Built out of line, so that each page's controls are compiled on their own.
TCommsModulePage::TCommsModulePage() = default;
