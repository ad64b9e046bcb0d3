#include "main/pages/MainFrame.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TMainFrame::TMainFrame() : TForm("Form1", "VUMA Frontend Rev 3B - 03") {}
