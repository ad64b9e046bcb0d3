// The frames: windows, menus, pages, the boxes that hold other controls, tool and status bars,
// and the plain drawings (bevels, shapes).
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <stdexcept>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtInstruments.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtLayouts.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

namespace qtb {
namespace {

using namespace qtb::peers;
using Peer = KindHost::Peer;

// ---- Form ----

void SyncForm(KindHost h, Peer& p) {
  TControl& c = *p.ctl;
  QWidget* w = p.w;
  const QString caption = ToQ(c.Caption());
  if (w && w->windowTitle() != caption) w->setWindowTitle(caption);
  auto* fw = qobject_cast<FormWindow*>(w);
  if (fw && fw->captionStrip && fw->captionStrip->text() != caption)
    fw->captionStrip->setText(caption);
  // A dialog is wide enough for its caption: in its own strip, or in the window manager's
  // title bar (a bold face, beside an icon and the buttons).
  if (fw && fw->centralWidget() && !(Application && Application->MainForm() == &c)) {
    QFont bold = fw->font();
    bold.setBold(true);
    const int room = QFontMetrics(bold).horizontalAdvance(caption) +
                     (fw->captionStrip ? 2 * fw->captionStrip->margin() + 4 : 180);
    if (fw->centralWidget()->minimumWidth() < room) fw->centralWidget()->setMinimumWidth(room);
  }
  h.SyncFocus(static_cast<TForm&>(c));
}

// ---- MenuItem ----

void SyncMenuItem(KindHost, Peer& p) {
  TControl& c = *p.ctl;
  auto& m = static_cast<TMenuItem&>(c);
  QAction* a = p.action;
  if (!a) return;
  const QString caption = ToQ(c.Caption());
  if (!a->isSeparator() && a->text() != caption) a->setText(caption);
  if (a->isEnabled() != c.Enabled()) a->setEnabled(c.Enabled());
  if (a->isVisible() != c.Visible()) a->setVisible(c.Visible());
  if (m.Checked() && !a->isCheckable()) a->setCheckable(true);
  if (a->isCheckable() && a->isChecked() != m.Checked()) a->setChecked(m.Checked());
}

// ---- PageControl and TabSheet ----

QWidget* BuildPageControl(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* pages = new PagesWidget(cp, parent);
  h.Register(c, pages, pages->Strip());
  auto* pc = static_cast<TPageControl*>(cp);
  for (TControl* child : c.Children()) {
    if (child->Kind() != ControlKind::TabSheet) continue;
    // Each page scrolls on its own.
    auto* page = new ScrollArea(pages->Stack());
    QObject::connect(page, &ScrollArea::resized, h.Owner(), [h] { h.ShowFocusLater(); });
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    auto* content = new ScrollContent(page);
    page->setWidget(content);
    h.Register(*child, page).area = content;
    // Only the page on show is built now, the others as they first come on show: the
    // window's hidden pages would cost most of the start-up.
    if (child == pc->ActivePage() || (!pc->ActivePage() && pages->Stack()->count() == 0))
      h.BuildChildren(*child, content);
    else
      h.LeaveUnbuilt(*child);
    pages->Stack()->addWidget(page);
  }
  QObject::connect(pages->Strip(), &TabStrip::tabPicked, h.Owner(), [h, cp, pc](int i) {
    if (h.TakeRefused(cp) || i < 0 || i >= pc->PageCount()) return;
    h.UserInput(cp, [pc, i] { pc->UserSelectTab(pc->Page(i)); });
  });
  return pages;
}

void SyncPageControl(KindHost h, Peer& p) {
  auto& m = static_cast<TPageControl&>(*p.ctl);
  auto* pages = static_cast<PagesWidget*>(p.w.data());
  const int active = m.ActivePageIndex();
  if (active >= 0 && active < pages->Stack()->count() && pages->Stack()->currentIndex() != active) {
    // The page tabs took the keyboard (the page keys pressed inside a page): it goes to them
    // before the page it was in hides, else Qt would hand it to the new page's first field for
    // a moment, and a reader would hear that field rather than the chosen tab.
    if (TForm* form = m.Form(); form && form->ActiveControl() == &m) h.SyncFocus(*form);
    // A reader is told the page and the tab, not each widget shown, hidden or built.
    QuietPageSwitch quiet(pages->Stack());
    h.BuildPage(*m.Page(active));
    pages->Stack()->setCurrentIndex(active);
    // The page takes its size at once rather than in a later layout pass: until then it would
    // show the scroll bars of the size it had while hidden.
    if (QLayout* l = pages->Stack()->layout()) l->setGeometry(pages->Stack()->contentsRect());
    // The chosen tab, or whatever has the keyboard, stays in sight of the window's view.
    h.ShowFocusLater();
    // A screen reader says which tab is chosen now.
    if (QAccessible::isActive()) {
      QAccessibleEvent chosen(pages->Strip(), QAccessible::Selection);
      chosen.setChild(active);
      QAccessible::updateAccessibility(&chosen);
      if (pages->Strip()->hasFocus()) {
        QAccessibleEvent focus(pages->Strip(), QAccessible::Focus);
        focus.setChild(active);
        QAccessible::updateAccessibility(&focus);
      }
    }
  }
  pages->Strip()->Refresh();
}

std::optional<std::string> ReadPageControl(const TControl& c, const QString& property) {
  if (property == "itemindex")
    return std::to_string(static_cast<const TPageControl&>(c).ActivePageIndex());
  return std::nullopt;
}

void SyncTabSheet(KindHost h, Peer& p) {
  TControl& c = *p.ctl;
  // A page's caption and visibility live on its page control's tab.
  if (auto* pc = static_cast<TTabSheet&>(c).PageControl()) h.Resync(pc);
  if (p.area && p.area->isEnabled() != c.Enabled()) p.area->setEnabled(c.Enabled());
}

// A user's click on the page's tab: through its page control.
UserStep TabSheetStep(const ScriptStep& s, TControl& c) {
  if (s.verb != Verb::Tab) return {};
  auto* page = static_cast<TTabSheet*>(&c);
  TPageControl* pc = page->PageControl();
  if (!pc) return Refuse("the page has no page control");
  UserStep u;
  if (!page->Enabled()) {
    u.idle = QStringLiteral("the page is disabled: nothing happens");
    return u;
  }
  u.on = pc;
  u.action = [pc, page] { pc->UserSelectTab(page); };
  return u;
}

std::optional<std::string> ReadTabSheet(const TControl& c, const QString& property) {
  if (property != "active") return std::nullopt;
  auto& page = static_cast<const TTabSheet&>(c);
  return Bool(page.PageControl() && page.PageControl()->ActivePage() == &page);
}

// ---- GroupBox, Panel, ScrollBox ----

// Also the stand-in for a window, a menu or a page out of place (a page outside a page control),
// which keeps the tree whole: their frames build them (BuildForm, BuildMenu, the page control).
QWidget* BuildGroupBox(KindHost h, TControl& c, QWidget* parent) {
  auto* g = new QGroupBox(parent);
  h.Register(c, g);
  h.BuildChildren(c, g);
  return g;
}

void SyncGroupBox(KindHost, Peer& p) {
  auto* g = static_cast<QGroupBox*>(p.w.data());
  const QString caption = ToQ(p.ctl->Caption());
  if (g->title() != caption) g->setTitle(caption);
}

QWidget* BuildPanel(KindHost h, TControl& c, QWidget* parent) {
  auto* pnl = new PanelWidget(parent);
  pnl->setFrameStyle(QFrame::Panel | QFrame::Raised);
  h.Register(c, pnl);
  h.BuildChildren(c, pnl);
  return pnl;
}

void SyncPanel(KindHost, Peer& p) {
  auto* pnl = static_cast<PanelWidget*>(p.w.data());
  const QString t = StripAccel(ToQ(p.ctl->Caption()));
  if (pnl->caption != t) {
    pnl->caption = t;
    pnl->update();
  }
}

QWidget* BuildScrollBox(KindHost h, TControl& c, QWidget* parent) {
  auto* sa = new ScrollArea(parent);
  sa->setWidgetResizable(true);
  auto* content = new ScrollContent(sa);
  sa->setWidget(content);
  h.Register(c, sa).area = content;
  h.BuildChildren(c, content);
  return sa;
}

// ---- ToolBar, StatusBar ----

QWidget* BuildToolBar(KindHost h, TControl& c, QWidget* parent) {
  auto* tb = new QToolBar(parent);
  tb->setMovable(false);
  tb->setFloatable(false);
  tb->setIconSize(QSize(16, 16));
  h.Register(c, tb);
  for (TControl* child : c.Children()) {
    if (child->Kind() == ControlKind::MainMenu || child->Kind() == ControlKind::MenuItem) continue;
    if (child->Kind() == ControlKind::ToolButton &&
        static_cast<TToolButton*>(child)->SeparatorBefore)
      tb->addSeparator();
    QWidget* cw = h.BuildControl(*child, tb);
    // A tool bar shows and hides its widgets through their actions.
    QAction* a = tb->addWidget(cw);
    if (Peer* cp = h.Find(child)) cp->action = a;
  }
  return tb;
}

QWidget* BuildStatusBar(KindHost h, TControl& c, QWidget* parent) {
  auto* sb = new StatusBarWidget(&c, parent);
  sb->OnPaintError = [](const std::string& msg) {
    // Reported outside the paint, through the standard error box.
    QTimer::singleShot(0, qApp, [msg] {
      if (Application) Application->ShowException(std::runtime_error(msg));
    });
  };
  h.Register(c, sb);
  return sb;
}

void SyncStatusBar(KindHost, Peer& p) {
  static_cast<StatusBarWidget*>(p.w.data())->ModelChanged();
  TellShownChange(p.w);
  TellNews(p.w);
}

std::optional<std::string> ReadStatusBar(const TControl& c, const QString& property) {
  auto& sb = static_cast<const TStatusBar&>(c);
  if (property == "text") return sb.SimpleText;
  const QStringList parts = property.split(u':');
  if (parts.size() == 2 && parts[0] == "panel") {
    bool ok;
    const int i = parts[1].toInt(&ok);
    if (ok) return sb.PanelText(i);
  }
  return std::nullopt;
}

// ---- Bevel ----

QWidget* BuildBevel(KindHost h, TControl& c, QWidget* parent) {
  auto* f = new QFrame(parent);
  const bool box = c.Width > 4 && c.Height > 4;
  f->setFrameShape(box ? QFrame::Box : (c.Height > c.Width ? QFrame::VLine : QFrame::HLine));
  f->setFrameShadow(QFrame::Sunken);
  if (!HasAnyBounds(c)) f->setMinimumWidth(120);
  h.Register(c, f);
  return f;
}

// A status bar says its texts, and is named by them where nothing else names it.
QString StatusWords(const TControl& c) {
  const auto& bar = static_cast<const TStatusBar&>(c);
  QStringList parts;
  if (!bar.SimpleText.empty()) parts << ToQ(bar.SimpleText).trimmed();
  for (const TStatusPanel& panel : bar.Panels)
    if (!panel.OwnerDraw && !ToQ(panel.Text).trimmed().isEmpty())
      parts << ToQ(panel.Text).trimmed();
  return parts.join(QStringLiteral(", "));
}
constexpr KindReader kStatus{.naming = Naming::kOwnWords,
                             .role = QAccessible::StatusBar,
                             .value = StatusWords,
                             .namedByValue = true,
                             .saysStale = false};
constexpr KindReader kGroup{.naming = Naming::kOwnWords, .namesDisplays = true};
constexpr KindReader kShape{.naming = Naming::kOwnWords, .role = QAccessible::Graphic};

constexpr QtKind kRows[] = {
    {ControlKind::Form, kPlacedByFrame | kFramePart | kNeverWaits, BuildGroupBox, SyncForm, nullptr,
     nullptr, nullptr, &kQtNamesIt},
    {ControlKind::MainMenu, kPlacedByFrame | kFramePart | kNeverWaits, BuildGroupBox, nullptr,
     nullptr, nullptr, nullptr, &kQtNamesIt},
    {ControlKind::MenuItem, kPlacedByFrame | kFramePart | kNeverWaits, BuildGroupBox, SyncMenuItem,
     ClickStep<&TMenuItem::UserClick>, nullptr, ReadActive<&TMenuItem::Checked>, &kQtNamesIt},
    {ControlKind::PageControl, kFills | kNeverWaits, BuildPageControl, SyncPageControl, nullptr,
     nullptr, ReadPageControl, &kQtWidgetSpeaks},
    {ControlKind::TabSheet, kPlacedByFrame | kFramePart | kNeverWaits, BuildGroupBox, SyncTabSheet,
     TabSheetStep, nullptr, ReadTabSheet, &kQtNamesIt},
    {ControlKind::GroupBox, kFills | kFilled, BuildGroupBox, SyncGroupBox, nullptr, nullptr,
     nullptr, &kGroup},
    {ControlKind::Panel, kFills | kFilled, BuildPanel, SyncPanel, nullptr, nullptr, nullptr,
     &kQtWidgetSpeaks},
    {ControlKind::ScrollBox, kFills, BuildScrollBox, nullptr, nullptr, nullptr, nullptr,
     &kQtWidgetSpeaks},
    {ControlKind::ToolBar, kPlacedByFrame, BuildToolBar, nullptr, nullptr, nullptr, nullptr,
     &kQtWidgetSpeaks},
    {ControlKind::StatusBar, kPlacedByFrame, BuildStatusBar, SyncStatusBar, nullptr, nullptr,
     ReadStatusBar, &kStatus},
    {ControlKind::Bevel, 0, BuildBevel, nullptr, nullptr, nullptr, nullptr, &kQtWidgetSpeaks},
    {ControlKind::Shape, 0, BuildView<ShapeWidget>, RepaintView, nullptr, nullptr, nullptr,
     &kShape},
};

}  // namespace

std::span<const QtKind> FrameKinds() { return kRows; }

}  // namespace qtb
