#pragma once
#include <string>
#include <utility>

#include "platform/ui/Backend.h"

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// A modal message dialog with one "OK" button; returns mrOk.
int MessageDlg(const std::string& text, TMsgDlgType type);
void ShowMessage(const std::string& text);
// Shows an error box once the handler running now has returned, so no box opens (and no nested
// loop runs) inside a timer's handler or a serial port's delivery.
void ShowErrorLater(const std::string& text);
// A modal question with "&Yes" and "&No" ("No" the default): true for "Yes".
bool AskYesNo(const std::string& text, const std::string& caption);
// A question captioned with the application's title, with the two answers named and "&Cancel",
// Cancel the default; returns mrYes (first), mrNo (second) or mrCancel. An empty `second` leaves
// the first answer and Cancel alone. Each answer names its access letter ("&Save").
int AskDlg(const std::string& text, const std::string& first, const std::string& second = {});
// The words of the question boxes' own buttons.
inline constexpr const char* kCancelButton = "&Cancel";
inline constexpr const char* kYesButton = "&Yes";
inline constexpr const char* kNoButton = "&No";

enum class DialogKind { Open, Save, Print, PrinterSetup };

class TCommonDialog {
 public:
  explicit TCommonDialog(DialogKind k) : kind_(k) {}
  virtual ~TCommonDialog() = default;
  DialogKind Kind() const { return kind_; }
  std::string Name;
  bool Execute();

 private:
  DialogKind kind_;
};

class TOpenDialog : public TCommonDialog {
 public:
  explicit TOpenDialog(DialogKind k = DialogKind::Open) : TCommonDialog(k) {}
  std::string Title, Filter, DefaultExt, InitialDir, FileName;
  bool OverwritePrompt = false;
  bool FileMustExist = false;
  // What a form gives each of its file dialogs, in one call.
  void SetUp(std::string name, std::string title, std::string filter, std::string defaultExt,
             std::string initialDir = {}) {
    Name = std::move(name);
    Title = std::move(title);
    Filter = std::move(filter);
    DefaultExt = std::move(defaultExt);
    InitialDir = std::move(initialDir);
  }
};

class TSaveDialog : public TOpenDialog {
 public:
  TSaveDialog() : TOpenDialog(DialogKind::Save) { OverwritePrompt = true; }
};

class TPrintDialog : public TCommonDialog {
 public:
  TPrintDialog() : TCommonDialog(DialogKind::Print) {}
  int Copies = 1;
};

class TPrinterSetupDialog : public TCommonDialog {
 public:
  TPrinterSetupDialog() : TCommonDialog(DialogKind::PrinterSetup) {}
};
