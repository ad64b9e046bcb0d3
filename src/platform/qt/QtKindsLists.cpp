// The controls that offer items: combo boxes, radio groups, grids.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtGrid.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtText.h"
#include "platform/serial/Serial.h"
#include "platform/ui/Controls.h"

namespace qtb {
namespace {

using namespace qtb::peers;
using Peer = KindHost::Peer;

// ---- ComboBox ----

QWidget* BuildComboBox(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* cb = new QComboBox(parent);
  // The box widens to its longest item, but is never narrower than six characters.
  cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  cb->setMinimumContentsLength(6);
  // activated comes only from a user's choice, so the setCurrentIndex calls in SyncComboBox do not
  // come back here.
  QObject::connect(cb, &QComboBox::activated, h.Owner(), [h, cp](int i) {
    h.UserInput(cp, [cp, i] {
      // A port combo box gets its own pick; every other combo box gets UserPick.
      if (auto* port = dynamic_cast<TComComboBox*>(cp))
        port->UserPickPort(i);
      else
        static_cast<TComboBox*>(cp)->UserPick(i);
    });
  });
  h.Register(c, cb, cb);
  return cb;
}

void SyncComboBox(KindHost h, Peer& p) {
  auto& m = static_cast<TComboBox&>(*p.ctl);
  auto* cb = static_cast<QComboBox*>(p.w.data());
  const int hash = ItemsHash(m.Items, 0);
  // The count check also catches a change in the items that leaves the hash the same but the
  // number of items different.
  if (hash != p.itemsHash || cb->count() != m.Items.Count()) {
    p.itemsHash = hash;
    // clear and addItem move the current index, which the steps below set again.
    cb->clear();
    for (const auto& s : m.Items.Lines()) cb->addItem(ToQ(s));
  }
  const bool editable = m.Style != TComboBoxStyle::csDropDownList;
  if (cb->isEditable() != editable) {
    // Each time the box turns editable it gets a new line edit, so the textEdited connection is
    // made for each one.
    cb->setEditable(editable);
    if (editable) {
      TControl* cp = p.ctl;
      QObject::connect(
          cb->lineEdit(), &QLineEdit::textEdited, h.Owner(), [h, cp](const QString& t) {
            h.UserInput(
                cp, [cp, s = FromQ(t)] { static_cast<TComboBox*>(cp)->UserSetText(s); }, false);
          });
    }
    // SyncSpokenName runs only when editability flips.
    h.SyncSpokenName(p);
  }
  if (!editable) {
    // A list-only box follows ItemIndex alone; -1 leaves no item shown.
    if (cb->currentIndex() != m.ItemIndex()) cb->setCurrentIndex(m.ItemIndex());
  } else {
    // Free text: while the user types, the text already agrees and the caret stays put.
    const QString t = ToQ(m.Text());
    if (cb->currentText() != t) {
      // The index goes first and the text after, because setCurrentIndex replaces the edit text
      // with the item's and the model's text must win.
      cb->setCurrentIndex(m.ItemIndex());
      cb->setEditText(t);
    } else if (m.ItemIndex() >= 0 && cb->currentIndex() != m.ItemIndex()) {
      cb->setCurrentIndex(m.ItemIndex());
    }
  }
}

UserStep ComboBoxStep(const ScriptStep& s, TControl& c) {
  auto* cb = static_cast<TComboBox*>(&c);
  switch (s.verb) {
    case Verb::Type:
      // Typing is refused up front, before any step is queued.
      if (cb->Style == TComboBoxStyle::csDropDownList) return Refuse("a list-only combo box: pick");
      return Do([cb, text = FromQ(s.value)] { cb->UserSetText(text); });
    case Verb::Pick: {
      const int i = s.a;
      // The index is checked here, so the queued step only ever gets an existing item.
      if (i < 0 || i >= cb->Items.Count()) return Refuse("no such item");
      return Do([cb, i] {
        if (auto* port = dynamic_cast<TComComboBox*>(cb))
          port->UserPickPort(i);
        else
          cb->UserPick(i);
      });
    }
    default:
      return {};
  }
}

std::optional<std::string> ReadComboBox(const TControl& c, const QString& property) {
  auto& cb = static_cast<const TComboBox&>(c);
  if (property == "text") return cb.Text();
  // "itemindex" and "value" read alike; -1 when no item is picked.
  if (property == "itemindex" || property == "value") return std::to_string(cb.ItemIndex());
  return std::nullopt;
}

// ---- RadioGroup ----

QWidget* BuildRadioGroup(KindHost h, TControl& c, QWidget* parent) {
  auto* g = new QGroupBox(parent);
  // The layout is owned by the box; the buttons are added in SyncRadioGroup, not here.
  new QGridLayout(g);
  h.Register(c, g);
  return g;
}

void SyncRadioGroup(KindHost h, Peer& p) {
  auto& m = static_cast<TRadioGroup&>(*p.ctl);
  auto* g = static_cast<QGroupBox*>(p.w.data());
  const QString caption = ToQ(m.Caption());
  if (g->title() != caption) g->setTitle(caption);
  // Zero or negative Columns counts as one column; the hash takes the columns too, so a column
  // change also rebuilds the buttons.
  const int cols = std::max(1, m.Columns);
  const int hash = ItemsHash(m.Items, cols);
  auto* grid = static_cast<QGridLayout*>(g->layout());
  if (hash != p.itemsHash) {
    p.itemsHash = hash;
    // Later, not now: this may run inside the click of one of these buttons.
    for (auto& old : p.items) {
      // Entries whose button is already gone are skipped.
      if (!old) continue;
      h.Disown(old.data());
      // Every connection from the old button to the owner is cut, so a click still queued for it
      // reaches no handler.
      QObject::disconnect(old.data(), nullptr, h.Owner(), nullptr);
      grid->removeWidget(old);
      old->hide();
      old->deleteLater();
    }
    p.items.clear();
    const int n = m.Items.Count();
    // Buttons fill the grid column by column: 5 items in 2 columns give 3 rows, item 3 goes to row
    // 0 of column 1, item 4 to row 1 of column 1; with no items the loop never runs.
    const int rows = (n + cols - 1) / cols;
    TControl* cp = p.ctl;
    for (int i = 0; i < n; ++i) {
      auto* b = new QRadioButton(ToQ(m.Items[i]), g);
      // Qt does not uncheck the other buttons by itself: the checked state comes only from
      // ItemIndex in the loop below.
      b->setAutoExclusive(false);
      // The button's index rides on it as a property for the checking loop.
      b->setProperty("vumaIndex", i);
      grid->addWidget(b, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
      p.items.emplace_back(b);
      h.Adopt(b, cp);
      QObject::connect(b, &QRadioButton::clicked, h.Owner(), [h, cp, i] {
        if (h.TakeRefused(cp)) {
          // The click has already toggled the button, so a refused click resyncs to put the
          // model's choice back.
          h.Resync(cp);
          return;
        }
        h.UserInput(cp, [cp, i] { static_cast<TRadioGroup*>(cp)->UserPick(i); });
      });
    }
  }
  for (auto& item : p.items) {
    auto* b = static_cast<QRadioButton*>(item.data());
    if (!b) continue;
    const bool on = b->property("vumaIndex").toInt() == m.ItemIndex();
    if (b->isChecked() != on) {
      // Signals are blocked, so setChecked's toggled signal reaches no listener.
      QSignalBlocker bb(b);
      b->setChecked(on);
    }
  }
}

UserStep RadioGroupStep(const ScriptStep& s, TControl& c) {
  if (s.verb != Verb::Pick) return {};
  auto* g = static_cast<TRadioGroup*>(&c);
  const int i = s.a;
  // Out-of-range indices are refused before a step is queued.
  if (i < 0 || i >= g->Items.Count()) return Refuse("no such item");
  return Do([g, i] { g->UserPick(i); });
}

std::optional<std::string> ReadRadioGroup(const TControl& c, const QString& property) {
  if (property == "itemindex")
    return std::to_string(static_cast<const TRadioGroup&>(c).ItemIndex());
  return std::nullopt;
}

// ---- StringGrid ----

QWidget* BuildStringGrid(KindHost h, TControl& c, QWidget* parent) {
  TControl* cp = &c;
  auto* grid = static_cast<TStringGrid*>(cp);
  auto* g = new GridWidget(grid, parent);
  // A refused selection or double-click does nothing; an edit is always passed on to SetCell.
  g->OnSelect = [h, cp, grid](int col, int row) {
    if (h.TakeRefused(cp)) return;
    h.UserInput(cp, [grid, col, row] { grid->UserSelectCell(col, row); });
  };
  g->OnDblClick = [h, cp, grid] {
    if (h.TakeRefused(cp)) return;
    h.UserInput(cp, [grid] { grid->UserDblClick(); });
  };
  g->OnEdited = [h, cp, grid](int col, int row, const QString& t) {
    h.UserInput(cp, [grid, col, row, s = FromQ(t)] { grid->SetCell(col, row, s); });
  };
  h.Register(c, g, g);
  return g;
}

void SyncStringGrid(KindHost, Peer& p) {
  // The widget refreshes from the model first, then tells what its display shows now.
  static_cast<GridWidget*>(p.w.data())->Refresh();
  TellShownChange(p.w);
}

UserStep StringGridStep(const ScriptStep& s, TControl& c) {
  auto* g = static_cast<TStringGrid*>(&c);
  switch (s.verb) {
    case Verb::DblClick:
      return Do([g] { g->UserDblClick(); });
    case Verb::Type:
      if (!g->Editing) return Refuse("the grid does not allow editing");
      return Do([g, text = FromQ(s.value)] {
        // The text goes into the current cell, and only when TakeUserFocus returns true.
        if (g->TakeUserFocus()) g->SetCell(g->Col(), g->Row(), text);
      });
    case Verb::Select: {
      const int col = s.a, row = s.b;
      // Fixed heading cells and cells past the grid are refused: with FixedCols 1 and ColCount 5,
      // only columns 1 to 4 can be selected.
      if (col < g->FixedCols || row < g->FixedRows || col >= g->ColCount() || row >= g->RowCount())
        return Refuse("not a cell that can be selected");
      return Do([g, col, row] { g->UserSelectCell(col, row); });
    }
    default:
      return {};
  }
}

// A grid whose cells are chosen in the window its double-click opens: Enter and Space open it.
UserStep StringGridKey(TControl& c, int key, char) {
  auto& g = static_cast<TStringGrid&>(c);
  const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // Only a grid that is not editing, has an OnDblClick handler and is enabled takes these keys;
  // any other key gets an empty step.
  if (!opens || g.Editing || !g.OnDblClick || !EnabledChain(&c)) return {};
  return Do([&g] { g.UserDblClick(); });
}

std::optional<std::string> ReadStringGrid(const TControl& c, const QString& property) {
  auto& g = static_cast<const TStringGrid&>(c);
  // "text" is the current cell; "cell:2:3" reads column 2, row 3, with no range check here.
  if (property == "text") return g.Cell(g.Col(), g.Row());
  const QStringList parts = property.split(u':');
  if (parts.size() == 3 && parts[0] == "cell") {
    bool ok1, ok2;
    const int col = parts[1].toInt(&ok1), row = parts[2].toInt(&ok2);
    if (ok1 && ok2) return g.Cell(col, row);
  }
  return std::nullopt;
}

// A drop-down list cuts its widest item: a list's text is painted into the style's edit field,
// less a pixel on each side.
QString ComboBoxCut(const TControl& c, QWidget* w) {
  auto* cb = qobject_cast<QComboBox*>(w);
  // An editable box, or a widget that is not a combo box, reports nothing.
  if (!cb || cb->isEditable()) return QString();
  QString widest;
  int need = 0;
  for (int i = 0; i < cb->count(); ++i) {
    // Each item is measured in the box's own font; the widest one wins, the first of equal widths.
    const int n = cb->fontMetrics().horizontalAdvance(cb->itemText(i));
    if (n > need) {
      need = n;
      widest = cb->itemText(i);
    }
  }
  QStyleOptionComboBox opt;
  opt.initFrom(cb);
  opt.editable = false;
  opt.frame = cb->hasFrame();
  opt.subControls = QStyle::SC_All;
  // The style's edit-field rectangle for a non-editable box, less one pixel on each side, is the
  // room for an item's text.
  const int room =
      cb->style()
          ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb)
          .width() -
      2;
  // An item of 120 pixels in 100 of room is reported through CutText; anything that fits gives an
  // empty string.
  return need > room ? CutText(c, room, "item", widest, need) : QString();
}

// A grid cuts a column's text; with scroll bars it shows all its columns unscrolled, without
// them all its cells.
QString StringGridCut(const TControl& c, QWidget* w) {
  auto* grid = qobject_cast<GridWidget*>(w);
  // A cut column is reported first, before any scroll-bar check.
  if (grid && grid->CutColumn() >= 0)
    return QStringLiteral("%1 cuts the text of its column %2")
        .arg(ToQ(c.Name()))
        .arg(grid->CutColumn());
  if (static_cast<const TStringGrid&>(c).ScrollBars != TScrollStyle::ssNone) {
    // isVisibleTo the window counts the bar even while the window itself is not on show.
    if (grid && grid->horizontalScrollBar()->isVisibleTo(grid->window()))
      return QStringLiteral("%1 scrolls its columns: %2 of %3 pixels shown")
          .arg(ToQ(c.Name()))
          .arg(grid->viewport()->width())
          .arg(grid->viewport()->width() + grid->horizontalScrollBar()->maximum());
    return QString();
  }
  // Without scroll bars, the widget's size is checked against its size hint in both directions.
  const QSize need = w->sizeHint();
  if (w->width() < need.width() || w->height() < need.height())
    return QStringLiteral("%1 is %2 x %3, its cells need %4 x %5")
        .arg(ToQ(c.Name()))
        .arg(w->width())
        .arg(w->height())
        .arg(need.width())
        .arg(need.height());
  return QString();
}

// The current cell with its column's and row's headings.
QString GridWords(const TControl& c) {
  const auto& g = static_cast<const TStringGrid&>(c);
  const int col = g.Col(), row = g.Row();
  // A current cell outside the grid has no words.
  if (col < 0 || row < 0 || col >= g.ColCount() || row >= g.RowCount()) return QString();
  QStringList parts;
  // The column heading comes from row 0 and the row heading from column 0, each only when the
  // current cell lies past the fixed cells; row 0 "Name", column 0 "Row 3" and an empty cell give
  // "Name, Row 3, blank".
  if (g.FixedRows > 0 && row >= g.FixedRows) parts << ToQ(g.Cell(col, 0)).trimmed();
  if (g.FixedCols > 0 && col >= g.FixedCols) parts << ToQ(g.Cell(0, row)).trimmed();
  parts.removeAll(QString());
  const QString cell = ToQ(g.Cell(col, row)).trimmed();
  parts << (cell.isEmpty() ? QStringLiteral("blank") : cell);
  return parts.join(QStringLiteral(", "));
}
constexpr KindReader kGrid{.naming = Naming::kOwnWords,
                           .role = QAccessible::Table,
                           .value = GridWords,
                           .saysStale = false};

// As in the other tables, with the combo box and grid rows adding a ninth entry, the cut reporter.
constexpr QtKind kRows[] = {
    {ControlKind::ComboBox, kEditor | kDeferred | kHoldsValue, BuildComboBox, SyncComboBox,
     ComboBoxStep, nullptr, ReadComboBox, &kQtWidgetSpeaks, ComboBoxCut},
    {ControlKind::RadioGroup, kDeferred | kHoldsValue | kFilled, BuildRadioGroup, SyncRadioGroup,
     RadioGroupStep, nullptr, ReadRadioGroup, &kQtWidgetSpeaks},
    {ControlKind::StringGrid, kFills | kDeferred | kHoldsValue | kScrollsLines, BuildStringGrid,
     SyncStringGrid, StringGridStep, StringGridKey, ReadStringGrid, &kGrid, StringGridCut},
};

}  // namespace

// A span over the static table, valid for the whole run.
std::span<const QtKind> ListKinds() { return kRows; }

}  // namespace qtb
