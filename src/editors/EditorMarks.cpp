// The marks of an editor whose value is not what the relay runs with. A value beyond the editor's
// range (from the relay, from a file or from code) is shown as it is and kept so in the send
// column, so the page, the file, the printout and the next write agree; the box shows red, as the
// Actual page's temperature boxes show a sensor's end of range, its range in the hint. After a
// write the relay did not take, the editors whose value the relay does not hold show yellow until
// a read or a write the relay takes.
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "platform/rtl/SysUtils.h"
#include "vartable/UnitVarTable.h"

using namespace editors::settings;

namespace {

constexpr const char* kBeyondHint = "Beyond the range ";
constexpr const char* kNotOnRelayHint =
    "Not on the relay: the last write stopped before the relay took this value";

uint32_t RecordBit(wire::RecordId id) { return 1u << static_cast<unsigned>(id); }

// Whether the editor's value lies beyond its range: a spin edit's limits, a number box's check.
bool Beyond(const EditorSpec& e, const TControl& c, int& lo, int& hi) {
  int v = 0;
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
