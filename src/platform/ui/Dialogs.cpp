/*
 * Free functions that pass message boxes and questions to the application's backend. Each one
 * gives a fixed answer when there is no Application: mrOk, mrCancel, false, or nothing shown.
 * ShowErrorLater posts its box to the Scheduler at the current time instead of opening it inline.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Scheduler.h"

int MessageDlg(const std::string& text, TMsgDlgType type) {
  if (!Application) return mrOk;
  BoxKind kind = BoxKind::Plain;
  std::string caption = Application->Title;
  switch (type) {
    case TMsgDlgType::mtError:
      kind = BoxKind::Error;
      caption = "Error";
      break;
    case TMsgDlgType::mtInformation:
      kind = BoxKind::Information;
      caption = "Information";
      break;
    case TMsgDlgType::mtWarning:
      kind = BoxKind::Warning;
      caption = "Warning";
      break;
    case TMsgDlgType::mtConfirmation:
      kind = BoxKind::Confirmation;
      caption = "Confirm";
      break;
    // mtCustom keeps the plain kind and the application's title as caption, both set above the
    // switch.
    case TMsgDlgType::mtCustom:
      break;
  }
  return Application->GetBackend().ShowBox(kind, caption, text);
}

void ShowMessage(const std::string& text) {
  if (Application) Application->GetBackend().ShowBox(BoxKind::Plain, Application->Title, text);
}

bool AskYesNo(const std::string& text, const std::string& caption) {
  return Application && Application->GetBackend().AskYesNo(caption, text);
}

int AskDlg(const std::string& text, const std::string& first, const std::string& second) {
  if (!Application) return mrCancel;
  return Application->GetBackend().AskBox(Application->Title, text, first, second);
}

bool TCommonDialog::Execute() {
  return Application && Application->GetBackend().ExecuteDialog(*this);
}

void ShowErrorLater(const std::string& text) {
  auto& s = Scheduler::Instance();
  // The text is captured by value, because the caller's string may be gone when the posted task
  // runs.
  s.Post(s.NowUs(), [text] { MessageDlg(text, TMsgDlgType::mtError); });
}
