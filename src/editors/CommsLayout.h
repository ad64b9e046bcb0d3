#pragma once
// The comms data block of the extended communication module: which byte of the 86 each protocol
// keeps and which editor of the Communication Module page it comes from, as the comms section's
// rows say it. Packing, unpacking and the tests walk the cells derived from them. Below it, the
// set-up and the read of the basic comms settings.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "pages/ControlOf.h"
#include "report/CommsSection.h"
#include "wire/CommsBlock.h"

class TComboBox;
class TControl;
class TMainFrame;
class TStringGrid;

namespace editors::comms {

inline constexpr int kBlockBytes = wire::kBlockBytes;
// A device or host name's bytes in the block (14 to 29): typing allows one fewer, so that a typed
// name ends with a zero; the relay's own may fill all of them, and is kept so.
inline constexpr int kNameBytes = wire::BlockCellWidth(wire::BlockKind::Name);

// Items of cbExtCommsSelProt, which is also byte 0 of the block.
enum Protocol : int {
  kNone,
  kProfibusDP,
  kModbusRTU,
  kCANbus,
  kPROFINET,
  kModbusTCP,
  kEtherNetIP,
  kProtocolCount
};

using Cell = wire::BlockKind;
using report::BlockCell;

// Every cell of the block, by protocol: derived from the comms section's rows of each module
// type (report::ExtendedRows), where each value's byte and editor are written once.
inline std::span<const BlockCell> BlockLayout() { return report::BlockCells(); }

// How many bytes a row covers.
constexpr int CellWidth(Cell c) { return wire::BlockCellWidth(c); }

// The grid and column of a register row, and the row of its first code.
struct RegisterColumn {
  TStringGrid& Grid;
  int Col;
  int FirstRow;
};
RegisterColumn RegisterCells(TMainFrame& f, Cell kind);
bool IsRegister(Cell kind);

// The groups the protocol switch shows for each protocol (settings, statistics, registers).
struct ProtocolGroups {
  ControlOf Settings;
  ControlOf Statistics;
  bool Registers;
};
const ProtocolGroups& GroupsOf(int protocol);

// "Load Defaults": the selection file line of a register cell; -1 leaves the cell as it is.
struct DefaultColumn {
  Cell Kind;
  int Lines[20];
};

// What follows a settings file's value put into a comms editor: a CANbus editor of the page gives
// the older module's editor of the same setting its value, then the editor's change handler runs,
// as a user's change would, so that the comms record follows. An editor that keeps a byte of the
// data block runs none: the page is packed into the block when it is sent. The editor's marks
// follow its new value as they follow a user's edit.
void EditorSetFromFile(TMainFrame& f, TControl& editor);

// The comms editors of a protocol's group show what the comms record's send column carries, as a
// save writes it and a write sends it: the older module's editors of that protocol and, for
// CANbus, the Communication Module page's editors that stand for them. For whenever a group is
// shown, so that it shows no blank drop-down and no choice the record no longer holds. No change
// handler runs and no byte is written.
void ShowCommsRecord(TMainFrame& f, int protocol);

// The key filter of the device and host name edits: small letters anywhere; digits, "-" and "."
// only after the first character.
bool NameKeyAllowed(char key, bool atStart);

// The name a selection file line gives (the line from its fifth character), "" for no line.
std::string NameOfLine(const std::string& line);

// ---- The basic comms settings (CommsBasic.cpp) ----
// Sets up the comms record's editors: the older module's on the statistics page and the CANbus
// ones of the Communication Module page, which share their handlers, and the page's own.
void SetUpCommsEditors(TMainFrame& f);
// The comms read: the layout by the relay's revision, then the protocol's editors.
void LoadCommsRecordEditors(TMainFrame& f);
// The Communication Module page (extended) or the older module's group on the statistics page.
void ShowCommsLayout(TMainFrame& f, bool extended);

// The module type (byte 1 without its bit 7) the relay has, by the comms record as it last came
// from the relay, and the name a settings file gives a type among the types the relay's record
// knows (its number where it has none: past the older record's four, or past every type).
int RelayModuleType();
std::string ModuleTypeName(const TMainFrame& f, int type);
// Before a write of the comms record: where the record would give the relay another module type
// than it has, or the relay's type is not known (its comms record has not come since connecting),
// a yes/no box asks first; false when the user answers No.
bool ModuleTypeWriteAllowed(const TMainFrame& f);

// The comms record's editors, each with whether what it shows differs from what the relay last
// sent (for the not-on-the-relay mark): the older module's protocol and its group, or the
// Communication Module page's type, the CANbus editors that stand for the record and the data
// block's editors and register grids of the type shown (CommsBlock.cpp). Every value of a type
// the relay does not hold differs; the editors of the types not shown are listed as not differing,
// so that a group hidden keeps no mark.
using EditorDiffers = std::function<void(TControl& editor, bool differs)>;
void EachCommsEditor(TMainFrame& f, const EditorDiffers& fn);
void EachBlockEditor(TMainFrame& f, const EditorDiffers& fn);

}  // namespace editors::comms
