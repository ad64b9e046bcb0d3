#pragma once
// What a screen reader learns of the program's own widgets (lamps, gauges, displays, the trend,
// the spectrum, switches, the tab strip, the status bar, grids) and of its radio buttons: their
// role, their name (the backend sets it as the widget's accessible name, from the control model)
// and their value or state, through Qt's accessibility interfaces; and the change of that value or
// state, told as Qt's own widgets tell theirs.
#include <QHash>
#include <QString>
#include <string>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace qtb {

// For QAccessible::installFactory.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

// The words a screen reader says for a caption: no access-letter marks, no colon after a field's
// caption, no spaces around it.
QString SpokenCaption(const std::string& caption);

// A number as a reader says it: six significant digits.
QString SpokenNumber(double v);

// The widget shows another value or state now: told to whatever listens (Qt passes it on only
// while an assistive technology listens), once per change.
void TellShownChange(QWidget* w);

// The status bar `bar` shows other texts: a panel whose text is news (TStatusPanel::Announced,
// the outcome of a command) tells its new words to a screen reader wherever the user is, as a
// notification in the bar does, once the bar's window is the active one again (a command's
// dialog closed), after the reader has said where the keyboard is.
void TellNews(QWidget* bar);

// What a screen reader is told has the keyboard as `w` takes it: of the page tabs, their chosen
// tab; of a grid, its current cell; else `w` itself.
QAccessibleInterface* ToldFocus(QWidget* w);

// Events a reader can keep up with, installed once as the program starts (Qt's update handler):
// while a page is switched (or first built) the widgets under it say nothing one by one, the
// page itself and the tab chosen do; a field the program fills and nobody types into (read
// only, a clock's ticking) tells no new text, which a reader reads when the user asks; a window
// not on show (built ahead of its use) tells no focus; a widget taking the keyboard is told as
// ToldFocus says.
void InstallEventFilter();

// While it lives, the pages of `stack` are being switched: see InstallEventFilter.
class QuietPageSwitch {
 public:
  explicit QuietPageSwitch(QWidget* stack);
  ~QuietPageSwitch();
  QuietPageSwitch(const QuietPageSwitch&) = delete;
  QuietPageSwitch& operator=(const QuietPageSwitch&) = delete;

 private:
  QWidget* before_;
};

// What a screen reader finds wanting under `root` as Qt's accessibility tree shows it: every
// control on show that a user can focus or press has a name, which is no internal identifier (a
// control's name, as `controls` gives them by widget, or written as one); every lamp, gauge and
// display has a name and a value. Empty when nothing is wanting, else every fault, a line each.
// `listing` takes what a screen reader would say of each item on show, one line each.
QString Unspoken(QWidget* root, const QHash<const QObject*, QString>& controls, QString& listing);

}  // namespace qtb
