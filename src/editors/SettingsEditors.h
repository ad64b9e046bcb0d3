#pragma once
// The editor table of the Settings page (and of the Calibration page's frequency twins): one row
// per editor saying which send-column cell it keeps and how, how the control is set up, which bit
// of a control byte it owns, how a read loads it and which exit check it has. The generic code in
// SettingsPage.cpp, SettingsExitChecks.cpp and SettingsLoad.cpp walks this table; the pages'
// named handlers are one-liners into it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/RelayState.h"
#include "pages/ControlOf.h"
#include "platform/ui/Controls.h"
#include "settings/EditorSpec.h"
#include "wire/RecordLayouts.h"

class TControl;
class TMainFrame;
class TSpinEdit;

namespace editors::settings {

// The whole table, in the order a read loads the editors: settings rows 1..51 by row, the three
// frequency editors, the control-byte bits (A0..D4), then the Calibration page twins.
std::span<const EditorSpec> Editors();

// Loads every editor of a record's grid from the received column by its load way.
void LoadRows(TMainFrame& form, wire::RecordId grid);

// Runs the change handler of every editor of the settings, calibration, statistics, description,
// Bluetooth, logic, starter and external module records, as a file load does, so that the send
// column holds what the editors show before any relay has been read. The identity rows keep the
// variable table's start values. A drop-down or radio group that shows no item first shows the
// one its send-column cell holds, which is what a save or a write would take.
void FollowEditors(TMainFrame& form);

// Every drop-down and radio group of the tables that shows no item, and every logic signal
// selector: the item of its send-column cell, by its load way (a radio group: its bit of the
// control byte).
void ShowUnsetChoices(TMainFrame& form);

// The editor tables of the Starter Configuration page (starter record rows 1..30) and of the
// External Modules page (external module record rows 1..8), each in the order a read loads them.
std::span<const EditorSpec> StarterEditors();
std::span<const EditorSpec> ExtModuleEditors();

// The row of a control in any of the tables, or nullptr when it is no table editor.
const EditorSpec* FindEditor(TMainFrame& form, const TControl& control);

// A setting named by its send-column cell: the record's grid, the row and, for a switch, the bit
// of the control byte it owns. The file readers name their editors so: the editor row that keeps
// the cell gives the control and the change handler, so that no reader row can set one editor and
// run another's handler.
struct SettingCell {
  wire::RecordId Grid;
  int Row;
  int Bit = -1;
  bool operator==(const SettingCell&) const = default;
};
// The editor that keeps the cell, in the Settings, Starter, External Modules and Control Logic
// tables (of a cell that two pages edit, the one a read of the record loads). Throws
// std::logic_error for a cell that no editor keeps.
TControl& CellEditor(TMainFrame& form, SettingCell cell);
// Runs that editor's change handler, as a user's change would.
void CellChanged(TMainFrame& form, SettingCell cell);

// The generic code every page's named handlers of a table editor run: the change (or click) of an
// editor writes its send-column cell and runs its special rule; the exit runs its exit check
// (nothing for an editor without one).
void SettingChange(TMainFrame& form, const TControl& editor);
void SettingExit(TMainFrame& form, const TControl& editor);
// Key filter of the digit-only edits: Backspace and "0".."9" pass.
void DigitKeyFilter(char& Key);

// Item texts of a list.
std::vector<std::string> ItemTexts(Items list);

// The generic code the pages share: an editor built as its row says (no handler runs), and the
// editors of a table loaded from the received column of their grids by their load way.
void SetUpEditor(TMainFrame& form, const EditorSpec& e);
void LoadEditors(TMainFrame& form, std::span<const EditorSpec> table);

// Sets up every editor of the table above, whichever page it stands on (the Settings page, the
// Calibration page's twins, factors and identity, the statistics page's counters, description
// and Bluetooth PIN).
void SetUpEditors(TMainFrame& form);

// What a read of each record runs, by the link's listener: the received column into the editors
// (and into the displays that show the same values).
void LoadSettingsRecordEditors(TMainFrame& form);
void LoadFrequencyEditors(TMainFrame& form);  // the calibration read's frequency rows too
void LoadRelayIDRecordEditors(TMainFrame& form);
void LoadStatisticsRecordEditors(TMainFrame& form);
void LoadDescRecordEditors(TMainFrame& form);
void LoadBluetoothRecordEditors(TMainFrame& form);
void LoadStarterRecordEditors(TMainFrame& form);
void LoadExtModuleRecordEditors(TMainFrame& form);
// The Actual page's CT ratio and supply (and the Calibration page's supply) as the relay last
// sent its settings and calibration, read or echoed: what the loaders show, and what a transfer's
// end shows again, a confirmed write having changed them. A record not sent since connecting is
// left as shown.
void ShowHeldRatings(TMainFrame& form);

// The high and low trip level boxes of temperature channel 1..4: a PTC channel has none.
std::array<TSpinEdit*, 2> RtdLevelBoxes(TMainFrame& form, int channel);

// Fills the starter display (and the Settings page's motor groups) from cbStarterType
// (StarterDisplay.cpp).
void StarterTypeDisplay(TMainFrame& form);

// The control bytes: their field of the relay state and their row of the settings grid.
struct ControlByte {
  uint8_t model::RelayState::*Field;
  int Row;
  const char* Caption;
};
std::span<const ControlByte> ControlBytes();

// The marks of an editor whose value is not what the relay runs with (EditorMarks.cpp). A value
// beyond the editor's range is shown as it is, in red, its range in the hint, and the send column
// keeps it, so that the page, the file, the printout and the next write agree. After a write that
// stopped before the relay took it, an editor whose value the relay does not hold shows yellow
// until a read or a write the relay takes; its hint says "perhaps" where its record's write went
// out unconfirmed.
inline constexpr TColor kBeyondRangeColor = clRed;
inline constexpr TColor kNotOnRelayColor = clYellow;
void MarkBeyondRange(TControl& box, bool beyond, int lo, int hi);
// The one path from a relay's value to the control bound to it, for every kind: a spin edit or an
// edit shows the number as it is (a spin edit's Value would clamp it) and runs its change handler
// as setting its text does; a list shows its item, or, for a number it names no item for, that
// number as the text of an editable box with no item (no handler runs: the send column keeps the
// relay's value). What the control cannot hold (beyond lo..hi, past its items) is marked. (The
// radio groups and check boxes each own one bit of a control byte: every value is theirs.)
void ShowHeld(TSpinEdit& se, long long n);
void ShowHeld(TCustomEdit& box, long long n, int lo, int hi);
void ShowHeld(TComboBox& cb, long long n);
// A list whose item is not the number itself (a code the list orders by another key): the item,
// or, when it is none (-1), the number.
void ShowHeldItem(TComboBox& cb, long long item, long long n);
// Whether a list shows a number it has no item for (as ShowHeld left it, kept in its Tag), and
// which.
bool ShowsHeldNumber(const TComboBox& cb, long long& n);
// A list's change: once an item is picked or set, a list that showed a number is a list again,
// unmarked; text typed over the number gives way to it again.
void MarkChoice(TComboBox& cb);
// A spin edit marked by its own limits as they stand (text that is no number: not marked).
void MarkSpinRange(TSpinEdit& se);
// A box bound to a field its received column keeps coarser than the relay holds it (10.75 s in a
// box of whole seconds), marked while it is left as received, its hint saying what the relay
// holds and an untouched write sends back; after its range mark, which it keeps in its hint.
void MarkFinerHeld(TControl& box, wire::RecordId record, int row);
// A text box holding more characters than typing allows (the relay's name at its full length):
// marked, its hint saying so.
void MarkLongText(TCustomEdit& box, int most);
// An editor's marks as its value and its record stand now (its change handler runs it).
void ShowMarks(TMainFrame& form, const EditorSpec& e);
// The not-on-the-relay marks of every editor of a record as it stands now: what an editor's change
// runs, whichever page or table it is of, after its own red mark.
void ShowRecordMarks(TMainFrame& form, wire::RecordId record);
// A box's hint without the not-on-the-relay mark's words, which follow the box's own hint.
std::string OwnHint(const std::string& hint);
// The end of a transfer (TMainFrame::TransferEnded): the records the relay does not hold as shown
// after a stopped write are marked, those it holds are not.
void MarkTransferEnd(TMainFrame& form, bool read, bool whole);

// The messages of the exit checks.
inline constexpr const char* kDigitsMessage = "Please enter only digits !";

// The characters that frame the protocol's messages; no text field may hold them.
bool IsFramingChar(char c);
// Key filter of the text fields: drops the framing characters.
void FramingKeyFilter(char& Key);

}  // namespace editors::settings
