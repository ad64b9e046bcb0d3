#pragma once
// The one application object the Qt tests share, on the offscreen platform: no test needs a
// display, and a process holds one application for its whole life. The screen is that platform's
// own at 96 dots an inch, one pixel of a widget one pixel of what it draws, whatever scale or font
// resolution the machine's Qt settings ask for: tests read a window's pixels where its widgets lie
// and size them by their texts.
#include <QApplication>

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // A run of the scale tests (VUMA_TEST_SCALE) lays out as a screen of that scale does.
  if (qEnvironmentVariableIsSet("VUMA_TEST_SCALE"))
    qputenv("QT_SCALE_FACTOR", qgetenv("VUMA_TEST_SCALE"));
  else
    qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_FONT_DPI");
  // Never destroyed: torn down among the statics at exit, after the widgets' fonts and caches
  // some tests leave behind, it crashes the test program on its way out.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
