/*
 * Builds the Qt program: Qt's own event loop is chosen before the application exists, then the
 * backend gets its script driver, serial ports and a printer device, which the destructor drops.
 */
#include "platform/qt/script/QtProgram.h"

#include <memory>

#include "platform/print/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtSerial.h"
#include "platform/qt/script/ScriptRunner.h"
#include "platform/serial/Serial.h"

namespace qtb {

QtProgram::QtEventLoop::QtEventLoop() {
  // A value already set in the environment is left as it is.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

QtProgram::QtProgram(int& argc, char** argv) : app_(argc, argv) {
  backend_.SetDriver(ScriptRunner::FromEnvironment(backend_));
  SetSerialDeviceFactory(QtSerialFactory());
  Printer().SetDevice(std::make_shared<QtPrintDevice>());
}

QtProgram::~QtProgram() { Printer().SetDevice(nullptr); }

}  // namespace qtb
