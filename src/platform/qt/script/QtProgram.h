#pragma once
// The program on Qt as its main() sets it up, shared by every program that runs as it does (the
// benchmarks' yardstick, the backend's demo window): Qt's own event loop, the backend, the
// machine's serial ports and printers, and the end-to-end script when $VUMA_E2E_SCRIPT names one.
// It lives with the script runner because it hands the runner to the backend.
#include <QApplication>

#include "platform/qt/QtBackend.h"

namespace qtb {

class QtProgram {
 public:
  QtProgram(int& argc, char** argv);
  // Lets the printer's device go while the application still exists: it holds Qt objects.
  ~QtProgram();
  QtProgram(const QtProgram&) = delete;
  QtProgram& operator=(const QtProgram&) = delete;

  QtBackend& Backend() { return backend_; }

 private:
  // Qt's own event loop rather than GLib's, chosen before the application exists: GLib wakes the
  // loop each time a descriptor is watched or dropped, which the serial line does on every answer.
  struct QtEventLoop {
    QtEventLoop();
  } loop_;
  QApplication app_;
  QtBackend backend_;
};

}  // namespace qtb
