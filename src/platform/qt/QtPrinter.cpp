#include "platform/qt/QtPrinter.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/rtl/Codepage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Application.h"

namespace qtb {

namespace {
// The printer writes PDF to `file`; an empty name is one offered when printing. (A file name
// alone would not do: an empty one sets the printer to the system's default queue.)
void ToPdf(QPrinter& printer, const QString& file) {
  printer.setOutputFileName(file);
  printer.setOutputFormat(QPrinter::PdfFormat);
}
}  // namespace

QtPrintDevice::QtPrintDevice() : context_(std::make_unique<QObject>()) {}

bool QtPrintDevice::OwnPrinters() { return qEnvironmentVariableIsSet("VUMA_PRINTERS"); }

std::vector<QtPrintDevice::Offered> QtPrintDevice::ListPrinters() {
  std::vector<Offered> list;
  if (OwnPrinters()) {
    for (const QString& entry :
         qEnvironmentVariable("VUMA_PRINTERS").split(u':', Qt::SkipEmptyParts)) {
      const qsizetype eq = entry.indexOf(u'=');
      if (eq > 0 && eq + 1 < entry.size()) list.push_back({entry.left(eq), entry.mid(eq + 1)});
    }
  } else {
    for (const QString& name : QPrinterInfo::availablePrinterNames()) list.push_back({name, {}});
  }
  return list;
}

QPrinter& QtPrintDevice::P() const {
  Settle();
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(600);
    printers_ = ListPrinters();
    // The system's default queue, as the printer starts, unless the printers are our own or none.
    if (OwnPrinters() || printers_.empty())
      ToPdf(*printer_, printers_.empty() ? QString() : printers_.front().file);
  }
  return *printer_;
}

QtPrintDevice::~QtPrintDevice() { Settle(); }

const std::vector<QtPrintDevice::Offered>& QtPrintDevice::Printers() {
  P();
  printers_ = ListPrinters();
  return printers_;
}

size_t QtPrintDevice::Current() {
  const QPrinter& p = P();
  const bool pdf = p.outputFormat() == QPrinter::PdfFormat;
  for (size_t i = 0; i < printers_.size(); ++i) {
    const Offered& o = printers_[i];
    if (pdf ? !o.file.isEmpty() && o.file == p.outputFileName()
            : o.file.isEmpty() && o.name == p.printerName())
      return i;
  }
  // A queue gone since: the first printer offered stands for it.
  return pdf || printers_.empty() ? printers_.size() : 0;
}

void QtPrintDevice::Choose(size_t index, const QPageSize& paper,
                           QPageLayout::Orientation orientation) {
  QPrinter& p = P();
  if (index < printers_.size() && printers_[index].file.isEmpty()) {
    // A queue prints to the queue only without a file name.
    p.setOutputFileName(QString());
    p.setPrinterName(printers_[index].name);
    autoNamed_ = false;
  } else if (index < printers_.size()) {
    ToPdf(p, printers_[index].file);
    autoNamed_ = false;
  } else if (p.outputFormat() != QPrinter::PdfFormat || Current() < printers_.size()) {
    // A PDF file, named after the document when it is printed.
    ToPdf(p, QString());
    autoNamed_ = false;
  }
  p.setPageSize(paper);
  p.setPageOrientation(orientation);
  face_.reset();  // metrics are the printer's
  faceIndex_ = -1;
}

void QtPrintDevice::Settle() const {
  if (!writer_.joinable()) return;
  writer_.join();
  if (giveBack_) ToPdf(*printer_, *std::exchange(giveBack_, std::nullopt));
}

void QtPrintDevice::PreloadPlugins() {
  const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/printsupport"));
  std::vector<std::string> files;
  for (const QString& f : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
    files.push_back(QFile::encodeName(dir.filePath(f)).toStdString());
  if (files.empty()) return;
  std::thread([files = std::move(files)] {
    // The flags Qt loads a plug-in with; never closed, as Qt never unloads it either.
    for (const std::string& f : files) ::dlopen(f.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  }).detach();
}

int QtPrintDevice::Dpi() const { return P().resolution(); }
int QtPrintDevice::PageWidth() const { return P().width(); }
int QtPrintDevice::PageHeight() const { return P().height(); }

namespace {
// A PDF file in the root of drive C named after the document, without characters a file name
// cannot hold.
QString FileFor(const std::string& title) {
  QString name = ToQ(title).trimmed();
  for (QChar& c : name)
    if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) c = u'_';
  if (name.isEmpty()) name = "printout";
  // A file already there is never silently replaced: the next free numbered name is offered.
  const QString base = QString::fromLocal8Bit(DriveCRoot().c_str()) + "/" + name;
  QString file = base + ".pdf";
  for (int n = 2; QFileInfo(file).exists() || QFileInfo(file).isSymLink(); ++n)
    file = base + " (" + QString::number(n) + ").pdf";
  return file;
}

// A PDF the engine finished has its end marker in its last bytes; a full disk or a failed write
// leaves it short.
bool CompletePdf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  char tail[64] = {};
  bool ok = ::fstat(fd, &st) == 0 && st.st_size > 0;
  if (ok) {
    const off_t from = st.st_size > static_cast<off_t>(sizeof tail)
                           ? st.st_size - static_cast<off_t>(sizeof tail)
                           : 0;
    const ssize_t n = ::pread(fd, tail, sizeof tail, from);
    ok = n > 0 &&
         std::string_view(tail, static_cast<size_t>(n)).find("%%EOF") != std::string_view::npos;
  }
  ::close(fd);
  return ok;
}

// A PDF that could not be finished on a disk without room for one byte more failed because the
// disk is full (the engine keeps its write's own error to itself).
bool DiskFull(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  const bool full =
      ::write(fd, "\n", 1) != 1 && (errno == ENOSPC || errno == EFBIG || errno == EDQUOT);
  ::close(fd);
  return full;
}

// The file's data on the disk, before it takes its name.
bool SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}
}  // namespace

// The file offered in the print dialog is named after the document; when the dialog runs before
// the document has its title, the name the user left alone follows the title the document gets.
void QtPrintDevice::PrepareDialog(const std::string& title) {
  if (P().outputFormat() != QPrinter::PdfFormat) return;
  if (P().outputFileName().isEmpty() || autoNamed_) Offer(title);
}

void QtPrintDevice::Offer(const std::string& title) {
  offered_ = FileFor(title);
  ToPdf(P(), offered_);
  autoNamed_ = true;
}

void QtPrintDevice::BeginDoc(const std::string& title) {
  if (doc_) throw EPrinter("Printing in progress");
  face_.reset();  // the dialog may have chosen a printer of another resolution
  faceIndex_ = -1;
  P().setDocName(ToQ(title));
  if (P().outputFormat() == QPrinter::PdfFormat) {
    const QString name = P().outputFileName();
    if (name.isEmpty() || (autoNamed_ && name == offered_))
      Offer(title);
    else
      autoNamed_ = false;  // the user's choice stays
  }
  // A PDF names the program that made it (set once the output is chosen: a new output starts
  // without it).
  if (Application) P().setCreator(ToQ(Application->Title));
  // Shown to the user only: in the program's own spelling.
  destination_ = FromQ(P().outputFormat() == QPrinter::PdfFormat ? P().outputFileName()
                                                                 : P().printerName());
  if (P().outputFormat() == QPrinter::PdfFormat) {
    // Written whole or not at all, as a saved file: into a temporary file beside the file meant
    // (through any link), renamed onto it once complete.
    pdfName_ = P().outputFileName();
    const std::string name = pdfName_.toLocal8Bit().toStdString();
    try {
      pdfTemp_ = CreateTempFor(name);
    } catch (const ETempFileFailed& e) {
      // A folder that cannot take the file is named, with the reason, rather than the printer
      // being blamed.
      throw EPrinter("Cannot write the PDF file into folder " + PathText(e.Folder) + ": " +
                     SystemErrorText(e.Errno));
    } catch (const EInOutError& e) {
      throw EPrinter("Cannot write the PDF file " + PathText(name) + ": " + e.Message());
    }
    ::close(pdfTemp_.fd);
    ToPdf(P(), QString::fromLocal8Bit(pdfTemp_.path.c_str()));
  }
  doc_.emplace();
  doc_->pages.emplace_back();
}

// The temporary PDF goes and the printer names the file it was given again.
void QtPrintDevice::DropPdf() {
  if (pdfTemp_.path.empty()) return;
  DropTemp(std::exchange(pdfTemp_, {}));
  ToPdf(P(), pdfName_);
}

void QtPrintDevice::NewPage() {
  if (!doc_) throw EPrinter("Printer error");
  doc_->pages.emplace_back();
}

std::string QtPrintDevice::Render(QPrinter& printer, const Document& doc) {
  QPainter painter;
  if (!painter.begin(&printer)) return "Printer is not available";
  for (size_t i = 0; i < doc.pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      printer.abort();
      painter.end();
      return "Printer error";
    }
    for (const Mark& m : doc.pages[i]) {
      const QFont& font = doc.faces[static_cast<size_t>(m.face)];
      if (painter.font() != font) painter.setFont(font);
      painter.setPen(m.pen);
      painter.drawText(m.at, m.text);
    }
  }
  return painter.end() ? std::string() : std::string("Printer error");
}

void QtPrintDevice::EndDoc() {
  if (!doc_) return;
  Document doc = std::move(*doc_);
  doc_.reset();
  face_.reset();  // its font is the document's now
  faceIndex_ = -1;
  const int document = ++documents_;
  QPrinter& printer = P();
  if (pdfTemp_.path.empty()) {
    ForgetAutoName();
    if (std::string failure = Render(printer, doc); !failure.empty()) throw EPrinter(failure);
    return;
  }
  // The thread owns the printer until it ends; then the printer names the file the next document
  // is offered, as a document ended here would.
  giveBack_ = autoNamed_ ? QString() : pdfName_;
  autoNamed_ = false;
  writing_[document] = nullptr;
  QObject* context = context_.get();
  writer_ = std::thread([&printer, doc = std::move(doc), temp = std::exchange(pdfTemp_, {}),
                         document, context, this] {
    std::string failure = Render(printer, doc);
    if (failure.empty() && !(CompletePdf(temp.path) && SyncFile(temp.path)))
      failure = "Printer error";
    if (!failure.empty() && DiskFull(temp.path))
      failure = "Cannot write the PDF file " + PathText(temp.target) + ": " + EInOutError::MessageFor(101);
    if (failure.empty()) {
      try {
        PutInPlace(temp);
      } catch (const EInOutError& e) {
        failure = "Cannot write the PDF file " + PathText(temp.target) + ": " + e.Message();
      }
    } else {
      DropTemp(temp);
    }
    // Told on the UI thread; dropped if the device has gone by then.
    QMetaObject::invokeMethod(
        context, [this, document, failure] { Written(document, failure); }, Qt::QueuedConnection);
  });
}

void QtPrintDevice::Written(int document, const std::string& failure) {
  const auto it = writing_.find(document);
  if (it == writing_.end()) return;
  std::function<void()> done = std::move(it->second);
  writing_.erase(it);
  if (!failure.empty()) {
    if (Application) Application->ShowException(EPrinter(failure));
  } else if (done) {
    TApplication::Dispatch(done);
  }
}

void QtPrintDevice::WhenOut(std::function<void()> done) {
  if (const auto it = writing_.find(documents_); it != writing_.end())
    it->second = std::move(done);
  else
    done();
}

void QtPrintDevice::Abort() {
  if (!doc_) return;
  doc_.reset();
  DropPdf();
  ForgetAutoName();
}

// A file named after its document is one document's: the next one is named afresh.
void QtPrintDevice::ForgetAutoName() {
  if (!autoNamed_) return;
  autoNamed_ = false;
  ToPdf(P(), QString());
}

const QtPrintDevice::Face& QtPrintDevice::FaceFor(const TFont& font) {
  if (!face_ || face_->font.Name != font.Name || face_->font.Size != font.Size ||
      face_->font.Height != font.Height || face_->font.Bold != font.Bold) {
    const QFont f = ToQFont(font);
    face_.emplace(Face{font, f, QFontMetrics(f, &P())});
    faceIndex_ = -1;
  }
  return *face_;
}

void QtPrintDevice::TextOut(int x, int y, const TFont& font, const std::string& text) {
  if (!doc_) throw EPrinter("Printer is not currently printing");
  const Face& face = FaceFor(font);
  if (faceIndex_ < 0) {
    doc_->faces.push_back(face.qfont);
    faceIndex_ = static_cast<int>(doc_->faces.size()) - 1;
  }
  QColor col = ToQColor(font.Color, QPalette());
  // The model places text by its top-left corner; Qt by its baseline.
  doc_->pages.back().push_back(Mark{QPoint(x, y + face.metrics.ascent()), faceIndex_,
                                    col.isValid() ? col : QColor(Qt::black), ToQ(text)});
}

int QtPrintDevice::TextHeight(const TFont& font, const std::string&) {
  return FaceFor(font).metrics.height();
}

int QtPrintDevice::TextWidth(const TFont& font, const std::string& text) {
  return FaceFor(font).metrics.horizontalAdvance(ToQ(text));
}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent,
                         std::function<void(const std::string&)> refuse)
    : PrintDialog(printer, parent, std::move(refuse),
                  printer && printer->outputFormat() == QPrinter::PdfFormat
                      ? std::optional<QString>(printer->outputFileName())
                      : std::nullopt) {}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent,
                         std::function<void(const std::string&)> refuse, std::optional<QString> pdf)
    : QPrintDialog(printer, parent), refuse_(std::move(refuse)) {
  if (pdf) {
    // Shown, the dialog selects its PDF entry for a printer that writes PDF.
    ToPdf(*printer, *pdf);
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(*pdf);
  }
  // Print runs the name's check first, then the dialog's own (which asks before replacing a file).
  if (auto* buttons = findChild<QDialogButtonBox*>()) {
    QObject::disconnect(buttons, SIGNAL(accepted()), this, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] {
      if (NameTaken() && !QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
    });
  }
}

bool PrintDialog::NameTaken() {
  // The name field is enabled only while a file is printed to, as the dialog's own check reads it.
  auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!name || !name->isEnabled() || name->text().isEmpty()) return true;
  // A relative name is the home folder's, where the dialog puts the file.
  QString typed = name->text();
  if (QDir::isRelativePath(typed)) typed = QDir::homePath() + u'/' + typed;
  const std::string path = QFile::encodeName(typed).toStdString();
  std::string target;
  try {
    target = ReplaceTarget(path);
  } catch (const EInOutError& e) {
    refuse_("Cannot write the PDF file " + PathText(path) + ": " + e.Message());
    return false;
  }
  // The dialog's check creates a file that is not there yet to see that it can, then removes the
  // name it was given: given a link, it would take the link away and leave an empty file behind
  // it. It is given the file the link leads to, where the printout goes as a saved file does.
  if (target != path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path to(target);
    const fs::path folder = fs::canonical(to.parent_path().empty() ? "." : to.parent_path(), ec);
    if (!ec) target = (folder / to.filename()).string();
  }
  if (const QString taken = QFile::decodeName(target.c_str()); taken != name->text())
    name->setText(taken);
  return true;
}

void PrintDialog::accept() {
  if (NameTaken()) QPrintDialog::accept();
}

namespace {
// The paper sizes offered for a PDF file, and for a queue that names none.
constexpr QPageSize::PageSizeId kCommonPapers[] = {
    QPageSize::A3,     QPageSize::A4,    QPageSize::A5,       QPageSize::B5,
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive};
}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QtPrintDevice& device, QWidget* parent)
    : QDialog(parent), device_(device), printers_(device.Printers()) {
  setWindowTitle(QStringLiteral("Printer setup"));
  auto* printerBox = new QGroupBox(QStringLiteral("Printer"), this);
  auto* printerRows = new QFormLayout(printerBox);
  printer_ = new QComboBox(printerBox);
  printer_->setObjectName(QStringLiteral("printer"));
  for (const QtPrintDevice::Offered& p : printers_) printer_->addItem(p.name);
  printer_->addItem(QStringLiteral("Print to File (PDF)"));
  type_ = new QLabel(printerBox);
  where_ = new QLabel(printerBox);
  printerRows->addRow(QStringLiteral("&Name:"), printer_);
  printerRows->addRow(QStringLiteral("Type:"), type_);
  printerRows->addRow(QStringLiteral("Where:"), where_);

  auto* paperBox = new QGroupBox(QStringLiteral("Paper"), this);
  auto* paperRows = new QFormLayout(paperBox);
  paper_ = new QComboBox(paperBox);
  paper_->setObjectName(QStringLiteral("paper"));
  paperRows->addRow(QStringLiteral("Si&ze:"), paper_);

  auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"), this);
  auto* orientationRows = new QVBoxLayout(orientationBox);
  portrait_ = new QRadioButton(QStringLiteral("P&ortrait"), orientationBox);
  landscape_ = new QRadioButton(QStringLiteral("&Landscape"), orientationBox);
  orientationRows->addWidget(portrait_);
  orientationRows->addWidget(landscape_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* lower = new QHBoxLayout;
  lower->addWidget(paperBox, 1);
  lower->addWidget(orientationBox);
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(printerBox);
  rows->addLayout(lower);
  rows->addWidget(buttons);

  const QPageLayout now = device.QPrinterRef().pageLayout();
  (now.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
  papers_ = {now.pageSize()};
  const int current = static_cast<int>(device.Current());
  printer_->setCurrentIndex(current);
  ShowPrinter(current);
  connect(printer_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowPrinter(i); });
  printer_->setFocus();
}

void PrinterSetupDialog::ShowPrinter(int index) {
  if (index < 0) return;
  const QPageSize keep = papers_.at(static_cast<size_t>(std::max(0, paper_->currentIndex())));
  const auto i = static_cast<size_t>(index);
  QList<QPageSize> sizes;
  QPageSize preferred(QPageSize::A4);
  if (i < printers_.size() && printers_[i].file.isEmpty()) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printers_[i].name);
    type_->setText(info.makeAndModel());
    where_->setText(info.location());
    sizes = info.supportedPageSizes();
    if (info.defaultPageSize().isValid()) preferred = info.defaultPageSize();
  } else {
    type_->setText(QStringLiteral("PDF file"));
    where_->setText(i < printers_.size() ? printers_[i].file
                                         : QStringLiteral("the file named in the print dialog"));
  }
  // A long path is shortened in its middle (whole in the tip), so the dialog keeps its width.
  const QString where = where_->text();
  const QFontMetrics metrics(where_->font());
  where_->setText(metrics.elidedText(where, Qt::ElideMiddle, 50 * metrics.averageCharWidth()));
  where_->setToolTip(where_->text() == where ? QString() : where);
  if (sizes.isEmpty())
    for (const QPageSize::PageSizeId id : kCommonPapers) sizes.push_back(QPageSize(id));
  papers_.assign(sizes.begin(), sizes.end());
  int pick = -1, fallback = 0;
  paper_->clear();
  for (int n = 0; n < sizes.size(); ++n) {
    paper_->addItem(sizes[n].name());
    if (pick < 0 && sizes[n].isEquivalentTo(keep)) pick = n;
    if (sizes[n].isEquivalentTo(preferred)) fallback = n;
  }
  paper_->setCurrentIndex(pick >= 0 ? pick : fallback);
}

void PrinterSetupDialog::Apply() {
  const int paper = paper_->currentIndex();
  device_.Choose(static_cast<size_t>(std::max(0, printer_->currentIndex())),
                 paper >= 0 ? papers_[static_cast<size_t>(paper)] : QPageSize(QPageSize::A4),
                 landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

}  // namespace qtb
