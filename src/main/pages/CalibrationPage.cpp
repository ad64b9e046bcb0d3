#include "main/pages/CalibrationPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TCalibrationPage::TCalibrationPage() = default;
