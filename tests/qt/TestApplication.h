#pragma once
// The one application object the Qt tests share, on the offscreen platform: no test needs a
// display, and a process holds one application for its whole life.
#include <QApplication>

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: torn down among the statics at exit, after the widgets' fonts and caches
  // some tests leave behind, it crashes the test program on its way out.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
