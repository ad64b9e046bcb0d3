#include "main/pages/MainFrame.h"

// Built out of line, so that each page's controls are compiled on their own.
TMainFrame::TMainFrame() : TForm("Form1", "VUMA Frontend Rev 3B - 03") {}
