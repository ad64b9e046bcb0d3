// The program: the Qt backend renders the windows the start-up creates, then the loop runs until
// the main window closes.
#include <optional>

#include "app/Startup.h"
#include "link/RelayLink.h"
#include "platform/qt/script/QtProgram.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
  qtb::QtProgram program(argc, argv);
  // Before the application, so that the link outlives the windows it is handed to.
  std::optional<RelayLink> link;
  TApplication app(&program.Backend());
  StartUp(app, link);
  app.Run();
  return 0;
}
