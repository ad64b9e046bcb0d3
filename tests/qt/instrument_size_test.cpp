// A lamp and a switch keep their caption's width while the caption and the font stay: whatever
// changes, the size they ask for is the size a widget built afresh in the new state asks for.
#include <gtest/gtest.h>

#include <QFont>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/qt/QtInstruments.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "qt/TestApplication.h"

static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

struct Instruments {
  Instruments(const std::string& caption, bool larger) {
    lamp.SetCaption(caption);
    toggle.SetCaption(caption);
    widgets[0] = std::make_unique<qtb::LampWidget>(&lamp, nullptr, false);
    widgets[1] = std::make_unique<qtb::SwitchWidget>(&toggle, nullptr);
    for (auto& w : widgets) {
      w->sizeHint();  // measured once before any change
      if (larger) Enlarge(*w);
    }
  }
  static void Enlarge(QWidget& w) {
    QFont f = w.font();
    f.setPointSize(f.pointSize() + 4);
    w.setFont(f);
  }
  TForm form{"Form", "Form"};
  TiLedRectangle lamp{&form, "lamp"};
  TiToggleSwitch toggle{&form, "toggle"};
  std::unique_ptr<QWidget> widgets[2];
};

}  // namespace

TEST(QtInstrumentSize, LampsAndSwitchesFollowTheirCaptionAndTheFont) {
  TestApplication();
  const std::string longer = "Emergency stop input";
  struct Case {
    const char* what;
    std::string caption;  // afterwards
    bool larger;          // the font afterwards four points larger
    std::function<void(Instruments&)> change;
  };
  const Case cases[] = {
      {"a longer caption", longer, false,
       [&](Instruments& i) {
         i.lamp.SetCaption(longer);
         i.toggle.SetCaption(longer);
       }},
      {"a larger font", "Trip", true,
       [](Instruments& i) {
         for (auto& w : i.widgets) Instruments::Enlarge(*w);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Instruments live("Trip", false);
    QSize before[2];
    for (int k = 0; k < 2; ++k) before[k] = live.widgets[k]->sizeHint();
    c.change(live);
    const Instruments fresh(c.caption, c.larger);
    for (int k = 0; k < 2; ++k) {
      EXPECT_GT(fresh.widgets[k]->sizeHint().width(), before[k].width());  // the change counts
      EXPECT_EQ(live.widgets[k]->sizeHint(), fresh.widgets[k]->sizeHint());
    }
  }
}
