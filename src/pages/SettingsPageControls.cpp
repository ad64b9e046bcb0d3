#include "pages/SettingsPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TSettingsPage::TSettingsPage(TMainFrame& window, TTabSheet& sheet)
    : window_(window), Sheet(sheet) {
  NameForScreenReader({{&cbRTD1_Type, "T1 sensor type"},
                       {&cbRTD2_Type, "T2 sensor type"},
                       {&cbRTD3_Type, "T3 sensor type"},
                       {&cbRTD4_Type, "T4 sensor type"},
                       {&seCT_Prim, "Interposing CT Ratio, primary"},
                       {&seCT_Sec, "Interposing CT Ratio, secondary"},
                       // Each low level's label says "Low" beside its channel's high level: alone
                       // it does not say which channel.
                       {&seRTD1Lo_TripLev, "T1 Low"},
                       {&seRTD2Lo_TripLev, "T2 Low"},
                       {&seRTD3Lo_TripLev, "T3 Low"},
                       {&seRTD4Lo_TripLev, "T4 Low"},
                       {&seSetLowFreqLimit, "Frequency Low"}});
}
