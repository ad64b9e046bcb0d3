#pragma once
// The port list of this machine and the combo box that picks a port from it, over the serial port
// and its packet framer (ComPort.h).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/serial/ComPort.h"
#include "platform/ui/Controls.h"

// The installed serial ports, unsorted; nullopt when they cannot be listed (the list then stays).
using PortLister = std::function<std::optional<std::vector<std::string>>()>;
// seam: the tests give the program the ports they want listed.
void SetPortLister(PortLister f);
// Sorted as text, so COM10 comes before COM2.
std::optional<std::vector<std::string>> ListSerialPorts();

// The list of the system's serial ports: a user's pick names the port at once (OnPortPicked), an
// index set by code does not.
class TComComboBox : public TComboBox {
 public:
  TComComboBox(TControl* parent, std::string name) : TComboBox(parent, std::move(name)) {}
  std::function<void(const std::string& port)> OnPortPicked;
  // Lists the ports into Items; false (items unchanged) when they cannot be listed.
  bool ListPorts();
  void UserPickPort(int index);
};

// The port list of this machine: /dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM* that have a driver, plus
// the colon-separated paths of $VUMA_SERIAL_PORTS (how tests and the simulator offer a pty).
std::optional<std::vector<std::string>> ListSystemPorts();
// "COMn" opens /dev/ttyS(n-1); any other name is a device path.
std::string DevicePathForPort(const std::string& port);
