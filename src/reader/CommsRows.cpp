// The "Communication Module" section read back into the Communication Module page (extended
// layout) or the older module's group (short layout). The rows are the writer's
// (report/CommsSection.h); the layout is the file's, and while the port is closed the page follows
// it. A file of the other layout than the connected relay's is not applied: its values would land
// in editors the relay does not use.
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "editors/CommsLayout.h"
#include "pages/MainFrame.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/SysUtils.h"
#include "reader/RowRules.h"
#include "report/CommsSection.h"
#include "wire/Numeric.h"

namespace reader {

namespace {

using namespace report;

constexpr int kWideCut = 48, kWideLine = 49;      // extended rows
constexpr int kNarrowCut = 25, kNarrowLine = 46;  // the type row, CANbus parameters, short rows

// The row engine's view of a row: where it is found, how much is cut, what it logs.
RowSpec RowAt(std::string_view label, bool narrow, const char* bad = nullptr,
              const char* missing = nullptr) {
  RowSpec s{};
  s.label = label;
  s.cutWidth = narrow ? kNarrowCut : kWideCut;
  s.minTrimmed = narrow ? kNarrowLine : kWideLine;
  s.kind = RowKind::Number;
  s.outOfRange = bad;
  s.notFound = missing;
  return s;
}

RowSpec ParameterRow(const CommsRow& r) {
  RowSpec s = RowAt(r.label, r.narrow, r.bad, r.missing);
  s.kind = r.show == Show::Choice ? RowKind::Word : RowKind::Number;
  s.maxLength = r.show == Show::Choice ? s.cutWidth : r.digits;
  s.words = r.words;
  s.commsControl = r.control;
  s.defaultValue = r.defaultValue;
  return s;
}

RowSpec ShortRowOf(const ShortRow& r) {
  RowSpec s = RowAt(r.label, true, r.bad, r.missing);
  const bool word = !r.words.empty();
  s.kind = word ? RowKind::Word : RowKind::Number;
  s.maxLength = word ? kNarrowCut : r.show == ShortShow::Pair ? kWordDigits : kByteDigits;
  s.words = r.words;
  s.commsControl = r.control;
  s.defaultValue = r.defaultValue;
  return s;
}

// The value of a row found in the section, trimmed; nothing when the row is not there.
std::optional<std::string> Value(ReadContext& ctx, const RowSpec& row) {
  const std::optional<RowLine> line = FindRow(ctx, row);
  if (!line) return std::nullopt;
  return Trim(CutValue(*line, row));
}


// The item of the combo box's own item texts the value names, compared as written; -1 for none.
int ItemNamed(const TComboBox& combo, const std::string& value) {
  for (int k = 0; k < combo.Items.Count() && !value.empty(); ++k)
    if (Trim(combo.Items[k]) == value) return k;
  return -1;
}

// One of the combo box's own item texts; a value it has none for gives the row's default.
void ReadItemText(ReadContext& ctx, const CommsRow& r) {
  const RowSpec row = ParameterRow(r);
  auto& combo = static_cast<TComboBox&>(r.control(ctx.form));
  const std::optional<std::string> v = Value(ctx, row);
  int item = v ? ItemNamed(combo, *v) : -1;
  if (!v)
    LogNotFound(ctx, row);
  else if (item < 0)
    LogOutOfRange(ctx, row, *v);
  if (item < 0) item = r.defaultValue;
  combo.SetItemIndex(item);
  editors::comms::EditorSetFromFile(ctx.form, combo);
}

// Whether typing could give the name: every character one the edit's key filter lets through where
// it stands.
bool TypingGives(const std::string& name) {
  for (size_t i = 0; i < name.size(); ++i)
    if (!editors::comms::NameKeyAllowed(name[i], i == 0)) return false;
  return true;
}

// A device or host name: any text, an empty one too, cut to as many characters as the relay's
// block holds (one more than typing allows: the relay's own name at its full length reads back as
// it was saved). The key filter only guides typing: a name the relay or an earlier file gave may
// hold capitals or other characters, and it must come back as it was saved; such a name is logged
// as kept.
void ReadName(ReadContext& ctx, const CommsRow& r) {
  auto& edit = static_cast<TEdit&>(r.control(ctx.form));
  const std::optional<std::string> v = Value(ctx, RowAt(r.label, false));
  if (!v) {
    ctx.Log(r.missing);
    edit.SetText("");
    return;
  }
  const size_t keep = static_cast<size_t>(editors::comms::kNameBytes);
  const std::string name = v->substr(0, keep);
  // "Device name" from the row's label.
  std::string what = Trim(std::string(r.label.substr(1, r.label.size() - 2)));
  for (size_t i = 1; i < what.size(); ++i) what[i] = static_cast<char>(std::tolower(what[i]));
  // A name cut is logged as an over-long drive description is.
  if (v->size() > keep)
    ctx.Log(Format(what + " has illegal length > " + IntToStr(static_cast<int>(keep)) +
                       " %0:s setting value changed to %1:s.",
                   {Excerpt(*v), name}));
  if (!TypingGives(name))
    ctx.Log(Format(what + " out of range %0:s setting value kept as read.", {Excerpt(name)}));
  edit.SetText(name);
}

// A dotted address: four groups of 1 to 3 digits, each within its spin edit's limits, separated
// by anything but digits and signs (a group with a sign is no group of an address). Either all
// four spin edits take their group or none does.
void ReadAddress(ReadContext& ctx, const CommsRow& r) {
  const std::optional<std::string> v = Value(ctx, RowAt(r.label, false));
  if (!v) {
    ctx.Log(r.missing);
    return;
  }
  std::istringstream in(NumberText(*v, false));
  std::vector<std::string> groups;
  for (std::string g; in >> g;) groups.push_back(g);
  TSpinEdit* spins[4] = {
      &static_cast<TSpinEdit&>(r.control(ctx.form)), &static_cast<TSpinEdit&>(r.rest[0](ctx.form)),
      &static_cast<TSpinEdit&>(r.rest[1](ctx.form)), &static_cast<TSpinEdit&>(r.rest[2](ctx.form))};
  int values[4] = {};
  bool ok = groups.size() == 4 && !SignBeforeDigit(*v);
  for (size_t i = 0; ok && i < 4; ++i) {
    ok = NumberTextValid(groups[i], kByteDigits, false);
    if (ok) values[i] = std::stoi(groups[i]);
    ok = ok && values[i] >= spins[i]->MinValue() && values[i] <= spins[i]->MaxValue();
  }
  if (!ok) {
    ctx.Log(r.bad);
    return;
  }
  for (size_t i = 0; i < 4; ++i) spins[i]->SetValue(values[i]);
}

// A status box takes the row's text as it stands; a box the writer puts as a number takes only
// digits, as many as the box holds, and anything else leaves the box and is logged.
void ReadStatus(ReadContext& ctx, const CommsRow& r) {
  const std::optional<std::string> v = Value(ctx, RowAt(r.label, false));
  if (!v) return;
  auto& box = static_cast<TCustomEdit&>(r.control(ctx.form));
  if (r.show != Show::Number) {
    box.SetText(*v);
    return;
  }
  const std::string number = v->substr(0, v->find(' '));
  if (!NumberTextValid(number, static_cast<int>(number.size()), false)) {
    ctx.Log(Format(r.bad, {number}));
    return;
  }
  // A number with more digits than the box would be cut (100000 to 10000), and one beyond its 8
  // or 16 bits saved back wrapped (70000 as 04464): either is refused whole and logged as read.
  if (number.size() > static_cast<size_t>(r.digits) ||
      std::stol(number) > (r.digits == kByteDigits ? 0xFF : 0xFFFF)) {
    const std::string_view bad = r.bad;
    const std::string name(bad.substr(0, bad.find(" %0:s")));
    ctx.Log(Format(name + " %0:s out of range, status value not changed.", {number}));
    return;
  }
  box.SetText(number);
}

// The register tables, each below its sub-header up to the next sub-header or the table's end;
// a row is found by its label, and a missing one leaves its cell.
void ReadRegisters(ReadContext& ctx) {
  const int from = ctx.from, to = ctx.to;
  const auto isBoundary = [](const std::string& line) {
    if (Trim(line).starts_with(std::string(71, '-')) ||
        line.find(kStatisticHeader) != std::string::npos)
      return true;
    for (const RegisterTable& t : RegisterTables())
      if (line.find(t.header) != std::string::npos) return true;
    return false;
  };
  for (const RegisterTable& t : RegisterTables()) {
    int header = from;
    for (; header < std::min(to, ctx.Count()); ++header)
      if (ctx.Line(header).find(t.header) != std::string::npos) break;
    if (header >= std::min(to, ctx.Count()) ||
        static_cast<int>(Trim(ctx.Line(header)).size()) < kWideLine) {
      ctx.Log(t.missing);
      continue;
    }
    int end = header + 1;
    while (end < std::min(to, ctx.Count()) && !isBoundary(ctx.Line(end))) ++end;
    ctx.from = header + 1;
    ctx.to = end;
    TStringGrid& grid = t.Words() ? ctx.form.CommsModulePage().strgridExtCommsConfigWords
                                : ctx.form.CommsModulePage().strgridExtCommsConfigBits;
    for (int n = 0; n < t.Rows(); ++n) {
      const std::string label = Format(t.rowLabel, {n});
      if (const std::optional<std::string> v = Value(ctx, RowAt(label, false)))
        grid.SetCell(t.column, t.firstRow + n, *v);
      else
        ctx.Log(Format(t.rowMissing, {n}));
    }
    ctx.from = from;
    ctx.to = to;
  }
}

void ReadExtendedRow(ReadContext& ctx, const CommsRow& r) {
  switch (r.show) {
    // A spin edit or an enumeration through the row rules, within the editor's own limits.
    case Show::Spin:
    case Show::Choice:
      return ReadRow(ctx, ParameterRow(r));
    case Show::ItemText:
      return ReadItemText(ctx, r);
    case Show::Name:
      return ReadName(ctx, r);
    case Show::Address:
      return ReadAddress(ctx, r);
    case Show::Text:
    case Show::Trimmed:
    case Show::Number:
      return ReadStatus(ctx, r);
    case Show::Registers:
      return ReadRegisters(ctx);
    case Show::Type:
    case Show::Heading:
      return;
  }
}

// The item of the type value among the first `count` type texts, or -1.
int TypeItem(const std::string& value, size_t count) {
  for (size_t k = 0; k < count && !value.empty(); ++k)
    if (TrimUpper(kTypeTexts[k]) == value) return static_cast<int>(k);
  return -1;
}

void SelectOldProtocol(TMainFrame& f, int item) {
  f.StatisticsPage().cbCommsProtocol.SetItemIndex(item);
  editors::comms::EditorSetFromFile(f, f.StatisticsPage().cbCommsProtocol);
}
void SelectExtendedType(TMainFrame& f, int item) {
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(item);
  f.CommsModulePage().cbExtCommsSelProtChange();
}

constexpr const char* kTypeBad =
    "Communication module type out of range %0:s setting value changed to None.";

// A file of another module type than the connected relay's: a write of the record would change
// the relay's module, so the open says so.
void LogOtherType(ReadContext& ctx, int item) {
  const int relay = editors::comms::RelayModuleType();
  // The relay's type is known once its comms record has come since connecting.
  const bool told = ctx.form.Relay.Told.test(static_cast<size_t>(wire::RecordId::Comms));
  if (!ctx.form.PortOpen() || !told || item == relay) return;
  ctx.Log(Format("Communication module type %0:s differs from the relay's module type %1:s.",
                 {editors::comms::ModuleTypeName(ctx.form, item),
                  editors::comms::ModuleTypeName(ctx.form, relay)}));
}

void ReadShortLayout(ReadContext& ctx, const std::string& type) {
  TMainFrame& f = ctx.form;
  if (!f.PortOpen()) editors::comms::ShowCommsLayout(f, false);
  int item = TypeItem(type, kShortTypeCount);
  if (item < 0) {
    ctx.Log(Format(kTypeBad, {type}));
    item = 0;
  }
  LogOtherType(ctx, item);
  SelectOldProtocol(f, item);
  for (const ShortRow& r : ShortRows(f.StatisticsPage().cbCommsProtocol.ItemIndex()))
    ReadRow(ctx, ShortRowOf(r));
}

void ReadSection(ReadContext& ctx) {
  TMainFrame& f = ctx.form;
  const RowSpec typeRow = RowAt(kTypeLabel, true);
  const std::optional<RowLine> line = FindRow(ctx, typeRow);
  if (!line) {
    // Both type choices go back to none, as the line says.
    ctx.Log("Communication module type not found. Setting value changed to None.");
    SelectOldProtocol(f, 0);
    SelectExtendedType(f, 0);
    return;
  }
  const std::string type = TrimUpper(CutValue(*line, typeRow));
  if (!ctx.extended) return ReadShortLayout(ctx, type);

  if (!f.PortOpen()) editors::comms::ShowCommsLayout(f, true);
  const int item = TypeItem(type, kTypeTexts.size());
  if (item < 0) {
    ctx.Log(Format(kTypeBad, {type}));
    SelectOldProtocol(f, 0);
    SelectExtendedType(f, 0);
  } else {
    LogOtherType(ctx, item);
    SelectExtendedType(f, item);
  }
  for (const CommsRow& r : ExtendedRows(f.CommsModulePage().cbExtCommsSelProt.ItemIndex()))
    ReadExtendedRow(ctx, r);
}

}  // namespace

void ReadCommsModuleSection(ReadContext& ctx) {
  TMainFrame& f = ctx.form;
  if (f.PortOpen() && ctx.extended != f.Relay.Live.ExtendedRevision()) {
    ctx.Log("Communication module settings of another relay revision not read.");
    return;
  }
  // The file replaces the work of every module type: each shows afresh when chosen, the file's
  // own as the file has it.
  f.CommsModulePage().ForgetShownTypes();
  ReadSection(ctx);
  f.StatisticsPage().ProtocolBytes = {};
}

}  // namespace reader
