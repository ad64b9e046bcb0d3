#pragma once
// The two live records the relay is polled for all the time: the actual values ("*A", request 1)
// and the actual status ("*a", request 2). PackActualData and PackActualStatusData decode an
// answer into the model; these show what the model holds of it, on the main window.
#include <string>

class TControl;
class TForm1;
class RelayLink;

// A control that only shows a value (a lamp, gauge, plot, read-only box or display grid): what a
// lost link marks as no longer current. Editors and commands are no displays.
bool IsDisplay(const TControl& c);

// Whether a control lies within one of the window's live displays: the one declaration of what a
// live answer or the clock poll refreshes, what start-up makes read-only and what a lost link marks
// as no longer current.
// seam: the tests check the declaration against what the answers write.
bool IsLive(TForm1& main, const TControl& c);

// Revision and voltage list, every value box, gauge, slider maximum and derived value of the
// Actual page and the Calibration page's live edits, from the model's actual values (the
// Actual page's own gauges and derived values only while it is on show: CatchUpActualPage), once
// the link has decoded a record into it.
void ShowActualValues(TForm1& main);
// The Actual page's own gauges and derived values are shown only while the page is on show; this
// brings them up to the model's last actual values when it comes on show.
void CatchUpActualPage(TForm1& main);

// From the model's nineteen flag and counter bytes: every status lamp and its copies, the PLC
// grids, the counter boxes and the insulation display. `Buffer` is the record the link took; a
// text that is no status record is ignored.
void ShowActualStatus(TForm1& main, const std::string& Buffer);

// Plugs the main window into the link, once, at start-up: the window is handed the link its
// commands queue requests on, the link fills the window's relay model and tells the window's one
// listener every record that came (the live records among them); the window answers the link's
// questions and closes the port when it fails.
void ConnectRelayLink(TForm1& main, RelayLink& link);
