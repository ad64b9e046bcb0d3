// The one path from a relay's value to a control bound to it, and the marks of an editor whose
// value is not what the relay runs with. A value the control cannot hold (beyond the editor's
// range, past a list, from the relay, from a file or from code) is shown as it is (a list shows
// the number it has no item for) and kept so in the send column, so the page, the file, the
// printout and the next write agree; the box shows red, as the Actual page's temperature boxes
// show a sensor's end of range, its range in the hint. After a write the relay did not take, the
// editors whose value the relay does not hold show yellow until a read or a write the relay takes.
#include <climits>

#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "platform/rtl/SysUtils.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"

using namespace editors::settings;

namespace {

constexpr const char* kBeyondHint = "Beyond the range ";
constexpr const char* kNotOnRelayHint =
    "Not on the relay: the last write stopped before the relay took this value";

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

// Whether the editor's send-column cell differs from what the relay last told it holds.
bool DiffersFromRelay(const EditorSpec& e) {
  if (!FormVariableTable) return false;
  const TStringGrid& g = FormVariableTable->Grid(e.Grid);
  const std::string sent = g.Cell(wire::kSendColumn, e.Row);
  const std::string held = g.Cell(wire::kReceivedColumn, e.Row);
  if (e.Byte < 0) return sent != held;
  int s = 0, h = 0;
  TryStrToInt(sent, s);
  TryStrToInt(held, h);
  return ((s >> e.Bit) & 1) != ((h >> e.Bit) & 1);
}

}  // namespace

void editors::settings::MarkBeyondRange(TControl& box, bool beyond, int lo, int hi) {
  const std::string hint = beyond ? kBeyondHint + IntToStr(lo) + " to " + IntToStr(hi) : "";
  box.SetColor(beyond ? kBeyondRangeColor : clDefault);
  // The hint is the mark's own only where the box has none of its own.
  if (box.Hint().empty() || box.Hint().starts_with(kBeyondHint) || box.Hint() == kNotOnRelayHint)
    box.SetHint(hint);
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
  if (beyond || c.Color() == kBeyondRangeColor) MarkBeyondRange(c, beyond, lo, hi);
  if (beyond) return;
  const bool notOnRelay = (f.NotOnRelay & RecordBit(e.Grid)) && DiffersFromRelay(e);
  c.SetColor(notOnRelay ? kNotOnRelayColor : clDefault);
  // As the red mark, the yellow one says what it means where the box has no hint of its own.
  if (c.Hint().empty() || c.Hint() == kNotOnRelayHint)
    c.SetHint(notOnRelay ? kNotOnRelayHint : "");
}

void editors::settings::MarkTransferEnd(TMainFrame& f, bool read, bool whole) {
  uint32_t differing = 0;
  for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()})
    for (const EditorSpec& e : table)
      if (DiffersFromRelay(e)) differing |= RecordBit(e.Grid);
  // A write that stopped marks every record the relay does not hold as shown; a record it holds
  // as shown (read, or written and echoed) is marked no longer.
  if (!read && !whole) f.NotOnRelay |= differing;
  f.NotOnRelay &= differing;
  for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()})
    for (const EditorSpec& e : table) ShowMarks(f, e);
}
