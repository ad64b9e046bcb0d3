// The settings printout: the report of the editors' values on the printer.
#include "pages/MainFrame.h"
#include "pages/StatisticsPage.h"
#include "pages/UnitFileDialog.h"
#include "platform/print/Printer.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "report/PrintPages.h"
#include "report/SettingsReport.h"
#include "platform/rtl/Codepage.h"

void report::PrintSettings(TMainFrame& f, TPrintDialog& dialog) {
  TMemo* memo = FrmFileDialog ? &FrmFileDialog->MemFileTempFile : nullptr;
  if (memo) memo->Lines.Clear();
  // The job is named after the report and the drive, in the printer's queue, as a PDF's title and
  // in the name of the file a print to file proposes.
  const std::string drive = Trim(f.StatisticsPage().ebDriveID.Text());
  Printer().Title = drive.empty() ? "VUMA settings" : "VUMA settings " + drive;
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
