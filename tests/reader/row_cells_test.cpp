// Every reader row reaches its setting's send-column cell through its editor: a value equal to what
// the editor shows fires no change of its own, so only the row's handler brings the cell back to
// the file's value; and a value one step away changes that cell and no other.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "editors/LogicEditors.h"
#include "editors/SettingsEditors.h"
#include "reader/ReaderWorld.h"
#include "reader/RowRules.h"
#include "reader/SendColumns.h"
#include "reader/SettingsReader.h"

namespace {

using editors::settings::SettingCell;

std::pair<int, int> Key(SettingCell c) { return {static_cast<int>(c.Grid), c.Row}; }

std::vector<reader::RowSpec> EveryRow() {
  std::vector<reader::RowSpec> rows;
  const reader::RowVisitor add = [&](const reader::RowSpec& r) { rows.push_back(r); };
  reader::VisitSettingsRows(add);
  reader::VisitCalibrationRows(add);
  reader::VisitLogicRows(add);
  reader::VisitStarterRows(add);
  return rows;
}

TEST(RowCells, EveryRowSetsItsOwnCellThroughItsEditor) {
  ReaderWorld w;
  TForm1& f = w.f1();
  f.SiteModeActive = true;  // the calibration factors and offsets are read too
  const std::vector<std::string> baseline = w.Baseline();
  w.Read(baseline);
  const SendColumns before = Send(w);
  const std::vector<reader::RowSpec> rows = EveryRow();
  ASSERT_GT(rows.size(), 150u);
  // No two rows keep one cell: a row aimed at its neighbour's cell would leave its own unread.
  std::map<std::tuple<int, int, int>, std::string> owner;
  for (const reader::RowSpec& row : rows) {
    const auto [it, fresh] = owner.emplace(
        std::tuple{static_cast<int>(row.cell.Grid), row.cell.Row, row.cell.Bit}, row.label);
    EXPECT_TRUE(fresh) << row.label << " and " << it->second << " keep one cell";
  }

  for (const reader::RowSpec& row : rows) {
    SCOPED_TRACE(std::string(row.label) + " at " + std::to_string(row.skip));
    TControl& editor = editors::settings::CellEditor(f, row.cell);
    // A cell that differs from its editor, and a file that holds what the editor shows.
    w.vt().Grid(row.cell.Grid).SetCell(2, row.cell.Row, "#");
    w.Read(baseline);
    EXPECT_EQ(Send(w), before) << editor.Name();

    // The file one step away: that cell and no other follows it.
    const std::function<void()> restore = Step(editor);
    editors::settings::CellChanged(f, row.cell);
    const std::string stepped = w.vt().Grid(row.cell.Grid).Cell(2, row.cell.Row);
    const std::vector<std::string> file = w.Baseline();
    restore();
    editors::settings::CellChanged(f, row.cell);
    ASSERT_EQ(Send(w), before) << editor.Name();
    ASSERT_NE(stepped, before.at(Key(row.cell))) << editor.Name();
    w.Read(file);
    SendColumns expected = before;
    expected[Key(row.cell)] = stepped;
    EXPECT_EQ(Send(w), expected) << editor.Name();
    w.Read(baseline);
  }
}

// Whether a line of a section the reader reads differs between the two files (of one length): a
// section is the lines from its title to the next title; one the reader never reads, the
// statistical data written for the record, does not count.
bool ReadSectionChanged(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  TStringList lines;
  for (const std::string& l : a) lines.Add(l);
  const auto titles = reader::FindSections(lines);
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    int at = -1;
    const reader::ReaderSectionEntry* section = nullptr;
    for (const reader::ReaderSectionEntry& s : reader::kReaderSections) {
      const int title = titles[static_cast<size_t>(s.id)];
      if (title <= static_cast<int>(i) && title > at) at = title, section = &s;
    }
    if (!section || section->read) return true;  // the header's identity rows are read too
  }
  return false;
}

// Every line the writer writes for a setting is read back into the setting's cell. Walked from the
// editors, not from the reader's rows: each editor of the tables one step away changes the saved
// file or it is no setting of the file; a changed file, opened, must leave every send-column cell
// as the step left it. A setting that the writer writes and no reader row reads (a new setting
// with its record row, editor row and writer row but no reader row) fails here.
TEST(RowCells, EveryLineTheWriterWritesIsReadBackIntoItsCell) {
  ReaderWorld w;
  TForm1& f = w.f1();
  f.SiteModeActive = true;  // the calibration factors and the identity are read too
  const std::vector<std::string> baseline = w.Baseline();
  ASSERT_EQ(w.Read(baseline), MissingSectionLines());
  const SendColumns before = Send(w);

  struct Editor {
    const char* name;
    TControl* control;
    bool logic;
  };
  std::vector<Editor> editors;
  namespace s = editors::settings;
  for (std::span<const s::EditorSpec> table : {s::Editors(), s::StarterEditors(), s::ExtModuleEditors()})
    for (const s::EditorSpec& e : table) editors.push_back({e.Name, &e.Control(f), false});
  for (const editors::logic::LogicEditor& e : editors::logic::LogicEditors())
    editors.push_back({e.Name, &e.Control(f), true});
  const auto changed = [&](const Editor& e) {
    if (e.logic)
      editors::logic::LogicChange(f, *e.control);
    else
      s::SettingChange(f, *e.control);
  };

  int written = 0;
  for (const Editor& e : editors) {
    SCOPED_TRACE(e.name);
    TControl& c = *e.control;
    // One step as a user would take it; a text edit gets one more character.
    std::function<void()> back;
    auto* text = dynamic_cast<TEdit*>(&c);
    int number = 0;
    if (text && !TryStrToInt(text->Text(), number)) {
      const std::string was = text->Text();
      text->SetText(was.empty() ? "A" : was.substr(0, was.size() - 1) + (was.back() == 'A' ? "B" : "A"));
      back = [text, was] { text->SetText(was); };
    } else {
      back = Step(c);
    }
    changed(e);
    const SendColumns stepped = Send(w);
    const std::vector<std::string> file = w.Baseline();
    back();
    changed(e);
    ASSERT_EQ(Send(w), before);
    if (!ReadSectionChanged(baseline, file)) continue;  // no line the reader reads shows it
    ++written;
    EXPECT_EQ(w.Read(file), MissingSectionLines());
    EXPECT_EQ(Send(w), stepped) << "the file's line of " << e.name << " is read back";
    // The open counts the record of every cell it set as the file's work, which the relay lacks.
    for (const auto& [cell, value] : stepped) {
      if (before.at(cell) != value) {
        EXPECT_TRUE(f.Relay.Unsent.Held().test(static_cast<size_t>(cell.first)))
            << "record " << cell.first << " of " << e.name;
      }
    }
    w.Read(baseline);
  }
  EXPECT_GT(written, 150);
}

}  // namespace
