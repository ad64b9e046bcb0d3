// The fields a user types into: edits, spin edits, memos; and the calendar.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtKinds.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Controls.h"

namespace qtb {
namespace {

using namespace qtb::peers;
using Peer = KindHost::Peer;

// An edit the model gives no width is as wide as its longest text allows, else a few digits: the
// settings are numbers, and a row of a caption, an edit and a unit must fit a column of a page.
void CompactWidth(const TCustomEdit& e, QWidget* w, int extra) {
  if (HasAnyBounds(e)) return;
  const int chars = e.MaxLength > 0 ? std::clamp(e.MaxLength, 3, 24) : 8;
  const QFontMetrics fm(w->font());
  w->setMaximumWidth(
      std::max(fm.horizontalAdvance(QLatin1Char('0')) * chars + fm.averageCharWidth() + 12 + extra,
               NumberWidth(e, w)));
}

// ---- Edit and SpinEdit ----

QWidget* BuildEdit(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* le = new QLineEdit(parent);
  le->installEventFilter(h.Owner());
  QObject::connect(le, &QLineEdit::textEdited, h.Owner(), [h, cp](const QString& t) {
    // A masked widget holds only the mask; its keys reach the model through the key filter.
    if (static_cast<TCustomEdit*>(cp)->PasswordChar) {
      h.Resync(cp);
      return;
    }
    h.UserInput(cp, [cp, s = FromQ(t)] { static_cast<TCustomEdit*>(cp)->UserSetText(s); });
  });
  h.Register(c, le, le);
  le->setMinimumWidth(NumberWidth(static_cast<TCustomEdit&>(c), le));
  CompactWidth(static_cast<TCustomEdit&>(c), le, 0);
  return le;
}

QWidget* BuildSpinEdit(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* sp = new SpinWidget(parent);
  sp->Edit()->installEventFilter(h.Owner());
  QObject::connect(sp->Edit(), &QLineEdit::textEdited, h.Owner(), [h, cp](const QString& t) {
    h.UserInput(cp, [cp, s = FromQ(t)] { static_cast<TCustomEdit*>(cp)->UserSetText(s); });
  });
  QObject::connect(sp, &SpinWidget::stepped, h.Owner(), [h, cp](int dir) {
    h.UserInput(cp, [cp, dir] { static_cast<TSpinEdit*>(cp)->UserStep(dir); });
  });
  h.Register(c, sp, sp->Edit());
  sp->setMinimumWidth(NumberWidth(static_cast<TCustomEdit&>(c), sp));
  CompactWidth(static_cast<TCustomEdit&>(c), sp, 16);
  return sp;
}

// Both kinds: the line edit holds the text (a spin edit's sits between its buttons).
void SyncEdit(KindHost, Peer& p) {
  TControl& c = *p.ctl;
  const ControlKind k = c.Kind();
  auto& ed = static_cast<TCustomEdit&>(c);
  auto* le = static_cast<QLineEdit*>(p.focus.data());
  if (!le) return;
  QSignalBlocker blockEdit(le);
  const QString t = Shown(ed);
  if (le->text() != t) {
    le->setText(t);
    // A spin button's new value, as a spin box tells it.
    if (k == ControlKind::SpinEdit && QAccessible::isActive()) {
      QAccessibleValueChangeEvent changed(le, static_cast<TSpinEdit&>(c).Value());
      QAccessible::updateAccessibility(&changed);
    }
    // A box that only shows a text (its size the layout's) shows it whole, from its start:
    // it grows to the widest text yet, so it does not jump to and fro.
    if (k == ControlKind::Edit && ed.ReadOnly && !ed.PasswordChar && !HasAnyBounds(c)) {
      le->setCursorPosition(0);
      const int need = TextFieldWidth(le, t);
      if (need > le->minimumWidth()) {
        le->setMinimumWidth(need);
        if (need > le->maximumWidth()) le->setMaximumWidth(need);
      }
    }
  }
  // A masked text offers nothing to copy or drop into: its widget holds only the mask.
  const bool masked = ed.PasswordChar != 0;
  const auto menu = masked ? Qt::NoContextMenu : Qt::DefaultContextMenu;
  if (le->contextMenuPolicy() != menu) le->setContextMenuPolicy(menu);
  if (le->acceptDrops() == masked) le->setAcceptDrops(!masked);
  bool readOnly = ed.ReadOnly;
  if (k == ControlKind::SpinEdit) {
    auto& sp = static_cast<TSpinEdit&>(c);
    readOnly = readOnly || !sp.EditorEnabled;
    auto* box = static_cast<SpinWidget*>(p.w.data());
    box->SetButtonsEnabled(!sp.ReadOnly);
    box->SetRange(sp.MinValue(), sp.MaxValue());
  }
  if (le->isReadOnly() != readOnly) le->setReadOnly(readOnly);
}

// An edit takes a click; both take a double click and typing (select all, then each key).
UserStep EditStep(const ScriptStep& s, TControl& c) {
  auto* ed = static_cast<TCustomEdit*>(&c);
  switch (s.verb) {
    case Verb::Click:
      if (c.Kind() != ControlKind::Edit) return {};
      return Do([ed] { ed->UserClick(); });
    case Verb::DblClick:
      return Do([ed] {
        if (auto& handler = ed->OnDblClick) handler();
      });
    case Verb::Type:
      return Do([ed, text = FromQ(s.value)] { ed->UserType(text); });
    default:
      return {};
  }
}

// A character typed at the end of the text; on a spin edit, Up and Down step it.
UserStep EditKey(TControl& c, int key, char ch) {
  auto* ed = static_cast<TCustomEdit*>(&c);
  if (c.Kind() == ControlKind::SpinEdit && (key == Qt::Key_Up || key == Qt::Key_Down)) {
    const int dir = key == Qt::Key_Up ? 1 : -1;
    return Do([ed, dir] { static_cast<TSpinEdit*>(ed)->UserStep(dir); });
  }
  if (!ch) return {};
  return Do([ed, ch] { ed->UserKeyAt(ch, int(ed->Text().size()), 0); });
}

std::optional<std::string> ReadEdit(const TControl& c, const QString& property) {
  if (property == "text") return static_cast<const TCustomEdit&>(c).Text();
  if (property == "value" && c.Kind() == ControlKind::SpinEdit)
    return std::to_string(static_cast<const TSpinEdit&>(c).Value());
  return std::nullopt;
}

// ---- Memo ----

QWidget* BuildMemo(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* m = new QPlainTextEdit(parent);
  m->setTabChangesFocus(true);
  QObject::connect(m, &QPlainTextEdit::textChanged, h.Owner(), [h, cp, m] {
    if (h.InSync()) return;
    // The widget keeps its own text (a trailing line break, the caret) while the user types.
    h.UserInput(
        cp, [cp, s = FromQ(m->toPlainText())] { static_cast<TMemo*>(cp)->SetText(s); }, false);
  });
  h.Register(c, m, m);
  return m;
}

void SyncMemo(KindHost, Peer& p) {
  auto& m = static_cast<TMemo&>(*p.ctl);
  auto* te = static_cast<QPlainTextEdit*>(p.w.data());
  // A hidden memo takes its lines when it comes on show: one may hold a whole settings file,
  // rewritten by every save, read and printout.
  if (m.Visible()) {
    QStringList lines;
    for (const auto& l : m.Lines.Lines()) lines << ToQ(l);
    // The widget's text as the memo splits it: a text the user is typing (a trailing line
    // break) that gives the same lines is left alone.
    QStringList shown = te->toPlainText().split(u'\n');
    if (!shown.isEmpty() && shown.last().isEmpty()) shown.removeLast();
    if (shown != lines) {
      const QString t = lines.join(u'\n');
      te->setPlainText(t);
      te->moveCursor(QTextCursor::End);
    }
  }
  if (te->isReadOnly() != m.ReadOnly) te->setReadOnly(m.ReadOnly);
  const auto wrap = m.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (te->lineWrapMode() != wrap) te->setLineWrapMode(wrap);
}

UserStep MemoStep(const ScriptStep& s, TControl& c) {
  if (s.verb != Verb::Type) return {};
  return Do([&c, text = FromQ(s.value)] {
    if (c.TakeUserFocus() && !static_cast<TMemo&>(c).ReadOnly) static_cast<TMemo&>(c).SetText(text);
  });
}

std::optional<std::string> ReadMemo(const TControl& c, const QString& property) {
  if (property == "text") return static_cast<const TMemo&>(c).Text();
  return std::nullopt;
}

// ---- MonthCalendar ----

QWidget* BuildMonthCalendar(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* cal = new QCalendarWidget(parent);
  QObject::connect(cal, &QCalendarWidget::clicked, h.Owner(), [h, cp](QDate d) {
    h.UserInput(cp, [cp, d] {
      auto* mc = static_cast<TMonthCalendar*>(cp);
      const double time = mc->Date() - std::floor(mc->Date());
      mc->SetDate(static_cast<double>(kDateZero.daysTo(d)) + time);
      if (mc->OnClick) mc->OnClick();
    });
  });
  h.Register(c, cal, cal);
  // Arrows only: their words are for the tool tip and a screen reader.
  for (auto [part, words] : {std::pair{"qt_calendar_prevmonth", "Previous month"},
                             std::pair{"qt_calendar_nextmonth", "Next month"}})
    if (auto* b = cal->findChild<QWidget*>(QLatin1String(part))) {
      b->setAccessibleName(QLatin1String(words));
      b->setToolTip(QLatin1String(words));
    }
  return cal;
}

void SyncMonthCalendar(KindHost, Peer& p) {
  const double d = static_cast<TMonthCalendar&>(*p.ctl).Date();
  if (d == 0) return;
  const QDate date = kDateZero.addDays(static_cast<qint64>(std::floor(d)));
  auto* cal = static_cast<QCalendarWidget*>(p.w.data());
  if (cal->selectedDate() != date) cal->setSelectedDate(date);
}

// A read-only field cuts the text it shows.
QString EditCut(const TControl& c, QWidget* w) {
  auto* le = qobject_cast<QLineEdit*>(w);
  if (!static_cast<const TCustomEdit&>(c).ReadOnly || !le || le->echoMode() != QLineEdit::Normal)
    return QString();
  return LineEditCut(c, *le, "text", le->text());
}

// A calendar's table of days is the calendar to a reader.
QWidget* DaysOf(QWidget* w) { return w->findChild<QAbstractItemView*>(); }
constexpr KindReader kCalendar{.naming = Naming::kOwnWords, .part = DaysOf};

constexpr QtKind kRows[] = {
    {ControlKind::Edit, kEditor | kHoldsValue | kTextField, BuildEdit, SyncEdit, EditStep, EditKey,
     ReadEdit, &kQtField, EditCut},
    {ControlKind::SpinEdit, kEditor | kHoldsValue | kTextField, BuildSpinEdit, SyncEdit, EditStep,
     EditKey, ReadEdit, &kQtField},
    {ControlKind::Memo, kFills | kDeferred | kHoldsValue | kScrollsLines | kReadByWheel, BuildMemo,
     SyncMemo, MemoStep, nullptr, ReadMemo, &kQtWidgetSpeaks},
    {ControlKind::MonthCalendar, kHoldsValue, BuildMonthCalendar, SyncMonthCalendar, nullptr,
     nullptr, nullptr, &kCalendar},
};

}  // namespace

std::span<const QtKind> EditKinds() { return kRows; }

}  // namespace qtb
