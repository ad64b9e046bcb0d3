// Every reader row reaches its setting's send-column cell through its editor: a value equal to what
// the editor shows fires no change of its own, so only the row's handler brings the cell back to
// the file's value; and a value one step away changes that cell and no other.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "reader/ReaderWorld.h"
#include "reader/RowRules.h"
#include "reader/SendColumns.h"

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

}  // namespace
