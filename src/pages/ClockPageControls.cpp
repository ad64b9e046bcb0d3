#include "pages/ClockPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TClockPage::TClockPage(TMainFrame& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {
  NameForScreenReader({{&seYear, "Year"},
                       {&seMonth, "Month"},
                       {&seDate, "Day"},
                       {&seHour, "Hours"},
                       {&seMinute, "Minutes"},
                       {&mcCalendar, "Date of PC / Laptop"},
                       {&mbClock, "Time of PC / Laptop"}});
}
