// What a screen reader learns of the real widgets through Qt's accessibility interfaces: a field
// is named by the label beside it (its buddy), a picture-only tool button by its hint, radio
// buttons are radio buttons the arrow keys go round, a lamp and a gauge say their name and their
// value, and each kind of the program's own widgets has its role.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/qt/QtBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Instruments.h"
#include "qt/ShownForm.h"

namespace {

// A page as the program builds them: groups of captioned fields laid out by the backend, a tool
// bar, two radio buttons, a lamp and a gauge.
struct Page : TForm {
  Page() : TForm("Page", "Page") {
    gauge.Unit = "%";
    gauge.SetPosition(42);
    open.SetHint("Open disc file to read settings");
    pick.SetAccessibleName("Sensor type");
    pick.SetItems({"PT100", "PT1000"});
    pick.SetItemIndex(0);
    // Placed as the pages place them: in the group box itself.
    supply.SetBounds(8, 200, 180, 60);
    supplyPick.SetBounds(8, 20, 120, 24);
    supplyPick.SetItems({"400 V", "525 V"});
    supplyPick.SetHint("Beyond the range 0 to 1");
  }
  TToolBar bar{this, "bar"};
  TToolButton open{&bar, "SButOpenFile"};
  TGroupBox thermal{this, "gbThermal", " Thermal Capacity "};
  TLabel usedLabel{&thermal, "labUsed", "Thermal Capacity Used (%)"};
  TEdit used{&thermal, "mbUsed", "42"};
  TLabel curveLabel{&thermal, "labCurve", "Thermal Curve :"};
  TSpinEdit curve{&thermal, "seCurve", 5, 40, 10};
  TLabel curveUnit{&thermal, "labCurveUnit", "sec"};
  TComboBox pick{&thermal, "cbPick"};
  // A list alone in its group, named by the group's title (its setting), marked as holding a
  // code beyond its items.
  TGroupBox supply{this, "gbSupply", " Supply Voltage "};
  TComboBox supplyPick{&supply, "cbSupply"};
  TGroupBox mode{this, "gbMode", " Mode "};
  TRadioButton local{&mode, "rbLocal", "Local"};
  TRadioButton remote{&mode, "rbRemote", "Remote"};
  TGroupBox alarms{this, "gbAlarms", " Alarms "};
  TiLedRectangle lamp{&alarms, "iLedEL", "Earth Leakage"};
  TiAngularGauge gauge{&alarms, "iagThermal"};
};

// A record grid as the records pages build them: a heading row, a numbering column, a user picks
// a cell.
struct Records : TForm {
  Records() : TForm("Records", "Records") {
    grid.SetAccessibleName("Fault records");
    const char* cells[3][3] = {
        {"Nr", "Status", "Date"}, {"1", "Actual", "2024/02/02"}, {"2", "Simulation", "2024/03/03"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) grid.SetCell(c, r, cells[r][c]);
    grid.OnSelectCell = [](int, int, bool&) {};
    plot.Title = "Phase Current Trends";
    plot.AddChannel("Red");
    plot.AddChannel("Blue");
  }
  TStringGrid grid{this, "sgFaultHist", 3, 3};
  TiPlot plot{this, "iPlotTrend"};
};

}  // namespace

// A shown form and what a reader meets of its controls.
template <class Form>
class Shown : public ShownForm<Form> {
 protected:
  QAccessibleInterface* Of(TControl& c, bool focus = false) {
    QWidget* w = this->backend.WidgetOf(c);
    if (w && focus && w->focusProxy()) w = w->focusProxy();
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  }
};
using Accessible = Shown<Page>;
using AccessibleGrid = Shown<Records>;
using AccessibleChart = Shown<Records>;

TEST_F(Accessible, ControlsAreNamedByTheirOwnLabelsAndTheirHints) {
  struct Case {
    TControl& control;
    QAccessible::Role role;
    const char* name;
  };
  const Case cases[] = {
      {form.open, QAccessible::Button, "Open disc file to read settings"},
      {form.used, QAccessible::EditableText, "Thermal Capacity Used (%)"},
      {form.curve, QAccessible::SpinBox, "Thermal Curve"},
      {form.pick, QAccessible::ComboBox, "Sensor type"},
      {form.supplyPick, QAccessible::ComboBox, "Supply Voltage"},
      {form.local, QAccessible::RadioButton, "Local"},
      {form.remote, QAccessible::RadioButton, "Remote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.Name());
    QAccessibleInterface* a = Of(c.control, true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), c.role);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
  }
  // A mark a field shows in its hint is its description, not its name.
  EXPECT_EQ(Of(form.supplyPick)->text(QAccessible::Description).toStdString(),
            "Beyond the range 0 to 1");
  // The picture-only button's tool tip says the same; the labels are their fields' buddies.
  EXPECT_EQ(backend.WidgetOf(form.open)->toolTip().toStdString(), form.open.Hint());
  auto* curveLabel = qobject_cast<QLabel*>(backend.WidgetOf(form.curveLabel));
  ASSERT_TRUE(curveLabel);
  EXPECT_EQ(curveLabel->buddy(), backend.WidgetOf(form.curve)->focusProxy());
  // A spin edit is one spin button with its value and range, its arrow buttons left out.
  QAccessibleInterface* spin = Of(form.curve, true);
  ASSERT_TRUE(spin->valueInterface() && spin->textInterface());
  EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 10);
  EXPECT_EQ(spin->valueInterface()->minimumValue().toInt(), 5);
  EXPECT_EQ(spin->valueInterface()->maximumValue().toInt(), 40);
  EXPECT_EQ(spin->textInterface()->text(0, -1).toStdString(), "10");
  EXPECT_EQ(spin->childCount(), 0);
  QAccessibleInterface* frame = Of(form.curve);
  ASSERT_EQ(frame->childCount(), 1);
  EXPECT_EQ(frame->child(0), spin);
  form.curve.SetValue(12);
  backend.FlushPending();
  EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 12);
  // A drop-down's value is its item, not its name.
  EXPECT_EQ(Of(form.pick)->text(QAccessible::Value).toStdString(), "PT100");
}

TEST_F(Accessible, ALampAndAGaugeSayTheirNameAndValue) {
  QAccessibleInterface* lamp = Of(form.lamp);
  QAccessibleInterface* gauge = Of(form.gauge);
  ASSERT_TRUE(lamp && gauge);
  EXPECT_EQ(lamp->text(QAccessible::Name).toStdString(), "Earth Leakage");
  // Qt gives an indicator no role on the bus: a lamp is a check box nobody ticks.
  EXPECT_EQ(lamp->role(), QAccessible::CheckBox);
  EXPECT_TRUE(lamp->state().readOnly);
  EXPECT_EQ(lamp->text(QAccessible::Value).toStdString(), "dark");
  EXPECT_FALSE(lamp->state().checked);
  // A gauge without a caption is named by its group.
  EXPECT_EQ(gauge->role(), QAccessible::Dial);
  EXPECT_EQ(gauge->text(QAccessible::Name).toStdString(), "Alarms");
  EXPECT_EQ(gauge->text(QAccessible::Value).toStdString(), "42 %");
  ASSERT_TRUE(gauge->valueInterface());
  EXPECT_EQ(gauge->valueInterface()->currentValue().toDouble(), 42);

  // Qt's offscreen platform has no accessibility bridge, which the change events would reach:
  // the values read afresh are what is checked here.
  form.lamp.SetActive(true);
  form.gauge.SetPosition(95);
  form.gauge.SetStale(true);
  backend.FlushPending();
  EXPECT_TRUE(lamp->state().checked);
  EXPECT_EQ(lamp->text(QAccessible::Value).toStdString(), "lit");
  EXPECT_EQ(gauge->text(QAccessible::Value).toStdString(), "95 %, not current");
  EXPECT_EQ(gauge->valueInterface()->currentValue().toDouble(), 95);
}

// Each kind of the program's own widgets, row by row: the role a screen reader is told, whether
// its state is its value (checkable), whether it offers its value as a number within a range (a
// number without bounds, a display's, is its description instead: the bus would say a range of
// 0 to 0), and whether its press action presses it as a click does.
namespace {
struct Kinds : TForm {
  Kinds() : TForm("Kinds", "Kinds") {}
  TiLedRectangle led{this, "led", "Lamp"};
  TiSwitchLed switchLed{this, "switchLed", "Switch lamp"};
  TiSlideSwitch slide{this, "slide"};
  TiToggleSwitch toggle{this, "toggle"};
  TiAngularGauge gauge{this, "gauge"};
  TiAnalogDisplay display{this, "display"};
  TiAnalogOutput output{this, "output"};
  TiSwitchSlider switchSlider{this, "switchSlider", {"A", "B", "C"}};
  TiPlot plot{this, "plot"};
  TiSpectrumDisplay spectrum{this, "spectrum"};
  TStatusBar status{this, "status"};
  TShape shape{this, "shape"};
};
}  // namespace
using AccessibleKinds = Shown<Kinds>;

TEST_F(AccessibleKinds, EachKindHasItsRoleStateAndValue) {
  struct Case {
    TControl& control;
    QAccessible::Role role;
    bool checkable;
    bool numeric;
    bool described;  // its value is its description
    bool pressed;
  };
  const Case cases[] = {
      {form.led, QAccessible::CheckBox, true, false, false, false},
      {form.switchLed, QAccessible::CheckBox, true, false, false, true},
      {form.slide, QAccessible::CheckBox, true, false, false, true},
      {form.toggle, QAccessible::CheckBox, true, false, false, true},
      {form.gauge, QAccessible::Dial, false, true, false, false},
      {form.display, QAccessible::StaticText, false, false, true, false},
      {form.output, QAccessible::StaticText, false, false, true, false},
      {form.switchSlider, QAccessible::Slider, false, true, false, false},
      {form.plot, QAccessible::Chart, false, false, true, false},
      {form.spectrum, QAccessible::Chart, false, false, true, false},
      {form.status, QAccessible::StatusBar, false, false, false, false},
      {form.shape, QAccessible::Graphic, false, false, false, false},
  };
  form.display.SetValue(12.5);
  form.output.SetValue(3);
  backend.FlushPending();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.Name());
    QWidget* w = backend.WidgetOf(c.control);
    ASSERT_TRUE(w);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), c.role);
    EXPECT_EQ(bool(a->state().checkable), c.checkable);
    EXPECT_EQ(a->valueInterface() != nullptr, c.numeric);
    if (a->valueInterface()) {
      EXPECT_LT(a->valueInterface()->minimumValue().toDouble(),
                a->valueInterface()->maximumValue().toDouble());
    }
    if (c.described) {
      EXPECT_EQ(a->text(QAccessible::Description), a->text(QAccessible::Value));
    }
    const bool offered = a->actionInterface() &&
                         a->actionInterface()->actionNames().contains(
                             QAccessibleActionInterface::pressAction());
    EXPECT_EQ(offered, c.pressed);
    if (!offered) continue;
    const bool before = a->state().checked;
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    backend.FlushPending();
    EXPECT_NE(bool(a->state().checked), before) << "pressed from the bus, it stayed as it was";
  }
}

TEST_F(Accessible, ArrowKeysGoRoundTheRadioButtonsChoosingEach) {
  form.local.SetChecked(true);
  backend.FlushPending();
  QWidget* local = backend.WidgetOf(form.local);
  QWidget* remote = backend.WidgetOf(form.remote);
  ASSERT_TRUE(local && remote);
  QApplication::setActiveWindow(local->window());
  local->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), local);
  struct Step {
    int key;
    TRadioButton* chosen;
  };
  const Step steps[] = {{Qt::Key_Down, &form.remote},
                        {Qt::Key_Down, &form.local},
                        {Qt::Key_Left, &form.remote},
                        {Qt::Key_Right, &form.local}};
  for (const Step& s : steps) {
    QWidget* from = QApplication::focusWidget();
    ASSERT_TRUE(from);
    QKeyEvent press(QEvent::KeyPress, s.key, Qt::NoModifier);
    QApplication::sendEvent(from, &press);
    backend.FlushPending();
    EXPECT_TRUE(s.chosen->Checked()) << s.chosen->Name();
    EXPECT_EQ(QApplication::focusWidget(), backend.WidgetOf(*s.chosen));
    EXPECT_TRUE(Of(*s.chosen)->state().checked);
  }
  EXPECT_NE(form.local.Checked(), form.remote.Checked());
}

// A grid reaches a reader as a table: its heading row and column as headers, each cell with its
// text, the current cell selected; a cell read before tells its new text.
TEST_F(AccessibleGrid, RowsColumnsHeadingsAndCellsThroughTheTableInterface) {
  QAccessibleInterface* a = Of(form.grid);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->role(), QAccessible::Table);
  QAccessibleTableInterface* table = a->tableInterface();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->columnDescription(0).toStdString(), "Status");
  EXPECT_EQ(table->rowDescription(1).toStdString(), "2");
  struct Case {
    int row, col;
    const char* text;
  };
  for (const Case& c : {Case{0, 0, "Actual"}, Case{0, 1, "2024/02/02"}, Case{1, 0, "Simulation"},
                        Case{1, 1, "2024/03/03"}}) {
    QAccessibleInterface* cell = table->cellAt(c.row, c.col);
    ASSERT_TRUE(cell) << c.row << "," << c.col;
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), c.text);
    EXPECT_EQ(cell->parent(), a);
    EXPECT_EQ(a->child(a->indexOfChild(cell)), cell);
    QAccessibleTableCellInterface* ci = cell->tableCellInterface();
    ASSERT_TRUE(ci);
    EXPECT_EQ(ci->rowIndex(), c.row);
    EXPECT_EQ(ci->columnIndex(), c.col);
    ASSERT_EQ(ci->columnHeaderCells().size(), 1);
    EXPECT_EQ(ci->columnHeaderCells()[0]->text(QAccessible::Name).toStdString(),
              form.grid.Cell(c.col + 1, 0));
    ASSERT_EQ(ci->rowHeaderCells().size(), 1);
    EXPECT_EQ(ci->rowHeaderCells()[0]->role(), QAccessible::RowHeader);
    // Where each is drawn, which a reader's highlight and a magnifier follow: the cell within the
    // grid, the point at its middle its own, its column's heading above it and its row's heading
    // to its left, level with it.
    const QRect r = cell->rect();
    ASSERT_FALSE(r.isEmpty());
    const QWidget* view = backend.WidgetOf(form.grid);
    EXPECT_TRUE(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).contains(r));
    EXPECT_EQ(a->childAt(r.center().x(), r.center().y()), cell);
    const QRect head = ci->columnHeaderCells()[0]->rect();
    EXPECT_EQ(head.left(), r.left());
    EXPECT_EQ(head.width(), r.width());
    EXPECT_LT(head.bottom(), r.top());
    const QRect rowHead = ci->rowHeaderCells()[0]->rect();
    EXPECT_EQ(rowHead.top(), r.top());
    EXPECT_EQ(rowHead.height(), r.height());
    EXPECT_LT(rowHead.right(), r.left());
  }
  EXPECT_EQ(table->cellAt(2, 0), nullptr);
  EXPECT_EQ(table->cellAt(0, -1), nullptr);
  // Children: the column headings, then each row's heading and its cells.
  EXPECT_EQ(a->childCount(), 2 + 2 * 3);
  EXPECT_EQ(a->child(0)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(a->child(2)->role(), QAccessible::RowHeader);
  EXPECT_EQ(a->child(2)->text(QAccessible::Name).toStdString(), "1");
  EXPECT_EQ(a->child(7), table->cellAt(1, 1));

  // The current cell (the model's first beyond the headings) is the one selected.
  ASSERT_EQ(table->selectedCellCount(), 1);
  EXPECT_EQ(table->selectedCells()[0], table->cellAt(0, 0));
  EXPECT_TRUE(table->cellAt(0, 0)->state().selected);
  form.grid.UserSelectCell(2, 2);
  backend.FlushPending();
  EXPECT_EQ(table->selectedCells()[0], table->cellAt(1, 1));
  EXPECT_FALSE(table->cellAt(0, 0)->state().selected);
  EXPECT_EQ(a->text(QAccessible::Value).toStdString(), "Date, 2, 2024/03/03");

  // Fewer rows: a cell beyond them is gone.
  QAccessibleInterface* last = table->cellAt(1, 1);
  form.grid.SetRowCount(2);
  backend.FlushPending();
  EXPECT_FALSE(last->isValid());
  EXPECT_EQ(table->rowCount(), 1);
}

// A chart's latest values are its description: the bus carries no value text of a chart.
TEST_F(AccessibleChart, TheLatestValuesAreTheDescription) {
  QAccessibleInterface* a = Of(form.plot);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->role(), QAccessible::Chart);
  EXPECT_EQ(a->text(QAccessible::Description).toStdString(), "no values");
  form.plot.AddDataArray(1, {84, 81});
  form.plot.AddDataArray(2, {85, 80.5});
  backend.FlushPending();
  EXPECT_EQ(a->text(QAccessible::Description).toStdString(), "Red 85, Blue 80.5");
}
