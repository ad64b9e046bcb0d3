#include "main/pages/StatisticsPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TStatisticsPage::TStatisticsPage() = default;
