#include "pages/CalibrationPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TCalibrationPage::TCalibrationPage(TMainFrame& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {}
