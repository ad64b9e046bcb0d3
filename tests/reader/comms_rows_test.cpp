// The "Communication Module" section read back: every module type of the extended layout and
// every protocol of the short one round-trips page -> lines -> reset page -> read -> the same page,
// the same comms data block and the same file; then the rows' own rules, one file edit each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "editors/CommsLayout.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "reader/ReaderWorld.h"
#include "report/CommsSection.h"
#include "support/CommsWorld.h"
#include "support/RelayRevision.h"

namespace {

using Lines = std::vector<std::string>;
using editors::comms::Cell;

// A reader world of one relay revision that also creates the two register selection dialogs.
// EditExtendedPage asks these dialogs for register names, so they exist for as long as the world
// does.
struct CommsReaderWorld : ReaderWorld {
  explicit CommsReaderWorld(const std::string& revision) : ReaderWorld(revision) {
    app.CreateForm(frmCommsBitsSel);
    app.CreateForm(frmCommsWordSel);
  }
  // The dialog globals are cleared when the world goes, so nothing that runs afterwards reaches
  // this world's dialogs through them.
  ~CommsReaderWorld() {
    frmCommsBitsSel = nullptr;
    frmCommsWordSel = nullptr;
  }
  // The comms record's send column, rows 1 to 10, as ten strings; row 0 is not part of it. The
  // tests compare and rewrite exactly these ten cells.
  Lines Send() {
    Lines out;
    for (int b = 1; b <= 10; ++b) out.push_back(vt().Grid(wire::RecordId::Comms).Cell(2, b));
    return out;
  }
  // The page is packed into the block to send before the block is read, so the result always
  // follows the editors as they stand. Calling this can therefore also change what Send() returns.
  std::array<uint8_t, editors::comms::kBlockBytes> Packed() {
    f1().CommsModulePage().UpdateExtCommsSettingInTxBuff();
    return vt().CommsDataBlockTx;
  }
};

// Every editor, combo box, status box and grid cell under a control, as name=value.
void Collect(TControl& c, Lines& out) {
  // Walks the children depth first, each control before its own children. It writes one name=value
  // line per edit, per combo box item and per grid cell, taking grid cells column by column with
  // the fixed cells included. The same page gives the same lines in the same order, so two walks
  // compare with ==.
  for (TControl* k : c.Children()) {
    if (auto* e = dynamic_cast<TCustomEdit*>(k))
      out.push_back(k->Name() + "=" + e->Text());
    else if (auto* cb = dynamic_cast<TComboBox*>(k))
      out.push_back(k->Name() + "=" + std::to_string(cb->ItemIndex()));
    else if (auto* g = dynamic_cast<TStringGrid*>(k))
      for (int col = 0; col < g->ColCount(); ++col)
        for (int row = 0; row < g->RowCount(); ++row)
          out.push_back(k->Name() + "=" + g->Cell(col, row));
    // Recurses into every child whatever its kind, so editors inside group boxes and tab sheets
    // are reached.
    Collect(*k, out);
  }
}
// A null root is skipped. This lets a type without a settings, statistics or register group pass
// nullptr in that place.
Lines Page(std::initializer_list<TControl*> roots) {
  Lines out;
  for (TControl* r : roots)
    if (r) Collect(*r, out);
  return out;
}
// The extended page of one type: its type box, its settings, statistics and register groups.
Lines ExtendedPage(TForm1& f, int type) {
  // The type's groups: Settings and Statistics are callables that may be empty, and Registers only
  // tells whether the shared register group box belongs to this type.
  const editors::comms::ProtocolGroups& g = editors::comms::GroupsOf(type);
  Lines out =
      Page({g.Settings ? &g.Settings(f) : nullptr, g.Statistics ? &g.Statistics(f) : nullptr,
            g.Registers ? &f.CommsModulePage().grpboxExtCommsConfigBitsAndWords : nullptr});
  // The type box is added last, so a page read back under another type differs even where the
  // groups look alike.
  out.push_back("type=" + std::to_string(f.CommsModulePage().cbExtCommsSelProt.ItemIndex()));
  return out;
}
// The older module's group of one protocol, its protocol and address.
Lines ShortPage(TForm1& f, int protocol) {
  // Indexed by protocol 0 to 3. Protocol 0 has no group, so its page holds only the protocol and
  // address lines.
  TControl* groups[] = {nullptr, &f.StatisticsPage().gbProfibus, &f.StatisticsPage().gbModbus,
                        &f.StatisticsPage().gbCANbus};
  Lines out = Page({groups[protocol]});
  // The protocol and the address are added on their own, whatever the group walk already holds.
  out.push_back("protocol=" + std::to_string(f.StatisticsPage().cbCommsProtocol.ItemIndex()));
  out.push_back("address=" + f.StatisticsPage().seCommsAddr.Text());
  return out;
}

// Everything under a control back to its lowest value, the text "reset", no item, empty cells;
// the type boxes stay.
void Reset(TForm1& f, TControl& root) {
  // Recursive, like Collect. The two type boxes are passed over, so the chosen type and the groups
  // shown for it stay as they are.
  for (TControl* k : root.Children()) {
    if (k == &f.CommsModulePage().cbExtCommsSelProt || k == &f.StatisticsPage().cbCommsProtocol)
      continue;
    // Spin edits are checked first and set to their minimum. Other edits get the text "reset",
    // which the rule cases expect a refused status box to keep. Combo boxes lose their item, and
    // grids lose every cell outside their fixed rows and columns, so the headers stay.
    if (auto* s = dynamic_cast<TSpinEdit*>(k))
      s->SetValue(s->MinValue());
    else if (auto* e = dynamic_cast<TCustomEdit*>(k))
      e->SetText("reset");
    else if (auto* cb = dynamic_cast<TComboBox*>(k))
      cb->SetItemIndex(-1);
    else if (auto* g = dynamic_cast<TStringGrid*>(k))
      for (int col = g->FixedCols; col < g->ColCount(); ++col)
        for (int row = g->FixedRows; row < g->RowCount(); ++row) g->SetCell(col, row, "");
    Reset(f, *k);
  }
}

// The CANbus settings a test saves, in both the extended editors and the older module's.
struct CanValue {
  // The same CANbus setting on the extended page and on the older module's page. Both are set to
  // value, so a read of either layout can be checked against one table.
  ControlOf extended, old;
  int value;  // a spin edit's value or a combo box's item
};
#define ED(n) [](TMainFrame& f) -> TControl& { return f.n; }
// clang-format off
const CanValue kCanValues[] = {
    {ED(CommsModulePage().speditExtComms_CANbus_Address), ED(StatisticsPage().seCommsAddr), 99},
    {ED(CommsModulePage().cbExtComms_CANbus_BaudRate), ED(StatisticsPage().cbBaudRate), 2},
    {ED(CommsModulePage().cbExtComms_CANbus_StructTypeSel), ED(StatisticsPage().cbCommsStrucSel), 1},
    {ED(CommsModulePage().cbExtComms_CANbus_IdentType), ED(StatisticsPage().cbCommsIdentifierType), 1},
    {ED(CommsModulePage().speditExtComms_CANbus_CmdBaseAddr), ED(StatisticsPage().seCommsCommandBaseAddr), 4660},
    {ED(CommsModulePage().speditExtComms_CANbus_ActBaseAddr), ED(StatisticsPage().seCommsActualBaseAddr), 22136},
    {ED(CommsModulePage().speditExtComms_CANbus_SetBaseAddr), ED(StatisticsPage().seCommsSettingBaseAddr), 65535},
};
// clang-format on
#undef ED
// As a user sets it: a spin edit's value, a combo box's pick.
void UserSet(TControl& c, int value) {
  // A control that is not a spin edit is taken to be a combo box, and value is then the item
  // picked.
  if (auto* se = dynamic_cast<TSpinEdit*>(&c))
    se->SetValue(value);
  else
    static_cast<TComboBox&>(c).UserPick(value);
}

// The page of an extended type away from the received block it was loaded from: every editor
// the user would change, the register cells, and the status boxes as the relay fills them.
void EditExtendedPage(CommsReaderWorld& w, int type) {
  TForm1& f = w.f1();
  // The received block is set to a valid block of the type before the type is picked, so the pick
  // loads the page from that block. Every setting of the type is then overwritten below.
  w.vt().CommsDataBlockRx1 = ValidBlock(f, type);
  f.CommsModulePage().cbExtCommsSelProt.UserPick(type);
  // Only the layout cells of this type are edited; cells of other types keep what the pick left.
  for (const editors::comms::BlockCell& c : editors::comms::BlockLayout()) {
    if (c.Protocol != type) continue;
    const int b = c.FirstByte;
    switch (c.Kind) {
      case Cell::Spin: {
        auto& se = static_cast<TSpinEdit&>(c.Control(f));
        // Spread over the editor's own range by the cell's first byte: min + (b*53+11) mod
        // (max-min+1). For b = 3 on a range of 0 to 126, 3*53+11 = 170 and 170 mod 127 = 43, so
        // the value is 43. Every result stays within the range.
        se.SetValue(se.MinValue() + (b * 53 + 11) % (se.MaxValue() - se.MinValue() + 1));
        break;
      }
      case Cell::Word:
        // Word spin edits get 1000 plus the cell's first byte; for byte 5 that is 1005.
        static_cast<TSpinEdit&>(c.Control(f)).SetValue(1000 + b);
        break;
      case Cell::Item:
        // List cells take their first item.
        static_cast<TComboBox&>(c.Control(f)).UserPick(0);
        break;
      case Cell::Name:
        // A name a user could type; names typing would refuse have their own cases (kept, logged).
        static_cast<TEdit&>(c.Control(f)).SetText("node-" + std::to_string(type) + ".a");
        break;
      default: {
        // Any other kind is a register column. Its grid cells are filled with names from the words
        // dialog for word cells, and from the bits dialog otherwise.
        const editors::comms::RegisterColumn rc = editors::comms::RegisterCells(f, c.Kind);
        const TCommsSelDialog* d = c.Kind == Cell::Words
                                       ? static_cast<TCommsSelDialog*>(frmCommsWordSel)
                                       : static_cast<TCommsSelDialog*>(frmCommsBitsSel);
        // Each of the cell's CellWidth rows gets the name of code (b + i*11) mod 256. For b = 5
        // the rows take codes 5, 16, 27 and so on, wrapping past 255 so each code stays below 256.
        for (int i = 0; i < editors::comms::CellWidth(c.Kind); ++i)
          rc.Grid.SetCell(rc.Col, rc.FirstRow + i, d->NameOf((b + i * 11) % 256));
      }
    }
  }
  // For CANbus the shared table's values are also set through the extended editors. These are the
  // same values that EditShortPage sets on the older editors.
  if (type == editors::comms::kCANbus)
    for (const CanValue& v : kCanValues) UserSet(v.extended(f), v.value);
  // n counts the status boxes written, starting from 1, so each box gets its own text.
  int n = 0;
  for (const report::CommsRow& r : report::ExtendedRows(type)) {
    using report::Show;
    // Only status boxes shown as text, trimmed text or a number get a value here; the other row
    // kinds are editors already set above.
    if (r.show != Show::Text && r.show != Show::Trimmed && r.show != Show::Number) continue;
    auto& box = static_cast<TCustomEdit&>(r.control(f));
    ++n;
    // A number box gets n*7 padded by PadNum to the row's digits, so the third box holds 21. A
    // text box gets "S", then n, then "-x", such as "S2-x".
    box.SetText(r.show == Show::Number ? wire::PadNum(n * 7, r.digits)
                                       : "S" + std::to_string(n) + "-x");
  }
}

// The protocol is picked first, and then that protocol's settings are set. Protocol 0 sets nothing
// more.
void EditShortPage(CommsReaderWorld& w, int protocol) {
  TForm1& f = w.f1();
  f.StatisticsPage().cbCommsProtocol.UserPick(protocol);
  switch (protocol) {
    case 1:
      f.StatisticsPage().seCommsAddr.SetValue(45);
      f.StatisticsPage().cbProfiDPGSD.UserPick(1);
      break;
    case 2:
      f.StatisticsPage().seCommsAddr.SetValue(247);
      f.StatisticsPage().cbModbusBaudRate.UserPick(4);
      f.StatisticsPage().seModbusTimeOut.SetValue(150);
      break;
    case 3:
      // CANbus on the older module takes the shared table's values.
      for (const CanValue& v : kCanValues) UserSet(v.old(f), v.value);
      break;
    default:
      break;
  }
}

// The page of the revision's layout edited for one extended type or short protocol; whether the
// layout is the extended one.
bool EditPage(CommsReaderWorld& w, const std::string& revision, int type) {
  // Only "Rev 4e" uses the extended layout. Any other revision string edits the short layout, with
  // type used as its protocol.
  const bool extended = revision == "Rev 4e";
  if (extended)
    EditExtendedPage(w, type);
  else
    EditShortPage(w, type);
  return extended;
}

// Rewrites the value of the first row with the label: one blank, the value, blanks up to the
// table's bar.
void SetRow(Lines& lines, const std::string& label, const std::string& value) {
  for (std::string& l : lines) {
    const size_t p = l.find(label);
    if (p == std::string::npos) continue;
    // The field runs from just after the label to the next '|' on the line.
    const size_t from = p + label.size(), bar = l.find('|', from);
    // One blank, then the value, padded with blanks or cut to the field's width. For a
    // ten-character field and "126" that gives " 126" and six blanks, so the table's bars stay in
    // place.
    std::string v = " " + value;
    v.resize(bar - from, ' ');
    l.replace(from, bar - from, v);
    return;
  }
  // FAIL returns from this helper only. The case goes on with the file unedited, and its own
  // expectations then fail.
  FAIL() << "no line with " << label;
}
// Only the first line that holds the label is changed, and it becomes blanks of the same length.
// The row's value stays in the file, but its label can no longer be found.
void DropLabel(Lines& lines, const std::string& label) {
  for (std::string& l : lines)
    if (const size_t p = l.find(label); p != std::string::npos) {
      l.replace(p, label.size(), std::string(label.size(), ' '));
      return;
    }
  FAIL() << "no line with " << label;
}

}  // namespace

// Page values -> section -> reset page -> read: the page, the block to send and the comms
// record's send column come back, no line is logged, and saving again gives the same file.
TEST(CommsRowsRoundTrip, EveryExtendedType) {
  // Type 0 is included: the page of every extended type goes through save, reset and read.
  for (int type = 0; type < editors::comms::kProtocolCount; ++type) {
    SCOPED_TRACE(type);
    CommsReaderWorld w("Rev 4e");
    TForm1& f = w.f1();
    // The page, the packed block, the send column and the saved file are all taken before the
    // reset. Packing runs before Send is taken, so the send column already holds what packing
    // writes into the record.
    EditExtendedPage(w, type);
    const Lines page = ExtendedPage(f, type);
    const auto block = w.Packed();
    const Lines send = w.Send();
    const Lines file = w.Baseline();

    // The type box moves to another type (2 for type 0, else 0), so the read has to set the type
    // back from the file's type row.
    f.CommsModulePage().cbExtCommsSelProt.UserPick(type == 0 ? 2 : 0);
    Reset(f, f.tabsExtendedCommsSet);
    // Proof that the reset changed what the read must restore. Without it, an equal page
    // afterwards would prove nothing.
    ASSERT_NE(ExtendedPage(f, type), page);
    // Reading the file logs nothing for any type.
    EXPECT_EQ(w.Read(file), Lines{});
    EXPECT_EQ(ExtendedPage(f, type), page);
    // The block packed from the read page must equal the one packed from the edited page.
    EXPECT_EQ(w.Packed(), block);
    // Only for CANbus is the whole send column compared; for the other types only index 1, record
    // row 2, is compared.
    if (type == editors::comms::kCANbus)
      EXPECT_EQ(w.Send(), send);
    else
      EXPECT_EQ(w.Send()[1], send[1]);
    // Saving the read page gives back the very lines that were first saved.
    EXPECT_EQ(w.Baseline(), file);
  }
}

TEST(CommsRowsRoundTrip, EveryShortProtocol) {
  // The same round trip for the short layout of "Rev 4d", over protocols 0 to 3, where 0 has no
  // group of its own.
  for (int protocol = 0; protocol < 4; ++protocol) {
    SCOPED_TRACE(protocol);
    CommsReaderWorld w("Rev 4d");
    TForm1& f = w.f1();
    EditShortPage(w, protocol);
    const Lines page = ShortPage(f, protocol);
    const Lines send = w.Send();
    const Lines file = w.Baseline();

    // The protocol box goes to 0 and the older module's group is reset, so every value has to come
    // back from the file.
    f.StatisticsPage().cbCommsProtocol.UserPick(0);
    Reset(f, f.StatisticsPage().gbOldCommsSet);
    // The read logs nothing, and the page, the whole send column and the saved file must then all
    // match what was taken before.
    EXPECT_EQ(w.Read(file), Lines{});
    EXPECT_EQ(ShortPage(f, protocol), page);
    EXPECT_EQ(w.Send(), send);
    EXPECT_EQ(w.Baseline(), file);
  }
}

// The editors the rows of a module type (extended layout) or protocol (short layout) set: every
// parameter, each of an address's four spin edits; status boxes and register cells are not
// settings of an editor.
std::vector<TControl*> RowEditors(TForm1& f, bool extended, int type) {
  // For the short layout, one editor per row of the protocol. For the extended layout, the rows
  // shown as a spin edit, a choice, an item text, a name or an address. An address row also adds
  // its other three spin edits from rest, so all four are stepped.
  std::vector<TControl*> out;
  if (!extended) {
    for (const report::ShortRow& r : report::ShortRows(type)) out.push_back(&r.control(f));
    return out;
  }
  using report::Show;
  for (const report::CommsRow& r : report::ExtendedRows(type)) {
    if (r.show != Show::Spin && r.show != Show::Choice && r.show != Show::ItemText &&
        r.show != Show::Name && r.show != Show::Address)
      continue;
    out.push_back(&r.control(f));
    if (r.show == Show::Address)
      for (ControlOf c : r.rest) out.push_back(&c(f));
  }
  return out;
}

// One step of an editor as a user makes it (the next value, item or character), with the way
// back; both fire the editor's own events.
std::function<void()> UserStep(TControl& c) {
  // A spin edit steps up by one, or down by one when it is at its maximum. The step therefore
  // stays in range and changes the value whenever the range holds two values or more.
  if (auto* spin = dynamic_cast<TSpinEdit*>(&c)) {
    const int v = spin->Value();
    spin->SetValue(v < spin->MaxValue() ? v + 1 : v - 1);
    return [spin, v] { spin->SetValue(v); };
  }
  if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
    // A combo box takes the next item, wrapping to the first. With four items, item 3 goes to 0,
    // and no item (-1) also goes to 0.
    const int item = combo->ItemIndex();
    combo->UserPick((item + 1) % combo->Items.Count());
    return [combo, item] { combo->UserPick(item); };
  }
  auto& edit = dynamic_cast<TEdit&>(c);
  const std::string text = edit.Text();
  // An edit gains an "x" while it holds fewer than 15 characters, and otherwise keeps only its
  // first 14. Either way the text changes and stays at 15 characters or fewer.
  edit.SetText(text.size() < 15 ? text + "x" : text.substr(0, 14));
  return [&edit, text] { edit.SetText(text); };
}

// Every row of every module type and protocol reaches what its editor keeps. Read over a page that
// already shows the file's values, where no editor fires a change of its own, the comms record's
// bytes that the editor's change writes come back from the row alone (an editor of the data block
// keeps no record byte: the block is packed from the page). And a file one step of the editor
// away brings that step, and nothing else, into the record and the block to send.
TEST(CommsRowCells, EveryRowOfEveryProtocolReachesWhatItsEditorKeeps) {
  // Each layout is edited once. Then every row editor of that layout is checked twice: once
  // through stale record bytes and once through a single user step.
  struct Layout {
    const char* revision;
    int type;
  };
  // Types 1 to 6 of the extended layout and protocols 1 to 3 of the short one; 0 is left out.
  const Layout layouts[] = {{"Rev 4e", 1}, {"Rev 4e", 2}, {"Rev 4e", 3}, {"Rev 4e", 4},
                            {"Rev 4e", 5}, {"Rev 4e", 6}, {"Rev 4d", 1}, {"Rev 4d", 2},
                            {"Rev 4d", 3}};
  for (const Layout& l : layouts) {
    SCOPED_TRACE(std::string(l.revision) + " type " + std::to_string(l.type));
    CommsReaderWorld w(l.revision);
    TForm1& f = w.f1();
    // The page is edited for the layout, saved and read straight back. With nothing logged, the
    // page already shows the file's values, which is the starting state the checks below need.
    const bool extended = EditPage(w, l.revision, l.type);
    const Lines file = w.Baseline();
    ASSERT_EQ(w.Read(file), Lines{});
    const Lines send = w.Send();
    // The block only where it is sent: packing also writes the extended protocol into the record.
    const auto packed = [&] { return extended ? w.Packed() : decltype(w.Packed()){}; };
    const auto block = packed();
    TStringGrid& record = w.vt().Grid(wire::RecordId::Comms);
    // Writes ten strings into the record's send rows 1 to 10.
    const auto setSend = [&](const Lines& bytes) {
      for (int b = 0; b < 10; ++b) record.SetCell(2, b + 1, bytes[b]);
    };
    const std::vector<TControl*> editors = RowEditors(f, extended, l.type);
    // A layout without any row editor would pass every check below without testing anything.
    ASSERT_FALSE(editors.empty());
    for (TControl* editor : editors) {
      SCOPED_TRACE(editor->Name());
      const auto& layout = editors::comms::BlockLayout();
      // An editor is in the block when a layout cell's control is that editor. Such an editor
      // keeps no record byte, so only the others get the stale-byte check.
      const bool inBlock = std::any_of(layout.begin(), layout.end(), [&](const auto& c) {
        // Cells without a control are passed over. The comparison is by address, so only the very
        // same editor object counts.
        return c.Control && &c.Control(f) == editor;
      });
      if (!inBlock) {
        // The bytes the editor's own change writes, made stale.
        setSend(Lines(10, "#"));
        if (auto* e = dynamic_cast<TCustomEdit*>(editor))
          e->OnChange();
        else
          static_cast<TComboBox&>(*editor).OnChange();
        // The stale record is the true send column with just those bytes set back to "#". The read
        // must then restore them from the row alone.
        Lines stale = send;
        int written = 0;
        for (int b = 0; b < 10; ++b)
          if (record.Cell(2, b + 1) != "#") stale[b] = "#", ++written;
        // An editor outside the block that writes no record byte would leave nothing for its row
        // to prove.
        ASSERT_GT(written, 0);
        setSend(stale);
        EXPECT_EQ(w.Read(file), Lines{});
        EXPECT_EQ(w.Send(), send) << "the row runs the handler of its editor";
      }

      // One user step of the editor. The send column, the saved file and the packed block are
      // taken while the step holds.
      const std::function<void()> back = UserStep(*editor);
      const Lines stepSend = w.Send();
      const Lines stepFile = w.Baseline();
      const auto stepBlock = packed();
      // The step is undone and the send column put back. The block must then equal the one from
      // before the step, so the read below starts from the unstepped page.
      back();
      setSend(send);
      ASSERT_EQ(packed(), block);
      // A step the writer does not save would let the checks below pass without testing the row.
      ASSERT_NE(stepFile, file) << "the writer writes the editor's value";
      // Reading the stepped file over the unstepped page must log nothing and give the stepped
      // send column and block in full, so the step comes through and nothing else does.
      EXPECT_EQ(w.Read(stepFile), Lines{});
      EXPECT_EQ(w.Send(), stepSend);
      EXPECT_EQ(packed(), stepBlock);
      // The original file is read again so the next editor starts from the unstepped page; its log
      // is not checked.
      w.Read(file);
    }
  }
}

// With the port closed the page follows the file's layout, both ways.
TEST(CommsRowsLayout, ClosedPortFollowsTheFile) {
  for (const char* revision : {"Rev 4e", "Rev 4d"}) {
    SCOPED_TRACE(revision);
    CommsReaderWorld w(revision);
    TForm1& f = w.f1();
    // The baseline is saved in the revision's own layout before the page is switched.
    const Lines file = w.Baseline();
    const bool extended = std::string(revision) == "Rev 4e";
    // The page is first put in the layout opposite to the file's. Passing true leaves the older
    // group visible, as the connected test below shows.
    editors::comms::ShowCommsLayout(f, !extended);
    w.Read(file);
    EXPECT_EQ(f.StatisticsPage().gbOldCommsSet.Visible(), !extended);
    // The tab caption changes with the layout: it reads "Comms + Statistics" while the older group
    // shows.
    EXPECT_EQ(f.tsStatistics.Caption(), extended ? "Statistics" : "Comms + Statistics");
  }
}

// A file of the other layout than the connected relay's changes nothing of the module.
TEST(CommsRowsLayout, OtherLayoutThanTheConnectedRelaysIsNotRead) {
  // Each revision's file is read while a relay of the other revision is connected.
  for (const char* revision : {"Rev 4e", "Rev 4d"}) {
    SCOPED_TRACE(revision);
    CommsReaderWorld w(revision);
    TForm1& f = w.f1();
    const bool extended = std::string(revision) == "Rev 4e";
    // The CANbus page is edited and saved. Both type boxes then move to 1, so any read of the file
    // would visibly change them.
    if (extended)
      EditExtendedPage(w, editors::comms::kCANbus);
    else
      EditShortPage(w, 3);
    // Saved in the revision's own layout; the page snapshots taken below follow the type box
    // moves.
    const Lines file = w.Baseline();
    f.CommsModulePage().cbExtCommsSelProt.UserPick(1);
    f.StatisticsPage().cbCommsProtocol.UserPick(1);
    const Lines page = Page({&f.tabsExtendedCommsSet}),
                old = Page({&f.StatisticsPage().gbOldCommsSet});
    // The relay is switched to the other revision and connected, so the file's layout is not the
    // connected relay's.
    SetRelayRevision(f, extended ? "Rev 4d" : "Rev 4e");
    w.Connect();
    const Lines log = w.Read(file);
    // The refusal is logged once, not once per row.
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "Communication module settings of another relay revision not read."),
              1);
    // Both layouts' pages, extended and older, are unchanged, whichever layout the file has.
    EXPECT_EQ(Page({&f.tabsExtendedCommsSet}), page);
    EXPECT_EQ(Page({&f.StatisticsPage().gbOldCommsSet}), old);
  }
}

// While connected, a file of the relay's own layout is read, and the page keeps its layout.
TEST(CommsRowsLayout, ConnectedRelayOfTheSameLayoutReadsIt) {
  // The relay's own revision this time: the file is read, but the layout shown is not switched to
  // follow it.
  for (const char* revision : {"Rev 4e", "Rev 4d"}) {
    SCOPED_TRACE(revision);
    CommsReaderWorld w(revision);
    TForm1& f = w.f1();
    const bool extended = std::string(revision) == "Rev 4e";
    if (extended)
      EditExtendedPage(w, editors::comms::kCANbus);
    else
      EditShortPage(w, 3);
    // The page and send column of the edited CANbus page, taken before its type box goes to 0 and
    // its layout group is reset.
    const Lines page = extended ? ExtendedPage(f, editors::comms::kCANbus) : ShortPage(f, 3);
    const Lines send = w.Send();
    const Lines file = w.Baseline();
    f.CommsModulePage().cbExtCommsSelProt.UserPick(0);
    f.StatisticsPage().cbCommsProtocol.UserPick(0);
    // The group of the revision's layout is reset, so only the read can bring the values back.
    Reset(f, extended ? static_cast<TControl&>(f.tabsExtendedCommsSet)
                      : static_cast<TControl&>(f.StatisticsPage().gbOldCommsSet));
    // The layout is set opposite to the revision's before connecting, and the check below expects
    // the read not to change it.
    editors::comms::ShowCommsLayout(f, !extended);
    w.Connect();
    w.Read(file);
    EXPECT_EQ(extended ? ExtendedPage(f, editors::comms::kCANbus) : ShortPage(f, 3), page);
    EXPECT_EQ(w.Send(), send);
    EXPECT_EQ(f.StatisticsPage().gbOldCommsSet.Visible(), extended)
        << "the layout stays as the relay set it";
  }
}

// One edit of a saved file, what it logs and what the page then holds.
struct EditCase {
  const char* name;
  const char* revision;
  int type;  // extended type or short protocol the page is saved with
  std::function<void(Lines&)> edit;
  // Expected log lines in order; empty for a file that the read takes silently.
  Lines log;
  // Reads the editor or editors the case is about, several joined with '/'.
  std::function<std::string(TForm1&)> got;
  std::string expected;
  bool keepBlock = false;  // the type step loads the page from the saved block, not from zeros
};

// The label and value are captured by copy, so the edit outlives the arguments it was built from.
std::function<void(Lines&)> Row(std::string label, std::string value) {
  return [=](Lines& l) { SetRow(l, label, value); };
}
std::string Text(const TCustomEdit& e) { return e.Text(); }
std::string Item(const TComboBox& c) { return std::to_string(c.ItemIndex()); }
std::string Dotted(TSpinEdit& a, TSpinEdit& b, TSpinEdit& c, TSpinEdit& d) {
  return a.Text() + "." + b.Text() + "." + c.Text() + "." + d.Text();
}
// The extended page's type and the older module's protocol.
std::string BothTypes(TForm1& f) {
  return Item(f.CommsModulePage().cbExtCommsSelProt) + "/" +
         Item(f.StatisticsPage().cbCommsProtocol);
}
std::string ProfinetIp(TForm1& f) {
  return Dotted(f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV4,
                f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV3,
                f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV2,
                f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV1);
}

// Every case edits one row of a page saved for its revision and type. It then resets the page away
// from the file, reads the file, and compares the log and one reading.
TEST(CommsRows, EachRuleByItsFileLine) {
  const char* kPfIpLabel = "| IP Address       |";
  // clang-format off
  const std::vector<EditCase> cases = {
      // Status boxes the writer puts as numbers take digits only; anything else keeps the box.
      {"cycle time not a number", "Rev 4e", 1, Row("| Cycle Time       |", "12a mSec"),
       {"Profibus cycle time 12a not a number, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().mbExtProfiDPCyclicTime); }, "reset"},
      // More digits than the box holds: refused whole, never cut to the box.
      {"cycle time of six digits", "Rev 4e", 1, Row("| Cycle Time       |", "100000 mSec"),
       {"Profibus cycle time 100000 out of range, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().mbExtProfiDPCyclicTime); }, "reset"},
      {"counter of six digits", "Rev 4e", 2, Row("| Message Counter  |", "123456"),
       {"Modbus message counter 123456 out of range, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().memExtCommsStatModbusRTU_MsgCntr); }, "reset"},
      {"deviation of four digits", "Rev 4e", 3, Row("| Pos. Dev. Time   |", "1000 %"),
       {"CANbus positive deviation time 1000 out of range, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().mbExtCycTimePosDev); }, "reset"},
      {"deviation 2560 logged as read", "Rev 4e", 1, Row("| Neg. Dev. Time   |", "2560 %"),
       {"Profibus negative deviation time 2560 out of range, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().mbExtProfiDPCycTimeNegDev); }, "reset"},
      {"deviation keeps three", "Rev 4e", 4, Row("| Pos. Dev. Time   |", "7 %"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().memExtCommsStatPROFINET_CyclePosTimeDev); }, "7"},
      {"empty counter", "Rev 4e", 2, Row("| CRC Counter      |", ""),
       {"Modbus CRC counter  not a number, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().memExtCommsStatModbusRTU_CRC_Cntr); }, "reset"},
      // A value beyond the box's 16 or 8 bits is refused, never saved back wrapped.
      {"cycle time above 65535", "Rev 4e", 1, Row("| Cycle Time       |", "70000 mSec"),
       {"Profibus cycle time 70000 out of range, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().mbExtProfiDPCyclicTime); }, "reset"},
      {"cycle time 65535", "Rev 4e", 4, Row("| Cycle Time       |", "65535 mSec"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().memExtCommsStatPROFINET_CycleTime); }, "65535"},
      {"deviation above 255", "Rev 4e", 4, Row("| Neg. Dev. Time   |", "256 %"),
       {"PROFINET negative deviation time 256 out of range, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().memExtCommsStatPROFINET_CycleNegTimeDev); }, "reset"},
      {"counter above 65535", "Rev 4e", 5, Row("| Message Counter  |", "99999"),
       {"Modbus/TCP message counter 99999 out of range, status value not changed."},
       [](TForm1& f) { return Text(f.CommsModulePage().memExtCommsStatModbusTCP_MsgCntr); }, "reset"},
      {"text status taken as it stands", "Rev 4e", 1, Row("| DP State         |", "  any text  "), {},
       [](TForm1& f) { return Text(f.CommsModulePage().mbExtProfiDPCommsModStat_2); }, "any text"},
      // Register rows are found by their labels.
      {"register row without its label keeps its cell", "Rev 4e", 2,
       [](Lines& l) { DropLabel(l, "| Bit 05           |"); },
       {"Could not find configuration bits 0, bit 05."},
       [](TForm1& f) { return f.CommsModulePage().strgridExtCommsConfigBits.Cell(1, 6) + "/" + f.CommsModulePage().strgridExtCommsConfigBits.Cell(2, 6); },
       "Zero('0')/Bit code 105"},
      {"register rows in another order", "Rev 4e", 5,
       [](Lines& l) {
         // The lines holding "| Word 00" and "| Word 19" trade places. The expected cells show
         // each register being placed by its label, not by its line's position.
         auto a = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.find("| Word 00") != std::string::npos; });
         auto b = std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.find("| Word 19") != std::string::npos; });
         std::iter_swap(a, b);
       },
       {}, [](TForm1& f) { return f.CommsModulePage().strgridExtCommsConfigWords.Cell(1, 0) + "/" + f.CommsModulePage().strgridExtCommsConfigWords.Cell(1, 19); },
       "Word code 066/Word code 019"},
      {"register table without its sub-header", "Rev 4e", 6,
       [](Lines& l) { DropLabel(l, "| Config Words     |"); }, {"Could not find configuration words."},
       // The grid keeps what choosing the type showed: the relay holds no EtherNet/IP, so the
       // type's default registers ("Load Defaults"'s), never another type's.
       [](TForm1& f) { return f.CommsModulePage().strgridExtCommsConfigWords.Cell(1, 3); }, "Word code 026"},
      // Addresses: all four groups or none.
      {"address without leading zeros", "Rev 4e", 4, Row(kPfIpLabel, "192.168.1.10"), {}, ProfinetIp, "192.168.1.10"},
      {"address with zeros", "Rev 4e", 4, Row(kPfIpLabel, "010.020.030.040"), {}, ProfinetIp, "10.20.30.40"},
      {"address with blanks", "Rev 4e", 4, Row(kPfIpLabel, "010 020 030 040"), {}, ProfinetIp, "10.20.30.40"},
      {"address group out of range", "Rev 4e", 4, Row(kPfIpLabel, "192.168.300.1"),
       {"IP address could not be retrieved."}, ProfinetIp, "0.0.0.0"},
      {"address of three groups", "Rev 4e", 4, Row(kPfIpLabel, "192.168.1"),
       {"IP address could not be retrieved."}, ProfinetIp, "0.0.0.0"},
      // A group with a sign is no group of an address, whatever its digits.
      {"address group with a sign", "Rev 4e", 4, Row(kPfIpLabel, "255.255.255.-01"),
       {"IP address could not be retrieved."}, ProfinetIp, "0.0.0.0"},
      {"address group with a plus", "Rev 4e", 4, Row(kPfIpLabel, "10.0.+1.2"),
       {"IP address could not be retrieved."}, ProfinetIp, "0.0.0.0"},
      {"address row missing", "Rev 4e", 4, [](Lines& l) { DropLabel(l, "| IP Address       |"); },
       {"Could not find IP address."}, ProfinetIp, "0.0.0.0"},
      // The extended CANbus address within its own editor's range, whatever the older one's.
      {"extended CANbus address above 126", "Rev 4e", 3, Row("| Address          |", "200"),
       {"CANbus address out of range 200 setting value changed to 000."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_Address) + "/" + Text(f.StatisticsPage().seCommsAddr); }, "0/0"},
      {"extended CANbus address 126", "Rev 4e", 3, Row("| Address          |", "126"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_Address) + "/" + Text(f.StatisticsPage().seCommsAddr); }, "126/126"},
      {"extended CANbus baud in capitals", "Rev 4e", 3, Row("| Baud Rate        |", "250 KBPS"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_CANbus_BaudRate); }, "1"},
      // Names are taken as the file has them, whatever the edit's key filter lets a user type; a
      // name typing would refuse (a capital, a digit first, a blank, an underscore, "#", a letter
      // past ASCII) is logged as kept.
      {"name with a capital", "Rev 4e", 4, Row("| Device Name      |", "Pump07"),
       {"Device name out of range Pump07 setting value kept as read."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsPROFINET_DeviceName); }, "Pump07", true},
      {"name starting with a digit", "Rev 4e", 5, Row("| Device Name      |", "7pump"),
       {"Device name out of range 7pump setting value kept as read."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsModbusTCP_DeviceName); }, "7pump", true},
      {"host name with an underscore", "Rev 4e", 6, Row("| Host Name        |", "eip_host-15chr"),
       {"Host name out of range eip_host-15chr setting value kept as read."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsEtherNetIP_DeviceName); }, "eip_host-15chr", true},
      {"device name with a blank", "Rev 4e", 4, Row("| Device Name      |", "pump 07"),
       {"Device name out of range pump 07 setting value kept as read."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsPROFINET_DeviceName); }, "pump 07", true},
      {"device name with an umlaut", "Rev 4e", 5, Row("| Device Name      |", "pumpe-f\xFCr-07"),
       {"Device name out of range pumpe-f\xFCr-07 setting value kept as read."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsModbusTCP_DeviceName); }, "pumpe-f\xFCr-07", true},
      {"host name with a hash", "Rev 4e", 6, Row("| Host Name        |", "line#4"),
       {"Host name out of range line#4 setting value kept as read."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsEtherNetIP_DeviceName); }, "line#4", true},
      {"name typing gives", "Rev 4e", 4, Row("| Device Name      |", "plc-07.line"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsPROFINET_DeviceName); }, "plc-07.line", true},
      // A name is kept to the 16 characters the relay's block holds (one more than typing
      // allows, the relay's own name at its full length); a longer one is cut and logged, as an
      // over-long drive description is.
      {"long name of any characters keeps 16", "Rev 4e", 6, Row("| Host Name        |", "  EIP-host_#1-of-line-4 "),
       {"Host name has illegal length > 16 EIP-host_#1-of-line-4 setting value changed to EIP-host_#1-of-l.",
        "Host name out of range EIP-host_#1-of-l setting value kept as read."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsEtherNetIP_DeviceName); }, "EIP-host_#1-of-l", true},
      {"long device name keeps 16", "Rev 4e", 4, Row("| Device Name      |", "abcdefghijklmnopqrst"),
       {"Device name has illegal length > 16 abcdefghijklmnopqrst setting value changed to abcdefghijklmnop."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsPROFINET_DeviceName); }, "abcdefghijklmnop"},
      {"long name keeps 16", "Rev 4e", 6, Row("| Host Name        |", "abcdefghijklmnopqrst"),
       {"Host name has illegal length > 16 abcdefghijklmnopqrst setting value changed to abcdefghijklmnop."},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsEtherNetIP_DeviceName); }, "abcdefghijklmnop"},
      {"the relay's full name of 16", "Rev 4e", 5, Row("| Device Name      |", "abcdefghijklmnop"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsModbusTCP_DeviceName); }, "abcdefghijklmnop"},
      {"empty name", "Rev 4e", 4, Row("| Device Name      |", ""), {},
       [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsPROFINET_DeviceName); }, ""},
      {"name row missing", "Rev 4e", 4, [](Lines& l) { DropLabel(l, "| Device Name      |"); },
       {"Could not find device name."}, [](TForm1& f) { return Text(f.CommsModulePage().editExtCommsPROFINET_DeviceName); }, ""},
      // IP assignment and baud rate: the combo box's own texts as written.
      {"ip assignment in other case", "Rev 4e", 4, Row("| IP Assignment    |", "static ip"),
       {"IP assignment not in selection table."},
       [](TForm1& f) { return Item(f.CommsModulePage().comboxExtCommsPROFINET_IP_Type); }, "0"},
      {"ip assignment dhcp", "Rev 4e", 4, Row("| IP Assignment    |", "Automatic (DHCP)"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().comboxExtCommsPROFINET_IP_Type); }, "1"},
      {"modbus baud unknown", "Rev 4e", 2, Row("| Baud Rate (bps)  |", "1200"),
       {"Modbus baud rate out of range 1200 setting value changed to 19200."},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_ModbusRTU_BaudRate); }, "3"},
      {"modbus/tcp time out too high", "Rev 4e", 5, Row("| Time Out         |", "65001 Sec"),
       {"Modbus time out out of range 65001 setting value changed to 000."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtCommsModbusTCP_Timeout); }, "0"},
      {"profibus address 12a reads 12", "Rev 4e", 1, Row("| Address          |", "12a"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditCommsExt_ProfiDP_Address); }, "12"},
      {"profibus address 1a2", "Rev 4e", 1, Row("| Address          |", "1a2"),
       {"Profibus address out of range 1 2 setting value changed to 126."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditCommsExt_ProfiDP_Address); }, "126"},
      // The type row.
      {"type in small letters", "Rev 4e", 1, Row("| Comms Type       |", "profibus-dp"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtCommsSelProt); }, "1"},
      {"unknown type: both choices none", "Rev 4e", 2, Row("| Comms Type       |", "PROFIBUS DP"),
       {"Communication module type out of range PROFIBUS DP setting value changed to None."},
       BothTypes, "0/0"},
      {"missing type row: both choices none", "Rev 4e", 3, [](Lines& l) { DropLabel(l, "| Comms Type       |"); },
       {"Communication module type not found. Setting value changed to None."},
       BothTypes, "0/0"},
      {"short: missing type row", "Rev 4d", 2, [](Lines& l) { DropLabel(l, "| Comms Type       |"); },
       {"Communication module type not found. Setting value changed to None."},
       BothTypes, "0/0"},
      // The short layout.
      {"short: profinet is no type there", "Rev 4d", 1, Row("| Comms Type       |", "PROFINET"),
       {"Communication module type out of range PROFINET setting value changed to None."},
       [](TForm1& f) { return Item(f.StatisticsPage().cbCommsProtocol); }, "0"},
      {"short: profibus address 127", "Rev 4d", 1, Row("| Address          |", "127"),
       {"Profibus address out of range 127 setting value changed to 126."},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "126"},
      {"short: modbus address 000", "Rev 4d", 2, Row("| Address          |", "000"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "0"},
      {"short: CANbus baud in capitals", "Rev 4d", 3, Row("| Baud Rate        |", "250 KBPS"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbBaudRate); }, "1"},
      {"short: modbus time out above its editor", "Rev 4d", 2, Row("| Time Out         |", "201"),
       {"Modbus time out out of range 201 setting value changed to 000."},
       [](TForm1& f) { return Text(f.StatisticsPage().seModbusTimeOut); }, "0"},
      // The edges of every range and list: the ends taken, one past each end refused.
      {"profibus address 1", "Rev 4e", 1, Row("| Address          |", "1"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditCommsExt_ProfiDP_Address); }, "1"},
      {"profibus address 126", "Rev 4e", 1, Row("| Address          |", "126"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditCommsExt_ProfiDP_Address); }, "126"},
      {"profibus address 0", "Rev 4e", 1, Row("| Address          |", "0"),
       {"Profibus address out of range 0 setting value changed to 126."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditCommsExt_ProfiDP_Address); }, "126"},
      {"profibus address 127", "Rev 4e", 1, Row("| Address          |", "127"),
       {"Profibus address out of range 127 setting value changed to 126."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditCommsExt_ProfiDP_Address); }, "126"},
      {"modbus address 1", "Rev 4e", 2, Row("| Address          |", "1"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_ModbusRTU_Address); }, "1"},
      {"modbus address 247", "Rev 4e", 2, Row("| Address          |", "247"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_ModbusRTU_Address); }, "247"},
      {"modbus address 0", "Rev 4e", 2, Row("| Address          |", "0"),
       {"Modbus address out of range 0 setting value changed to 1."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_ModbusRTU_Address); }, "1"},
      {"modbus address 248", "Rev 4e", 2, Row("| Address          |", "248"),
       {"Modbus address out of range 248 setting value changed to 1."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_ModbusRTU_Address); }, "1"},
      {"modbus baud 2400, the first", "Rev 4e", 2, Row("| Baud Rate (bps)  |", "2400"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_ModbusRTU_BaudRate); }, "0"},
      {"modbus baud 57600, the last", "Rev 4e", 2, Row("| Baud Rate (bps)  |", "57600"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_ModbusRTU_BaudRate); }, "5"},
      {"modbus time out 0", "Rev 4e", 2, Row("| Time Out         |", "0"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_ModbusRTU_TimeOut); }, "0"},
      {"modbus time out 65000", "Rev 4e", 2, Row("| Time Out         |", "65000"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_ModbusRTU_TimeOut); }, "65000"},
      {"modbus time out 65001", "Rev 4e", 2, Row("| Time Out         |", "65001"),
       {"Modbus time out out of range 65001 setting value changed to 000."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_ModbusRTU_TimeOut); }, "0"},
      {"extended CANbus address 0", "Rev 4e", 3, Row("| Address          |", "0"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_Address) + "/" + Text(f.StatisticsPage().seCommsAddr); }, "0/0"},
      {"extended CANbus address 127", "Rev 4e", 3, Row("| Address          |", "127"),
       {"CANbus address out of range 127 setting value changed to 000."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_Address) + "/" + Text(f.StatisticsPage().seCommsAddr); }, "0/0"},
      {"extended CANbus baud 125 kbps, the first", "Rev 4e", 3, Row("| Baud Rate        |", "125 kbps"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_CANbus_BaudRate) + "/" + Item(f.StatisticsPage().cbBaudRate); }, "0/0"},
      {"extended CANbus baud 500 kbps, the last", "Rev 4e", 3, Row("| Baud Rate        |", "500 kbps"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_CANbus_BaudRate) + "/" + Item(f.StatisticsPage().cbBaudRate); }, "2/2"},
      {"extended CANbus structure VUMA, the first", "Rev 4e", 3, Row("| Structure Select |", "VUMA"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_CANbus_StructTypeSel) + "/" + Item(f.StatisticsPage().cbCommsStrucSel); }, "0/0"},
      {"extended CANbus structure KORVEL, the last", "Rev 4e", 3, Row("| Structure Select |", "KORVEL"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_CANbus_StructTypeSel) + "/" + Item(f.StatisticsPage().cbCommsStrucSel); }, "1/1"},
      {"extended CANbus identifier Standard, the first", "Rev 4e", 3, Row("| Ident. Type      |", "Standard"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_CANbus_IdentType) + "/" + Item(f.StatisticsPage().cbCommsIdentifierType); }, "0/0"},
      {"extended CANbus identifier Extended, the last", "Rev 4e", 3, Row("| Ident. Type      |", "Extended"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().cbExtComms_CANbus_IdentType) + "/" + Item(f.StatisticsPage().cbCommsIdentifierType); }, "1/1"},
      {"extended CANbus command address 0", "Rev 4e", 3, Row("| Command Address  |", "0"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_CmdBaseAddr) + "/" + Text(f.StatisticsPage().seCommsCommandBaseAddr); }, "0/0"},
      {"extended CANbus command address 65535", "Rev 4e", 3, Row("| Command Address  |", "65535"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_CmdBaseAddr) + "/" + Text(f.StatisticsPage().seCommsCommandBaseAddr); }, "65535/65535"},
      {"extended CANbus command address 65536", "Rev 4e", 3, Row("| Command Address  |", "65536"),
       {"CANbus command base address out of range 65536 setting value changed to 00000."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_CmdBaseAddr) + "/" + Text(f.StatisticsPage().seCommsCommandBaseAddr); }, "0/0"},
      {"extended CANbus actual address 65535", "Rev 4e", 3, Row("| Actual Address   |", "65535"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_ActBaseAddr) + "/" + Text(f.StatisticsPage().seCommsActualBaseAddr); }, "65535/65535"},
      {"extended CANbus actual address 65536", "Rev 4e", 3, Row("| Actual Address   |", "65536"),
       {"CANbus actual base address out of range 65536 setting value changed to 00000."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_ActBaseAddr) + "/" + Text(f.StatisticsPage().seCommsActualBaseAddr); }, "0/0"},
      {"extended CANbus setting address 65535", "Rev 4e", 3, Row("| Setting Address  |", "65535"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_SetBaseAddr) + "/" + Text(f.StatisticsPage().seCommsSettingBaseAddr); }, "65535/65535"},
      {"extended CANbus setting address 65536", "Rev 4e", 3, Row("| Setting Address  |", "65536"),
       {"CANbus setting base address out of range 65536 setting value changed to 00000."},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtComms_CANbus_SetBaseAddr) + "/" + Text(f.StatisticsPage().seCommsSettingBaseAddr); }, "0/0"},
      {"modbus/tcp time out 0", "Rev 4e", 5, Row("| Time Out         |", "0"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtCommsModbusTCP_Timeout); }, "0"},
      {"modbus/tcp time out 65000", "Rev 4e", 5, Row("| Time Out         |", "65000"), {},
       [](TForm1& f) { return Text(f.CommsModulePage().speditExtCommsModbusTCP_Timeout); }, "65000"},
      {"address of the lowest groups", "Rev 4e", 4, Row(kPfIpLabel, "0.0.0.0"), {}, ProfinetIp, "0.0.0.0"},
      {"address of the highest groups", "Rev 4e", 4, Row(kPfIpLabel, "255.255.255.255"), {}, ProfinetIp,
       "255.255.255.255"},
      {"address group 256", "Rev 4e", 4, Row(kPfIpLabel, "255.255.255.256"),
       {"IP address could not be retrieved."}, ProfinetIp, "0.0.0.0"},
      {"address of five groups", "Rev 4e", 4, Row(kPfIpLabel, "192.168.1.10.5"),
       {"IP address could not be retrieved."}, ProfinetIp, "0.0.0.0"},
      {"ip assignment static, the first", "Rev 4e", 4, Row("| IP Assignment    |", "Static IP"), {},
       [](TForm1& f) { return Item(f.CommsModulePage().comboxExtCommsPROFINET_IP_Type); }, "0"},
      {"short: profibus address 1", "Rev 4d", 1, Row("| Address          |", "1"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "1"},
      {"short: profibus address 126", "Rev 4d", 1, Row("| Address          |", "126"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "126"},
      {"short: profibus address 0", "Rev 4d", 1, Row("| Address          |", "0"),
       {"Profibus address out of range 0 setting value changed to 126."},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "126"},
      {"short: GSD ZYVOF880, the first", "Rev 4d", 1, Row("| GSD File         |", "ZYVOF880"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbProfiDPGSD); }, "0"},
      {"short: GSD ZYVOF877, the last", "Rev 4d", 1, Row("| GSD File         |", "ZYVOF877"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbProfiDPGSD); }, "1"},
      {"short: modbus address 255", "Rev 4d", 2, Row("| Address          |", "255"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "255"},
      {"short: modbus address 256", "Rev 4d", 2, Row("| Address          |", "256"),
       {"Modbus address out of range 256 setting value changed to 1."},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "1"},
      {"short: modbus baud 02400, the first", "Rev 4d", 2, Row("| Baud Rate (bps)  |", "02400"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbModbusBaudRate); }, "0"},
      {"short: modbus baud 57600, the last", "Rev 4d", 2, Row("| Baud Rate (bps)  |", "57600"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbModbusBaudRate); }, "5"},
      {"short: modbus time out 0", "Rev 4d", 2, Row("| Time Out         |", "0"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seModbusTimeOut); }, "0"},
      {"short: modbus time out 200", "Rev 4d", 2, Row("| Time Out         |", "200"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seModbusTimeOut); }, "200"},
      {"short: CANbus address 0", "Rev 4d", 3, Row("| Address          |", "0"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "0"},
      {"short: CANbus address 126", "Rev 4d", 3, Row("| Address          |", "126"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "126"},
      {"short: CANbus address 127", "Rev 4d", 3, Row("| Address          |", "127"),
       {"CANbus address out of range 127 setting value changed to 000."},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsAddr); }, "0"},
      {"short: CANbus baud 500 kbps, the last", "Rev 4d", 3, Row("| Baud Rate        |", "500 kbps"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbBaudRate); }, "2"},
      {"short: CANbus structure KORVEL, the last", "Rev 4d", 3, Row("| Structure Select |", "KORVEL"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbCommsStrucSel); }, "1"},
      {"short: CANbus identifier Extended, the last", "Rev 4d", 3, Row("| Ident. Type      |", "Extended"), {},
       [](TForm1& f) { return Item(f.StatisticsPage().cbCommsIdentifierType); }, "1"},
      {"short: CANbus command address 65535", "Rev 4d", 3, Row("| Command Address  |", "65535"), {},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsCommandBaseAddr); }, "65535"},
      {"short: CANbus command address 65536", "Rev 4d", 3, Row("| Command Address  |", "65536"),
       {"CANbus command base address out of range 65536 setting value changed to 00000."},
       [](TForm1& f) { return Text(f.StatisticsPage().seCommsCommandBaseAddr); }, "0"},
      {"short: GSD file missing", "Rev 4d", 1, [](Lines& l) { DropLabel(l, "| GSD File         |"); },
       {"Profibus GSD not found. Setting value changed to ZYVOF880."},
       [](TForm1& f) { return Item(f.StatisticsPage().cbProfiDPGSD) + "/" + FormVariableTable->Grid(wire::RecordId::Comms).Cell(2, 1); }, "0/045"},
  };
  // clang-format on
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    CommsReaderWorld w(c.revision);
    TForm1& f = w.f1();
    // The page of the case's type is edited and saved, and then one row of that file is edited.
    const bool extended = EditPage(w, c.revision, c.type);
    // The edit is applied to the saved lines only; the page still holds what was saved.
    Lines file = w.Baseline();
    c.edit(file);
    // Both type boxes away from none, the older module's on Modbus (addresses 0 to 255).
    f.CommsModulePage().cbExtCommsSelProt.UserPick(extended ? 5 : 2);
    // The older module's box goes to Modbus for an extended case and to none for a short one.
    f.StatisticsPage().cbCommsProtocol.UserPick(extended ? 2 : 0);
    // Only the group of the case's layout is reset. A status box whose row is refused is left at
    // "reset", the value the cases expect.
    Reset(f, extended ? static_cast<TControl&>(f.tabsExtendedCommsSet)
                      : static_cast<TControl&>(f.StatisticsPage().gbOldCommsSet));
    // Without keepBlock the received block is zeroed, so picking the type during the read loads
    // the page from zeros. The name cases keep the saved block instead.
    if (extended && !c.keepBlock) w.vt().CommsDataBlockRx1 = {};
    // The whole log must match in order, so a refused row logs exactly the case's lines and
    // nothing more.
    EXPECT_EQ(w.Read(file), c.log);
    EXPECT_EQ(c.got(f), c.expected);
  }
}
