#include "platform/qt/QtAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QScrollBar>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/qt/QtGrid.h"
#include "platform/qt/QtKinds.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgets.h"
#include "platform/ui/Instruments.h"

namespace qtb {

QString SpokenNumber(double v) { return QString::number(v, 'g', 6); }

namespace {

// What a reader learns of a control's kind, where the kind's widget paints the model; null for a
// kind Qt's own widget speaks for.
const KindReader* RoleOf(const TControl* c) {
  if (!c) return nullptr;
  const KindReader* r = KindOf(c->Kind()).reader;
  return r->role != QAccessible::NoRole ? r : nullptr;
}

bool IsOn(const KindReader& r, const TControl& c) { return r.on && r.on(c); }
double NumberOf(const KindReader& r, const TControl& c) { return r.number ? r.number(c) : 0; }

// A number with no bounds (a display) offers no value to the bus, which would say a range of 0 to
// 0: what it shows is its description, as a chart's latest values are.
bool Bounded(const KindReader& r) { return r.number && (r.lowest || r.highest); }
bool ValueInDescription(const KindReader& r) {
  return r.role == QAccessible::Chart || (r.number && !Bounded(r));
}

QString ValueText(const KindReader& r, const TControl& c) {
  if (!r.value) return QString();
  QString v = r.value(c);
  // A display no longer current says so, as it looks so.
  if (r.saysStale && c.Stale()) v += QStringLiteral(", not current");
  return v;
}

// The program's own widgets: the role of their control's kind, the name the backend set, the
// control's value or state.
class ModelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  ModelAccessible(QWidget* w, const KindReader& r) : QAccessibleWidget(w, r.role), kind_(r) {}

  QString text(QAccessible::Text t) const override {
    const TControl* c = Ctl();
    if (t == QAccessible::Value && c) return ValueText(kind_, *c);
    // The bus carries no value text of a chart: its latest values are its description.
    if (t == QAccessible::Description && c && ValueInDescription(kind_))
      return ValueText(kind_, *c);
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty() && c && kind_.namedByValue) s = ValueText(kind_, *c);
    return s;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const TControl* c = Ctl();
    if (kind_.on && c) {
      s.checkable = true;
      s.checked = IsOn(kind_, *c);
    }
    if (c && kind_.readOnly) s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface && Bounded(kind_))
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  // A switch or a switch lamp is pressed from the bus as by a click (a reader's or voice
  // control's "activate"), through the click's own path to the model.
  QStringList actionNames() const override {
    return Pressable() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                       : QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    auto* w = qobject_cast<ModelWidget*>(widget());
    if (name == pressAction() && Pressable() && w && w->isEnabled())
      emit w->clicked();
    else
      QAccessibleWidget::doAction(name);
  }

  // Displays: a screen reader reads the value; nobody sets it from there.
  QVariant currentValue() const override {
    const TControl* c = Ctl();
    return c ? QVariant(NumberOf(kind_, *c)) : QVariant();
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override {
    const TControl* c = Ctl();
    return c && kind_.highest ? kind_.highest(*c) : QVariant();
  }
  QVariant minimumValue() const override {
    const TControl* c = Ctl();
    return c && kind_.lowest ? kind_.lowest(*c) : QVariant();
  }
  QVariant minimumStepSize() const override { return {}; }

 private:
  const TControl* Ctl() const {
    auto* view = dynamic_cast<ModelView*>(widget());
    return view ? view->Control() : nullptr;
  }
  // What a user presses takes the keyboard (a lamp only shows its state).
  bool Pressable() const {
    return kind_.on && !kind_.readOnly && (widget()->focusPolicy() & Qt::TabFocus);
  }
  const KindReader& kind_;
};

// A part of a widget that is no widget of its own (a tab, a grid's cell): no object, no children,
// no text a reader may set.
class LeafAccessible : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
};

class TabsAccessible;

// One tab of the strip: a page's caption, chosen or not.
class TabAccessible : public LeafAccessible {
 public:
  TabAccessible(TabsAccessible* strip, int page) : strip_(strip), page_(page) {}
  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override;

 private:
  const TTabSheet* Sheet() const;
  TabsAccessible* strip_;
  int page_;
};

// The page control's tab strip: a list of its pages' tabs.
class TabsAccessible : public QAccessibleWidget {
 public:
  explicit TabsAccessible(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
  ~TabsAccessible() override {
    for (auto& [id, tab] : tabs_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }
  TabStrip* Strip() const { return static_cast<TabStrip*>(widget()); }
  const TPageControl* Pages() const {
    return static_cast<const TPageControl*>(Strip() ? Strip()->Control() : nullptr);
  }
  int childCount() const override { return Pages() ? Pages()->PageCount() : 0; }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    if (tabs_.size() <= size_t(i)) tabs_.resize(i + 1, {0, nullptr});
    if (!tabs_[i].second) {
      auto* tab = new TabAccessible(const_cast<TabsAccessible*>(this), i);
      tabs_[i] = {QAccessible::registerAccessibleInterface(tab), tab};
    }
    return tabs_[i].second;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    for (size_t i = 0; i < tabs_.size(); ++i)
      if (tabs_[i].second == c) return int(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }
  // The keyboard on the strip is on its chosen tab.
  QAccessibleInterface* focusChild() const override {
    const TPageControl* pc = Pages();
    return pc && Strip()->hasFocus() ? child(pc->ActivePageIndex()) : nullptr;
  }

 private:
  mutable std::vector<std::pair<QAccessible::Id, TabAccessible*>> tabs_;
};

const TTabSheet* TabAccessible::Sheet() const {
  const TPageControl* pc = strip_->Pages();
  return pc && page_ < pc->PageCount() ? pc->Page(page_) : nullptr;
}
bool TabAccessible::isValid() const { return strip_->isValid() && Sheet(); }
QWindow* TabAccessible::window() const { return strip_->window(); }
QAccessibleInterface* TabAccessible::parent() const { return strip_; }
QString TabAccessible::text(QAccessible::Text t) const {
  const TTabSheet* sheet = Sheet();
  if (t == QAccessible::Name && sheet) return SpokenCaption(sheet->Caption());
  return QString();
}
QRect TabAccessible::rect() const {
  TabStrip* strip = strip_->Strip();
  if (!strip) return QRect();
  const QRect r = strip->TabRect(page_);
  return r.isEmpty() ? QRect() : QRect(strip->mapToGlobal(r.topLeft()), r.size());
}
QAccessible::State TabAccessible::state() const {
  QAccessible::State s;
  const TTabSheet* sheet = Sheet();
  if (!sheet) {
    s.invalid = true;
    return s;
  }
  const TPageControl* pc = strip_->Pages();
  s.selectable = true;
  s.selected = pc->ActivePage() == sheet;
  s.focusable = true;
  s.focused = s.selected && strip_->state().focused;
  s.invisible =
      !sheet->TabVisible() || (strip_->Strip() && strip_->Strip()->TabRect(page_).isEmpty());
  s.disabled = !sheet->Enabled();
  return s;
}

// A radio button whose group the model keeps (Qt's own exclusivity is off): still a radio button
// to a screen reader, which Qt's own interface would call a check box.
class RadioAccessible : public QAccessibleWidget {
 public:
  explicit RadioAccessible(QRadioButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
  // Its own caption, never its group's title (Qt's fallback for an unnamed widget in a group).
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString own = Button()->accessibleName();
    return own.isEmpty() ? StripAccel(Button()->text()).trimmed() : own;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && Button()->isEnabled())
      Button()->click();
    else
      QAccessibleWidget::doAction(name);
  }
};

// A drop-down: Qt's own interface names it by its current item on Linux (leaving the name to the
// label's relation, which a drop-down without a label beside it lacks); this one by the name the
// backend gives it, its current item being its value.
class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QComboBox* b) : QAccessibleWidget(b, QAccessible::ComboBox) {}
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value)
      return Box()->isEditable() && Box()->lineEdit() ? Box()->lineEdit()->text()
                                                      : Box()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.editable = Box()->isEditable();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if ((name == showMenuAction() || name == pressAction()) && Box()->isEnabled())
      Box()->showPopup();
    else
      QAccessibleWidget::doAction(name);
  }
};

// ---- Grids: rows, columns, headings and cells through the table interface ----
//
// A grid's fixed rows are its column headings and its fixed columns its row headings, as a table
// view's headers; the table's rows and columns are the rest. Its children are the column headings,
// then row by row the row's heading and its cells. A cell's interface is made when a reader first
// asks for it, and kept (and told of its new text) until the grid goes.

class GridAccessible;

class GridItemAccessible : public LeafAccessible, public QAccessibleTableCellInterface {
 public:
  GridItemAccessible(GridAccessible* table, QAccessible::Role role, int row, int col)
      : table_(table), role_(role), row_(row), col_(col) {}
  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface && role_ == QAccessible::Cell)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  QString told;  // the text a reader was last told

 private:
  GridAccessible* table_;
  QAccessible::Role role_;
  int row_, col_;  // the table's (headings' -1 for the other axis)
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(GridWidget* g) : QAccessibleWidget(g, QAccessible::Table) {}
  ~GridAccessible() override {
    for (auto& [key, item] : items_) QAccessible::deleteAccessibleInterface(item.first);
  }
  GridWidget* WidgetOfGrid() const { return static_cast<GridWidget*>(widget()); }
  const TStringGrid* Model() const {
    return static_cast<const TStringGrid*>(WidgetOfGrid()->Control());
  }
  int FixedRows() const {
    return Model() ? std::clamp(Model()->FixedRows, 0, Model()->RowCount()) : 0;
  }
  int FixedCols() const {
    return Model() ? std::clamp(Model()->FixedCols, 0, Model()->ColCount()) : 0;
  }

  // The text of a cell, a column's or a row's heading (the fixed cells joined).
  QString CellText(int row, int col) const {
    const TStringGrid* g = Model();
    return g ? ToQ(g->Cell(col + FixedCols(), row + FixedRows())).trimmed() : QString();
  }
  QString ColumnHeading(int col) const { return WidgetOfGrid()->ColumnHeading(col + FixedCols()); }
  QString RowHeading(int row) const { return WidgetOfGrid()->RowHeading(row + FixedRows()); }
  // The current cell, in the table's rows and columns: where the keys move, marked or not.
  bool Current(int& row, int& col) const {
    const TStringGrid* g = Model();
    if (!g) return false;
    row = g->Row() - FixedRows();
    col = g->Col() - FixedCols();
    return row >= 0 && col >= 0 && row < rowCount() && col < columnCount();
  }
  QRect CellRect(int row, int col) const {
    GridWidget* g = WidgetOfGrid();
    const QRect r = g->CellRect(col, row).intersected(g->viewport()->rect());
    return r.isEmpty() ? QRect() : QRect(g->viewport()->mapToGlobal(r.topLeft()), r.size());
  }

  GridItemAccessible* Item(QAccessible::Role role, int row, int col) const {
    const auto key = std::make_tuple(int(role), row, col);
    auto it = items_.find(key);
    if (it == items_.end()) {
      auto* item = new GridItemAccessible(const_cast<GridAccessible*>(this), role, row, col);
      it = items_.emplace(key, std::make_pair(QAccessible::registerAccessibleInterface(item), item))
               .first;
      item->told = item->text(QAccessible::Name);
    }
    return it->second.second;
  }
  // Tells a reader of the cells it has seen that now say otherwise.
  void TellNewTexts() {
    for (auto& [key, item] : items_) {
      if (!item.second->isValid()) continue;
      const QString now = item.second->text(QAccessible::Name);
      if (now == item.second->told) continue;
      item.second->told = now;
      QAccessibleEvent ev(item.second, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&ev);
    }
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = !Model() || !Model()->Editing;
    return s;
  }
  // The current cell with its headings, as the grid's value.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value && Model())
      return ValueText(*KindOf(Model()->Kind()).reader, *Model());
    return QAccessibleWidget::text(t);
  }

  // Children: the column headings, then each row's heading and cells.
  int HeadingCount() const { return FixedRows() > 0 ? columnCount() : 0; }
  int RowStride() const { return (FixedCols() > 0 ? 1 : 0) + columnCount(); }
  int childCount() const override {
    if (!Model()) return 0;
    return HeadingCount() + rowCount() * RowStride();
  }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    if (i < HeadingCount()) return Item(QAccessible::ColumnHeader, -1, i);
    const int j = i - HeadingCount(), row = j / RowStride(), k = j % RowStride();
    if (FixedCols() > 0 && k == 0) return Item(QAccessible::RowHeader, row, -1);
    return Item(QAccessible::Cell, row, k - (FixedCols() > 0 ? 1 : 0));
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    for (const auto& [key, item] : items_) {
      if (item.second != c) continue;
      const auto [role, row, col] = key;
      if (role == QAccessible::ColumnHeader) return col;
      const int base = HeadingCount() + row * RowStride();
      return role == QAccessible::RowHeader ? base : base + (FixedCols() > 0 ? 1 : 0) + col;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    GridWidget* g = WidgetOfGrid();
    const QPoint at = g->viewport()->mapFromGlobal(QPoint(x, y));
    int col = 0, row = 0;
    if (!g->CellAt(at, col, row)) return nullptr;
    row -= FixedRows();
    col -= FixedCols();
    if (row < 0 && col >= 0) return Item(QAccessible::ColumnHeader, -1, col);
    if (col < 0 && row >= 0) return Item(QAccessible::RowHeader, row, -1);
    return row >= 0 && col >= 0 ? Item(QAccessible::Cell, row, col) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    int row = 0, col = 0;
    return Current(row, col) ? Item(QAccessible::Cell, row, col) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int col) const override {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    return Item(QAccessible::Cell, row, col);
  }
  int selectedCellCount() const override { return int(selectedCells().size()); }
  // Selected: the current cell (or row) of a grid that marks it.
  QList<QAccessibleInterface*> selectedCells() const override {
    int row = 0, col = 0;
    if (WidgetOfGrid()->DisplayOnly() || !Current(row, col)) return {};
    if (!Model()->RowSelect) return {Item(QAccessible::Cell, row, col)};
    QList<QAccessibleInterface*> cells;
    for (int c = 0; c < columnCount(); ++c) cells << Item(QAccessible::Cell, row, c);
    return cells;
  }
  QString columnDescription(int col) const override {
    return col >= 0 && col < columnCount() ? ColumnHeading(col) : QString();
  }
  QString rowDescription(int row) const override {
    return row >= 0 && row < rowCount() ? RowHeading(row) : QString();
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return int(selectedRows().size()); }
  int columnCount() const override { return Model() ? Model()->ColCount() - FixedCols() : 0; }
  int rowCount() const override { return Model() ? Model()->RowCount() - FixedRows() : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    int row = 0, col = 0;
    return !WidgetOfGrid()->DisplayOnly() && Current(row, col) && Model()->RowSelect
               ? QList<int>{row}
               : QList<int>{};
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override { return selectedRows().contains(row); }
  // The current cell moves as a user moves it, through the grid's own rules.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::map<std::tuple<int, int, int>, std::pair<QAccessible::Id, GridItemAccessible*>>
      items_;
};

bool GridItemAccessible::isValid() const {
  if (!table_->isValid() || !table_->Model()) return false;
  return row_ < table_->rowCount() && col_ < table_->columnCount() &&
         (role_ != QAccessible::ColumnHeader || table_->FixedRows() > 0) &&
         (role_ != QAccessible::RowHeader || table_->FixedCols() > 0);
}
QWindow* GridItemAccessible::window() const { return table_->window(); }
QAccessibleInterface* GridItemAccessible::parent() const { return table_; }
QAccessibleInterface* GridItemAccessible::table() const { return table_; }
QString GridItemAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return QString();
  if (role_ == QAccessible::ColumnHeader) return table_->ColumnHeading(col_);
  if (role_ == QAccessible::RowHeader) return table_->RowHeading(row_);
  return table_->CellText(row_, col_);
}
QRect GridItemAccessible::rect() const {
  if (!isValid()) return QRect();
  return table_->CellRect(row_ + table_->FixedRows(), col_ + table_->FixedCols());
}
bool GridItemAccessible::isSelected() const {
  int row = 0, col = 0;
  if (role_ != QAccessible::Cell || table_->WidgetOfGrid()->DisplayOnly() ||
      !table_->Current(row, col) || row != row_)
    return false;
  return col == col_ || table_->Model()->RowSelect;
}
QAccessible::State GridItemAccessible::state() const {
  QAccessible::State s;
  if (!isValid()) {
    s.invalid = true;
    return s;
  }
  s.invisible = rect().isEmpty();
  if (role_ != QAccessible::Cell) return s;
  s.focusable = true;
  s.selectable = !table_->WidgetOfGrid()->DisplayOnly();
  s.selected = isSelected();
  int row = 0, col = 0;
  s.focused =
      table_->WidgetOfGrid()->hasFocus() && table_->Current(row, col) && row == row_ && col == col_;
  s.readOnly = !table_->Model()->Editing;
  return s;
}
QList<QAccessibleInterface*> GridItemAccessible::columnHeaderCells() const {
  if (table_->FixedRows() == 0) return {};
  return {table_->Item(QAccessible::ColumnHeader, -1, col_)};
}
QList<QAccessibleInterface*> GridItemAccessible::rowHeaderCells() const {
  if (table_->FixedCols() == 0) return {};
  return {table_->Item(QAccessible::RowHeader, row_, -1)};
}

// ---- Spin edits: a spin button, as a spin box is ----
//
// The edit between the two arrow buttons is the spin button: it has the focus, the text and the
// value. The arrows are the pointer's way of stepping it; a reader steps it by the arrow keys.

class SpinAccessible : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface {
 public:
  explicit SpinAccessible(QLineEdit* e) : QAccessibleWidget(e, QAccessible::SpinBox) {}
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  SpinWidget* Box() const { return qobject_cast<SpinWidget*>(Edit()->parentWidget()); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = Edit()->isReadOnly();
    s.editable = !s.readOnly;
    return s;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }

  // Value: the number shown (a text that is none reads as no value).
  QVariant currentValue() const override {
    bool ok = false;
    const int v = Edit()->text().trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant();
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Box() ? QVariant(Box()->Max()) : QVariant(); }
  QVariant minimumValue() const override { return Box() ? QVariant(Box()->Min()) : QVariant(); }
  QVariant minimumStepSize() const override { return 1; }

  // Text: what the field shows, where the caret and the selection are.
  void selection(int i, int* start, int* end) const override {
    *start = *end = 0;
    if (i != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = *start + int(Edit()->selectedText().size());
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Edit()->deselect(); }
  void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int at) override { Edit()->setCursorPosition(at); }
  QString text(int start, int end) const override {
    const QString t = Edit()->text();
    if (end < 0 || end > t.size()) end = int(t.size());
    start = std::clamp(start, 0, end);
    return t.mid(start, end - start);
  }
  int characterCount() const override { return int(Edit()->text().size()); }
  QRect characterRect(int) const override {
    const QRect r = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& at) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(at));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }
};

// The spin edit's frame: its edit alone stands for it, the arrow buttons left out.
class SpinFrameAccessible : public QAccessibleWidget {
 public:
  explicit SpinFrameAccessible(SpinWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
  SpinWidget* Box() const { return static_cast<SpinWidget*>(widget()); }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int i) const override {
    return i == 0 ? QAccessible::queryAccessibleInterface(Box()->Edit()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    return c && c->object() == Box()->Edit() ? 0 : -1;
  }
};

// ---- The status bar's news ----
//
// The news of the panels whose new text is news (TStatusPanel::Announced, the outcome of a
// command) is a notification in the status bar, which a screen reader tells as it shows,
// wherever the user is: its name is the news as last told (the new texts of those panels, in
// their order), and so is its one label's, which a reader also reads of a notification in a
// status bar. One notification for all of them: a second shown at once would cut the first
// short.

// How long the keyboard stays where it is in the bar's window before the news is told.
constexpr int kNewsSettleMs = 200;

// What a status bar has told and has yet to tell, kept with it.
class NewsKeeper : public QObject {
 public:
  explicit NewsKeeper(StatusBarWidget* bar) : QObject(bar) {
    settle.setSingleShot(true);
    settle.setInterval(kNewsSettleMs);
  }
  // The bar's keeper, made at its first need.
  static NewsKeeper& Of(StatusBarWidget* bar) {
    auto* k = bar->findChild<NewsKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    return k ? *k : *new NewsKeeper(bar);
  }
  static QString ToldBy(const StatusBarWidget* bar) {
    auto* k = bar->findChild<NewsKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    return k ? k->told : QString();
  }

  QTimer settle;              // the moment the user stays put before the news is told
  std::vector<QString> seen;  // each panel's text as last seen
  std::vector<bool> untold;   // each panel: written since the news was last told
  QString told;               // the news last told
  bool watching = false;      // the focus's moves are followed
};

class StatusAccessible;

class NewsAccessible : public LeafAccessible {
 public:
  NewsAccessible(StatusAccessible* bar, const NewsAccessible* of) : bar_(bar), of_(of) {}
  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int i) const override { return i == 0 ? label_ : nullptr; }
  int childCount() const override { return label_ ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* c) const override {
    return c && c == label_ ? 0 : -1;
  }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override {
    return of_ ? QAccessible::StaticText : QAccessible::Notification;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invalid = !isValid();
    s.invisible = s.invalid || text(QAccessible::Name).isEmpty();
    s.readOnly = true;
    return s;
  }

  NewsAccessible* label_ = nullptr;  // a notification's

 private:
  StatusAccessible* bar_;
  const NewsAccessible* of_;  // a label's notification
};

class StatusAccessible : public ModelAccessible {
 public:
  StatusAccessible(StatusBarWidget* w, const KindReader& r) : ModelAccessible(w, r) {}
  ~StatusAccessible() override {
    if (!news_) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(news_->label_));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(news_));
  }
  StatusBarWidget* Bar() const { return static_cast<StatusBarWidget*>(widget()); }
  // Whether a panel of the bar tells its news.
  bool HasNews() const {
    const auto* m = static_cast<const TStatusBar*>(Bar()->Control());
    return m && std::any_of(m->Panels.begin(), m->Panels.end(),
                            [](const TStatusPanel& p) { return p.Announced; });
  }
  NewsAccessible* News() const {
    if (!news_) {
      auto* self = const_cast<StatusAccessible*>(this);
      news_ = new NewsAccessible(self, nullptr);
      news_->label_ = new NewsAccessible(self, news_);
      QAccessible::registerAccessibleInterface(news_);
      QAccessible::registerAccessibleInterface(news_->label_);
    }
    return news_;
  }
  int childCount() const override { return HasNews() ? 1 : 0; }
  QAccessibleInterface* child(int i) const override {
    return i == 0 && HasNews() ? News() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    return c && news_ && c == news_ && HasNews() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* c = child(0);
    return c && c->rect().contains(x, y) ? c : nullptr;
  }

 private:
  mutable NewsAccessible* news_ = nullptr;
};

bool NewsAccessible::isValid() const { return bar_->isValid() && bar_->HasNews(); }
QWindow* NewsAccessible::window() const { return bar_->window(); }
QAccessibleInterface* NewsAccessible::parent() const {
  return of_ ? static_cast<QAccessibleInterface*>(const_cast<NewsAccessible*>(of_)) : bar_;
}
QString NewsAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name && isValid() ? NewsKeeper::ToldBy(bar_->Bar()) : QString();
}
QRect NewsAccessible::rect() const { return isValid() ? bar_->rect() : QRect(); }

}  // namespace

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  if (className == QLatin1String("QRadioButton"))
    if (auto* b = qobject_cast<QRadioButton*>(w)) return new RadioAccessible(b);
  if (className == QLatin1String("QComboBox"))
    if (auto* b = qobject_cast<QComboBox*>(w)) return new ComboAccessible(b);
  if (className == QLatin1String("qtb::TabStrip"))
    if (auto* strip = qobject_cast<TabStrip*>(w)) return new TabsAccessible(strip);
  if (className == QLatin1String("QLineEdit"))
    if (auto* box = qobject_cast<SpinWidget*>(w->parentWidget()); box && box->Edit() == w)
      return new SpinAccessible(static_cast<QLineEdit*>(w));
  if (className == QLatin1String("qtb::SpinWidget"))
    if (auto* box = qobject_cast<SpinWidget*>(w)) return new SpinFrameAccessible(box);
  if (className == QLatin1String("qtb::StatusBarWidget"))
    if (auto* bar = qobject_cast<StatusBarWidget*>(w))
      if (const KindReader* r = RoleOf(bar->Control())) return new StatusAccessible(bar, *r);
  if (className == QLatin1String("qtb::GridWidget"))
    if (auto* grid = qobject_cast<GridWidget*>(w)) return new GridAccessible(grid);
  // Every window but the main one is a dialog of it, and a dialog to a reader, not a frame.
  if (className == QLatin1String("qtb::FormWindow") && w->windowType() == Qt::Dialog)
    return new QAccessibleWidget(w, QAccessible::Dialog);
  // Only the most derived class: a widget of the program's own is asked for by its own name.
  if (object->metaObject()->className() != className) return nullptr;
  auto* view = dynamic_cast<ModelView*>(w);
  if (!view || qobject_cast<TabStrip*>(w)) return nullptr;
  if (const KindReader* r = RoleOf(view->Control())) return new ModelAccessible(w, *r);
  return nullptr;
}

namespace {

QWidget* gQuietStack = nullptr;

bool Dropped(QAccessibleEvent* e) {
  QObject* o = e->object();
  if (!o || !o->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(o);
  const QAccessible::Event type = e->type();
  // A window built ahead of its use and not on show (the file dialog) has nothing a user is on.
  if (type == QAccessible::Focus && !w->window()->isVisible()) return true;
  // What a widget of a page being switched says of itself: the page (the stack's child) and what
  // the reader must follow (the focus, a widget made or gone) still pass.
  if (gQuietStack && w != gQuietStack && w->parentWidget() != gQuietStack &&
      gQuietStack->isAncestorOf(w) && type != QAccessible::Focus &&
      type != QAccessible::ObjectCreated && type != QAccessible::ObjectDestroyed)
    return true;
  switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved: {
      auto* field = qobject_cast<QLineEdit*>(w);
      return field && field->isReadOnly();
    }
    default:
      return false;
  }
}

QAccessible::UpdateHandler gNext = nullptr;

void FilterEvent(QAccessibleEvent* e) {
  if (Dropped(e)) return;
  // A widget taking the keyboard whose part a reader is told of instead (the page tabs' chosen
  // tab, a grid's current cell).
  if (e->type() == QAccessible::Focus && e->child() < 0 && e->object() &&
      e->object()->isWidgetType())
    if (QAccessibleInterface* told = ToldFocus(static_cast<QWidget*>(e->object()));
        told && told->object() != e->object()) {
      QAccessibleEvent focus(told, QAccessible::Focus);
      return FilterEvent(&focus);
    }
  // On to whoever handled events before (Qt's bridge to the bus when nobody did).
  if (gNext) {
    gNext(e);
    return;
  }
  // A table's model change has reached the table's interface before this handler; sent again it
  // would move the table's cells twice. Qt's bridge to the bus (6.4) passes it over anyway.
  if (e->type() == QAccessible::TableModelChanged) return;
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(e);
  QAccessible::installUpdateHandler(FilterEvent);
}

}  // namespace

QAccessibleInterface* ToldFocus(QWidget* w) {
  QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  if (!a) return nullptr;
  // The page tabs (a Tab into them, the page keys, the focus coming back from a window): their
  // chosen tab, as a tab bar's; the strip alone is an unnamed list to a reader.
  if (auto* strip = qobject_cast<TabStrip*>(w))
    if (const auto* pc = static_cast<const TPageControl*>(strip->Control());
        pc && pc->ActivePageIndex() >= 0)
      if (QAccessibleInterface* tab = a->child(pc->ActivePageIndex())) return tab;
  // A grid (back from its cell editor, from a dialog it opened, a Tab into it): its current cell;
  // the table alone would have a reader say its introduction again, not where in it the keys are.
  if (qobject_cast<GridWidget*>(w))
    if (QAccessibleInterface* cell = a->focusChild()) return cell;
  return a;
}

void InstallEventFilter() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  gNext = QAccessible::installUpdateHandler(FilterEvent);
}

QuietPageSwitch::QuietPageSwitch(QWidget* stack) : before_(gQuietStack) { gQuietStack = stack; }
QuietPageSwitch::~QuietPageSwitch() { gQuietStack = before_; }

QString SpokenCaption(const std::string& caption) {
  QString s = StripAccel(ToQ(caption)).simplified();
  while (s.endsWith(u':') || s.endsWith(u' ')) s.chop(1);
  return s;
}

namespace {

// A grid tells a reader of its cells' new texts, and of its current cell as it moves: selected
// where the grid marks it, focused where the grid has the focus (a grid that only shows values
// marks no cell, but the keys still move through it).
void TellGridChange(GridWidget* g) {
  if (!QAccessible::isActive()) return;
  auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(g));
  if (!table) return;
  table->TellNewTexts();
  int row = -1, col = -1;
  if (!table->Current(row, col)) row = col = -1;
  const QPoint now(col, row), before = g->property("vumaCell").toPoint();
  const bool first = !g->property("vumaCell").isValid();
  g->setProperty("vumaCell", now);
  if (first || now == before || row < 0) return;
  QAccessibleInterface* cell = table->cellAt(row, col);
  if (!g->DisplayOnly()) {
    QAccessibleEvent selected(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selected);
  }
  if (g->hasFocus()) {
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

}  // namespace

void TellShownChange(QWidget* w) {
  if (!w) return;
  auto* view = dynamic_cast<ModelView*>(w);
  const TControl* c = view ? view->Control() : nullptr;
  const KindReader* r = RoleOf(c);
  if (!r) return;
  if (auto* g = qobject_cast<GridWidget*>(w)) TellGridChange(g);
  const QString now = ValueText(*r, *c);
  const QVariant before = w->property("vumaSpoken");
  if (before.isValid() && before.toString() == now) return;
  w->setProperty("vumaSpoken", now);
  if (!before.isValid()) return;  // the first look: nothing changed yet
  if (r->on) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent ev(w, changed);
    QAccessible::updateAccessibility(&ev);
  }
  if (r->namedByValue) {
    QAccessibleEvent ev(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
  if (ValueInDescription(*r)) {
    QAccessibleEvent ev(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&ev);
  }
  // A value a reader reads as a number; the others' news went above.
  if (Bounded(*r)) {
    QAccessibleValueChangeEvent ev(w, NumberOf(*r, *c));
    QAccessible::updateAccessibility(&ev);
  }
}

namespace {

// Whether the user is in the bar's window: it is the active one, with the keyboard back on what
// had it there (a window that gives nothing the keyboard is where the user is as it activates).
bool UserIn(const StatusBarWidget* bar) {
  if (!bar->isActiveWindow()) return false;
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->window() == bar->window() : !bar->window()->focusWidget();
}

// The panels' words not yet told, told now, together: each panel marked as news that was written
// since, with what it shows now (an emptied panel tells nothing).
void SayNews(StatusBarWidget* bar) {
  const auto* m = static_cast<const TStatusBar*>(bar->Control());
  NewsKeeper& k = NewsKeeper::Of(bar);
  if (!m) return;
  QStringList news;
  for (size_t i = 0; i < k.untold.size() && i < m->Panels.size(); ++i) {
    if (!k.untold[i]) continue;
    k.untold[i] = false;
    if (const QString now = ToQ(m->Panels[i].Text).trimmed(); !now.isEmpty()) news << now;
  }
  if (news.isEmpty()) return;
  // In the panels' order, a sentence's end kept as the bar shows it ("COM1 Connected. Read from
  // the relay").
  k.told = news.front();
  for (qsizetype i = 1; i < news.size(); ++i)
    k.told += (k.told.endsWith(u'.') || k.told.endsWith(u'!') ? QStringLiteral(" ")
                                                              : QStringLiteral(", ")) +
              news[i];
  if (!QAccessible::isActive()) return;
  auto* a = dynamic_cast<StatusAccessible*>(QAccessible::queryAccessibleInterface(bar));
  if (!a) return;
  // Its new words first, which a reader may hold from an earlier look.
  for (QAccessibleInterface* x : {static_cast<QAccessibleInterface*>(a->News()),
                                  static_cast<QAccessibleInterface*>(a->News()->label_)}) {
    QAccessibleEvent named(x, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
  QAccessibleEvent shown(a->News(), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

// Once the user has been in the bar's window for a moment, the keyboard staying where it is (a
// panel written twice in one go tells its last words; the keyboard coming back from a closed box,
// which the window manager may hand over once more, is told first, and would otherwise cut the
// news short). `moved`: the keyboard has just moved, and the moment starts again.
void PostNews(StatusBarWidget* bar, bool moved) {
  NewsKeeper& k = NewsKeeper::Of(bar);
  if (!UserIn(bar) || std::find(k.untold.begin(), k.untold.end(), true) == k.untold.end()) return;
  if (moved || !k.settle.isActive()) k.settle.start();
}

}  // namespace

void TellNews(QWidget* w) {
  auto* bar = qobject_cast<StatusBarWidget*>(w);
  const auto* m = bar ? static_cast<const TStatusBar*>(bar->Control()) : nullptr;
  if (!m) return;
  NewsKeeper& k = NewsKeeper::Of(bar);
  if (!k.watching) {
    k.watching = true;
    QObject::connect(&k.settle, &QTimer::timeout, bar, [bar] {
      if (UserIn(bar)) SayNews(bar);
    });
    // News that came while another window had the keyboard (a command's progress dialog, a box)
    // is told as the bar's window takes it back, after the reader has said where the focus is.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, bar,
                     [bar] { PostNews(bar, true); });
    QObject::connect(qApp, &QApplication::focusChanged, bar, [bar] { PostNews(bar, true); });
  }
  // Every text a panel marked as news is given is news, the same words again too (a second read).
  k.seen.resize(m->Panels.size());
  k.untold.resize(m->Panels.size(), false);
  for (size_t i = 0; i < m->Panels.size(); ++i) {
    const QString now = ToQ(m->Panels[i].Text).trimmed();
    if (!m->Panels[i].Announced || now == k.seen[i]) continue;
    k.seen[i] = now;
    if (!now.isEmpty()) k.untold[i] = true;
  }
  PostNews(bar, false);
}

namespace {

// Roles a user focuses or presses, whatever focus policy their widget reports.
constexpr QAccessible::Role kPressed[] = {
    QAccessible::Button,         QAccessible::CheckBox,     QAccessible::RadioButton,
    QAccessible::ComboBox,       QAccessible::EditableText, QAccessible::SpinBox,
    QAccessible::Slider,         QAccessible::PageTab,      QAccessible::ButtonMenu,
    QAccessible::ButtonDropDown, QAccessible::Table};
// Roles that show a reading: named, and with a value.
constexpr QAccessible::Role kReadings[] = {QAccessible::Indicator, QAccessible::Dial,
                                           QAccessible::Chart};

QString RoleName(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key ? QString::fromLatin1(key) : QString::number(role);
}

// A control's name, or written as one: a type prefix before a capital ("seMLC"), or words joined
// by an underscore.
bool Internal(const QString& name, const QSet<QString>& internalNames) {
  static const QRegularExpression identifier(
      QStringLiteral("^([a-z]{1,5}[A-Z0-9]\\w*|\\w+_\\w+)$"));
  return internalNames.contains(name) || identifier.match(name).hasMatch();
}

QString Describe(QAccessibleInterface* a) {
  QString line = RoleName(a->role());
  line += QStringLiteral(" \"%1\"").arg(a->text(QAccessible::Name));
  const QString value = a->text(QAccessible::Value);
  if (!value.isEmpty()) line += QStringLiteral(" = \"%1\"").arg(value);
  const QAccessible::State st = a->state();
  if (st.checkable)
    line += st.checked ? QStringLiteral(" [checked]") : QStringLiteral(" [not checked]");
  if (st.disabled) line += QStringLiteral(" [unavailable]");
  if (st.selected) line += QStringLiteral(" [selected]");
  const QString tip = a->text(QAccessible::Description);
  if (!tip.isEmpty()) line += QStringLiteral(" (%1)").arg(tip);
  return line;
}

void Walk(QAccessibleInterface* a, const QHash<const QObject*, QString>& controls,
          const QSet<QString>& internalNames, int depth, QString& why, QString& listing) {
  if (!a || !a->isValid() || a->state().invisible) return;
  const QAccessible::Role role = a->role();
  // Scroll bars are the page's, not controls of the program's.
  if (role == QAccessible::ScrollBar) return;
  const QString name = a->text(QAccessible::Name).trimmed();
  const bool pressed =
      std::find(std::begin(kPressed), std::end(kPressed), role) != std::end(kPressed);
  QObject* o = a->object();
  // A lamp, a gauge, a display, the trend or the spectrum, whatever role it says it has.
  const bool instrument = o && o->inherits("qtb::InstrumentWidget") &&
                          !o->inherits("qtb::ShapeWidget") && !o->inherits("qtb::SwitchWidget");
  const bool reading = instrument || std::find(std::begin(kReadings), std::end(kReadings), role) !=
                                         std::end(kReadings);
  const bool shown = pressed || reading || !name.isEmpty() || a->state().focusable;
  if (shown) listing += QString(depth * 2, u' ') + Describe(a) + u'\n';
  const QString objectName = o ? o->objectName() : QString();
  const QString what = QStringLiteral("%1 \"%2\" (control %3, widget %4)")
                           .arg(RoleName(role), name, controls.value(o),
                                o ? QString::fromLatin1(o->metaObject()->className()) : QString());
  // A list's or a table's cells say what they hold; the list or table is named.
  const bool cell = role == QAccessible::Cell || role == QAccessible::ListItem ||
                    role == QAccessible::ColumnHeader || role == QAccessible::RowHeader;
  if (pressed || (a->state().focusable && !cell && role != QAccessible::PageTabList &&
                  role != QAccessible::Client)) {
    if (name.isEmpty())
      why += QStringLiteral("\n  a control a user can reach has no name: ") + what;
    else if (Internal(name, internalNames) || name == objectName)
      why += QStringLiteral("\n  a control is named by an internal identifier: ") + what;
  }
  if (reading && (name.isEmpty() || a->text(QAccessible::Value).trimmed().isEmpty()))
    why += QStringLiteral("\n  a reading lacks a name or a value: ") + what;
  // Fields side by side named alike (each by its group's title) cannot be told apart.
  QSet<QString> seen;
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* c = a->child(i);
    if (!c || c->state().invisible ||
        std::find(std::begin(kPressed), std::end(kPressed), c->role()) == std::end(kPressed))
      continue;
    const QString key = RoleName(c->role()) + u' ' + c->text(QAccessible::Name).trimmed();
    if (!c->text(QAccessible::Name).trimmed().isEmpty() && !seen.contains(key))
      seen.insert(key);
    else if (!c->text(QAccessible::Name).trimmed().isEmpty())
      why += QStringLiteral("\n  controls side by side are named alike: ") + key;
  }
  // A table's cells are read through its table interface, not walked one by one (a record grid
  // holds thousands).
  if (role == QAccessible::Table && a->tableInterface()) return;
  for (int i = 0; i < a->childCount(); ++i)
    Walk(a->child(i), controls, internalNames, depth + 1, why, listing);
}

}  // namespace

QString Unspoken(QWidget* root, const QHash<const QObject*, QString>& controls, QString& listing) {
  QString why;
  QSet<QString> internalNames;
  for (const QString& name : controls) internalNames.insert(name);
  Walk(QAccessible::queryAccessibleInterface(root), controls, internalNames, 0, why, listing);
  return why;
}

}  // namespace qtb
