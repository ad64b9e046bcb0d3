#pragma once
// The event chain's progress, counted in events taken out of the quantity asked (a download's
// chosen number, the quick view's 200): the percentage, and the first line of the page's progress
// memo, which shows the download's.
#include "main/Main.h"

int EventDownloadPercent(const TForm1& f);
void ShowEventDownloadPercent(TForm1& f);
// The quick view's count beside its bar: how many of the events asked have come.
void ShowQuickEventCount(TForm1& f);

// Ends the running download: closes its file as the end allows (a whole download takes the
// chosen name; a cut one replaces no older file, it takes the chosen name only when no file has
// it, else a free name beside it) and says on the page how it ended, with the name the file took
// or why it was not written. Why the file was not written (naming it), or "" when it was.
std::string EndEventDownload(TForm1& f, TForm1::EventDownloadEnd how);
