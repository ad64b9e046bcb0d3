#include "main/Main.h"
#include "main/pages/UnitFileDialog.h"
#include "report/SettingsReport.h"

// Sets up the settings file and printout commands of the main window.
void TForm1::InitSettingsFiles() {
  SaveDialogSettings.SetUp("SaveDialogSettings", "Save settings in disc file", "Settings|*.set",
                           "set", "c:\\");
  PrintDialog.Name = "PrintDialog";
  PrinterSetupDialog.Name = "PrinterSetupDialog";
}

void TForm1::ExportNCSettings1Click() {
  TMemo* memo = FrmFileDialog ? &FrmFileDialog->MemFileTempFile : nullptr;
  if (memo) memo->Lines.Clear();
  if (!SaveDialogSettings.Execute()) return;

  // Composed after the dialog has closed, so the report shows the send column of that moment.
  TStringList report;
  if (memo) report.SetEncoding(memo->Lines.Encoding());
  ComposeSettingsReport(report, SettingsFileVariant());
  if (memo) memo->Lines.Assign(report);

  // A settings file is Windows-1252 with CR LF after every line, whatever encoding the line
  // list kept from a file read earlier. SaveToFile replaces the old file only once the new one
  // is complete; an I/O error reaches the standard error box.
  report.SetEncoding(TTextEncoding::Ansi);
  report.SaveToFile(SaveDialogSettings.FileName);
  TellDone("Settings saved to " + SaveDialogSettings.FileName);
}
