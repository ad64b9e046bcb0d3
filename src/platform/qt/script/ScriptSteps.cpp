// What each step of a script does: on the innermost modal window or the keyboard's focus, and
// on a control, whose kind's row says what a user's click, typing or pick does to it.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtText.h"
#include "platform/qt/script/ScriptHelpers.h"
#include "platform/qt/script/ScriptRunner.h"
#include "platform/rtl/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace qtb {

namespace {

TMainMenu* MenuOf(const TForm* f) {
  if (!f) return nullptr;
  if (f->Menu) return f->Menu;
  for (TControl* c : f->Children())
    if (c->Kind() == ControlKind::MainMenu) return static_cast<TMainMenu*>(c);
  return nullptr;
}

// The item's own spelling of a key ("ctrl+p" finds "Ctrl+P").
std::string ShortCutSpelling(const TControl* root, const QKeySequence& key) {
  for (TControl* c : root->Children()) {
    if (c->Kind() != ControlKind::MenuItem) continue;
    const std::string& sc = static_cast<TMenuItem*>(c)->ShortCut;
    if (!sc.empty() && QKeySequence::fromString(ToQ(sc), QKeySequence::PortableText) == key)
      return sc;
    const std::string inner = ShortCutSpelling(c, key);
    if (!inner.empty()) return inner;
  }
  return std::string();
}

// The character a key gives the focused control: Enter, Escape, Backspace, a letter, a blank;
// 0 for any other.
char CharOfKey(Qt::Key key, const QString& spelling) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return '\r';
  if (key == Qt::Key_Escape) return 27;
  if (key == Qt::Key_Backspace) return 8;
  if (spelling.size() == 1) return FromQChar(spelling[0]);
  if (key == Qt::Key_Space) return ' ';
  return 0;
}

}  // namespace

void ScriptRunner::SetClipboard(const Step& s) {
  QGuiApplication::clipboard()->setText(s.value);
  Schedule(0);
}

void ScriptRunner::PressBoxButton(const Step& s) {
  const QtBackend::Modal* m = ModalTop(backend_);
  if (!m || m->kind != QtBackend::Modal::Box || !m->widget) Fail(&s, "no message box is open");
  auto* box = static_cast<QMessageBox*>(m->widget.data());
  QAbstractButton* b = nullptr;
  if (s.value == "ok")
    b = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
  if (s.value == "yes") b = box->button(QMessageBox::Yes);
  if (s.value == "no")
    b = box->button(QMessageBox::No) ? box->button(QMessageBox::No)
                                     : box->button(QMessageBox::Cancel);
  if (s.value == "cancel") b = box->button(QMessageBox::Cancel);
  if (!b) Fail(&s, "the box has no such button");
  Schedule(0);
  b->click();
}

// A file dialog answered with a file or cancelled; a print or printer setup dialog ok or cancel.
void ScriptRunner::AnswerDialogStep(const Step& s) {
  const QtBackend::Modal* m = ModalTop(backend_);
  const bool fileDialog =
      m && m->kind == QtBackend::Modal::Dialog && m->dialog &&
      (m->dialog->Kind() == DialogKind::Open || m->dialog->Kind() == DialogKind::Save);
  if (!m || m->kind != QtBackend::Modal::Dialog || fileDialog != (s.verb == Verb::File))
    Fail(&s, s.verb == Verb::File ? "no file dialog is open"
                                  : "no print or printer setup dialog is open");
  const bool cancel = s.value == "cancel";
  QString path;
  if (s.verb == Verb::File && !cancel) {
    // The path as the file system spells it: its letters beyond ASCII are no code page's.
    path = QFile::decodeName(MapPath(QFile::encodeName(s.value).toStdString()).c_str());
    if (QFileInfo(path).isRelative()) path = QDir::current().absoluteFilePath(path);
    const auto* open = static_cast<const TOpenDialog*>(m->dialog);
    if (open->Kind() == DialogKind::Open && open->FileMustExist && !QFileInfo::exists(path))
      Fail(&s, "no such file " + path);
  }
  Schedule(0);
  backend_.AnswerDialog(!cancel, path);
}

void ScriptRunner::Snapshot(const Step& s) {
  QString path = s.value;
  bool saved = false;
  const bool box = s.form.compare("box", Qt::CaseInsensitive) == 0;
  if (s.form.compare("screen", Qt::CaseInsensitive) == 0) {
    // The whole screen as the window system shows it, the window manager's frames too.
    QScreen* screen = QGuiApplication::primaryScreen();
    saved = screen && screen->grabWindow(0).save(path);
  } else if (box || s.form.compare("dialog", Qt::CaseInsensitive) == 0) {
    const QtBackend::Modal* m = ModalTop(backend_);
    if (!m || m->kind != (box ? QtBackend::Modal::Box : QtBackend::Modal::Dialog) || !m->widget)
      Fail(&s, box ? "no message box is open" : "no dialog is open");
    saved = m->widget->grab().save(path);
  } else {
    TForm* f = backend_.FormNamed(FromQ(s.form));
    if (!f || !f->Visible() || !backend_.WindowOf(*f))
      Fail(&s, QStringLiteral("the form %1 is not shown").arg(s.form));
    saved = backend_.SaveSnapshot(*f, path);
  }
  if (!saved) Fail(&s, "cannot write " + path);
  Schedule(0);
}

void ScriptRunner::PressKeys(const Step& s) {
  // An open menu takes the keys, as it grabs the keyboard; an open dialog takes them, modal,
  // even before the window system has made it the active window.
  QWidget* into = QApplication::activePopupWidget();
  if (const QtBackend::Modal* m = ModalTop(backend_);
      !into && m && m->kind == QtBackend::Modal::Dialog && m->widget)
    into = m->widget->focusWidget() ? m->widget->focusWidget() : m->widget.data();
  if (!into) into = QApplication::focusWidget();
  if (!into) {
    // No window is active (one closed and none took over): the top window's focus child.
    const QtBackend::Modal* m = ModalTop(backend_);
    TForm* f = m && m->kind == QtBackend::Modal::Form
                   ? m->form
                   : (Application ? Application->MainForm() : nullptr);
    if (QWidget* win = f ? backend_.WindowOf(*f) : nullptr)
      into = win->focusWidget() ? win->focusWidget() : win;
  }
  if (!into) Fail(&s, "no window has the keyboard");
  Schedule(0);
  if (s.verb == Verb::Keys) {
    QTest::keyClicks(into, s.value);
    return;
  }
  // Alt alone (which puts the menu bar in keyboard mode) is no key sequence.
  if (s.value.compare("alt", Qt::CaseInsensitive) == 0) {
    QTest::keyClick(into, Qt::Key_Alt, Qt::AltModifier);
    return;
  }
  const QKeySequence seq = QKeySequence::fromString(s.value, QKeySequence::PortableText);
  if (seq.isEmpty()) Fail(&s, "not a key: " + s.value);
  QTest::keyClick(into, seq[0].key(), seq[0].keyboardModifiers());
}

void ScriptRunner::RunCommand(const Step& s) {
  // The program goes on while the command runs (a check that waits for the window manager
  // sees the program answer it); the next step comes once the command has ended.
  const QStringList words = QProcess::splitCommand(s.value);
  if (words.isEmpty()) Fail(&s, "no command");
  auto* command = new QProcess(this);
  command->setProcessChannelMode(QProcess::ForwardedChannels);
  connect(command, &QProcess::errorOccurred, this, [this, &s](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) Fail(&s, "the command does not start");
  });
  connect(command, &QProcess::finished, this,
          [this, &s, command](int rc, QProcess::ExitStatus how) {
            command->deleteLater();
            if (finished_) return;
            if (how != QProcess::NormalExit) Fail(&s, "the command crashed");
            if (rc != 0) Fail(&s, QStringLiteral("the command ended with %1").arg(rc));
            Schedule(0);
          });
  // A command waits for the window manager as long as the run's time allows: it is handed a
  // deadline a little before the run's, so that it says itself what did not come; one that waits
  // for ever ends the script with its reason, not in the test's time-out without a word.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const qint64 limit = runDeadline_ ? std::max<qint64>(0, runDeadline_ - now) : Slow(30000);
  if (runDeadline_) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VUMA_E2E_DEADLINE", QString::number((runDeadline_ - kCommandEndsMs) / 1000));
    command->setProcessEnvironment(env);
  }
  QTimer::singleShot(int(limit), command, [this, &s, command, limit] {
    if (finished_ || command->state() == QProcess::NotRunning) return;
    command->kill();
    if (runDeadline_) OutOfTime();
    Fail(&s, QStringLiteral("the command had not ended after %1 s").arg(limit / 1000));
  });
  command->start(words.first(), words.mid(1));
}

// A key to the innermost modal window: a box, a dialog, else the menu and then the focused
// control of a window.
void ScriptRunner::KeyToWindow(const Step& s) {
  const QKeySequence seq = QKeySequence::fromString(s.value, QKeySequence::PortableText);
  if (seq.isEmpty()) Fail(&s, "not a key: " + s.value);
  const Qt::Key key = seq[0].key();
  const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const QtBackend::Modal* m = ModalTop(backend_);
  if (m && m->kind == QtBackend::Modal::Box) {
    if (!isEnter && key != Qt::Key_Escape && key != Qt::Key_Space)
      Fail(&s, "a message box is open");
    return KeyToBox(s, m->widget.data(), key != Qt::Key_Escape);
  }
  if (m && m->kind == QtBackend::Modal::Dialog) {
    if (!isEnter && key != Qt::Key_Escape) Fail(&s, "a dialog is open");
    Schedule(0);
    backend_.AnswerDialog(key != Qt::Key_Escape);
    return;
  }
  TForm* f = m ? m->form : (Application ? Application->MainForm() : nullptr);
  if (!f) Fail(&s, "no window takes keys");
  KeyToForm(s, *f);
}

// Enter or Space (`isEnter`), else Escape, closes the box with the button it stands for.
void ScriptRunner::KeyToBox(const Step& s, QWidget* widget, bool isEnter) {
  auto* box = static_cast<QMessageBox*>(widget);
  Step close = s;
  close.verb = Verb::Box;
  // Escape answers Cancel where there is one, else No; a box with OK alone closes with it.
  const bool no = box && (box->button(QMessageBox::No) || box->button(QMessageBox::Cancel));
  const bool cancel = box && box->button(QMessageBox::Cancel);
  // A question (No and Cancel both) takes Enter and Space as Cancel, its default button.
  const bool question = cancel && box->button(QMessageBox::No);
  if (isEnter)
    close.value = question ? "cancel" : "ok";
  else
    close.value = cancel ? "cancel" : no ? "no" : "ok";
  PressBoxButton(close);
}

// The window's menu first, then its default and cancel buttons (Enter, Escape), then the focused
// control's kind: an edit takes a character, a button Enter or Space.
void ScriptRunner::KeyToForm(const Step& s, TForm& form) {
  TForm* f = &form;
  const QKeySequence seq = QKeySequence::fromString(s.value, QKeySequence::PortableText);
  const Qt::Key key = seq[0].key();
  Schedule(0);
  if (TMainMenu* menu = MenuOf(f)) {
    std::string spelling = ShortCutSpelling(menu, seq);
    bool taken = false;
    if (!spelling.empty())
      backend_.UserAction(*menu,
                          [menu, spelling, &taken] { taken = menu->UserShortCut(spelling); });
    if (taken) return;
  }
  TControl* focused = f->ActiveControl();
  const char ch = CharOfKey(key, s.value);
  if (ch == '\r' || ch == 27) {
    bool taken = false;
    backend_.UserAction(*f, [f, ch, &taken] { taken = f->UserDialogKey(ch); });
    if (taken) return;
  }
  if (focused)
    if (const auto key_of = KindOf(focused->Kind()).key)
      if (UserStep u = key_of(*focused, key, ch); u.action) {
        backend_.UserAction(*focused, u.action);
        return;
      }
  Log(QStringLiteral("E2E %1: no menu item or control of %2 takes the key")
          .arg(s.line)
          .arg(ToQ(f->Name())));
}

void ScriptRunner::EnterText(const Step& s, TControl* c) {
  QWidget* w = backend_.WidgetOf(*c);
  if (!w) Fail(&s, QStringLiteral("%1 has no window").arg(s.control));
  QWidget* into = w->focusProxy() ? w->focusProxy() : w;
  QString text = s.value;
  text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
  Schedule(0);
  if (s.verb == Verb::Middle) {
    QClipboard* clip = QGuiApplication::clipboard();
    if (!clip->supportsSelection()) Fail(&s, "this platform has no selection to paste");
    clip->setText(text, QClipboard::Selection);
    QTest::mouseClick(into, Qt::MiddleButton, Qt::NoModifier, into->rect().center());
    return;
  }
  // The events a drag brings, in order, through the application as a drag's would go.
  QMimeData mime;
  mime.setText(text);
  const QPointF at = into->rect().center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(into, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(into, &move);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(into, &drop);
}

bool ScriptRunner::eventFilter(QObject* o, QEvent* e) {
  // The wheel's turns as the program receives them (a widget's first, spontaneous, one).
  if (e->type() == QEvent::Wheel && e->spontaneous() && o->isWidgetType()) ++wheelsSeen_;
  return false;
}

void ScriptRunner::StartWheel(const Step& s, TControl* c) {
  if (s.a == 0) Fail(&s, "no notches to turn");
  auto widgets = std::make_shared<WheelTargets>();
  ForEachControl(c, [&](TControl* x) {
    if (Is(x->Kind(), kHoldsValue) && SeenByUser(x))
      if (QWidget* w = backend_.WidgetOf(*x)) widgets->emplace_back(w, ToQ(x->Name()));
  });
  if (widgets->empty())
    Fail(&s, QStringLiteral("%1 holds no control a wheel could change").arg(s.control));
  // One xdotool for the whole step, reading its commands as they come: starting one for
  // every control would cost more than the rest of the step.
  pointer_ = std::make_unique<QProcess>();
  pointer_->start(QStringLiteral("xdotool"), {QStringLiteral("-")});
  if (!pointer_->waitForStarted()) Fail(&s, "xdotool does not start");
  qApp->installEventFilter(this);
  WheelOver(s, widgets, 0);
}

void ScriptRunner::WheelOver(const Step& s, std::shared_ptr<WheelTargets> widgets, size_t i) {
  if (finished_) return;
  for (; i < widgets->size(); ++i)
    if (QWidget* w = (*widgets)[i].first; w && w->isVisible()) break;
  if (i >= widgets->size()) return WheelDone(s);
  QWidget* w = (*widgets)[i].first;
  BringIntoView(w);
  const QPoint at = w->mapToGlobal(w->rect().center());
  const int notches = std::abs(s.a);
  const int want = wheelsSeen_ + notches;
  // Buttons 4 and 5 are the wheel's turns up and down.
  pointer_->write(QStringLiteral("mousemove %1 %2 click --repeat %3 --delay 0 %4\n")
                      .arg(at.x())
                      .arg(at.y())
                      .arg(notches)
                      .arg(s.a > 0 ? 5 : 4)
                      .toLatin1());
  // The next control once the program has received the turns: they must not land on it.
  WheelArrived(s, widgets, i, want, QDateTime::currentMSecsSinceEpoch() + Slow(10000));
}

void ScriptRunner::WheelArrived(const Step& s, std::shared_ptr<WheelTargets> widgets, size_t i,
                                int want, qint64 deadline) {
  if (finished_) return;
  if (wheelsSeen_ >= want) return WheelOver(s, std::move(widgets), i + 1);
  if (QDateTime::currentMSecsSinceEpoch() > deadline)
    Fail(&s, QStringLiteral("the wheel turned over %1 did not reach the program")
                 .arg((*widgets)[i].second));
  QTimer::singleShot(10, this, [this, &s, widgets, i, want, deadline] {
    WheelArrived(s, widgets, i, want, deadline);
  });
}

// Every control has had its turns: xdotool ends, and the next step runs.
void ScriptRunner::WheelDone(const Step& s) {
  qApp->removeEventFilter(this);
  pointer_->closeWriteChannel();
  if (!pointer_->waitForFinished(int(Slow(5000))) ||
      pointer_->exitStatus() != QProcess::NormalExit || pointer_->exitCode() != 0)
    Fail(&s, "xdotool failed: " + QString::fromLocal8Bit(pointer_->readAllStandardError()));
  pointer_.reset();
  Schedule(0);
}

void ScriptRunner::ListSpoken(const Step& s, TControl* c) {
  QWidget* w = backend_.WidgetOf(*c);
  if (!w) Fail(&s, QStringLiteral("%1 has no widget").arg(s.control));
  QHash<const QObject*, QString> controls;
  ForEachControl(c->Form() ? static_cast<TControl*>(c->Form()) : c, [&](TControl* x) {
    if (QWidget* xw = backend_.WidgetOf(*x))
      for (QWidget* part : {xw, xw->focusProxy()})
        if (part) controls.insert(part, ToQ(x->Name()));
  });
  QString listing;
  const QString why = Unspoken(w, controls, listing);
  const QString dir = qEnvironmentVariable("VUMA_SNAPSHOT_DIR");
  QFile out(dir + QStringLiteral("/spoken.txt"));
  if (!dir.isEmpty() && out.open(QIODevice::Append | QIODevice::Text))
    out.write((QStringLiteral("== ") + s.text + u'\n' + listing).toUtf8());
  out.close();
  if (!why.isEmpty()) Fail(&s, why);
  Schedule(0);
}

void ScriptRunner::ClickWidget(const Step& s, TControl* c) {
  QWidget* w = backend_.WidgetOf(*c);
  if (!w || !c->Form()) Fail(&s, QStringLiteral("%1 has no window").arg(s.control));
  // The widget that takes the keyboard is the one clicked (a spin edit's line edit).
  QWidget* focus = w->focusProxy() ? w->focusProxy() : w;
  Schedule(0);
  QTest::mouseClick(focus, Qt::LeftButton, Qt::NoModifier, focus->rect().center());
}

// The focus leaves the control for none, as a user's click elsewhere would take it.
void ScriptRunner::LeaveControl(const Step& s, TControl* c) {
  TForm* f = c->Form();
  if (!f || f->ActiveControl() != c)
    return Skip(s, QStringLiteral("%1 has not the focus").arg(s.control));
  ActOn(s, *c, [f] { f->UserLeave(); });
}

// What the step does to a control stands in its kind's row.
void ScriptRunner::KindStepOn(const Step& s, TControl* c) {
  const auto step = KindOf(c->Kind()).step;
  UserStep u = step ? step(s, *c) : UserStep{};
  if (!u.fails.isEmpty()) Fail(&s, u.fails);
  if (!u.idle.isEmpty()) return Skip(s, u.idle);
  if (!u.action)
    Fail(&s, s.verb == Verb::Type  ? QStringLiteral("%1 takes no typing").arg(s.control)
             : s.verb == Verb::Tab ? QStringLiteral("%1 is not a tab page").arg(s.control)
                                   : QStringLiteral("%1 does not take %2")
                                         .arg(ToQ(c->Name()), s.text.section(u' ', 0, 0)));
  ActOn(s, u.on ? *u.on : *c, u.action);
}

void ScriptRunner::ActOn(const Step& s, TControl& on, const std::function<void()>& action) {
  if (!EnabledChain(&on))
    return Skip(s, QStringLiteral("%1 is disabled: nothing happens").arg(ToQ(on.Name())));
  // The next step is armed first: the action may open a nested loop (a modal window, a box) that
  // returns only once later steps have closed it.
  Schedule(0);
  backend_.UserAction(on, action);
}

}  // namespace qtb
