// The settings file writer: the report of the editors' values saved as a settings file.
#include "pages/MainFrame.h"
#include "pages/UnitFileDialog.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/Dialogs.h"
#include "report/SettingsReport.h"
#include "platform/rtl/Codepage.h"

bool report::SaveSettingsFile(TMainFrame& f, TSaveDialog& dialog) {
  TMemo* memo = FrmFileDialog ? &FrmFileDialog->MemFileTempFile : nullptr;
  if (memo) memo->Lines.Clear();
  if (!dialog.Execute()) return false;

  // Composed after the dialog has closed, so the report shows the send column of that moment.
  TStringList report;
  if (memo) report.SetEncoding(memo->Lines.Encoding());
  ComposeSettingsReport(report, SettingsFileVariant());
  if (memo) memo->Lines.Assign(report);

  // A settings file is Windows-1252 with CR LF after every line, whatever encoding the line
  // list kept from a file read earlier. SaveToFile replaces the old file only once the new one
  // is complete; an I/O error reaches the standard error box.
  report.SetEncoding(TTextEncoding::Ansi);
  report.SaveToFile(dialog.FileName);
  f.TellDone("Settings saved to " + PathText(dialog.FileName));
  // Everything the editors hold is in a file now.
  f.Relay.Unsent.Saved(PathText(dialog.FileName));
  return true;
}
