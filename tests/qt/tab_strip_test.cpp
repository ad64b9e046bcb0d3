// The page tabs keep their captions' widths while the captions and the font stay: whatever
// changes, a strip lays its tabs out as a strip built afresh in the new state does.
#include <gtest/gtest.h>

#include <QFont>

#include <functional>
#include <memory>
#include <string>

#include "platform/qt/QtWidgets.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "qt/TestApplication.h"

namespace {

struct Pages {
  explicit Pages(const std::string& second) {
    settings.SetCaption(second);
    strip = std::make_unique<qtb::TabStrip>(&pc, nullptr);
    strip->resize(900, 40);
  }
  TForm form{"Form", "Form"};
  TPageControl pc{&form, "pc"};
  TTabSheet actual{&pc, "tsActual", "Actual"};
  TTabSheet settings{&pc, "tsSettings", "Settings"};
  TTabSheet logic{&pc, "tsLogic", "Control Logic"};
  std::unique_ptr<qtb::TabStrip> strip;
};

}  // namespace

TEST(QtTabStrip, TabsFollowTheirCaptionsAndTheFont) {
  TestApplication();
  const std::string longer = "Settings of the motor and its starter";
  struct Case {
    const char* what;
    std::string second;  // the second page's caption afterwards
    bool bigger;         // the font afterwards four points larger
    std::function<void(Pages&)> change;
  };
  const auto larger = [](qtb::TabStrip& s) {
    QFont f = s.font();
    f.setPointSize(f.pointSize() + 4);
    s.setFont(f);
  };
  const Case cases[] = {
      {"a longer caption", longer, false, [&](Pages& p) { p.settings.SetCaption(longer); }},
      {"a larger font", "Settings", true, [&](Pages& p) { larger(*p.strip); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pages live("Settings");
    const QRect before = live.strip->TabRect(1);
    ASSERT_FALSE(before.isEmpty());
    c.change(live);
    Pages fresh(c.second);
    if (c.bigger) larger(*fresh.strip);
    EXPECT_GT(fresh.strip->TabRect(1).width(), before.width());  // the change moves the tab
    for (int page = 0; page < 3; ++page)
      EXPECT_EQ(live.strip->TabRect(page), fresh.strip->TabRect(page));
  }
}
