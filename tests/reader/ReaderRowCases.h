#pragma once
// The row tests' table runner: single edits of the baseline settings file, each read in a world of
// its own, with the log, editor value and send-column cell each must leave.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "reader/ReaderWorld.h"
#include "support/RangeEdges.h"

// One edit of the baseline file and what it must leave: the log lines (before those of the
// missing sections), the editor's value and a send-column cell of the record's grid.
struct ReaderRowCase {
  const char* name;
  std::function<void(std::vector<std::string>&)> edit;
  std::vector<std::string> log;
  std::function<std::string(TForm1&)> editor;
  std::string expected;
  int sendRow;  // 0: not checked
  std::string sendCell;
};

// Reads each case's edit of the baseline file in a world of its own.
inline void CheckRowCases(const std::vector<ReaderRowCase>& cases, wire::RecordId record) {
  for (const ReaderRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderWorld w;
    std::vector<std::string> file = w.Baseline();
    c.edit(file);
    std::vector<std::string> log = c.log;
    for (const std::string& line : MissingSectionLines()) log.push_back(line);
    EXPECT_EQ(w.Read(file), log);
    EXPECT_EQ(c.editor(w.f1()), c.expected);
    if (c.sendRow) {
      EXPECT_EQ(w.vt().Grid(record).Cell(2, c.sendRow), c.sendCell);
    }
  }
}

// The edges of a number row, as its rule gives them: the lowest and the highest value it takes
// and the first value it refuses on each side. Below a lower limit of 0 an unsigned row has no
// refused value to write (a "-" is no digit there and is dropped).
struct NumberEdges {
  const char* label;
  const char* refused;  // the refusal's log line, "%s" standing for the value text
  int lo, hi;
  bool below;  // lo - 1 can be written as a value of the row
  TCustomEdit& (*editor)(TForm1&);
  int defaultValue;
  int sendRow, digits;  // the send column's cell and its least number of digits
  int offset = 0;       // where the value stands after the label, on a line of several
  int width = 0;        // the value written with leading zeros to so many digits
};

// The ends of a row's list of words: the first word gives item 0 (or a cleared box), the last
// the list's last item (or a ticked box).
struct ListEdges {
  const char* label;
  const char* first;
  const char* last;
  int lastItem;
  int (*item)(TForm1&);
  int sendRow;  // 0: not checked (a switch's cell is its whole control byte)
  int offset = 0;
};

// A case's name that lives as long as the test program.
inline const char* EdgeName(const std::string& label, const char* edge) {
  static std::deque<std::string> names;
  return names.emplace_back(label + " " + edge).c_str();
}

// Writes a value's text where the row's value stands on its line.
using EdgeWriter = std::function<std::function<void(std::vector<std::string>&)>(
    const char* label, int offset, const std::string& text)>;

inline std::vector<ReaderRowCase> EdgeCases(const NumberEdges& e, const EdgeWriter& write) {
  std::vector<ReaderRowCase> out;
  auto editor = [ed = e.editor](TForm1& f) { return ed(f).Text(); };
  auto taken = [&](int v, const char* edge) {
    out.push_back({EdgeName(e.label, edge),
                   write(e.label, e.offset, EdgeText(v, e.width)),
                   {},
                   editor,
                   std::to_string(v),
                   e.sendRow,
                   EdgeText(v, e.digits)});
  };
  auto refused = [&](int v, const char* edge) {
    std::string line = e.refused;
    line.replace(line.find("%s"), 2, EdgeText(v, e.width));
    out.push_back({EdgeName(e.label, edge),
                   write(e.label, e.offset, EdgeText(v, e.width)),
                   {line},
                   editor,
                   std::to_string(e.defaultValue),
                   e.sendRow,
                   EdgeText(e.defaultValue, e.digits)});
  };
  taken(e.lo, "lowest taken");
  taken(e.hi, "highest taken");
  if (e.below) refused(e.lo - 1, "below the lowest");
  refused(e.hi + 1, "above the highest");
  return out;
}

inline std::vector<ReaderRowCase> EdgeCases(const ListEdges& e, const EdgeWriter& write) {
  auto item = [it = e.item](TForm1& f) { return std::to_string(it(f)); };
  return {{EdgeName(e.label, "first word"),
           write(e.label, e.offset, e.first),
           {},
           item,
           "0",
           e.sendRow,
           "000"},
          {EdgeName(e.label, "last word"),
           write(e.label, e.offset, e.last),
           {},
           item,
           std::to_string(e.lastItem),
           e.sendRow,
           EdgeText(e.lastItem, 3)}};
}

// The edges of a table section's rows, each value written into its cell at the row's offset: a
// number with a blank on either side, a signal name filled to its 16 characters.
inline std::vector<ReaderRowCase> TableEdgeCases(std::span<const NumberEdges> numbers,
                                                 std::span<const ListEdges> names,
                                                 const EdgeWriter& write) {
  const EdgeWriter number = [write](const char* label, int offset, const std::string& text) {
    return write(label, offset, " " + text + " ");
  };
  const EdgeWriter name = [write](const char* label, int offset, const std::string& text) {
    return write(label, offset, text + std::string(16 - text.size(), ' '));
  };
  std::vector<ReaderRowCase> out;
  for (const NumberEdges& e : numbers)
    for (ReaderRowCase& c : EdgeCases(e, number)) out.push_back(std::move(c));
  for (const ListEdges& e : names)
    for (ReaderRowCase& c : EdgeCases(e, name)) out.push_back(std::move(c));
  return out;
}
