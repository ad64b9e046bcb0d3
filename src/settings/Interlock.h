#pragma once
// The fail-safe interlock: relay 1 as the configurable relay turns fail-safe operation off (the
// page refresh clears the box, and with it the bit in the send column). A relay that holds both
// keeps fail-safe on until the next settings write clears it: that is a rule of the write, and
// neither the user's work nor a setting the relay holds. The fail-safe box's mark and the status
// bar tell it; the settings file and the printout hold what the relay holds.
#include <string>

namespace settings {

// Whether the next settings write clears a fail-safe bit the relay holds set because relay 1 is
// the configurable relay in what the write sends: the interlock's doing, not the user's.
bool InterlockClears();

// The settings record's control byte cell (its send column's text) as the report shows it: where
// the interlock alone cleared the fail-safe bit, with that bit set as the relay holds it.
std::string ReportedControlByte(int row, const std::string& sent);

}  // namespace settings
