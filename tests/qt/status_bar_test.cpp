// The status bar on Qt repaints a panel only when its own picture changed: a text panel when its
// text changed, an owner-drawn panel when the model says it draws something else now; the whole
// bar only when a panel moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QRegion>

#include <functional>
#include <vector>

#include "platform/qt/QtWidgets.h"
#include "platform/ui/Controls.h"
#include "qt/TestApplication.h"

namespace {

// The region of every paint the widget gets.
struct PaintLog : QObject {
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

TEST(QtStatusBar, APanelRepaintsOnlyWhenItsOwnPictureChanges) {
  TestApplication();
  TStatusBar bar(nullptr, "StatusBar1");
  bar.Panels = {{"COM1 Disconnected.", 150, false}, {"", 100, true}, {"", 50, false}};
  int activityDraws = 0;
  bar.OnDrawPanel = [&](TCanvas&, int panel, const TRect&) { activityDraws += panel == 1; };
  qtb::StatusBarWidget widget(&bar, nullptr);
  widget.resize(500, 24);
  widget.show();
  PaintLog log;
  widget.installEventFilter(&log);
  Settle();
  ASSERT_FALSE(log.painted.isEmpty()) << "the offscreen platform painted nothing";

  // Inside each panel, clear of its frame (the text panel is wide enough for its texts below).
  const QRect inside[] = {QRect(20, 8, 100, 6), QRect(170, 8, 60, 6), QRect(270, 8, 200, 6)};
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<bool> repainted;  // per panel
  };
  const Case cases[] = {
      {"the first panel's text", [&] { bar.SetPanelText(0, "COM1 Connected."); },
       {true, false, false}},
      {"the activity panel's picture", [&] { bar.InvalidatePanel(1); }, {false, true, false}},
      {"the last panel's text", [&] { bar.SetPanelText(2, "Saved."); }, {false, false, true}},
      // The backend tells the widget of every change of the bar; nothing of it looks different.
      {"nothing that shows", [] {}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settle();
    log.painted = QRegion();
    const int drawsBefore = activityDraws;
    c.change();
    widget.ModelChanged();
    Settle();
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(log.painted.intersects(inside[i]), c.repainted[i]) << "panel " << i;
    EXPECT_EQ(activityDraws - drawsBefore, c.repainted[1] ? 1 : 0);
  }
}

// The last panel takes what room is left: a text longer than that ends in an ellipsis, and its
// tooltip shows it whole; a text that fits has no tooltip.
TEST(QtStatusBar, ATextCutShortShowsWholeAsItsTooltip) {
  TestApplication();
  TStatusBar bar(nullptr, "StatusBar1");
  const std::string whole =
      "Writing stopped: settings sent, not confirmed; calibration did not reach the relay. Read "
      "the relay to see what it holds";
  bar.Panels = {{"COM1 Connected.", 150, false}, {"", 100, true}, {"Saved.", 50, false}};
  qtb::StatusBarWidget widget(&bar, nullptr);
  widget.resize(500, 24);
  widget.show();
  Settle();
  const QPoint inLast(400, 12);
  auto tooltipAt = [&](QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &help);
    return widget.toolTip();
  };
  EXPECT_EQ(tooltipAt(inLast), QString()) << "a text that fits";
  bar.SetPanelText(2, whole);
  widget.ModelChanged();
  Settle();
  EXPECT_EQ(tooltipAt(inLast).toStdString(), whole);
  EXPECT_EQ(tooltipAt(QPoint(20, 12)), QString()) << "the first panel's text fits";
}
