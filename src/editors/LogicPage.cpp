// The "Control Logic" page: its editors set up from the logic editor table, the generic change
// code that keeps each editor's send-column cell, the exit checks, the output table generator,
// the loading of a read from the relay and the page's named handlers.
#include <algorithm>
#include <array>

#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "pages/MainFrame.h"
#include "pages/LogicPage.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "vartable/UnitVarTable.h"
#include "wire/Numeric.h"
#include "wire/SignalNames.h"

using namespace editors::logic;

namespace {

void Store(const LogicEditor& e, long long value) {
  if (!FormVariableTable) return;
  FormVariableTable->SetSend(wire::RecordId::Logic, e.Row, wire::PadNum(value, e.Digits));
}

// A mask as typed: digits only and at most kMaskMax; anything else is no mask.
bool MaskValue(const std::string& text, long long& value) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return wire::ParseDecimal(text, value) && value <= kMaskMax;
}

TEdit& MaskBox(TMainFrame& f, int function) {
  return static_cast<TEdit&>(MaskEditor(function).Control(f));
}

void ValueChanged(TMainFrame& f, const LogicEditor& e) {
  TControl& c = e.Control(f);
  switch (e.Type) {
    case Kind::Signal: {
      // A code past the names (shown as its number, no item) stays in the cell as it is.
      auto& cb = static_cast<TComboBox&>(c);
      editors::settings::MarkChoice(cb);
      if (cb.ItemIndex() >= 0) Store(e, cb.ItemIndex());
      return;
    }
    case Kind::Spin: {
      // Value reads the text as it stands, beyond the range too.
      auto& se = static_cast<TSpinEdit&>(c);
      if (!se.Text().empty()) Store(e, se.Value());
      editors::settings::MarkSpinRange(se);
      editors::settings::MarkFinerHeld(se, wire::RecordId::Logic, e.Row);
      return;
    }
    case Kind::Mask: {
      // A mask beyond one byte would send an impossible table, and one of more than three
      // digits would lengthen the write so that its echo never matches: it never gets here.
      auto& ed = static_cast<TEdit&>(c);
      long long v = 0;
      if (MaskValue(ed.Text(), v)) Store(e, v);
      const bool beyond = wire::ParseDecimal(ed.Text(), v) && (v < 0 || v > kMaskMax);
      editors::settings::MarkBeyondRange(ed, beyond, 0, kMaskMax);
      return;
    }
  }
}

void EditorChanged(TMainFrame& f, const LogicEditor& e) {
  ValueChanged(f, e);
  editors::settings::ShowRecordMarks(f, wire::RecordId::Logic);
}

void EditorLeft(TMainFrame& f, const LogicEditor& e) {
  TControl& c = e.Control(f);
  // Only what the user typed (or a box left empty) is judged: a box still holding the relay's
  // value (a mask beyond one byte too) is left as it is however the focus passes.
  if (auto* box = dynamic_cast<TCustomEdit*>(&c); box && !box->Modified() && !box->Text().empty())
    return;
  if (e.Type == Kind::Spin && e.EmptyDefault) {
    auto& se = static_cast<TSpinEdit&>(c);
    if (se.Text().empty()) se.SetValue(e.Default);
    return;
  }
  if (e.Type == Kind::Mask && e.Typeable) {
    // An empty box stores nothing and is left alone: clicking it only opens the generator.
    const std::string& text = static_cast<TEdit&>(c).Text();
    long long v = 0;
    if (text.empty() || MaskValue(text, v)) return;
    MessageDlg(kMaskRangeMessage, TMsgDlgType::mtError);
    c.SetFocus();  // back to the box; leaving it again checks again
  }
}

void OpenTableGenerator(TMainFrame& f, int function) {
  TGroupBox* const boxes[] = {&f.LogicPage().gbLF1, &f.LogicPage().gbLF2, &f.LogicPage().gbLF3,
                              &f.LogicPage().gbLF4, &f.LogicPage().gbLF5, &f.LogicPage().gbLF6};
  f.LogicPage().pLogFuncTableCalc.Left = GeneratorLeft(function);
  f.LogicPage().pLogFuncTableCalc.SetBeside(boxes[std::clamp(function, 1, 6) - 1]);
  f.LogicPage().TruthTableLayOut(TableByte(f, function));
  f.LogicPage().LogicTableTarget = function;
}

void SetUpRow(TMainFrame& f, const LogicEditor& e) {
  TControl& c = e.Control(f);
  switch (e.Type) {
    case Kind::Signal: {
      auto& cb = static_cast<TComboBox&>(c);
      cb.Style = TComboBoxStyle::csDropDownList;
      cb.SetItems(SignalComboItems(e.Table));
      cb.SetItemIndex(-1);
      cb.OnChange = [&f, &e] { EditorChanged(f, e); };
      break;
    }
    case Kind::Spin: {
      auto& se = static_cast<TSpinEdit&>(c);
      se.SetMinValue(e.Min);
      se.SetMaxValue(e.Max);
      se.MaxLength = e.MaxLength;
      se.EditorEnabled = !e.ButtonsOnly;
      se.SetValue(e.Initial);
      se.OnChange = [&f, &e] { EditorChanged(f, e); };
      break;
    }
    case Kind::Mask: {
      auto& ed = static_cast<TEdit&>(c);
      ed.MaxLength = e.MaxLength;
      ed.ReadOnly = !e.Typeable;
      ed.SetText("");
      ed.SetHint(kMaskHint);
      ed.OnChange = [&f, &e] { EditorChanged(f, e); };
      ed.OnClick = [&f, &e] { OpenTableGenerator(f, e.Function); };
      break;
    }
  }
  if (e.EmptyDefault || e.Typeable) c.OnExit = [&f, &c] { LogicExit(f, c); };
}

void SetUpGenerator(TMainFrame& f) {
  TStringGrid& g = f.LogicPage().sgLogFuncTable;
  g.FixedRows = 1;
  g.FixedCols = 3;
  g.DefaultColWidth = 20;
  g.DefaultRowHeight = 20;
  g.ScrollBars = TScrollStyle::ssNone;
  g.OnSelectCell = [&f](int col, int row, bool& canSelect) {
    f.LogicPage().sgLogFuncTableSelectCell(col, row, canSelect);
  };
  f.LogicPage().bLogFuncTransf.OnClick = [&f] { f.LogicPage().bLogFuncTransfClick(); };
  // Over the page beside the box of the function it fills, not in the page's columns.
  f.LogicPage().pLogFuncTableCalc.SetBeside(&f.LogicPage().gbLF1);
  f.LogicPage().pLogFuncTableCalc.SetVisible(false);
}

const char* Bit(unsigned value, int bit) { return (value >> bit) & 1 ? "1" : "0"; }

}  // namespace

// The page holds 41 signal selectors, each as wide as its longest name, beside the lamps of its
// outputs. It fits the window's client area in five columns: the groups follow one another down
// the columns in their order on the page, and the groups of lamps given a height here set their
// lamps in two columns of their own. The PLC input grid shows its sixteen bits at once.
constexpr int kTableEditWidth = 34;
constexpr int kOutputsHeight = 110, kWarningsHeight = 105, kFieldInputsHeight = 190;
constexpr int kPlcBitWidth = 18, kPlcRowHeight = 18;

void TLogicPage::SetUp() {
  for (const LogicEditor& e : LogicEditors()) SetUpRow(Window(), e);
  gbLogOutputs.SetBounds(-1, -1, -1, kOutputsHeight);
  gbLogRTDWarn.SetBounds(-1, -1, -1, kWarningsHeight);
  gbLogInputs.SetBounds(-1, -1, -1, kFieldInputsHeight);
  sgPLC_inputs.DefaultColWidth = kPlcBitWidth;
  sgPLC_inputs.DefaultRowHeight = kPlcRowHeight;
  sgPLC_inputs.ScrollBars = TScrollStyle::ssNone;
  for (TEdit* table :
       {&ebLF1_Table, &ebLF2_Table, &ebLF3_Table, &ebLF4_Table, &ebLF5_Table, &ebLF6_Table})
    table->SetBounds(-1, -1, kTableEditWidth, -1);
  SetUpGenerator(Window());
  // Timer A reads with Timer B, and the four temperature warnings with one another: each set
  // stays in one column.
  for (TGroupBox* g : {&gbTmrA, &gbRTD1_Warn, &gbRTD2_Warn, &gbRTD3_Warn}) g->KeepWithNext = true;
}

void editors::logic::LogicChange(TMainFrame& form, const TControl& editor) {
  if (const LogicEditor* e = FindLogicEditor(form, editor)) EditorChanged(form, *e);
}

void editors::logic::LogicExit(TMainFrame& form, const TControl& editor) {
  if (const LogicEditor* e = FindLogicEditor(form, editor)) EditorLeft(form, *e);
}

// A read loads every editor from the received column as the relay holds it: a selector by item
// (no handler runs; a code past its names as that number), a spin edit by its text (beyond its
// range too: Value would clamp it), a mask by its decimal text; what an editor cannot hold is
// marked. The parser sets the table bytes and copies the received column over the send column
// afterwards, so the file, the printout and the next write carry the relay's values.
void editors::logic::LoadLogicRecordEditors(TMainFrame& f) {
  if (!FormVariableTable) return;
  const TStringGrid& grid = FormVariableTable->Grid(wire::RecordId::Logic);
  for (const LogicEditor& e : LogicEditors()) {
    long long n = 0;
    wire::ParseDecimal(grid.Cell(wire::kReceivedColumn, e.Row), n);
    TControl& c = e.Control(f);
    switch (e.Type) {
      case Kind::Signal:
        editors::settings::ShowHeld(static_cast<TComboBox&>(c), n);
        break;
      case Kind::Spin:
        editors::settings::ShowHeld(static_cast<TSpinEdit&>(c), n);
        editors::settings::MarkFinerHeld(c, wire::RecordId::Logic, e.Row);
        break;
      case Kind::Mask:
        editors::settings::ShowHeld(static_cast<TEdit&>(c), n, 0, kMaskMax);
        break;
    }
  }
}

// ---- Output table generator ----

void TLogicPage::TruthTableLayOut(uint8_t TTable) {
  TStringGrid& g = sgLogFuncTable;
  const char* header[] = {" A", " B", " C", "Op"};
  for (int col = 0; col <= kOpColumn; ++col) g.SetCell(col, 0, header[col]);
  for (int row = 1; row <= kTruthRows; ++row) {
    const unsigned combination = static_cast<unsigned>(row - 1);
    for (int col = 0; col < kOpColumn; ++col)
      g.SetCell(col, row, std::string(" ") + Bit(combination, 2 - col));
    g.SetCell(kOpColumn, row, Bit(TTable, row - 1));
  }
  pLogFuncTableCalc.SetVisible(true);
}

void TLogicPage::sgLogFuncTableSelectCell(int /*ACol*/, int ARow, bool& CanSelect) {
  if (ARow >= 1 && ARow <= kTruthRows) {
    const bool one = sgLogFuncTable.Cell(kOpColumn, ARow) == "0";
    sgLogFuncTable.SetCell(kOpColumn, ARow, one ? "1" : "0");
  }
  CanSelect = true;
}

void TLogicPage::bLogFuncTransfClick() {
  pLogFuncTableCalc.SetVisible(false);
  int sum = 0;
  for (int row = 1; row <= kTruthRows; ++row)
    if (sgLogFuncTable.Cell(kOpColumn, row) == "1") sum += 1 << (row - 1);
  if (LogicTableTarget < 1 || LogicTableTarget > 6) return;
  MaskBox(Window(), LogicTableTarget).SetText(IntToStr(sum));
  TableByte(Window(), LogicTableTarget) = static_cast<uint8_t>(sum);
}

// ---- Transfer commands ----

void TLogicPage::bRxControlLogicClick() {
  Window().ArmTransfer(TMainFrame::TransferCommand::RxLogic);
}
void TLogicPage::bTxLogicControlClick() {
  Window().ArmTransfer(TMainFrame::TransferCommand::TxLogic);
}
