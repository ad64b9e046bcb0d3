#pragma once
// The print device over QPrinter: 600 dpi, "Courier New" through its metric-compatible substitute,
// text placed by its top-left corner. It prints on the system's default printer queue until the
// printer setup or the print dialog chooses another, or a PDF file; without a printer queue the
// document becomes a PDF file in the root of drive C. $VUMA_PRINTERS, when set, names the printers
// offered instead of the system's queues: "name=file" entries separated by colons, each a printer
// whose printouts are written to its file as PDF (the first is the default; none: PDF files in
// drive C), so that a run can print without reaching a real printer whatever the machine has.
//
// A document is recorded as it is printed and drawn onto the printer when it ends: a PDF on a
// thread of its own (the PDF engine compresses every page, which took longer than a command may
// hold the window), a printer queue at once. A PDF that fails there is reported in an error box
// when its thread ends; its temporary file goes, and no file takes the name.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/rtl/FileReplace.h"
#include "platform/print/Printer.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace qtb {

class QtPrintDevice : public PrintDevice {
 public:
  QtPrintDevice();
  ~QtPrintDevice() override;
  int Dpi() const override;
  int PageWidth() const override;
  int PageHeight() const override;
  void BeginDoc(const std::string& title) override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  void TextOut(int x, int y, const TFont& font, const std::string& text) override;
  int TextHeight(const TFont& font, const std::string& text) override;
  int TextWidth(const TFont& font, const std::string& text) override;
  std::string Destination() const override { return destination_; }

  void WhenOut(std::function<void()> done) override;

  // The printer the print and printer setup dialogs configure.
  QPrinter& QPrinterRef() { return P(); }
  // Before a print dialog: a PDF file not named yet is offered in the root of drive C.
  void PrepareDialog(const std::string& title);

  // A printer offered: one of the system's queues, or one $VUMA_PRINTERS names, which writes its
  // printouts to its file as PDF.
  struct Offered {
    QString name;
    QString file;  // empty for a queue
  };
  // The printers offered as they are now (the system's queues are asked again); a PDF file named
  // when printing is offered after them, as index Printers().size().
  const std::vector<Offered>& Printers();
  // The printer printouts go to now, as an index of Printers() (its size: a PDF file).
  size_t Current();
  // Printouts go to printer `index` of Printers() (its size: a PDF file named when printing, or
  // the file the print dialog last named), on that paper and that way up, until chosen again.
  void Choose(size_t index, const QPageSize& paper, QPageLayout::Orientation orientation);
  // Loads the print-system plug-in's libraries on a thread of their own, so that the printer's
  // first use does not wait for the dynamic linker (a score of libraries).
  static void PreloadPlugins();

 private:
  void ForgetAutoName();
  void Offer(const std::string& title);
  // The printer is set up at its first use: asking the system for its printer queues is slow,
  // and most runs never print.
  QPrinter& P() const;
  mutable std::unique_ptr<QPrinter> printer_;
  mutable std::vector<Offered> printers_;
  // Whether $VUMA_PRINTERS names the printers (then the system's queues are never offered).
  static bool OwnPrinters();
  static std::vector<Offered> ListPrinters();
  // One text of the document: where its baseline starts, its face and colour.
  struct Mark {
    QPoint at;
    int face;
    QColor pen;
    QString text;
  };
  struct Document {
    std::vector<QFont> faces;               // each font the document uses, once
    std::vector<std::vector<Mark>> pages;  // never empty while a document is open
  };
  // Draws the document onto the printer; the thread that calls it owns the printer meanwhile.
  // Empty when it went out, else the failure's message.
  static std::string Render(QPrinter& printer, const Document& doc);
  // Waits for a PDF still being written: until then its thread owns the printer.
  void Settle() const;
  std::optional<Document> doc_;  // the document being printed
  mutable std::thread writer_;   // writes the last PDF
  mutable std::optional<QString> giveBack_;  // and the file the printer names once it has
  // The PDFs whose threads have not reported yet, by document number, with what runs once each is
  // out; reports come through `context_`, which takes those still queued along when it goes.
  int documents_ = 0;
  std::map<int, std::function<void()>> writing_;
  std::unique_ptr<QObject> context_;
  void Written(int document, const std::string& failure);
  QString offered_;  // the file name last chosen for the user
  void DropPdf();
  // The font of the last text, with its metrics on the printer: a printout sets the same font
  // for line after line, and looking a face up costs more than drawing its text.
  struct Face {
    TFont font;
    QFont qfont;
    QFontMetrics metrics;
  };
  const Face& FaceFor(const TFont& font);
  std::optional<Face> face_;
  int faceIndex_ = -1;  // the face's place in the document's faces, -1 before it is used there
  QString pdfName_;  // while a PDF is written: the name the printer was given,
  TempFile pdfTemp_;  // and the temporary file written instead, beside the file it stands for
  bool autoNamed_ = false;
  std::string destination_;  // the last document's file or printer
};

// The print dialog. It offers first the printer's own destination: Qt's dialog, as it is built,
// sets the printer to the system's default queue, so a PDF file the printer was writing to is
// given back to it. No file name the user types can hold the program up: the dialog's own
// check, run when Print is pressed, opens the file named, and a pipe there would block it until
// something read the other end. Before that check, a name a save would refuse (not a regular
// file's, directly or through links, a loop of links, too long for its folder, write-protected)
// is refused without opening it: `refuse` tells why and the dialog stays open. A name through a
// symbolic link is replaced by the file it leads to, and a relative one by the file in the home
// folder the printout would go to, so that the dialog's check looks at the file written.
class PrintDialog : public QPrintDialog {
 public:
  PrintDialog(QPrinter* printer, QWidget* parent, std::function<void(const std::string&)> refuse);
  void accept() override;

 private:
  PrintDialog(QPrinter* printer, QWidget* parent, std::function<void(const std::string&)> refuse,
              std::optional<QString> pdf);
  // False when the name typed is refused (and `refuse` was told).
  bool NameTaken();
  std::function<void(const std::string&)> refuse_;
};

// The printer setup: the printer printouts go to, its paper and which way up, kept for the rest of
// the run; the print dialog then offers that printer first.
class PrinterSetupDialog : public QDialog {
 public:
  PrinterSetupDialog(QtPrintDevice& device, QWidget* parent);
  // The choices become the printer's (once the dialog was accepted).
  void Apply();

 private:
  // Shows what printer `index` is and lists its paper sizes, keeping the size chosen if it has it.
  void ShowPrinter(int index);
  QtPrintDevice& device_;
  std::vector<QtPrintDevice::Offered> printers_;
  std::vector<QPageSize> papers_;  // the sizes the paper list shows, in its order
  QComboBox* printer_;
  QLabel* type_;
  QLabel* where_;
  QComboBox* paper_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
};

}  // namespace qtb
