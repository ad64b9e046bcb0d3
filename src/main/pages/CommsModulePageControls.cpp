#include "main/pages/CommsModulePage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TCommsModulePage::TCommsModulePage(TForm1& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {}
