#include "main/pages/EventPage.h"

// Built out of line, so that each page's controls are compiled on their own.
TEventPage::TEventPage() = default;
