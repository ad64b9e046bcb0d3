// The settings printout: the report of the editors' values on the printer.
#include "main/pages/MainFrame.h"
#include "main/pages/UnitFileDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "report/PrintPages.h"
#include "report/SettingsReport.h"
#include "platform/rtl/Codepage.h"

void report::PrintSettings(TMainFrame& f, TPrintDialog& dialog) {
  TMemo* memo = FrmFileDialog ? &FrmFileDialog->MemFileTempFile : nullptr;
  if (memo) memo->Lines.Clear();
  if (!dialog.Execute()) return;

  // Composed once the dialog has closed, so the printout shows the values of that moment.
  TStringList report;
  ComposeSettingsReport(report, PrintoutVariant());
  if (memo) memo->Lines.Assign(report);
  PrintReportLines(report.Lines(), Printer());
  // Said once the printout is whole: a PDF is still being written when the command ends, and may
  // yet fail.
  const std::string to = Printer().Destination();
  Printer().WhenOut([&f, to] {
    f.TellDone(to.empty() ? std::string("Settings printed")
                          : "Settings printed to " + PathText(to));
  });
}
