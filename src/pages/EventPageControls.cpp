#include "pages/EventPage.h"

// Out of line: this page's controls are compiled here, apart from the other pages'.
TEventPage::TEventPage(TForm1& window, TTabSheet& sheet) : window_(window), Sheet(sheet) {
  NameForScreenReader({{&sgQuickEventViewer, "Event records"},
                       {&mb_Events_Progress, "Event upload progress"},
                       {&pbEventDownload, "Upload of event records to disc file"},
                       {&pbQuickEventView, "Upload of the last events"}});
}
