#include "pages/CalculatorPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TCalculatorPage::TCalculatorPage(TTabSheet& sheet) : Sheet(sheet) {
  // The load pattern's four stages carry the same captions: a screen reader tells them apart.
  NameForScreenReader({{&ebLoad_1, "Stage 1 current level"}, {&ebTime_1, "Stage 1 time duration"},
                       {&ebLoad_2, "Stage 2 current level"}, {&ebTime_2, "Stage 2 time duration"},
                       {&ebLoad_3, "Stage 3 current level"}, {&ebTime_3, "Stage 3 time duration"},
                       {&ebLoad_4, "Stage 4 current level"}, {&ebTime_4, "Stage 4 time duration"},
                       {&iADI_rms, "RMS current"}});
}
