#pragma once
// The event chain's progress, counted in events taken out of the quantity asked (a download's
// chosen number, the quick view's 200): the percentage, and the first line of the page's progress
// memo, which shows the download's.
#include "main/Main.h"

int EventDownloadPercent(const TForm1& f);
void ShowEventDownloadPercent(TForm1& f);

// Ends a download the link cut short: what was fetched replaces no older file. It takes the chosen
// name only when no file has it, else a free name beside it, which the end message gives.
void EndCutEventDownload(TForm1& f);
