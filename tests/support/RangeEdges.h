#pragma once
// The edges of a range, for the tests that pin them: each end is taken as it is, one step past
// either end is held at that end. The values are written out from the rule by each test's table.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <span>

#include "pages/ControlOf.h"
#include "support/EditorWorld.h"

struct RangeEdge {
  int asked, held;
  int direction;  // -1 at the lower end, +1 at the upper
};

// maxLength: the characters the box takes when typed into (0: any); a value one past the end that
// is longer is cut by the box to its first characters, which then hold.
inline std::vector<RangeEdge> RangeEdges(int lo, int hi, int step, int maxLength = 0) {
  int above = hi;
  const std::string past = std::to_string(hi + step);
  if (maxLength > 0 && static_cast<int>(past.size()) > maxLength)
    above = std::min(std::stoi(past.substr(0, static_cast<size_t>(maxLength))), hi);
  return {{lo, lo, -1}, {hi, hi, +1}, {lo - step, lo, -1}, {hi + step, above, +1}};
}

// A send-column text: at least `digits` digits, the sign in front (-30 in three is "-030").
inline std::string EdgeText(int v, int digits) {
  std::string d = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(d.size()) < digits) d.insert(0, static_cast<size_t>(digits) - d.size(), '0');
  return (v < 0 ? "-" : "") + d;
}

// The user enters the edge's value and leaves the box, which starts one step inside the end:
// typed over the whole text (the first key replaces the selection, so no empty text comes
// between), or, for a box that takes only its buttons, stepped towards the end (an end) or, from
// the end, past it (one past).
inline void EnterAtEdge(TForm1& f, TSpinEdit& se, const RangeEdge& e, int step,
                        bool byButtons = false) {
  se.SetValue(e.held - e.direction * step);
  if (se.EditorEnabled && !byButtons) {
    f.UserFocus(&se);
    const std::string typed = std::to_string(e.asked);
    int caret = se.UserKeyAt(typed[0], 0, static_cast<int>(se.Text().size()));
    for (size_t i = 1; i < typed.size(); ++i) caret = se.UserKeyAt(typed[i], caret, 0);
  } else {
    if (e.asked != e.held) se.SetValue(e.held);
    se.UserStep(e.direction);
  }
  f.UserLeave();
}

// A spin edit's range as its page gives it, and the send-column cell its handler writes.
struct RangeCase {
  FieldOf<TSpinEdit> editor;
  int lo, hi, step;
  wire::RecordId grid;
  int row, digits;    // row 0: a box that writes no cell of its own (packed when sent)
  int maxLength = 0;  // typed characters the box takes, where one past the end is longer
  bool byButtons =
      false;  // an end that cannot be typed (too many characters): reached by the arrows
};

// Each edge in a fresh world: the box shows the value it holds and the cell follows, silently.
// `before` readies the page, where its boxes take keys only in a mode of its own.
inline void CheckRanges(std::span<const RangeCase> ranges, void (*before)(TForm1&) = nullptr) {
  for (const RangeCase& r : ranges) {
    for (const RangeEdge& e : RangeEdges(r.lo, r.hi, r.step, r.maxLength)) {
      EditorWorld w(false);
      if (before) before(w.f1());
      TSpinEdit& se = r.editor(w.f1());
      SCOPED_TRACE(se.Name() + " " + std::to_string(e.asked));
      EnterAtEdge(w.f1(), se, e, r.step, r.byButtons);
      EXPECT_EQ(se.Text(), std::to_string(e.held));
      if (r.row > 0) {
        EXPECT_EQ(w.vt().Grid(r.grid).Cell(wire::kSendColumn, r.row), EdgeText(e.held, r.digits));
      }
      EXPECT_TRUE(w.hb.boxes.empty());
    }
  }
}
