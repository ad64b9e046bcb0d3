// Reading a script: each line a step, its verb's words parsed as the verb's row says.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "platform/qt/script/ScriptHelpers.h"
#include "platform/qt/script/ScriptRunner.h"

namespace qtb {

namespace {

// How each step is written after its verb: t = target, i = whole number, r = real number,
// w = one word, s = the rest of the line (a text), u = until's "property op text timeout",
// e = expect's "property op text".
struct VerbEntry {
  const char* name;
  Verb verb;
  const char* args;
};
// clang-format off
constexpr VerbEntry kVerbs[] = {
    {"wait", Verb::Wait, "i"},          {"key", Verb::Key, "s"},         {"click", Verb::Click, "t"},
    {"dblclick", Verb::DblClick, "t"},  {"type", Verb::Type, "ts"},      {"leave", Verb::Leave, "t"},
    {"pick", Verb::Pick, "ti"},         {"select", Verb::Select, "tii"}, {"slide", Verb::Slide, "tr"},
    {"tab", Verb::Tab, "t"},            {"box", Verb::Box, "w"},         {"file", Verb::File, "s"},
    {"dialog", Verb::Dialog, "w"},      {"until", Verb::Until, "tu"},    {"expect", Verb::Expect, "te"},
    // A snapshot of a form, of the message box or dialog shown ("box", "dialog"), or of the whole
    // screen with the window manager's frames ("screen").
    {"snapshot", Verb::Snapshot, "ts"}, {"quit", Verb::Quit, ""},        {"fits", Verb::Fits, "t"},
    // Through Qt's own event path, as a user's mouse and keyboard: a click on the control's widget,
    // text typed into the focused widget (an open dialog's own), one key (with modifiers) pressed
    // there.
    {"mouse", Verb::Mouse, "t"},        {"keys", Verb::Keys, "s"},       {"press", Verb::Press, "s"},
    // An outside program (a window manager's tool), run to its end; the clipboard's text.
    {"run", Verb::Run, "s"},            {"clipboard", Verb::Clipboard, "s"},
    // Text entering a control's widget without a key ("\n" in it a line break): the selection
    // pasted with the middle button at the widget's middle (X11), a drop of the text there.
    {"middle", Verb::Middle, "ts"},     {"drop", Verb::Drop, "ts"},
    // Every numeric field shown inside the target shows its widest value whole; every button,
    // check box and radio button shown inside it can be scrolled into view on the screen.
    {"numbers", Verb::Numbers, "t"},    {"reach", Verb::Reach, "t"},
    // No scroll bar shows on the target or anything inside it (the window's client area, a page,
    // a grid): what is shown fits. Every tab of a page control shows its caption whole.
    {"still", Verb::Still, "t"},        {"tabs", Verb::Tabs, "t"},
    // The target stands just right of the named control of the same window, on its line (a unit
    // beside its field).
    {"beside", Verb::Beside, "ts"},
    // The target stands just under the named control of the same window, their left edges
    // together (a grid under its caption, a command under the one before it).
    {"under", Verb::Under, "ts"},
    // Every drop-down list shown inside the target shows its widest item whole, every grid
    // without scroll bars all of its cells, every other grid all of its columns and the text of
    // each cell whole, and every read-only text box its text whole.
    {"names", Verb::Names, "t"},
    // A real mouse wheel (xdotool on an X display) turned over every control inside the target
    // that holds a value (the target too), one after the other, each first scrolled into view:
    // the pointer is moved to its middle and the wheel turned that many notches, down (towards
    // the user) for a positive number, up for a negative one. What the wheel then moves (a page,
    // nothing, the control) is for later steps to check.
    {"wheel", Verb::Wheel, "ti"},
    // What a screen reader finds inside the target (a window, a page) through Qt's accessibility
    // tree: every control on show that a user can focus or press has a name that is no internal
    // identifier, every lamp, gauge and display a name and a value. What it would say of each is
    // added to spoken.txt in the snapshot folder.
    {"spoken", Verb::Spoken, "t"},
};
// clang-format on

QString Unquote(QString t) {
  t = t.trimmed();
  if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"')) return t.mid(1, t.size() - 2);
  return t;
}

// Splits off the first word of `rest`.
QString TakeWord(QString& rest) {
  rest = rest.trimmed();
  const qsizetype sp = rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
  QString word = sp < 0 ? rest : rest.left(sp);
  rest = sp < 0 ? QString() : rest.mid(sp + 1);
  return word;
}

double Number(const QString& w, bool real) {
  bool ok = false;
  const double v = real ? w.toDouble(&ok) : w.toInt(&ok);
  if (!ok) throw StepFails{"not a number: " + w};
  return v;
}

const VerbEntry& VerbNamed(const QString& verb) {
  for (const VerbEntry& v : kVerbs)
    if (verb == v.name) return v;
  throw StepFails{"unknown step " + verb};
}

void TakeTarget(ScriptStep& s, QString& rest) {
  const QString t = TakeWord(rest);
  if (t.isEmpty()) throw StepFails{"a target is missing"};
  const qsizetype dot = t.indexOf(u'.');
  s.form = dot < 0 ? t : t.left(dot);
  s.control = dot < 0 ? QString() : t.mid(dot + 1);
}

// A wait for a window (a form, the box, the dialog) to be made active is a wait for the window
// manager, which on a busy machine answers when it gets to it.
bool WaitsForWindowManager(const ScriptStep& s) {
  return s.verb == Verb::Until && s.control.isEmpty() && s.property == "active";
}

// until's "property op text timeout" (untimed where it waits for the window manager), expect's
// "property op text".
void TakeComparison(ScriptStep& s, QString& rest, bool timed) {
  s.property = TakeWord(rest).toLower();
  if (WaitsForWindowManager(s)) {
    timed = false;
    s.ms = -1;
  }
  const QString op = TakeWord(rest);
  if (op == "contains")
    s.compare = ScriptStep::Compare::Contains;
  else if (op == ">=")
    s.compare = ScriptStep::Compare::AtLeast;
  else if (op == "<=")
    s.compare = ScriptStep::Compare::AtMost;
  else if (op != "=")
    throw StepFails{"the comparison is \"=\", \"contains\", \">=\" or \"<=\", not " + op};
  rest = rest.trimmed();
  if (timed) {
    const qsizetype sp = rest.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
    s.ms = int(Number(sp < 0 ? rest : rest.mid(sp + 1), false));
    rest = sp < 0 ? QString() : rest.left(sp);
  }
  s.value = Unquote(rest);
  rest.clear();
}

// The verb's words, as its row lists them.
void TakeWords(ScriptStep& s, const char* args, QString& rest) {
  int whole = 0;
  for (const char* a = args; *a; ++a) {
    switch (*a) {
      case 't':
        TakeTarget(s, rest);
        break;
      case 'i':
        (whole++ == 0 ? s.a : s.b) = int(Number(TakeWord(rest), false));
        break;
      case 'r':
        s.real = Number(TakeWord(rest), true);
        break;
      case 'w':
        s.value = TakeWord(rest).toLower();
        break;
      case 's':
        s.value = Unquote(rest);
        rest.clear();
        break;
      case 'u':
      case 'e':
        TakeComparison(s, rest, *a == 'u');
        break;
    }
  }
}

// What the words must say, once read.
void CheckWords(ScriptStep& s) {
  // "click box OK" closes the box.
  if (s.verb == Verb::Click && s.form.compare("box", Qt::CaseInsensitive) == 0) {
    s.verb = Verb::Box;
    s.value = "ok";
  }
  if (s.verb == Verb::Box && s.value != "ok" && s.value != "yes" && s.value != "no" &&
      s.value != "cancel")
    throw StepFails{"box ok, yes, no or cancel"};
  if (s.verb == Verb::Dialog && s.value != "ok" && s.value != "cancel")
    throw StepFails{"dialog ok or cancel"};
  if (WaitsForWindowManager(s) && s.value != "true" && s.value != "false")
    throw StepFails{"a wait for the window manager to make a window active lasts as long as the "
                    "run's time allows: it is \"active = true\" or \"active = false\", no timeout"};
  if ((s.verb == Verb::Key || s.verb == Verb::File || s.verb == Verb::Keys ||
       s.verb == Verb::Press || s.verb == Verb::Run) &&
      s.value.isEmpty())
    throw StepFails{"what is missing"};
}

void ParseStep(ScriptStep& s) {
  QString rest = s.text;
  const VerbEntry& found = VerbNamed(TakeWord(rest));
  s.verb = found.verb;
  TakeWords(s, found.args, rest);
  if (s.verb == Verb::Wait) s.ms = s.a;
  if (!rest.trimmed().isEmpty()) throw StepFails{"unexpected " + rest.trimmed()};
  CheckWords(s);
}

}  // namespace

void ScriptRunner::Parse(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(nullptr, "cannot read the script " + path);
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (qsizetype n = 0; n < lines.size(); ++n) {
    Step s;
    s.line = int(n + 1);
    s.text = lines[n].trimmed();
    if (s.text.isEmpty() || s.text.startsWith(u'#')) continue;
    try {
      ParseStep(s);
    } catch (const StepFails& e) {
      Fail(&s, e.reason);
    }
    steps_.push_back(s);
  }
}

}  // namespace qtb
