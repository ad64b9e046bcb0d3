#!/usr/bin/python3
# What a screen reader gets of the running program over the accessibility bus (AT-SPI), read as a
# reader reads it (pyatspi). Run by a script's "run" step while the program goes on answering.
#
#   bus_walk.py walk <label> <listing file> [--filled NAME]...
#       Walks the main window as it shows now. Every object on show has a role a reader knows; every
#       control a user reaches has a name, which is no internal identifier; a spin button and a
#       dial carry a value; a chart says its latest values; a table
#       offers the table interface with its rows, columns, headings and cells (a table named by
#       --filled is on show and holds some text). Writes what a reader gets, one line an object,
#       to the listing, and every fault to the listing's ".faults" file.
#   bus_walk.py verdict <folder>
#       Fails on any fault the walks listed in <folder>, and where no walk listed anything there.
#   bus_walk.py focus <key> <role>
#       Presses <key> and waits for the focus to be told on an object of <role> with a name (the
#       next cell of a grid a user moves in, say).
#   bus_walk.py quiet <name>
#       The focused field named <name> changes its text (a clock ticking) and tells a reader
#       nothing of it: a value the program changes is read when the user asks.
#   bus_walk.py dialog <caption> <listing file>
#       The program's window named <caption>, on show, is a dialog to a reader (never a frame, as
#       a main window is), and it is walked as a page is (its controls named, ...).
#   bus_walk.py press <label> [<name>]
#       Every switch on show (a check box a user can focus, lamps left out) offers a press action,
#       as a reader's or voice control's "activate" asks for; with <name>, the switch of that name
#       is pressed by it (the script then checks what the press did).
#   bus_walk.py switch <key> <tab name> <most> <listing file>
#       Presses <key> (xdotool) and counts the events the program sends until the tab named <tab
#       name> is told chosen and the program has gone quiet about it: at most <most> of them may
#       be other than the live readings' news (a value, a text, a lamp's state, a chart's values,
#       the status bar's words, a cell's new text), and the tab's choice must come among them.
#       Wherever the keyboard was, the last focus told is on that tab, by its name (a reader
#       then says the page chosen).
#   bus_walk.py record
#       Run in the background from before the program starts (bus_walk.sh starts it): writes down
#       every focus the program tells and every notification it shows (a status bar's news), a
#       line each, as they come, to the file $VUMA_BUS_RECORD, which the next three read.
#   bus_walk.py startup <tab name>
#       Once the program has gone quiet (two seconds without an event, its start-up work done),
#       every focus it has told since it started was on the page tab <tab name>, and the last one
#       is: a reader hears the chosen tab, not some other object a moment later.
#   bus_walk.py told <words>
#       The program tells a reader, without a key pressed, a notification in its status bar whose
#       words hold <words>, after the news the last "told" found (the outcome of a command, as
#       the status bar shows it).
#   bus_walk.py keys <keys> <role> [<role on the way>...]
#       Presses <keys> (xdotool, one argument a key) and follows the focus the program tells until
#       it is quiet: it goes to no role but <role> and those on the way (a cell's editor, unless it
#       is gone before its news is read), and the last focus told is on an object of <role> (a
#       cell of the table, not the table nor a button beside it).
import glob
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "vuma-frontend"
# How long a wait may last: as long as the run's deadline allows (the script runner hands one to
# what it runs; by hand, 20 seconds times VUMA_E2E_SLOW). A wait that meets it says how to raise it.
LIMIT = (int(os.environ["VUMA_E2E_DEADLINE"]) - time.time() if "VUMA_E2E_DEADLINE" in os.environ
         else 20 * int(os.environ.get("VUMA_E2E_SLOW", "1") or "1"))
END = time.monotonic() + LIMIT


def out_of_time():
    return time.monotonic() > END


def ran_out(what):
    sys.exit("%s when the time ran out: %s" % (what, os.environ.get("VUMA_E2E_RAISE", "")))
# Roles a user focuses or presses: each must be named.
PRESSED = {"push button", "toggle button", "check box", "radio button", "combo box", "text",
           "password text", "spin button", "slider", "page tab", "table", "menu item"}
# A control's internal name, or written as one: a short type prefix before a capital ("seMLC"),
# or words joined by an underscore.
IDENTIFIER = re.compile(r"^([a-z]{1,5}[A-Z0-9]\w*|\w+_\w+)$")
# The news of live readings: they change with the relay, not with the page.
LIVE = ("object:property-change:accessible-value", "object:value-changed", "object:text-changed",
        "object:text-caret-moved", "object:state-changed:checked",
        "object:property-change:accessible-description")


def live(event_type, role):
    if event_type.startswith(LIVE):
        return True
    # The status bar's words and its news (a notification and its label) are what a command
    # said, not what the page switch did.
    if role == "notification" or (role == "label" and "accessible-name" in event_type):
        return True
    return role in ("status bar", "table cell") and "accessible-name" in event_type


def told_focus(ev):
    """Whether the event tells a reader the focus came to its source."""
    return ev.type.startswith("focus") or (
        ev.type.startswith("object:state-changed:focused") and ev.detail1 == 1)


def of_program(ev):
    try:
        return ev.host_application.name == APP
    except Exception:
        return False


def states(a):
    return {pyatspi.stateToString(s) for s in a.getState().getStates()}


def interfaces(a):
    try:
        return set(a.get_interfaces())
    except Exception:
        return set()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    while True:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP:
                return app
        if out_of_time():
            ran_out("the program was not on the accessibility bus")
        time.sleep(0.1)


def main_window(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name.startswith("VUMA Frontend") and "showing" in states(w):
            return w
    sys.exit("the main window is not on the accessibility bus")


class Walk:
    def __init__(self, filled):
        self.lines = []
        self.faults = []
        self.filled = set(filled)
        self.filled_seen = set()

    def fault(self, what, a, path):
        self.faults.append("%s: %s %r at %s" % (what, a.getRoleName(), a.name, path))

    def table(self, a, path, line):
        if "Table" not in interfaces(a):
            self.fault("a table without the table interface", a, path)
            return line
        t = a.queryTable()
        rows, cols = t.nRows, t.nColumns
        line += " [%d x %d]" % (rows, cols)
        if rows <= 0 or cols <= 0:
            self.fault("a table without rows or columns", a, path)
            return line
        headed = a.childCount > 0 and a.getChildAtIndex(0).getRoleName() == "table column header"
        heads = []
        for c in range(cols):
            h = t.getColumnHeader(c)
            if headed and h is None:
                self.fault("a column without its heading (column %d)" % c, a, path)
            heads.append(h.name if h is not None else "")
        if headed:
            line += " columns: " + " | ".join(heads)
        texts = []
        for r in range(min(rows, 3)):
            for c in range(cols):
                cell = t.getAccessibleAt(r, c)
                if cell is None or cell.getRoleName() != "table cell":
                    self.fault("a table without its cell (%d, %d)" % (r, c), a, path)
                    return line
                texts.append(cell.name)
        line += " first cells: " + " | ".join(texts[:cols])
        if a.name in self.filled:
            self.filled_seen.add(a.name)
            if not any(s.strip() for s in texts):
                self.fault("a table whose first rows say nothing", a, path)
        return line

    # Qt's own calendar is a table whose days are a table inside it.
    def holds_table(self, a, depth):
        for i in range(a.childCount if depth > 0 else 0):
            c = a.getChildAtIndex(i)
            if c is None:
                continue
            if c.getRoleName() == "table" and "Table" in interfaces(c):
                return True
            if self.holds_table(c, depth - 1):
                return True
        return False

    def visit(self, a, depth, path):
        st = states(a)
        if "showing" not in st:
            return
        role = a.getRoleName()
        if role == "scroll bar":
            return
        name = a.name.strip()
        ifs = interfaces(a)
        line = "%s%s %r" % ("  " * depth, role, a.name)
        if "Value" in ifs:
            line += " = %s" % a.queryValue().currentValue
        if "checkable" in st:
            line += " [checked]" if "checked" in st else " [not checked]"
        if a.description:
            line += " (%s)" % a.description
        # The way there, by what has a name.
        here = "%s/%s %r" % (path, role, name) if name else path
        if role == "unknown":
            self.fault("a role no reader knows", a, path)
        containers = ("page tab list", "filler", "panel", "frame", "table cell")
        if role in PRESSED or ("focusable" in st and role not in containers):
            if not name:
                self.fault("a control a user reaches has no name", a, path)
            elif IDENTIFIER.match(name):
                self.fault("a control named by an internal identifier", a, path)
        if role in ("spin button", "dial", "slider") and "Value" not in ifs:
            self.fault("no value", a, path)
        if "Value" in ifs:
            v = a.queryValue()
            if v.minimumValue >= v.maximumValue:
                self.fault("a value within a range of nothing (%s to %s)"
                           % (v.minimumValue, v.maximumValue), a, path)
        if role == "chart" and not a.description.strip():
            self.fault("a chart without its values", a, path)
        if role == "table" and ("Table" in interfaces(a) or not self.holds_table(a, 3)):
            self.lines.append(self.table(a, path, line))
            return  # the cells are read through the table interface
        self.lines.append(line)
        for i in range(a.childCount):
            c = a.getChildAtIndex(i)
            if c is not None:
                self.visit(c, depth + 1, here)


def dialog_window(caption):
    app = application()
    while True:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == caption and "showing" in states(w):
                return w
        if out_of_time():
            ran_out("no window %r was on show on the accessibility bus" % caption)
        time.sleep(0.1)


def walk(label, listing, filled, window=None):
    w = Walk(filled)
    top = window if window is not None else main_window(application())
    if window is not None and top.getRoleName() != "dialog":
        w.fault("a dialog that is no dialog to a reader", top, label)
    w.visit(top, 0, label)
    # A table named to be filled that is not found is not checked at all.
    w.faults += ["no table named %r on show at %s" % (n, label)
                 for n in sorted(w.filled - w.filled_seen)]
    with open(listing, "w") as f:
        f.write("\n".join(w.lines) + "\n")
    with open(listing + ".faults", "w") as f:
        f.write("".join(x + "\n" for x in w.faults))
    if w.faults:
        sys.stderr.write("%s: %d faults on the bus, in %s.faults\n"
                         % (label, len(w.faults), listing))


def verdict(folder):
    found = 0
    listings = sorted(glob.glob(os.path.join(folder, "*.faults")))
    if not listings:
        sys.exit("no walk's listing in %s" % folder)
    for f in listings:
        with open(f) as faults:
            lines = faults.read().splitlines()
        if lines:
            found += len(lines)
            listed = "\n".join("  " + x for x in lines)
            sys.stderr.write("%s:\n%s\n" % (os.path.basename(f), listed))
    if found:
        sys.exit("%d faults on the bus" % found)


def listen(on, events, done, key=None, linger=0):
    """Listens with `on` to `events`, with `key` pressed (xdotool) once listening, until done() or
    the time limit, and `linger` seconds after that for news that comes late."""
    reg = pyatspi.Registry
    reg.registerEventListener(on, *events)

    def press():
        subprocess.run(["xdotool", "key", key], check=True)
        return False

    def check():
        if done() or out_of_time():
            if linger:
                GLib.timeout_add(int(linger * 1000), lambda: reg.stop() or False)
            else:
                reg.stop()
            return False
        return True

    if key is not None:
        GLib.timeout_add(300, press)
    GLib.timeout_add(100, check)
    reg.start()
    if not done():
        sys.stderr.write("the wait ended when the time ran out: %s\n"
                         % os.environ.get("VUMA_E2E_RAISE", ""))


def switch(key, tab, most, listing):
    counts = {}
    seen = {"chosen": False, "other": 0, "last": 0.0, "focus": None}

    def on(ev):
        try:
            role = ev.source.getRoleName()
            name = ev.source.name
        except Exception:
            role, name = "?", ""
        k = "%s %s" % (ev.type, role)
        counts[k] = counts.get(k, 0) + 1
        chosen = ev.type.startswith("object:state-changed:selected") and ev.detail1 == 1
        if role == "page tab" and name == tab and chosen:
            seen["chosen"] = True
        focused = ev.type.startswith("object:state-changed:focused") and ev.detail1 == 1
        if ev.type.startswith("focus") or focused:
            seen["focus"] = "%s %r" % (role, name)
        if not live(ev.type, role):
            seen["other"] += 1
            seen["last"] = time.monotonic()

    # Done once the tab is chosen and a second has passed without a word of the switch.
    listen(on, ("object", "window", "focus"),
           lambda: seen["chosen"] and time.monotonic() - seen["last"] > 1.0, key=key)
    total = sum(counts.values())
    with open(listing, "w") as f:
        f.write("%d events, %d of them other than live readings' news\n" % (total, seen["other"]))
        f.write("the focus last told on %s\n" % seen["focus"])
        for k, n in sorted(counts.items(), key=lambda kv: -kv[1]):
            f.write("%5d %s\n" % (n, k))
    faults = []
    if not seen["chosen"]:
        faults.append("no event told the tab %r chosen" % tab)
    if seen["focus"] != "page tab %r" % tab:
        faults.append("the focus was last told on %s, not on the page tab %r"
                      % (seen["focus"] or "nothing", tab))
    if seen["other"] > most:
        faults.append("%d events beyond live readings for one page switch, more than %d"
                      % (seen["other"], most))
    if faults:
        sys.stderr.write("".join(x + "\n" for x in faults) + "(see %s)\n" % listing)
        sys.exit(1)


RECORD = os.environ.get("VUMA_BUS_RECORD", "")


def record(path):
    out = open(path, "a", buffering=1)

    def on(ev):
        if not of_program(ev):
            return
        try:
            role, name = ev.source.getRoleName(), ev.source.name
        except Exception:
            role, name = "?", ""
        if told_focus(ev):
            out.write("%.3f focus %s\t%s\n" % (time.time(), role, name))
        elif role == "notification" and ev.type.startswith("object:state-changed:showing") \
                and ev.detail1 == 1:
            out.write("%.3f news %s\t%s\n" % (time.time(), role, name))

    pyatspi.Registry.registerEventListener(on, "object", "focus")
    out.write("listening\n")
    pyatspi.Registry.start()


def recorded(path, kind):
    try:
        with open(path) as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    found = []
    for line in lines:
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] == kind:
            role, _, name = parts[2].partition("\t")
            found.append((float(parts[0]), role, name))
    return found


def quiet_for(seconds):
    """Listens until the program has sent no event for `seconds` (or the time limit)."""
    seen = {"last": time.monotonic()}

    def on(ev):
        if of_program(ev):
            seen["last"] = time.monotonic()

    listen(on, ("object", "window", "focus"),
           lambda: time.monotonic() - seen["last"] > seconds)


def startup(tab, path):
    quiet_for(2.0)
    focus = recorded(path, "focus")
    want = ("page tab", tab)
    faults = ["the focus was told on %s %r" % (role, name)
              for _, role, name in focus if (role, name) != want]
    if not focus or (focus[-1][1], focus[-1][2]) != want:
        faults.append("the last focus told is on %s, not on the page tab %r" % (
            "%s %r" % focus[-1][1:] if focus else "nothing", tab))
    if faults:
        sys.exit("at start-up:\n" + "\n".join("  " + x for x in faults))


def told(words, path):
    cursor = path + ".told"
    try:
        with open(cursor) as f:
            done = int(f.read().strip() or "0")
    except FileNotFoundError:
        done = 0
    end = time.monotonic() + LIMIT
    while True:
        news = recorded(path, "news")
        for i in range(done, len(news)):
            if words in news[i][2]:
                with open(cursor, "w") as f:
                    f.write("%d\n" % (i + 1))
                return
        if time.monotonic() > end:
            said = [n for _, _, n in news[done:]]
            sys.exit("no news told holds %r (told since the last: %s)"
                     % (words, ", ".join(repr(n) for n in said) or "nothing"))
        time.sleep(0.1)


def keys(pressed, role, on_the_way):
    told_to = []
    seen = {"last": time.monotonic(), "pressed": False}

    def on(ev):
        if not of_program(ev) or not told_focus(ev):
            return
        seen["last"] = time.monotonic()
        try:
            told_to.append((ev.source.getRoleName(), ev.source.name))
        except Exception:
            pass  # gone by now (a cell's editor, closed): nothing a reader could be left on

    def press():
        subprocess.run(["xdotool", "key", "--delay", "100"] + pressed, check=True)
        seen["pressed"] = True
        seen["last"] = time.monotonic()
        return False

    GLib.timeout_add(300, press)
    listen(on, ("object:state-changed:focused", "focus"),
           lambda: seen["pressed"] and time.monotonic() - seen["last"] > 1.0)
    allowed = {role, *on_the_way}
    faults = ["the focus went to %s %r" % f for f in told_to if f[0] not in allowed]
    if not told_to or told_to[-1][0] != role:
        faults.append("the last focus told is on %s, not on a %s" % (
            "%s %r" % told_to[-1] if told_to else "nothing", role))
    if faults:
        sys.exit("%s:\n%s\n(told: %s)" % (" ".join(pressed), "\n".join("  " + x for x in faults),
                                           ", ".join("%s %r" % f for f in told_to)))


def find(a, pred, depth=0):
    if pred(a):
        return a
    if a.getRoleName() == "table" or depth > 40:
        return None
    for i in range(a.childCount):
        c = a.getChildAtIndex(i)
        if c is not None and "showing" in states(c):
            found = find(c, pred, depth + 1)
            if found is not None:
                return found
    return None


def focus(key, role):
    told = []

    def on(ev):
        try:
            if ev.source.getRoleName() == role and ev.source.name.strip():
                told.append(ev.source.name)
        except Exception:
            pass

    listen(on, ("focus", "object:state-changed:focused"), lambda: bool(told), key=key)
    if not told:
        sys.exit("%s told the focus on no %s" % (key, role))


def press(label, name=None):
    window = main_window(application())
    switches = []

    def collect(a, depth=0):
        st = states(a)
        if "showing" not in st or depth > 40:
            return
        if a.getRoleName() == "check box" and "focusable" in st and "sensitive" in st:
            switches.append(a)
        if a.getRoleName() == "table":
            return
        for i in range(a.childCount):
            c = a.getChildAtIndex(i)
            if c is not None:
                collect(c, depth + 1)

    collect(window)
    if name is not None:
        switches = [a for a in switches if a.name == name]
    if not switches:
        sys.exit("%s: no switch %son show" % (label, "%r " % name if name else ""))
    faults = []
    for a in switches:
        actions = a.queryAction() if "Action" in interfaces(a) else None
        names = [actions.getName(i).lower() for i in range(actions.nActions)] if actions else []
        if "press" not in names:
            faults.append("%r offers no press action (only %s)" % (a.name, names or "none"))
        elif name is not None:
            actions.doAction(names.index("press"))
    if faults:
        sys.exit("%s:\n%s" % (label, "\n".join("  " + x for x in faults)))


def quiet(name):
    window = main_window(application())
    field = find(window, lambda a: a.name == name and "focused" in states(a))
    if field is None:
        sys.exit("no focused field named %r" % name)
    first = field.queryText().getText(0, -1)
    said = []

    def on(ev):
        try:
            if ev.source.name == name:
                said.append(ev.type)
        except Exception:
            pass

    seen = {"now": first}

    def changed():
        seen["now"] = field.queryText().getText(0, -1)
        return seen["now"] != first

    # The news of the change, had there been any, has come half a second after it.
    listen(on, ("object:text-changed", "object:text-caret-moved",
                "object:property-change:accessible-value"), changed, linger=0.5)
    if seen["now"] == first:
        sys.exit("%r showed %r all along" % (name, first))
    if said:
        sys.exit("%r went from %r to %r and told it: %s"
                 % (name, first, seen["now"], ", ".join(said)))


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) >= 3 and args[0] == "walk":
        filled = [args[i + 1] for i in range(3, len(args) - 1) if args[i] == "--filled"]
        walk(args[1], args[2], filled)
    elif len(args) == 3 and args[0] == "focus":
        focus(args[1], args[2])
    elif len(args) == 3 and args[0] == "dialog":
        walk("dialog " + args[1], args[2], [], dialog_window(args[1]))
    elif len(args) in (2, 3) and args[0] == "press":
        press(*args[1:])
    elif len(args) == 2 and args[0] == "quiet":
        quiet(args[1])
    elif len(args) == 2 and args[0] == "verdict":
        verdict(args[1])
    elif len(args) == 5 and args[0] == "switch":
        switch(args[1], args[2], int(args[3]), args[4])
    elif len(args) == 1 and args[0] == "record" and RECORD:
        record(RECORD)
    elif len(args) == 2 and args[0] == "startup" and RECORD:
        startup(args[1], RECORD)
    elif len(args) == 2 and args[0] == "told" and RECORD:
        told(args[1], RECORD)
    elif len(args) >= 3 and args[0] == "keys":
        keys(args[1].split(), args[2], args[3:])
    else:
        sys.exit(__doc__ if __doc__ else "usage: bus_walk.py walk|switch ...")
