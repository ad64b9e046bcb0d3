#pragma once
// The event chain's progress, counted in events taken out of the quantity asked (a download's
// chosen number, the quick view's 200): the percentage, and the first line of the page's progress
// memo, which shows the download's.
#include "main/Main.h"

int EventDownloadPercent(const TForm1& f);
void ShowEventDownloadPercent(TForm1& f);
