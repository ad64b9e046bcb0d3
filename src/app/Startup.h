#pragma once
// Program start-up: the application title, the windows, created once each in a fixed order, and the
// relay link, which start-up owns and hands to the windows that use it.
#include <optional>

class TApplication;
class RelayLink;

// Sets the title, makes the link and creates every window in its order; the caller then runs the
// loop. The caller holds the link's place and keeps it past the application, so that the link
// outlives every window that was handed it.
void StartUp(TApplication& app, std::optional<RelayLink>& link);

// Makes the link, creates the comms setup window over it and hands it to the windows already
// there (the progress dialog, the main window). The link's timer is made here, after the windows'
// own: timers due at the same instant run in the order they were made, so each instant the
// sequencer queues its request before the link's tick sends it.
RelayLink& StartLink(TApplication& app, std::optional<RelayLink>& link);
