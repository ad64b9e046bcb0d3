#pragma once
// The older settings file form: exactly 153 lines of one number each, no header and no labels.
// Line k belongs to entry k of Lines(): the settings file reader loads it into that editor, and
// the settings check compares it with the relay's value of that editor's cell; lines 16 to 19 hold
// the four control bytes.
#include <cstdint>
#include <span>

#include "pages/ControlOf.h"

class TControl;
class TMainFrame;
class TOpenDialog;

namespace editors::legacy {

inline constexpr int kLineCount = 153;
// A file of the form is refused unread above this size: 153 lines of even 100 characters stay
// below it.
inline constexpr uintmax_t kMaxFileBytes = 16 * 1024;
// The voltage selection, written as an item of the 11-item list the older relays had.
inline constexpr int kVoltageLine = 5;

struct LegacyLine {
  const char* Name;   // how the check and the reader's log name the value
  ControlOf Control;  // nullptr for a control byte
  int Byte;           // control byte 0..3 (A..D); -1 for an editor
};

std::span<const LegacyLine> Lines();

// The older form gives three edit boxes free text: there a text that is no number is a value the
// editor cannot take (which the reader logs and the check counts as a difference), not a broken
// file.
bool FreeText(TMainFrame& f, const LegacyLine& line);

// The settings check of the "Verify relay setting with file setting" command: asks for a file of
// the older form with the open dialog, compares its lines with what the relay last sent (read or
// echoed) and tells the verdict, naming what differs and the editors' changes the relay has not
// got. Needs the port open and every record the lines cover sent by the relay since connecting.
void VerifySettings(TMainFrame& f, TOpenDialog& dialog);

// Runs the line's editor's own change event, the one a user's edit runs, so that the send column
// follows a value set into it even where it equals what the editor showed (setting it then fired
// nothing). The line names its editor alone: no second pointer to a handler can be wrong.
void Changed(TMainFrame& f, const LegacyLine& line);

}  // namespace editors::legacy
