#include "pages/AnalyserPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TAnalyserPage::TAnalyserPage(TTabSheet& sheet) : Sheet(sheet) {
  NameForScreenReader({{&cbI_Selector, "Phase current analysed"},
                       {&sgCurrentLevels, "Harmonic current levels"},
                       {&iSpecDisp, "Current spectrum"},
                       {&seAttenuator, gbAttenuator.Caption()}});
}
