// The whole main window built on the Qt backend (offscreen) with every form the program makes,
// forgotten again after each test; and a walk over a control tree.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <optional>

#include "app/Startup.h"
#include "link/RelayLink.h"
#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "qt/TestApplication.h"
#include "support/FormGlobals.h"

class MainWindowOnQt : public ::testing::Test {
 protected:
  MainWindowOnQt() { StartUp(app, link); }
  ~MainWindowOnQt() override { ForgetForms(); }

  QApplication& qt = TestApplication();
  QtBackend backend;
  std::optional<RelayLink> link;
  TApplication app{&backend};
};

// `fn` on `c` and on every control below it, parents first.
inline void ForEach(TControl& c, const std::function<void(TControl&)>& fn) {
  fn(c);
  for (TControl* child : c.Children())
    if (child) ForEach(*child, fn);
}
