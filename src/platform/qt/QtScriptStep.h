#pragma once
// What a line of an end-to-end script says, parsed: the words the kind rows read to do a step on
// their control (the runner that reads and plays scripts is in platform/qt/script/).
#include <QString>

namespace qtb {

enum class Verb {
  Wait,
  Key,
  Click,
  DblClick,
  Type,
  Leave,
  Pick,
  Select,
  Slide,
  Tab,
  Box,
  File,
  Dialog,
  Until,
  Expect,
  Snapshot,
  Quit,
  Fits,
  Mouse,
  Keys,
  Press,
  Run,
  Clipboard,
  Middle,
  Drop,
  Numbers,
  Reach,
  Still,
  Tabs,
  Beside,
  Under,
  Names,
  Wheel,
  Spoken
};

// One line of a script, parsed.
struct ScriptStep {
  int line = 0;
  QString text;  // as written
  Verb verb = Verb::Quit;
  QString form, control;  // the target; form "box" for the message box
  QString property, value;
  enum class Compare { Equal, Contains, AtLeast, AtMost } compare = Compare::Equal;
  int ms = 0;
  int a = 0, b = 0;
  double real = 0;
};

// What drives the program from outside as a user would (an end-to-end script): the backend tells
// it when a loop starts, what opens, and when the run ends.
class Driver {
 public:
  virtual ~Driver() = default;
  // A loop has started (the first call starts the driving; later ones do nothing).
  virtual void Start() = 0;
  virtual void BoxShown(const QString& caption, const QString& text) = 0;
  virtual void DialogShown(const QString& title) = 0;
  // The run is ending.
  virtual void ProgramEnded() = 0;
};

}  // namespace qtb
