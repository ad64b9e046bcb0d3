// Every control the program binds to a relay field, walked from the program's own binding tables
// (the settings, starter and external module editors, the Control Logic editors, the older comms
// record's rows and the extended module's data block): the test relay holds each value at either
// end of the control's range, one beyond each end and a list index past its list, and the page
// shows it as held (a list: the number it has no item for), marks what the control cannot hold,
// the saved settings file and the printout carry it, and the next write sends it back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editors/CommsLayout.h"
#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/CommsModulePage.h"
#include "pages/ControlOf.h"
#include "pages/ExtModulePage.h"
#include "pages/LogicPage.h"
#include "pages/SettingsPage.h"
#include "pages/StarterPage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/SysUtils.h"
#include "reader/RowRules.h"
#include "report/CommsSection.h"
#include "report/SettingsReport.h"
#include "support/ShellWorld.h"
#include "wire/Numeric.h"
#include "wire/SignalNames.h"
#include "wire/VoltageLists.h"

using wire::RecordId;

namespace {

using editors::settings::kBeyondRangeColor;
namespace es = editors::settings;
namespace el = editors::logic;

// The four edges each control is walked at. A list's low end is its first item and its high end
// its last; one past its last is its count, and far past is 255 (the most a byte holds).
enum Edge { kLow, kHigh, kBelow, kAbove };
constexpr Edge kEdges[] = {kLow, kHigh, kBelow, kAbove};
const char* EdgeName(Edge e) {
  const char* names[] = {"low end", "high end", "one below", "one above / past the list"};
  return names[e];
}

// The value a range gives at an edge, or nothing where the field cannot carry it.
std::optional<long long> RangeValue(Edge e, long long lo, long long hi) {
  switch (e) {
    case kLow:
      return lo;
    case kHigh:
      return hi;
    case kBelow:
      return lo - 1;
    case kAbove:
      return hi + 1;
  }
  return std::nullopt;
}
std::optional<long long> ListValue(Edge e, int count) {
  switch (e) {
    case kLow:
      return 0;
    case kHigh:
      return count - 1;
    case kBelow:
      return 255;
    case kAbove:
      return count;
  }
  return std::nullopt;
}

// A value the editor keeps as the wire text the relay sends for it (the field's conversion on
// reading turned round), or nothing when the field's digits cannot carry it.
std::optional<std::string> WireText(RecordId id, int row, long long v) {
  const wire::FieldLayout& fl = wire::Layout(id).Fields[row - 1];
  long long w = v;
  switch (fl.Recv) {
    case wire::Rx::Num:
      break;
    case wire::Rx::Div20:
      w = v * 20;
      break;
    case wire::Rx::Times50:
      if (v % 50 != 0) return std::nullopt;
      w = v / 50;
      break;
    case wire::Rx::Minus30:
      w = v + 30;
      break;
    case wire::Rx::SignedByte:
      if (v < -128 || v > 127) return std::nullopt;
      w = v & 0xFF;
      break;
    case wire::Rx::Text:
      return std::nullopt;
  }
  long long most = 1;
  for (int i = 0; i < fl.AnswerWidth; ++i) most *= 10;
  if (w < 0 || w >= most) return std::nullopt;
  return wire::PadNum(w, fl.AnswerWidth);
}

std::string Shown(const TControl& c) {
  if (auto* cb = dynamic_cast<const TComboBox*>(&c)) return cb->Text();
  if (auto* ed = dynamic_cast<const TCustomEdit*>(&c)) return ed->Text();
  if (auto* rg = dynamic_cast<const TRadioGroup*>(&c))
    return rg->ItemIndex() >= 0 ? rg->Items[rg->ItemIndex()] : "";
  if (auto* ck = dynamic_cast<const TCheckBox*>(&c)) return ck->Checked() ? "checked" : "unchecked";
  return {};
}

// What a list shows for a number: its item, or the number where it has none.
std::string ListText(const TControl& c, long long v) {
  if (auto* cb = dynamic_cast<const TComboBox*>(&c))
    return v >= 0 && v < cb->Items.Count() ? cb->Items[static_cast<int>(v)] : std::to_string(v);
  const auto& rg = static_cast<const TRadioGroup&>(c);
  return v >= 0 && v < rg.Items.Count() ? rg.Items[static_cast<int>(v)] : "";
}
int ListCount(const TControl& c) {
  if (auto* cb = dynamic_cast<const TComboBox*>(&c)) return cb->Items.Count();
  return static_cast<const TRadioGroup&>(c).Items.Count();
}

// One control at one edge: what the relay holds and what must follow.
struct Held {
  std::string name;
  ControlOf control = nullptr;
  std::string shown;
  bool marked = false;
  // A field of a grid record: its cell, the wire text the relay holds, and what the file and the
  // printout show for it (a number, or a word).
  RecordId record = RecordId::Settings;
  int row = 0;
  std::string wire;
  std::string fileText;
  int fileBit = -1;  // a switch: its bit of the control byte
  // A byte (or two, high first) of the comms data block, or of the comms record.
  std::vector<std::pair<int, uint8_t>> block;
  std::string reportLabel;  // the comms section's row label; its value must hold fileText
  bool written = true;      // the field goes out as it came in
  bool pastList = false;    // a code the list has no word for: the file holds its number
};

Held Bound(std::string name, ControlOf control, RecordId record = RecordId::Settings, int row = 0) {
  Held h;
  h.name = std::move(name);
  h.control = control;
  h.record = record;
  h.row = row;
  return h;
}

// The reader's row of a setting's cell: the file line the writer writes for it.
std::optional<reader::RowSpec> FileRow(RecordId record, int row, int bit = -1) {
  std::optional<reader::RowSpec> found;
  auto visit = [&](const reader::RowSpec& r) {
    if (!found && r.cell.Grid == record && r.cell.Row == row && r.cell.Bit == bit) found = r;
  };
  reader::VisitSettingsRows(visit);
  reader::VisitLogicRows(visit);
  reader::VisitStarterRows(visit);
  reader::VisitCalibrationRows(visit);
  return found;
}

std::vector<std::string> Compose(const ReportVariant& v) {
  TStringList out;
  ComposeSettingsReport(out, v);
  return out.Lines();
}

// The value the file gives a reader row: its number, or its word, as the line stands.
std::string FileValue(TMainFrame& f, const std::vector<std::string>& lines,
                      const reader::RowSpec& row) {
  TStringList list, log;
  for (const std::string& l : lines) list.Add(l);
  reader::ReadContext ctx{f, list, log};
  ctx.from = 0;
  ctx.to = list.Count();
  const auto line = reader::FindRow(ctx, row);
  if (!line) return "(no line)";
  std::string cut = reader::CutValue(*line, row);
  if (row.shape) cut = row.shape(cut);
  if (row.kind == reader::RowKind::Word || row.kind == reader::RowKind::Signal)
    return Trim(cut);
  std::string number = reader::NumberText(cut, row.kind == reader::RowKind::Signed);
  long long n = 0;
  return wire::ParseDecimal(number, n) ? std::to_string(n) : number;
}

std::string ReportLineOf(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.find(label) != std::string::npos) return l;
  return "(no line)";
}

// Where a Held's bytes live: the extended module's data block, or the comms record's bytes 0..9.
enum class Bytes { Block, Record };

void PutBytes(ShellWorld& w, const Held& h, Bytes where, bool other) {
  for (auto [b, v] : h.block) {
    const uint8_t byte = other ? static_cast<uint8_t>(v ^ 0x01) : v;
    if (where == Bytes::Block)
      w.model().CommsBlock[static_cast<size_t>(b)] = byte;
    else
      w.model().SetField(RecordId::Comms, b + 1, wire::PadNum(byte, 3));
  }
}

// Another wire text of the same width, so that what the relay holds after a write is what the
// write carried.
std::string OtherWire(const std::string& t) {
  std::string o = t;
  o.back() = o.back() == '1' ? '2' : '1';
  return o;
}

void Settle(ShellWorld& w) {
  ASSERT_TRUE(w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 600000));
}

// Reading the saved file back: a code written as its number is refused with its row's
// out-of-range line naming it, as any value beyond a row's range is, never taken for a word.
struct ReadBack {
  std::vector<std::string> file;
  std::vector<reader::RowSpec> pastList;  // the rows of codes written as their numbers
};
// It sets the editors as the file gives them: checked after the write.
void CheckReadBack(ShellWorld& w, const ReadBack& back) {
  const std::vector<std::string>& file = back.file;
  TStringList list;
  for (const std::string& l : file) list.Add(l);
  for (const reader::RowSpec& row : back.pastList) {
    TStringList log;
    reader::ReadContext ctx{w.f1(), list, log};
    ctx.from = 0;
    ctx.to = list.Count();
    const std::string number = FileValue(w.f1(), file, row);
    SCOPED_TRACE("read back " + number + " of " + std::string(row.label));
    reader::ReadRow(ctx, row);
    ASSERT_EQ(log.Count(), 1);
    EXPECT_NE(log.Get(0).find(number), std::string::npos) << log.Get(0);
  }
}

// Checks every control against what the relay holds (after a read); gives what a read of the
// saved file back must log.
ReadBack CheckShown(ShellWorld& w, const std::vector<Held>& held) {
  const std::vector<std::string> file = Compose(SettingsFileVariant());
  const std::vector<std::string> printout = Compose(PrintoutVariant());
  std::vector<reader::RowSpec> pastList;
  for (const Held& h : held) {
    SCOPED_TRACE(h.name);
    const TControl& c = h.control(w.f1());
    EXPECT_EQ(Shown(c), h.shown);
    EXPECT_EQ(c.Color() == kBeyondRangeColor, h.marked) << "colour " << static_cast<int>(c.Color());
    // The range is in the hint, where the box has no hint of its own (a mask's opens its table).
    if (h.marked && c.Hint() != el::kMaskHint) {
      EXPECT_TRUE(c.Hint().starts_with("Beyond the range ")) << c.Hint();
    }
    if (h.row > 0) {
      const TStringGrid& g = FormVariableTable->Grid(h.record);
      EXPECT_EQ(g.Cell(wire::kSendColumn, h.row), g.Cell(wire::kReceivedColumn, h.row));
      // The file's line, where the reader reads one back (the live counters, the calibration
      // rows outside site mode and the CT ratio's pair have none of their own): the send column
      // above is what every line is written from.
      const auto row = FileRow(h.record, h.row, h.fileBit);
      if (row && !row->siteMode && !h.fileText.empty()) {
        EXPECT_EQ(FileValue(w.f1(), file, *row), h.fileText) << "file";
        EXPECT_EQ(FileValue(w.f1(), printout, *row), h.fileText) << "printout";
      }
      if (row && h.pastList) pastList.push_back(*row);
    }
    if (!h.reportLabel.empty()) {
      const std::string line = ReportLineOf(file, h.reportLabel);
      EXPECT_NE(line.find(h.fileText), std::string::npos) << "file: " << line;
      const std::string printed = ReportLineOf(printout, h.reportLabel);
      EXPECT_NE(printed.find(h.fileText), std::string::npos) << "printout: " << printed;
    }
  }
  return {file, pastList};
}

// The relay is given other values, the buttons write the page, and the relay holds its own again.
void CheckWrite(ShellWorld& w, const std::vector<Held>& held, Bytes where,
                std::initializer_list<TButton*> writes) {
  for (const Held& h : held) {
    if (!h.wire.empty()) w.model().SetField(h.record, h.row, OtherWire(h.wire));
    PutBytes(w, h, where, true);
  }
  for (TButton* b : writes) {
    b->UserClick();
    Settle(w);
  }
  for (const Held& h : held) {
    SCOPED_TRACE(h.name);
    if (!h.wire.empty()) {
      EXPECT_EQ(w.model().Field(h.record, h.row), h.wire);
    }
    for (auto [b, v] : h.block) {
      if (where == Bytes::Block)
        EXPECT_EQ(w.model().CommsBlock[static_cast<size_t>(b)], v) << "block byte " << b;
      else
        EXPECT_EQ(w.model().Field(RecordId::Comms, b + 1), wire::PadNum(v, 3)) << "record byte " << b;
    }
  }
  EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);
}

}  // namespace

namespace {

// ---- The grid records' editors: the settings, starter and external module tables ----

// The word a file row gives an item, or the number where the row has none for it.
std::string WordOf(const std::optional<reader::RowSpec>& row, long long v) {
  if (row && v >= 0 && v < static_cast<long long>(row->words.size()))
    return Trim(std::string(row->words[static_cast<size_t>(v)]));
  return std::to_string(v);
}

std::vector<Held> SettingsEditorsAt(TMainFrame& f, Edge edge, bool extended) {
  std::vector<Held> out;
  for (std::span<const es::EditorSpec> table :
       {es::Editors(), es::StarterEditors(), es::ExtModuleEditors()})
    for (const es::EditorSpec& e : table) {
      const TControl& c = e.Control(f);
      Held h = Bound(e.Name, e.Control, e.Grid, e.Row);
      std::optional<long long> v;
      if (e.Byte >= 0) {
        // A switch: every bit of its control byte clear at the low end, set at the high end.
        // Fail-safe operation goes only with relay 1 as the main trip relay (the page clears it
        // otherwise): the high end keeps relay 1 so, and "one below" sets every bit but fail
        // safe, relay 1's included.
        if (edge == kAbove) continue;
        const std::string failSafe = "cbFailSave_Sel", relay1 = "rgMTR_Select";
        const std::string name = e.Name;
        int bit = edge == kLow ? 0 : 1;
        if (edge == kHigh && name == relay1) bit = 0;
        if (edge == kBelow && name == failSafe) bit = 0;
        int byte = edge == kLow ? 0 : 255;
        for (const es::EditorSpec& other : es::Editors())
          if (other.Byte == e.Byte && (other.Name == (edge == kHigh ? relay1 : failSafe)) &&
              edge != kLow)
            byte &= ~(1 << other.Bit);
        h.wire = wire::PadNum(byte, 3);
        h.fileBit = e.Bit;
        const auto row = FileRow(e.Grid, e.Row, e.Bit);
        h.shown = e.Type == es::Kind::Check ? (bit ? "checked" : "unchecked") : ListText(c, bit);
        h.fileText = WordOf(row, bit);
        out.push_back(h);
        continue;
      }
      switch (e.LoadWay) {
        case es::Load::Value:
          v = RangeValue(edge, e.Min, e.Max);
          if (v) h.marked = *v < e.Min || *v > e.Max;
          break;
        case es::Load::Text:
          if (e.Check != es::Exit::RangeMessage && e.Check != es::Exit::SilentLimits) continue;
          v = RangeValue(edge, e.CheckMin, e.CheckMax);
          if (v) h.marked = *v < e.CheckMin || *v > e.CheckMax;
          break;
        case es::Load::Item:
          v = ListValue(edge, ListCount(c));
          if (v) h.marked = *v >= ListCount(c);
          break;
        case es::Load::Voltage: {
          const int codes = extended ? wire::kVoltageCodeCount
                                     : static_cast<int>(wire::VoltageItems(false).size());
          v = ListValue(edge, codes);
          if (v) h.marked = *v >= codes;
          break;
        }
        default:
          continue;  // texts, and the twins a read mirrors from the editors above
      }
      if (!v) continue;
      const auto wire = WireText(e.Grid, e.Row, *v);
      if (!wire) continue;
      h.wire = *wire;
      // The thermal capacity goes out as 100 minus the value and comes back as stored: a write
      // never sends it back, and one beyond 0..100 cannot go out at all.
      if (wire::Layout(e.Grid).Fields[e.Row - 1].Send == wire::Tx::HundredMinus) {
        if (h.marked) continue;
        h.written = false;
      }
      const auto row = FileRow(e.Grid, e.Row);
      if (e.Type == es::Kind::Combo) {
        const long long item =
            e.LoadWay == es::Load::Voltage && extended ? wire::ExtendedItemForCode(static_cast<int>(*v)) : *v;
        // The voltage list is the relay revision's, filled when the relay is read.
        const std::vector<std::string> items =
            e.LoadWay == es::Load::Voltage ? wire::VoltageItems(extended) : std::vector<std::string>{};
        const bool listed =
            item >= 0 && item < (items.empty() ? ListCount(c) : static_cast<long long>(items.size()));
        h.shown = !listed        ? std::to_string(*v)
                  : items.empty() ? ListText(c, item)
                                  : items[static_cast<size_t>(item)];
        const bool worded =
            row && (row->kind == reader::RowKind::Word || row->kind == reader::RowKind::Signal);
        if (!listed && worded) {
          // A code past the list is written as its number, never as one of the list's words.
          h.fileText = wire::PadNum(*v, 3);
          h.pastList = true;
        } else if (e.List == es::Items::Signal02 || e.List == es::Items::Signal03) {
          h.fileText = Trim(e.List == es::Items::Signal02 ? GetTable02Str(static_cast<int>(*v))
                                                          : GetTable03Str(static_cast<int>(*v)));
        } else if (row && row->kind == reader::RowKind::Word && !row->words.empty() && listed) {
          h.fileText = WordOf(row, item);
        }
        // Other lists' lines name an item by words of the report's own (a voltage, a
        // frequency): the send column above carries the code.
      } else {
        h.shown = std::to_string(*v);
        h.fileText = std::to_string(*v);
      }
      out.push_back(h);
    }
  return out;
}

// ---- The Control Logic page's editors ----

std::vector<Held> LogicEditorsAt(TMainFrame& f, Edge edge) {
  std::vector<Held> out;
  for (const el::LogicEditor& e : el::LogicEditors()) {
    Held h = Bound(e.Name, e.Control, RecordId::Logic, e.Row);
    std::optional<long long> v;
    switch (e.Type) {
      case el::Kind::Spin:
        v = RangeValue(edge, e.Min, e.Max);
        if (v) h.marked = *v < e.Min || *v > e.Max;
        if (v) h.shown = h.fileText = std::to_string(*v);
        break;
      case el::Kind::Mask:
        v = RangeValue(edge, 0, el::kMaskMax);
        if (v) h.marked = *v > el::kMaskMax;
        if (v) h.shown = h.fileText = std::to_string(*v);
        break;
      case el::Kind::Signal: {
        const int count = static_cast<int>(SignalNameTable(e.Table).size());
        v = ListValue(edge, count);
        if (!v) break;
        h.marked = *v >= count;
        h.shown = ListText(e.Control(f), *v);
        // The file names a code past the table by its number.
        h.pastList = h.marked;
        h.fileText = h.marked ? wire::PadNum(*v, 3)
                              : Trim(e.Table == 3 ? GetTable03Str(static_cast<int>(*v))
                                                  : GetTable01Str(static_cast<int>(*v)));
        break;
      }
    }
    if (!v) continue;
    const auto wire = WireText(RecordId::Logic, e.Row, *v);
    if (!wire) continue;
    h.wire = *wire;
    out.push_back(h);
  }
  return out;
}

TEST(BoundControls, EveryGridEditorShowsMarksSavesAndWritesBackWhatTheRelayHolds) {
  for (const char* revision : {"3b", "4e"})
    for (Edge edge : kEdges) {
      SCOPED_TRACE(std::string(revision) + ", " + EdgeName(edge));
      ShellWorld w(true, revision);
      const bool extended = std::string(revision) == "4e";
      std::vector<Held> held = SettingsEditorsAt(w.f1(), edge, extended);
      const std::vector<Held> logic = LogicEditorsAt(w.f1(), edge);
      held.insert(held.end(), logic.begin(), logic.end());
      ASSERT_GT(held.size(), 100u);
      for (const Held& h : held) w.model().SetField(h.record, h.row, h.wire);
      w.ConnectAndRead();
      Settle(w);
      const ReadBack back = CheckShown(w, held);
      if (edge == kAbove || edge == kBelow) {
        EXPECT_FALSE(back.pastList.empty());
      }
      // The records the pages write; the calibration and identity editors are written only with
      // the calibration unlocked, the statistics counters only from their edit mode.
      std::vector<Held> written;
      for (const Held& h : held)
        if (h.written && (h.record == RecordId::Settings || h.record == RecordId::Logic ||
                          h.record == RecordId::StartConf || h.record == RecordId::ExtMod))
          written.push_back(h);
      CheckWrite(w, written, Bytes::Record,
                 {&w.f1().SettingsPage().bTxSettings, &w.f1().LogicPage().bTxLogicControl,
                  &w.f1().StarterPage().bTxStarterConfigToRL, &w.f1().ExtModulePage().Button5});
      CheckReadBack(w, back);
    }
}

}  // namespace

namespace {

// ---- The comms record's rows (the older module, and the extended relay's CANbus editors) ----

struct SpinRange {
  long long lo, hi;
};
SpinRange RangeOf(const TControl& c) {
  const auto& se = static_cast<const TSpinEdit&>(c);
  return {se.MinValue(), se.MaxValue()};
}

// The comms record's rows of a protocol at an edge: each control's value, the bytes they make
// (the address byte holds the address and a choice in bit 7) and what the page and the file show.
// `shownBy` gives the control that shows a row (the older module's own, or the extended page's
// editor of the same label).
std::vector<Held> RecordRowsAt(TMainFrame& f, int protocol, Edge edge,
                               const std::function<ControlOf(const report::ShortRow&)>& shownBy) {
  std::vector<Held> out;
  std::array<int, 10> bytes{};
  bytes[1] = protocol;
  for (const report::ShortRow& r : report::ShortRows(protocol)) {
    const ControlOf control = shownBy(r);
    if (!control) continue;
    const TControl& c = control(f);
    std::optional<long long> v;
    Held h = Bound(std::string(r.label), control);
    h.reportLabel = std::string(r.label);
    switch (r.show) {
      case report::ShortShow::Bit7:
        if (edge != kLow && edge != kHigh) continue;
        v = edge == kHigh ? 1 : 0;
        h.shown = ListText(c, *v);
        h.fileText = std::string(r.words[static_cast<size_t>(*v)]);
        bytes[static_cast<size_t>(r.byte)] |= static_cast<int>(*v) << 7;
        break;
      case report::ShortShow::Low7:
      case report::ShortShow::Byte:
      case report::ShortShow::Pair: {
        const SpinRange range = RangeOf(c);
        v = RangeValue(edge, range.lo, range.hi);
        const long long most = r.show == report::ShortShow::Low7   ? 127
                               : r.show == report::ShortShow::Byte ? 255
                                                                   : 65535;
        if (*v < 0 || *v > most) continue;
        h.marked = *v < range.lo || *v > range.hi;
        h.shown = std::to_string(*v);
        h.fileText = wire::PadNum(*v, r.show == report::ShortShow::Pair ? 5 : 3);
        bytes[static_cast<size_t>(r.byte)] |= static_cast<int>(*v & 0xFF);
        if (r.show == report::ShortShow::Pair)
          bytes[static_cast<size_t>(r.byte) + 1] = static_cast<int>(*v >> 8);
        break;
      }
      case report::ShortShow::Choice: {
        const int count = ListCount(c);
        v = ListValue(edge, count);
        h.marked = *v >= count;
        h.shown = ListText(c, *v);
        h.fileText = *v < static_cast<long long>(r.words.size())
                         ? std::string(r.words[static_cast<size_t>(*v)])
                         : wire::PadNum(*v, 3);
        bytes[static_cast<size_t>(r.byte)] = static_cast<int>(*v);
        break;
      }
    }
    out.push_back(h);
  }
  // Each row carries every byte of the record, so that the write's check covers them all.
  for (Held& h : out)
    for (int b = 0; b < 10; ++b) h.block.push_back({b, static_cast<uint8_t>(bytes[static_cast<size_t>(b)])});
  return out;
}

TEST(BoundControls, OlderModuleCommsRowsShowMarksSaveAndWriteBackWhatTheRelayHolds) {
  for (int protocol = 1; protocol <= 3; ++protocol)
    for (Edge edge : kEdges) {
      SCOPED_TRACE("protocol " + std::to_string(protocol) + ", " + EdgeName(edge));
      ShellWorld w(true, "3b");
      TStatisticsPage& stats = w.f1().StatisticsPage();
      // A read of the protocol gives its editors their ranges and lists; the page's read then
      // brings the values.
      w.model().SetField(RecordId::Comms, 2, wire::PadNum(protocol, 3));
      w.ConnectAndRead();
      Settle(w);
      const std::vector<Held> held =
          RecordRowsAt(w.f1(), protocol, edge, [](const report::ShortRow& r) { return r.control; });
      ASSERT_FALSE(held.empty());
      PutBytes(w, held.front(), Bytes::Record, false);
      stats.btRxCommsData.UserClick();
      Settle(w);
      CheckShown(w, held);
      CheckWrite(w, held, Bytes::Record, {&stats.bCommSettings});
    }
}

// ---- The extended module's data block, protocol by protocol ----

// The comms section's row of an editor, and the text it gives the value.
std::optional<report::CommsRow> ExtendedRowOf(int protocol, ControlOf control) {
  for (const report::CommsRow& r : report::ExtendedRows(protocol)) {
    if (r.control == control) return r;
    for (ControlOf c : r.rest)
      if (c && c == control) return r;
  }
  return std::nullopt;
}

std::vector<Held> BlockCellsAt(TMainFrame& f, int protocol, Edge edge) {
  std::vector<Held> out;
  for (const editors::comms::BlockCell& cell : editors::comms::BlockLayout()) {
    if (cell.Protocol != protocol || !cell.Control) continue;
    const TControl& c = cell.Control(f);
    Held h = Bound(c.Name(), cell.Control);
    std::optional<long long> v;
    const auto row = ExtendedRowOf(protocol, cell.Control);
    switch (cell.Kind) {
      case editors::comms::Cell::Spin:
      case editors::comms::Cell::Word: {
        const SpinRange range = RangeOf(c);
        v = RangeValue(edge, range.lo, range.hi);
        const long long most = cell.Kind == editors::comms::Cell::Spin ? 255 : 65535;
        if (*v < 0 || *v > most) continue;
        h.marked = *v < range.lo || *v > range.hi;
        h.shown = std::to_string(*v);
        h.fileText = wire::PadNum(*v, cell.Kind == editors::comms::Cell::Spin ? 3 : 5);
        if (cell.Kind == editors::comms::Cell::Spin)
          h.block = {{cell.FirstByte, static_cast<uint8_t>(*v)}};
        else
          h.block = {{cell.FirstByte, static_cast<uint8_t>(*v >> 8)},
                     {cell.FirstByte + 1, static_cast<uint8_t>(*v & 0xFF)}};
        break;
      }
      case editors::comms::Cell::Item: {
        const int count = ListCount(c);
        v = ListValue(edge, count);
        h.marked = *v >= count;
        h.shown = ListText(c, *v);
        if (row && !row->words.empty())
          h.fileText = *v < static_cast<long long>(row->words.size())
                           ? std::string(row->words[static_cast<size_t>(*v)])
                           : wire::PadNum(*v, 3);
        h.block = {{cell.FirstByte, static_cast<uint8_t>(*v)}};
        break;
      }
      default:
        continue;  // names and register codes are no numbers
    }
    if (row) h.reportLabel = std::string(row->label);
    if (!row) ADD_FAILURE() << h.name << " has no row in the comms section";
    out.push_back(h);
  }
  return out;
}

TEST(BoundControls, ExtendedModuleEditorsShowMarkSaveAndWriteBackWhatTheRelayHolds) {
  for (int protocol = 0; protocol < editors::comms::kProtocolCount; ++protocol)
    for (Edge edge : kEdges) {
      SCOPED_TRACE("module type " + std::to_string(protocol) + ", " + EdgeName(edge));
      ShellWorld w(true, "4e");
      std::vector<Held> held;
      Bytes where = Bytes::Block;
      if (protocol == editors::comms::kCANbus) {
        // The CANbus editors keep the comms record, as the older module's of the same label do.
        where = Bytes::Record;
        held = RecordRowsAt(w.f1(), protocol, edge, [](const report::ShortRow& r) -> ControlOf {
          for (const report::CommsRow& e : report::ExtendedRows(editors::comms::kCANbus))
            if (e.label == r.label) return e.control;
          return nullptr;
        });
        ASSERT_FALSE(held.empty());
        PutBytes(w, held.front(), Bytes::Record, false);
      } else {
        w.model().SetField(RecordId::Comms, 2, wire::PadNum(protocol, 3));
        held = BlockCellsAt(w.f1(), protocol, edge);
        for (const Held& h : held) PutBytes(w, h, Bytes::Block, false);
      }
      w.model().CommsBlock[0] = static_cast<uint8_t>(protocol);
      w.ConnectAndRead();
      Settle(w);
      CheckShown(w, held);
      CheckWrite(w, held, where, {&w.f1().CommsModulePage().Button1});
      EXPECT_EQ(w.model().Field(RecordId::Comms, 2), wire::PadNum(protocol, 3));
      EXPECT_EQ(w.model().CommsBlock[0], protocol);
    }
}

}  // namespace

namespace {

// A module type or protocol byte the lists do not name, and the older relay's flag in bit 7 of
// its protocol byte: shown as the relay holds it, saved so, and sent back unchanged by a write
// that changes nothing else.
TEST(BoundControls, ModuleTypesTheProgramDoesNotKnowStayTheRelays) {
  struct Case {
    const char* name;
    const char* revision;
    int protocolByte;
    ControlOf box;
    const char* shown;
    bool marked;
    const char* hint;
    const char* fileType;  // the "Comms Type" row's value
    const char* row;       // a row of the protocol's settings the file carries, or nullptr
  };
  // clang-format off
  const Case cases[] = {
      {"extended, type 7", "4e", 7, Field<&TCommsModulePage::cbExtCommsSelProt>, "7", true, "Beyond the range 0 to 6", "007", nullptr},
      {"extended, type 127", "4e", 127, Field<&TCommsModulePage::cbExtCommsSelProt>, "127", true, "Beyond the range 0 to 6", "127", nullptr},
      {"older, protocol 4", "3b", 4, Field<&TStatisticsPage::cbCommsProtocol>, "4", true, "Beyond the range 0 to 3", "004", nullptr},
      {"older, Modbus with bit 7", "3b", 0x82, Field<&TStatisticsPage::cbCommsProtocol>, " Modbus ", false, "Error loading comms from FRAM", "Modbus-RTU", "| Time Out         | 017"},
      {"older, CANbus with bit 7", "3b", 0x83, Field<&TStatisticsPage::cbCommsProtocol>, " CANbus ", false, "Error loading comms from FRAM", "CANbus", "| Ident. Type      | Extended"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, c.revision);
    // Address 9, baud item 1, byte 3 (time-out 17, or identifier type 1).
    w.model().SetField(RecordId::Comms, 1, "009");
    w.model().SetField(RecordId::Comms, 2, wire::PadNum(c.protocolByte, 3));
    w.model().SetField(RecordId::Comms, 3, "001");
    w.model().SetField(RecordId::Comms, 4, c.protocolByte == 0x83 ? "001" : "017");
    w.model().CommsBlock[0] = static_cast<uint8_t>(c.protocolByte & 0x7F);
    w.model().CommsBlock[1] = 33;
    w.ConnectAndRead();
    Settle(w);
    const TControl& box = c.box(w.f1());
    EXPECT_EQ(Shown(box), c.shown);
    EXPECT_EQ(box.Color() == kBeyondRangeColor, c.marked);
    EXPECT_EQ(box.Hint(), c.hint);
    if (std::string(c.revision) == "3b" && !c.marked) {
      // The protocol's settings show as the relay holds them.
      EXPECT_TRUE(w.f1().StatisticsPage().seCommsAddr.Visible());
      EXPECT_EQ(w.f1().StatisticsPage().seCommsAddr.Text(), "9");
    }
    const std::vector<std::string> file = Compose(SettingsFileVariant());
    const std::string type = ReportLineOf(file, "| Comms Type       |");
    EXPECT_NE(type.find(c.fileType), std::string::npos) << type;
    if (c.row) {
      EXPECT_NE(ReportLineOf(file, c.row), "(no line)") << c.row;
    }
    // The write sends back what the relay holds; nothing asks about another module type.
    w.model().SetField(RecordId::Comms, 2, "000");
    w.model().CommsBlock[0] = 0;
    TButton& write = std::string(c.revision) == "4e" ? w.f1().CommsModulePage().Button1
                                                     : w.f1().StatisticsPage().bCommSettings;
    write.UserClick();
    Settle(w);
    EXPECT_EQ(w.model().Field(RecordId::Comms, 2), wire::PadNum(c.protocolByte, 3));
    if (std::string(c.revision) == "4e") {
      EXPECT_EQ(w.model().CommsBlock[0], c.protocolByte);
      EXPECT_EQ(w.model().CommsBlock[1], 33);
    }
    EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);
    EXPECT_EQ(Shown(box), c.shown);
  }
}

}  // namespace

namespace {

// A list showing the relay's number it has no item for is a list again once the user picks an
// item: unmarked, list-only, and the pick is what a write sends.
TEST(BoundControls, APickOnAListShowingANumberMakesItAListAgain) {
  ShellWorld w(true, "4e");
  struct Case {
    ControlOf box;
    RecordId record;  // the grid, or Comms for the data block's byte
    int row;          // grid row, or block byte
  };
  const int elRow = es::FindEditor(w.f1(), w.f1().SettingsPage().cbEL_Selector)->Row;
  const Case cases[] = {
      {Field<&TSettingsPage::cbEL_Selector>, RecordId::Settings, elRow},
      {Field<&TLogicPage::cbLF1_InputA>, RecordId::Logic, 2},
      {Field<&TCommsModulePage::cbExtComms_ModbusRTU_BaudRate>, RecordId::Comms, 2},
  };
  w.model().SetField(RecordId::Comms, 2, "002");
  w.model().CommsBlock[0] = 2;
  for (const Case& c : cases)
    if (c.record == RecordId::Comms)
      w.model().CommsBlock[static_cast<size_t>(c.row)] = 200;
    else
      w.model().SetField(c.record, c.row, "200");
  w.ConnectAndRead();
  Settle(w);
  for (const Case& c : cases) {
    auto& cb = static_cast<TComboBox&>(c.box(w.f1()));
    SCOPED_TRACE(cb.Name());
    ASSERT_EQ(cb.Text(), "200");
    ASSERT_EQ(cb.Color(), kBeyondRangeColor);
    cb.UserPick(1);
    EXPECT_EQ(cb.ItemIndex(), 1);
    EXPECT_EQ(cb.Color(), clDefault);
    EXPECT_EQ(cb.Style, TComboBoxStyle::csDropDownList);
  }
  for (TButton* b : {&w.f1().SettingsPage().bTxSettings, &w.f1().LogicPage().bTxLogicControl,
                     &w.f1().CommsModulePage().Button1}) {
    b->UserClick();
    Settle(w);
  }
  EXPECT_EQ(w.model().Field(RecordId::Settings, elRow), "001");
  EXPECT_EQ(w.model().Field(RecordId::Logic, 2), "001");
  EXPECT_EQ(w.model().CommsBlock[2], 1);
}

}  // namespace

namespace {

// Text typed over a number the relay holds names no item: the box shows the relay's number again,
// and what a write sends stays the relay's (a typed digit is never taken for a module type).
TEST(BoundControls, TextTypedOverARelaysNumberGivesWayToIt) {
  ShellWorld w(true, "4e");
  w.model().SetField(RecordId::Comms, 2, "007");
  w.model().CommsBlock[0] = 7;
  w.ConnectAndRead();
  Settle(w);
  TComboBox& type = w.f1().CommsModulePage().cbExtCommsSelProt;
  ASSERT_EQ(type.Text(), "7");
  type.UserSetText("5");
  EXPECT_EQ(type.Text(), "7");
  EXPECT_EQ(type.Color(), kBeyondRangeColor);
  w.model().SetField(RecordId::Comms, 2, "000");
  w.f1().CommsModulePage().Button1.UserClick();
  Settle(w);
  EXPECT_EQ(w.model().Field(RecordId::Comms, 2), "007");
  EXPECT_EQ(w.model().CommsBlock[0], 7);
  EXPECT_TRUE(w.hb.boxes.empty());
}

}  // namespace

namespace {

// ---- Values finer than the editor shows, and names longer than typing allows ----

// Every spin edit bound to a field the relay holds in finer steps than its box shows (a delay in
// 50 ms steps in a box of whole seconds), from the editor tables and the record layouts: the box
// shows the whole part, marked, its hint saying what the relay holds; a write that leaves it
// untouched sends the relay's number back, and one the user changed is converted.
struct Finer {
  std::string name;
  ControlOf control;
  RecordId record;
  int row;
  int min, max;
};

std::vector<Finer> FinerEditors() {
  std::vector<Finer> out;
  auto coarse = [](RecordId id, int row) {
    return wire::Layout(id).Fields[row - 1].Recv == wire::Rx::Div20;
  };
  for (std::span<const es::EditorSpec> table :
       {es::Editors(), es::StarterEditors(), es::ExtModuleEditors()})
    for (const es::EditorSpec& e : table)
      if (e.Type == es::Kind::Spin && e.Byte < 0 && coarse(e.Grid, e.Row))
        out.push_back({e.Name, e.Control, e.Grid, e.Row, e.Min, e.Max});
  for (const el::LogicEditor& e : el::LogicEditors())
    if (e.Type == el::Kind::Spin && coarse(RecordId::Logic, e.Row))
      out.push_back({e.Name, e.Control, RecordId::Logic, e.Row, e.Min, e.Max});
  return out;
}

TEST(BoundControls, ValuesFinerThanTheBoxShowsGoBackAsTheRelayHoldsThem) {
  const std::vector<Finer> editors = FinerEditors();
  // The five delays and timers the relay keeps in 50 ms steps.
  ASSERT_EQ(editors.size(), 5u);
  // In 50 ms steps: three quarters past the low end, the last step below one past the high end,
  // and 0.95 s (below a range that starts at 1 s: marked for both).
  const std::vector<std::function<long long(const Finer&)>> steps = {
      [](const Finer& e) { return e.min * 20LL + 15; },
      [](const Finer& e) { return e.max * 20LL + 19; },
      [](const Finer&) { return 19LL; },
  };
  for (const auto& step : steps) {
    ShellWorld w(true, "4e");
    for (const Finer& e : editors) {
      const wire::FieldLayout& fl = wire::Layout(e.record).Fields[e.row - 1];
      w.model().SetField(e.record, e.row, wire::PadNum(step(e), fl.AnswerWidth));
    }
    w.ConnectAndRead();
    Settle(w);
    for (const Finer& e : editors) {
      const long long held = step(e);
      SCOPED_TRACE(e.name + " holding " + std::to_string(held));
      const TControl& c = e.control(w.f1());
      EXPECT_EQ(Shown(c), std::to_string(held / 20));
      EXPECT_EQ(c.Color(), kBeyondRangeColor);
      const std::string seconds =
          std::to_string(held * 5 / 100) + "." + wire::PadNum(held * 5 % 100, 2) + " s";
      EXPECT_TRUE(c.Hint().starts_with("The relay holds " + seconds)) << c.Hint();
      if (held / 20 < e.min) {
        EXPECT_NE(c.Hint().find("Beyond the range " + std::to_string(e.min)), std::string::npos)
            << c.Hint();
      }
      w.model().SetField(e.record, e.row, OtherWire(w.model().Field(e.record, e.row)));
    }
    for (TButton* b : {&w.f1().SettingsPage().bTxSettings, &w.f1().LogicPage().bTxLogicControl}) {
      b->UserClick();
      Settle(w);
    }
    for (const Finer& e : editors) {
      SCOPED_TRACE(e.name);
      const wire::FieldLayout& fl = wire::Layout(e.record).Fields[e.row - 1];
      EXPECT_EQ(w.model().Field(e.record, e.row), wire::PadNum(step(e), fl.AnswerWidth));
      // Still what the relay holds: still marked.
      EXPECT_EQ(e.control(w.f1()).Color(), kBeyondRangeColor);
    }
    EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);
    // A value the user sets is the user's: unmarked, and sent in the box's own unit.
    for (const Finer& e : editors) {
      auto& se = static_cast<TSpinEdit&>(e.control(w.f1()));
      se.UserSetText(std::to_string(e.max - 1));
      EXPECT_NE(se.Color(), kBeyondRangeColor) << e.name;
      EXPECT_FALSE(se.Hint().starts_with("The relay holds")) << e.name;
    }
    for (TButton* b : {&w.f1().SettingsPage().bTxSettings, &w.f1().LogicPage().bTxLogicControl}) {
      b->UserClick();
      Settle(w);
    }
    for (const Finer& e : editors) {
      const wire::FieldLayout& fl = wire::Layout(e.record).Fields[e.row - 1];
      EXPECT_EQ(w.model().Field(e.record, e.row), wire::PadNum((e.max - 1) * 20LL, fl.SendWidth))
          << e.name;
    }
  }
}

// The device and host names of the extended module's IP protocols, from the data block's layout:
// the relay's name of 16 characters with no end zero shows whole, marked, and a write sends all
// 16 back; shortened by the user it is unmarked and goes out with its end zero.
TEST(BoundControls, NamesAtTheRelaysFullLengthShowAndGoBackWhole) {
  const std::string name = "abcdefghijklmnop";
  int names = 0;
  for (const editors::comms::BlockCell& cell : editors::comms::BlockLayout()) {
    if (cell.Kind != editors::comms::Cell::Name) continue;
    ++names;
    ShellWorld w(true, "4e");
    SCOPED_TRACE("module type " + std::to_string(cell.Protocol));
    w.model().SetField(RecordId::Comms, 2, wire::PadNum(cell.Protocol, 3));
    w.model().CommsBlock[0] = static_cast<uint8_t>(cell.Protocol);
    for (size_t k = 0; k < name.size(); ++k)
      w.model().CommsBlock[static_cast<size_t>(cell.FirstByte) + k] = static_cast<uint8_t>(name[k]);
    w.ConnectAndRead();
    Settle(w);
    auto& box = static_cast<TEdit&>(cell.Control(w.f1()));
    EXPECT_EQ(box.Text(), name);
    EXPECT_EQ(box.Color(), kBeyondRangeColor);
    EXPECT_EQ(box.Hint(), "Longer than typing allows: 16 characters where typing allows 15");
    for (size_t k = 0; k < name.size(); ++k)
      w.model().CommsBlock[static_cast<size_t>(cell.FirstByte) + k] = 'x';
    w.f1().CommsModulePage().Button1.UserClick();
    Settle(w);
    for (size_t k = 0; k < name.size(); ++k)
      EXPECT_EQ(w.model().CommsBlock[static_cast<size_t>(cell.FirstByte) + k], name[k]) << k;
    box.UserSetText(name.substr(0, 15));
    EXPECT_NE(box.Color(), kBeyondRangeColor);
    EXPECT_EQ(box.Hint(), "");
    w.f1().CommsModulePage().Button1.UserClick();
    Settle(w);
    EXPECT_EQ(w.model().CommsBlock[static_cast<size_t>(cell.FirstByte) + 14], 'o');
    EXPECT_EQ(w.model().CommsBlock[static_cast<size_t>(cell.FirstByte) + 15], 0);
    EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);
  }
  EXPECT_EQ(names, 3);
}

}  // namespace

namespace {

// ---- What the relay's own rules change without the user ----

// Relay 1 as the configurable relay turns fail-safe operation off: a relay holding both has its
// fail-safe bit cleared by the next settings write though nobody touched it. The box says so
// before the write (red, its hint after the box's own), the write's news says it happened, and
// then the box is plain again; a relay whose settings agree shows nothing.
TEST(BoundControls, TheFailSafeInterlockIsToldBeforeTheWrite) {
  const int byteA = es::build::ControlByteRow(0), byteC = es::build::ControlByteRow(2);
  struct Case {
    const char* name;
    int a, c;   // control bytes A and C the relay holds
    bool told;  // the interlock clears fail safe on the write
  };
  const Case cases[] = {
      {"fail safe with the configurable relay 1", 16, 16, true},
      {"fail safe with the main trip relay 1", 16, 0, false},
      {"no fail safe with the configurable relay 1", 0, 16, false},
  };
  const std::string ownHint = "Relay trips with loss of supply";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld w(true, "4e");
    w.model().SetField(RecordId::Settings, byteA, wire::PadNum(c.a, 3));
    w.model().SetField(RecordId::Settings, byteC, wire::PadNum(c.c, 3));
    w.ConnectAndRead();
    Settle(w);
    TCheckBox& box = w.f1().SettingsPage().cbFailSave_Sel;
    // The page refresh applies the interlock at its next tick.
    ASSERT_TRUE(w.hb.RunUntil([&] { return box.Enabled() == (c.c == 0); }, 2000));
    EXPECT_EQ(box.Color() == kBeyondRangeColor, c.told);
    // The status bar says it too: the box the interlock disables shows its mark faintly.
    const std::string before = w.f1().StatusBar1.PanelText(2);
    if (c.told) {
      EXPECT_EQ(box.Hint(), ownHint +
                                "\nThe relay holds fail-safe on: with relay 1 as the configurable "
                                "relay the next settings write turns it off");
      EXPECT_NE(before.find("relay holds fail-safe on: with relay 1 as the configurable relay the "
                            "next settings write turns it off."),
                std::string::npos)
          << before;
    } else {
      EXPECT_EQ(box.Hint(), ownHint);
      EXPECT_EQ(before.find("fail-safe"), std::string::npos) << before;
    }
    w.f1().SettingsPage().bTxSettings.UserClick();
    Settle(w);
    const std::string news = w.f1().StatusBar1.PanelText(2);
    EXPECT_EQ(news.find("fail-safe turned off on the relay") != std::string::npos, c.told) << news;
    EXPECT_EQ(w.model().Field(RecordId::Settings, byteA), wire::PadNum(c.c ? 0 : c.a, 3));
    EXPECT_NE(box.Color(), kBeyondRangeColor);
    EXPECT_EQ(box.Hint(), ownHint);
  }
}

}  // namespace

namespace {

// ---- The focus passing through every bound editor, and the number the box shows typed ----

// The page a control stands on, shown as a user's tab choice shows it.
void ShowPageOf(const TControl& c) {
  for (TControl* p = c.Parent(); p; p = p->Parent())
    if (p->Kind() == ControlKind::TabSheet) {
      auto* sheet = static_cast<TTabSheet*>(p);
      sheet->PageControl()->UserSelectTab(sheet);
      return;
    }
}

// What the keyboard and the mouse reach of the editors: each enabled and on show once its page
// is (a disabled box, or the earth-leakage delay of another mode, takes no focus).
std::vector<TControl*> Reachable(TMainFrame& f, const std::vector<Held>& held) {
  std::vector<TControl*> out;
  for (const Held& h : held) {
    TControl& c = h.control(f);
    ShowPageOf(c);
    if (c.CanFocus() && c.Enabled() && c.Showing() &&
        std::find(out.begin(), out.end(), &c) == out.end())
      out.push_back(&c);
  }
  return out;
}

// The focus passes through every box as a user's keys and mouse move it: Tab from one to the
// next, Shift+Tab back, then a click into each (a text box's own click) and out onto nothing.
void PassTheFocus(TMainFrame& f, const std::vector<TControl*>& boxes) {
  auto into = [&](TControl* c) {
    ShowPageOf(*c);
    f.UserFocus(c);
  };
  for (TControl* c : boxes) into(c);
  for (auto c = boxes.rbegin(); c != boxes.rend(); ++c) into(*c);
  for (TControl* c : boxes) {
    ShowPageOf(*c);
    if (auto* box = dynamic_cast<TCustomEdit*>(c))
      box->UserClick();
    else
      f.UserFocus(c);
    f.UserLeave();
  }
}

// The number a box shows, typed over it and the box left, wherever typing reaches: every spin
// edit and the number edits the range holds silently (a mask or a counter beyond its range is
// refused with a message, as typing it always was). What the box shows then is what must reach
// the relay.
std::vector<TCustomEdit*> TypeWhatTheyShow(TMainFrame& f, const std::vector<TControl*>& boxes) {
  std::vector<TCustomEdit*> typed;
  for (TControl* c : boxes) {
    auto* box = dynamic_cast<TCustomEdit*>(c);
    if (!box || box->ReadOnly) continue;
    if (auto* se = dynamic_cast<TSpinEdit*>(c); se && !se->EditorEnabled) continue;
    const es::EditorSpec* e = es::FindEditor(f, *c);
    if (!dynamic_cast<TSpinEdit*>(c) && !(e && e->Check == es::Exit::SilentLimits) &&
        c->Color() == kBeyondRangeColor)
      continue;
    ShowPageOf(*c);
    const std::string text = box->Text();  // typing clears the box first
    box->UserType(text);
    f.UserLeave();
    typed.push_back(box);
  }
  return typed;
}

// One scene of the table: the values the relay holds, the editors bound to them and the
// transmit buttons that write their records.
struct Scene {
  std::vector<Held> held;
  std::vector<TButton*> writes;
};

// The settings, starter, external module and Control Logic editors at an edge of their ranges.
Scene GridEditorsAt(ShellWorld& w, Edge edge, bool extended) {
  Scene s;
  s.held = SettingsEditorsAt(w.f1(), edge, extended);
  const std::vector<Held> logic = LogicEditorsAt(w.f1(), edge);
  s.held.insert(s.held.end(), logic.begin(), logic.end());
  for (const Held& h : s.held) w.model().SetField(h.record, h.row, h.wire);
  w.ConnectAndRead();
  Settle(w);
  // What the pages write: the calibration and identity editors are written only with the
  // calibration unlocked, the statistics counters only from their edit mode.
  std::erase_if(s.held, [](const Held& h) {
    return h.record != RecordId::Settings && h.record != RecordId::Logic &&
           h.record != RecordId::StartConf && h.record != RecordId::ExtMod;
  });
  s.writes = {&w.f1().SettingsPage().bTxSettings, &w.f1().LogicPage().bTxLogicControl,
              &w.f1().StarterPage().bTxStarterConfigToRL, &w.f1().ExtModulePage().Button5};
  return s;
}

// The delays and timers the relay keeps in 50 ms steps, held off their boxes' whole seconds:
// 0.95 s (below a range from 1 s), three quarters past the low end and the last step below one
// past the high end, one for each in turn.
Scene FinerAt(ShellWorld& w, bool) {
  Scene s;
  int k = 0;
  for (const Finer& e : FinerEditors()) {
    const long long held = std::array{19LL, e.min * 20LL + 15, e.max * 20LL + 19}[k++ % 3];
    Held h = Bound(e.name, e.control, e.record, e.row);
    h.wire = wire::PadNum(held, wire::Layout(e.record).Fields[e.row - 1].AnswerWidth);
    h.shown = std::to_string(held / 20);
    h.marked = true;
    w.model().SetField(e.record, e.row, h.wire);
    s.held.push_back(h);
  }
  w.ConnectAndRead();
  Settle(w);
  s.writes = {&w.f1().SettingsPage().bTxSettings, &w.f1().LogicPage().bTxLogicControl};
  return s;
}

// The older module's comms rows of a protocol at an edge.
Scene OlderCommsAt(ShellWorld& w, int protocol, Edge edge) {
  Scene s;
  w.model().SetField(RecordId::Comms, 2, wire::PadNum(protocol, 3));
  w.ConnectAndRead();
  Settle(w);
  s.held =
      RecordRowsAt(w.f1(), protocol, edge, [](const report::ShortRow& r) { return r.control; });
  PutBytes(w, s.held.front(), Bytes::Record, false);
  w.f1().StatisticsPage().btRxCommsData.UserClick();
  Settle(w);
  s.writes = {&w.f1().StatisticsPage().bCommSettings};
  return s;
}

// The extended module's editors of a module type at an edge: the CANbus editors keep the comms
// record, every other type's the data block.
Scene ExtendedCommsAt(ShellWorld& w, int protocol, Edge edge) {
  Scene s;
  if (protocol == editors::comms::kCANbus) {
    s.held = RecordRowsAt(w.f1(), protocol, edge, [](const report::ShortRow& r) -> ControlOf {
      for (const report::CommsRow& e : report::ExtendedRows(editors::comms::kCANbus))
        if (e.label == r.label) return e.control;
      return nullptr;
    });
    PutBytes(w, s.held.front(), Bytes::Record, false);
  } else {
    w.model().SetField(RecordId::Comms, 2, wire::PadNum(protocol, 3));
    s.held = BlockCellsAt(w.f1(), protocol, edge);
    for (const Held& h : s.held) PutBytes(w, h, Bytes::Block, false);
  }
  w.model().CommsBlock[0] = static_cast<uint8_t>(protocol);
  w.ConnectAndRead();
  Settle(w);
  s.writes = {&w.f1().CommsModulePage().Button1};
  return s;
}

// Every record the relay holds, and its comms data block.
struct RelayHolds {
  std::vector<std::string> records;
  std::array<uint8_t, 86> block{};
  bool operator==(const RelayHolds&) const = default;
};
RelayHolds HoldsOf(ShellWorld& w) {
  RelayHolds h;
  for (int id = 0; id < wire::kRecordCount; ++id)
    h.records.push_back(w.model().Record(static_cast<RecordId>(id)));
  h.block = w.model().CommsBlock;
  return h;
}
std::string Differences(const RelayHolds& was, const RelayHolds& now) {
  std::string out;
  for (size_t id = 0; id < was.records.size(); ++id)
    if (was.records[id] != now.records[id])
      out += "\n  record " + std::to_string(id) + ": " + was.records[id] + " -> " + now.records[id];
  for (size_t b = 0; b < was.block.size(); ++b)
    if (was.block[b] != now.block[b])
      out += "\n  block byte " + std::to_string(b) + ": " + std::to_string(was.block[b]) + " -> " +
             std::to_string(now.block[b]);
  return out;
}

// Every editor bound to a relay record, from the binding tables, on both relay generations and
// every module type: the relay holds a value one beyond each end of the editor's range (or, where
// it keeps a delay finer than the box shows, off the box's step). The keyboard passes through every
// box both ways and the mouse clicks in and out: each box still shows what the relay holds, marked,
// and the pages' transmits leave the relay byte for byte as it was. Then the user types over each
// box the number it shows and leaves it (a number beyond the range is brought into it, as typing
// always brings it): that number reaches the relay, and a read shows it unmarked.
TEST(BoundControls, TheFocusPassingThroughABoxChangesNothingTypingTheNumberItShowsSendsIt) {
  struct Case {
    std::string name;
    const char* revision;
    std::function<Scene(ShellWorld&)> scene;
  };
  std::vector<Case> cases;
  for (const char* revision : {"3b", "4e"}) {
    const bool extended = std::string(revision) == "4e";
    for (Edge edge : {kBelow, kAbove})
      cases.push_back({std::string("grid editors ") + EdgeName(edge), revision,
                       [edge, extended](ShellWorld& w) {
                         return GridEditorsAt(w, edge, extended);
                       }});
    cases.push_back({"delays off their step", revision,
                     [extended](ShellWorld& w) { return FinerAt(w, extended); }});
    // Every module type with editors (none has none).
    const int types = extended ? editors::comms::kProtocolCount : 4;
    for (int type = 1; type < types; ++type)
      for (Edge edge : {kBelow, kAbove})
        cases.push_back({"module type " + std::to_string(type) + ", " + EdgeName(edge), revision,
                         [type, edge, extended](ShellWorld& w) {
                           return extended ? ExtendedCommsAt(w, type, edge)
                                           : OlderCommsAt(w, type, edge);
                         }});
  }
  int marked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.revision) + ", " + c.name);
    ShellWorld w(true, c.revision);
    TForm1& f = w.f1();
    const Scene scene = c.scene(w);
    ASSERT_FALSE(scene.held.empty());
    const RelayHolds before = HoldsOf(w);
    const std::vector<TControl*> boxes = Reachable(f, scene.held);
    PassTheFocus(f, boxes);
    for (const Held& h : scene.held) {
      SCOPED_TRACE(h.name);
      const TControl& box = h.control(f);
      EXPECT_EQ(Shown(box), h.shown);
      EXPECT_EQ(box.Color() == kBeyondRangeColor, h.marked);
      marked += h.marked;
    }
    const std::array<int, wire::kRecordCount> writes = w.model().WritesTaken;
    for (TButton* b : scene.writes) {
      b->UserClick();
      Settle(w);
    }
    EXPECT_NE(w.model().WritesTaken, writes) << "no write went out";
    EXPECT_EQ(HoldsOf(w), before) << Differences(before, HoldsOf(w));
    EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);

    const std::vector<TCustomEdit*> typed = TypeWhatTheyShow(f, boxes);
    std::vector<std::string> shown;
    for (const TCustomEdit* box : typed) shown.push_back(box->Text());
    for (TButton* b : scene.writes) {
      b->UserClick();
      Settle(w);
    }
    f.SButReadSetFrmRelay.UserClick();
    Settle(w);
    for (size_t i = 0; i < typed.size(); ++i) {
      SCOPED_TRACE(typed[i]->Name() + " typed " + shown[i]);
      EXPECT_EQ(typed[i]->Text(), shown[i]);
      EXPECT_NE(typed[i]->Color(), kBeyondRangeColor) << typed[i]->Hint();
    }
    EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);
  }
  EXPECT_GT(marked, 200);
}

}  // namespace

namespace {

// The interlock is the relay's state and the next write's rule, not the user's work: a relay that
// holds fail-safe on with relay 1 as the configurable relay is read, and read again, with nothing
// typed: no "(modified)", no question before the second read nor at Exit, and the settings file
// saved holds fail-safe as the relay holds it.
TEST(BoundControls, TheInterlockIsTheRelaysStateNotTheUsersWork) {
  const int byteA = es::build::ControlByteRow(0), byteC = es::build::ControlByteRow(2);
  ShellWorld w(true, "4e");
  TForm1& f = w.f1();
  w.model().SetField(RecordId::Settings, byteA, "016");
  w.model().SetField(RecordId::Settings, byteC, "016");
  TCheckBox& box = f.SettingsPage().cbFailSave_Sel;
  const std::string failSafe = "Fail safe............ :";
  for (const char* read : {"the connect's read", "the tool bar's full read"}) {
    SCOPED_TRACE(read);
    if (std::string(read) == "the connect's read")
      w.ConnectAndRead();
    else
      f.SButReadSetFrmRelay.UserClick();
    Settle(w);
    // The page refresh applies the interlock at its next tick (to a box it has not disabled yet).
    w.hb.RunFor(1000);
    EXPECT_FALSE(box.Enabled());
    EXPECT_EQ(f.Caption().find("(modified)"), std::string::npos) << f.Caption();
    EXPECT_FALSE(f.Relay.Unsent.Any());
    EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);
    const std::string line = ReportLineOf(Compose(SettingsFileVariant()), failSafe);
    EXPECT_NE(line.find(failSafe + " Enabled"), std::string::npos) << line;
  }
  f.Exit1.UserClick();
  EXPECT_TRUE(w.hb.boxes.empty()) << (w.hb.boxes.empty() ? "" : w.hb.boxes.front().text);
  EXPECT_TRUE(w.app.Terminated());
  // Nothing was written on the way.
  EXPECT_EQ(w.model().Field(RecordId::Settings, byteA), "016");
}

}  // namespace
