#pragma once
// What a backend (headless or Qt) provides to the control model.
#include <string>

class TForm;
class TCommonDialog;

enum class BoxKind { Error, Information, Warning, Confirmation, Plain };

class Backend {
 public:
  virtual ~Backend() = default;
  // The application's loop: returns when the main form has closed or the run was terminated.
  virtual void RunMainLoop() = 0;
  // A nested loop: returns when the form has a modal result or is no longer shown.
  virtual void RunModalLoop(TForm& form) = 0;
  // A modal box with one "OK" button (timers keep firing while it is open); returns mrOk.
  virtual int ShowBox(BoxKind kind, const std::string& caption, const std::string& text) = 0;
  // A modal question with "Yes" and "No", "No" the default; true for "Yes". A backend that cannot
  // ask answers "No".
  virtual bool AskYesNo(const std::string& caption, const std::string& text) { return false; }
  // A modal question with two answers and Cancel (one answer and Cancel when `second` is empty),
  // Cancel the default: mrYes for the first button, mrNo for the second, mrCancel for Cancel,
  // Escape or the box closed. An answer's "&" marks its access letter, as on every button.
  virtual int AskBox(const std::string& caption, const std::string& text, const std::string& first,
                     const std::string& second) = 0;
  // Runs a file or print dialog; true when the user accepted.
  virtual bool ExecuteDialog(TCommonDialog& dialog) = 0;
  virtual void FormShown(TForm&) {}
  virtual void FormHidden(TForm&) {}
  virtual void Terminated() {}
  // The mouse cursor on the screen, in the coordinates a form's Left and Top use.
  virtual void CursorPos(int& x, int& y) const { x = y = 0; }
};
