// The one path from a relay's value to a control bound to it, and the marks of an editor whose
// value is not what the relay runs with. A value the control cannot hold (beyond the editor's
// range, past a list, from the relay, from a file or from code) is shown as it is (a list shows
// the number it has no item for) and kept so in the send column, so the page, the file, the
// printout and the next write agree; the box shows red, as the Actual page's temperature boxes
// show a sensor's end of range, its range in the hint. After a write the relay did not take, the
// editors whose value the relay does not hold show yellow until a read or a write the relay takes:
// every editor of every record a write can leave off the relay, listed once from the editor tables.
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editors/CommsLayout.h"
#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/SettingsPage.h"
#include "platform/rtl/SysUtils.h"
#include "settings/Interlock.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"

using namespace editors::settings;

namespace {

constexpr const char* kBeyondHint = "Beyond the range ";
constexpr const char* kHoldsHint = "The relay holds ";
constexpr const char* kLongHint = "Longer than typing allows: ";

// Whether a hint is a red mark's own words (none of the box's).
bool MarkHint(const std::string& hint) {
  return hint.starts_with(kBeyondHint) || hint.starts_with(kHoldsHint) ||
         hint.starts_with(kLongHint);
}
constexpr const char* kNotOnRelayHint =
    "Not on the relay: the last write stopped before the relay took this value";
// Of a record whose write went out and was not confirmed: the relay may hold the value or not
// (a value changed since is not on it either way).
constexpr const char* kUnconfirmedHint =
    "Perhaps not on the relay: its record's last write went out unconfirmed; read the relay to "
    "see what it holds";

uint32_t RecordBit(wire::RecordId id) { return 1u << static_cast<unsigned>(id); }

// Whether the editor's value lies beyond its range: a spin edit's limits, a number box's check, a
// list's items.
bool Beyond(const EditorSpec& e, const TControl& c, int& lo, int& hi) {
  int v = 0;
  if (e.Type == Kind::Combo) {
    const auto& cb = static_cast<const TComboBox&>(c);
    lo = 0;
    hi = cb.Items.Count() - 1;
    long long n = 0;
    return ShowsHeldNumber(cb, n);
  }
  if (e.Type == Kind::Spin) {
    lo = e.Min;
    hi = e.Max;
  } else if (e.Type == Kind::NumEdit &&
             (e.Check == Exit::RangeMessage || e.Check == Exit::SilentLimits)) {
    lo = e.CheckMin;
    hi = e.CheckMax;
  } else {
    return false;
  }
  if (!TryStrToInt(static_cast<const TCustomEdit&>(c).Text(), v)) return false;
  return v < lo || v > hi;
}

// Whether a send-column cell (or one bit of it) differs from what the relay last told it holds: a
// field the user set where the relay holds it finer than the box shows (10.75 s, set to 10) too.
bool CellDiffers(wire::RecordId grid, int row, int bit = -1) {
  if (!FormVariableTable) return false;
  const TStringGrid& g = FormVariableTable->Grid(grid);
  const std::string sent = g.Cell(wire::kSendColumn, row);
  const std::string held = g.Cell(wire::kReceivedColumn, row);
  if (bit < 0)
    return sent != held ||
           (!g.Cell(wire::kSetColumn, row).empty() && wire::FinerHeld(wire::Layout(grid), g, row));
  int s = 0, h = 0;
  TryStrToInt(sent, s);
  TryStrToInt(held, h);
  return ((s >> bit) & 1) != ((h >> bit) & 1);
}

bool DiffersFromRelay(const EditorSpec& e) { return CellDiffers(e.Grid, e.Row, e.Byte < 0 ? -1 : e.Bit); }

// One editor of a record a write can leave off the relay, and whether it shows what the relay
// does not hold.
struct Marked {
  wire::RecordId Record;
  TControl* Control;
  bool Differs;
};

// Every editor of the records that have editors (of one record, or of all), from the program's own
// tables: the settings, calibration, identity, statistics, description, Bluetooth, starter and
// external module rows (with their twins on another page), the Control Logic table, and the comms
// record's editors of the layout shown (the data block's and its register grids included).
std::vector<Marked> MarkedEditors(TMainFrame& f, std::optional<wire::RecordId> only) {
  std::vector<Marked> out;
  auto wanted = [&](wire::RecordId id) { return !only || *only == id; };
  for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()})
    for (const EditorSpec& e : table) {
      if (!wanted(e.Grid)) continue;
      const bool differs = DiffersFromRelay(e);
      out.push_back({e.Grid, &e.Control(f), differs});
      if (e.Twin) out.push_back({e.Grid, &e.Twin(f), differs});
    }
  if (wanted(wire::RecordId::Logic))
    for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors())
      out.push_back({wire::RecordId::Logic, &e.Control(f), CellDiffers(wire::RecordId::Logic, e.Row)});
  if (wanted(wire::RecordId::Comms))
    editors::comms::EachCommsEditor(f, [&](TControl& c, bool differs) {
      out.push_back({wire::RecordId::Comms, &c, differs});
    });
  return out;
}

// The yellow mark where the red one is not (a value beyond its range says so first). Its hint
// says what it means, after the box's own hint where it has one (a keyboard user finds no colour):
// not on the relay, or, where the write went out unconfirmed, perhaps on it.
void MarkNotOnRelay(TControl& c, bool notOnRelay, bool unconfirmed) {
  if (c.Color() == kBeyondRangeColor) return;
  const std::string own = OwnHint(c.Hint());
  if (!notOnRelay && c.Color() != kNotOnRelayColor && own == c.Hint()) return;
  const std::string mark = unconfirmed ? kUnconfirmedHint : kNotOnRelayHint;
  c.SetColor(notOnRelay ? kNotOnRelayColor : clDefault);
  c.SetHint(!notOnRelay ? own : own.empty() ? mark : own + "\n" + mark);
}

// Marks the editors listed as their records stand: a control two rows name (an editor and another
// page's twin, a register grid of two columns) is marked where either differs.
void ApplyMarks(TMainFrame& f, const std::vector<Marked>& editors) {
  struct Mark {
    bool differs = false, unconfirmed = false;
  };
  std::unordered_map<TControl*, Mark> marks;
  for (const Marked& m : editors) {
    Mark& mark = marks[m.Control];
    mark.differs |= (f.NotOnRelay & RecordBit(m.Record)) != 0 && m.Differs;
    mark.unconfirmed |= f.Relay.Unsent.MaybeOnRelay().test(static_cast<size_t>(m.Record));
  }
  for (const Marked& m : editors)
    MarkNotOnRelay(*m.Control, marks[m.Control].differs, marks[m.Control].unconfirmed);
}

// The fail-safe interlock: relay 1 as the configurable relay turns fail-safe operation off (the
// page refresh clears the box), so a relay that holds both has its fail-safe bit cleared by the
// next settings write though the user changed neither. The box says so, red, after its own hint,
// until the relay holds what the page shows, and the status bar as the mark comes; the write that
// clears it says so too.
// What the relay holds and what the next write does, as the box's hint and the status bar say it.
constexpr std::string_view kInterlockWords =
    "relay holds fail-safe on: with relay 1 as the configurable relay the next settings write "
    "turns it off";
const std::string kInterlockHint = "The " + std::string(kInterlockWords);
constexpr const char* kInterlockNews =
    "; fail-safe turned off on the relay (relay 1 is the configurable relay)";

const EditorSpec* SwitchOf(ControlOf control) {
  for (const EditorSpec& e : Editors())
    if (e.Control == control) return &e;
  return nullptr;
}

// Whether a switch's bit is set in a column of its control byte.
bool BitIn(const EditorSpec& e, int column) {
  int byte = 0;
  TryStrToInt(FormVariableTable->Grid(e.Grid).Cell(column, e.Row), byte);
  return (byte >> e.Bit) & 1;
}

// Marks the fail-safe box as the interlock stands; whether it was marked before.
bool MarkInterlock(TMainFrame& f) {
  TControl& box = f.SettingsPage().cbFailSave_Sel;
  const bool was = box.Hint().ends_with(kInterlockHint);
  std::string own = box.Hint();
  if (was) {
    own.resize(own.size() - kInterlockHint.size());
    if (own.ends_with('\n')) own.pop_back();
  }
  if (::settings::InterlockClears()) {
    box.SetColor(kBeyondRangeColor);
    box.SetHint(own.empty() ? kInterlockHint : own + "\n" + kInterlockHint);
    // A box the interlock disables shows its mark faintly: the status bar says it too, once, as
    // the mark comes, before any write.
    if (!was) f.TellDone(kInterlockHint + ".");
  } else if (was) {
    box.SetColor(clDefault);
    box.SetHint(own);
  }
  return was;
}

}  // namespace

std::string editors::settings::OwnHint(const std::string& hint) {
  for (const char* mark : {kNotOnRelayHint, kUnconfirmedHint}) {
    if (!hint.ends_with(mark)) continue;
    std::string own = hint.substr(0, hint.size() - std::strlen(mark));
    if (own.ends_with('\n')) own.pop_back();
    return own;
  }
  return hint;
}

void editors::settings::MarkBeyondRange(TControl& box, bool beyond, int lo, int hi) {
  if (beyond) {
    box.SetColor(kBeyondRangeColor);
    // The hint is the mark's own only where the box has none of its own.
    const std::string own = OwnHint(box.Hint());
    if (own.empty() || MarkHint(own))
      box.SetHint(kBeyondHint + IntToStr(lo) + " to " + IntToStr(hi));
    else
      box.SetHint(own);
    return;
  }
  // Only the red mark ends here: the yellow one is its record's (ShowRecordMarks).
  if (box.Color() == kBeyondRangeColor) box.SetColor(clDefault);
  if (MarkHint(box.Hint())) box.SetHint("");
}

void editors::settings::MarkFinerHeld(TControl& box, wire::RecordId record, int row) {
  if (!FormVariableTable) return;
  const TStringGrid& g = FormVariableTable->Grid(record);
  const wire::RecordLayout& rec = wire::Layout(record);
  const auto held = wire::FinerHeld(rec, g, row);
  if (!held || !g.Cell(wire::kSetColumn, row).empty()) return;
  // The range mark's words, where it has marked the box too, follow what the relay holds.
  const std::string range = box.Hint().starts_with(kBeyondHint) ? "; " + box.Hint() : "";
  box.SetColor(kBeyondRangeColor);
  const std::string own = OwnHint(box.Hint());
  if (own.empty() || MarkHint(own))
    box.SetHint(kHoldsHint + wire::FinerText(rec.Fields[row - 1], *held) +
                " s, finer than this box shows; a write sends it back unless it is changed" +
                range);
}

void editors::settings::MarkLongText(TCustomEdit& box, int most) {
  const int length = static_cast<int>(box.Text().size());
  if (length <= most) return MarkBeyondRange(box, false, 0, 0);
  box.SetColor(kBeyondRangeColor);
  const std::string own = OwnHint(box.Hint());
  if (own.empty() || MarkHint(own))
    box.SetHint(kLongHint + IntToStr(length) + " characters where typing allows " + IntToStr(most));
}

void editors::settings::ShowHeld(TSpinEdit& se, long long n) {
  se.SetText(wire::DecStr(n));
  MarkSpinRange(se);
}

void editors::settings::ShowHeld(TCustomEdit& box, long long n, int lo, int hi) {
  box.SetText(wire::DecStr(n));
  MarkBeyondRange(box, n < lo || n > hi, lo, hi);
}

void editors::settings::ShowHeld(TComboBox& cb, long long n) { ShowHeldItem(cb, n, n); }

void editors::settings::ShowHeldItem(TComboBox& cb, long long item, long long n) {
  const bool listed = item >= 0 && item < cb.Items.Count();
  // A list shows a number it has no item for as the text of an editable box, and keeps the number
  // in its Tag (plus one; 0: none), so that text typed over it is never taken for the relay's;
  // once it shows an item again it is a list again. A box built editable stays so until it shows
  // such a number.
  if (!listed)
    cb.Style = TComboBoxStyle::csDropDown;
  else if (cb.Tag > 0)
    cb.Style = TComboBoxStyle::csDropDownList;
  cb.Tag = listed || n < 0 || n >= INT_MAX ? 0 : static_cast<int>(n) + 1;
  cb.SetItemIndex(listed ? static_cast<int>(item) : -1);
  if (!listed) cb.SetText(wire::DecStr(n));
  MarkBeyondRange(cb, !listed, 0, cb.Items.Count() - 1);
}

bool editors::settings::ShowsHeldNumber(const TComboBox& cb, long long& n) {
  if (cb.ItemIndex() >= 0 || cb.Tag <= 0 || cb.Text() != wire::DecStr(cb.Tag - 1)) return false;
  n = cb.Tag - 1;
  return true;
}

void editors::settings::MarkChoice(TComboBox& cb) {
  if (cb.Tag <= 0) return;
  // Text typed over the number names no item: the box shows what the relay holds again.
  if (cb.ItemIndex() < 0) return ShowHeld(cb, cb.Tag - 1);
  cb.Style = TComboBoxStyle::csDropDownList;
  cb.Tag = 0;
  MarkBeyondRange(cb, false, 0, 0);
}

void editors::settings::MarkSpinRange(TSpinEdit& se) {
  int v = 0;
  const bool beyond =
      TryStrToInt(se.Text(), v) && (v < se.MinValue() || v > se.MaxValue());
  MarkBeyondRange(se, beyond, se.MinValue(), se.MaxValue());
}

void editors::settings::ShowMarks(TMainFrame& f, const EditorSpec& e) {
  TControl& c = e.Control(f);
  int lo = 0, hi = 0;
  const bool beyond = Beyond(e, c, lo, hi);
  MarkBeyondRange(c, beyond, lo, hi);
  if (e.Type == Kind::Spin) MarkFinerHeld(c, e.Grid, e.Row);
  if (e.Byte >= 0) MarkInterlock(f);
  ShowRecordMarks(f, e.Grid);
}

void editors::settings::ShowRecordMarks(TMainFrame& f, wire::RecordId record) {
  // Nothing of a record the last transfer left on the relay is marked.
  if (!(f.NotOnRelay & RecordBit(record))) return;
  ApplyMarks(f, MarkedEditors(f, record));
}

void editors::settings::MarkTransferEnd(TMainFrame& f, bool read, bool whole) {
  const std::vector<Marked> editors = MarkedEditors(f, std::nullopt);
  uint32_t differing = 0;
  for (const Marked& m : editors)
    if (m.Differs) differing |= RecordBit(m.Record);
  // A write that stopped marks every record the relay does not hold as shown; a record it holds
  // as shown (read, or written and echoed) is marked no longer.
  if (!read && !whole) f.NotOnRelay |= differing;
  f.NotOnRelay &= differing;
  ApplyMarks(f, editors);
  // A read that brings a relay the interlock will change says so after its own end.
  if (read && ::settings::InterlockClears())
    f.TellDone(f.StatusBar1.PanelText(2) + "; the " + std::string(kInterlockWords) + ".");
  // A write the relay took with the fail-safe bit the interlock cleared says so.
  const EditorSpec* failSafe = SwitchOf(Field<&TSettingsPage::cbFailSave_Sel>);
  if (MarkInterlock(f) && !read && FormVariableTable && failSafe &&
      !BitIn(*failSafe, wire::kReceivedColumn))
    f.TellDone(f.StatusBar1.PanelText(2) + kInterlockNews);
}
