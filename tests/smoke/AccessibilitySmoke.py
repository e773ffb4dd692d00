"""AccessibilitySmoke.py <screenshot folder>

Walks the running program's window as a screen reader does, through AT-SPI (pyatspi), and uses it by
keyboard alone (xdotool): prints the table of its controls with their role, name and whether they
take the focus, the calendar's cells among them; checks the names a screen reader needs; follows the
Tab chain round the window, which must hold the five picture buttons, the map and the links; hears
a move in the calendar told through the new day's cell; and takes screenshots with the focus mark on
a picture button and on the map. Exits 1 when a check fails."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

shots = sys.argv[1]
failures = []


def check(condition, what):
    print(("ok: " if condition else "failed: ") + what)
    if not condition:
        failures.append(what)


def application(name, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def focusable(node):
    return states(node).contains(pyatspi.STATE_FOCUSABLE)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(node, depth=0):
    """Every showing node under node, depth first, with its depth; a list's rows are not walked
    (a screen reader reads the list and its chosen row), a table's cells are."""
    for child in node:
        if child is None or not showing(child):
            continue
        yield child, depth
        if child.getRoleName() != "list":
            yield from walk(child, depth + 1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
    time.sleep(0.3)


def focused(app):
    """The deepest node that has the focus: a calendar cell rather than its table."""
    found = None
    for node, _ in walk(app):
        if states(node).contains(pyatspi.STATE_FOCUSED):
            found = node
    return found


def described(node):
    if node is None:
        return "(nothing)"
    if node.getRoleName() == "table cell":
        return node.parent.name + ": " + node.name
    return node.name


app = application("nivara")
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)
window = app[0]
check(window.getRoleName() == "frame" and window.name.startswith("Nivara 3.3"), "its window is a named frame")

# The table of controls, as a screen reader's review of the window lists them.
print("\n%-14s %-5s %s" % ("role", "focus", "name"))
controls = list(walk(app))
for node, depth in controls:
    print("%-14s %-5s %s%s" % (node.getRoleName(), "yes" if focusable(node) else "", "  " * depth, node.name))
print()


def find(role, name):
    return [node for node, _ in controls if node.getRoleName() == role and node.name == name]


for name in ("Year", "Month", "Time zone", "Latitude, degrees", "Latitude, hundredths of a degree",
             "Longitude, degrees", "Longitude, hundredths of a degree"):
    check(len(find("list", name)) == 1 and focusable(find("list", name)[0]), "the list \"%s\" takes the focus" % name)
for name in ("Exit", "Minimize", "Save settings", "Change start of week", "Help"):
    buttons = find("push button", name)
    check(len(buttons) == 1 and focusable(buttons[0]) and actions(buttons[0]),
          "the picture button \"%s\" takes the focus and can be pressed (%s)" %
          (name, ", ".join(actions(buttons[0])) if buttons else "-"))
for name in ("www.example.org", "nivara@example.org", "img.example.org"):
    links = find("link", name)
    check(len(links) == 1 and focusable(links[0]) and actions(links[0]), "the link \"%s\" takes the focus" % name)
maps = [node for node, _ in controls if node.name.startswith("World map, ")]
check(len(maps) == 1 and focusable(maps[0]), "the map says its place and takes the focus")
photos = [node for node, _ in controls if node.getRoleName() == "image" and node.name.startswith("Moon, ")]
check(len(photos) == 1 and " % lit" in photos[0].name, "the photograph says its phase: %s" %
      (photos[0].name if photos else "-"))
check(not [node for node, _ in controls if node.getRoleName() == "image" and not node.name],
      "no picture without a name is shown to the screen reader")
readouts = [node.name for node, _ in controls if node.name.startswith("Moon Rise: ")]
check(len(readouts) == 1, "the moon rise read-out says what it is: %s" % (readouts[0] if readouts else "-"))

calendars = find("table", "Calendar")
check(len(calendars) == 1, "the calendar is a table")
if calendars:
    table = calendars[0].queryTable()
    check(table.nRows == 6 and table.nColumns == 7, "of six weeks under seven weekdays")
    headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
    check(sorted(headers) == sorted(["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                     "Saturday"]), "headed by the weekdays: %s" % ", ".join(headers))
    today = [cell.name for cell in calendars[0] if cell.name.endswith(", today, selected")]
    check(len(today) == 1, "today's cell is selected: %s" % (today[0] if today else "-"))

# Tab round the window from the first list, as a keyboard user does.
window_id = subprocess.run(["xdotool", "search", "--name", "^Nivara 3.3"], capture_output=True, text=True,
                           check=True).stdout.split()[0]
subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=False)
time.sleep(0.5)
chain = []
for step in range(40):
    now = focused(app)
    chain.append(described(now))
    if now is not None and now.name == "Year" and step > 0:
        break
    if now is not None and now.name == "Exit":
        subprocess.run(["import", "-window", "root", shots + "/focus-on-exit.png"], check=True)
    if now is not None and now.name.startswith("World map, "):
        subprocess.run(["import", "-window", "root", shots + "/focus-on-map.png"], check=True)
    key("Tab")
print("\nthe Tab chain:\n  " + "\n  ".join(chain) + "\n")
for name in ("Exit", "Minimize", "Save settings", "Change start of week", "Help", "www.example.org",
             "nivara@example.org", "img.example.org"):
    check(name in chain, "Tab reaches \"%s\"" % name)
check(any(name.startswith("World map, ") for name in chain), "Tab reaches the map")
check(any(name.startswith("Calendar: ") for name in chain), "Tab reaches the calendar's day")
check(chain.count("Year") == 2 and len(chain) > 20, "Tab goes round the window and back to the first list")

# A move in the calendar is told through the new day's cell: once focused, once selected.
heard = []


def hear(event):
    if event.source is not None and event.source.getRoleName() == "table cell" and event.detail1 == 1:
        heard.append((event.type, event.source.name))


while chain and not described(focused(app)).startswith("Calendar: "):
    key("Tab")
before = described(focused(app))
pyatspi.Registry.registerEventListener(hear, "object:state-changed:focused", "object:state-changed:selected")
key("Right")
loop = GLib.MainLoop()
GLib.timeout_add(1500, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(hear, "object:state-changed:focused", "object:state-changed:selected")
after = described(focused(app))
print("\nheard after Right on %s:\n  %s\n" % (before, "\n  ".join("%s %s" % h for h in heard)))
check(after != before and after.startswith("Calendar: "), "Right moves to the next day: %s" % after)
focus_told = [name for kind, name in heard if kind == "object:state-changed:focused"]
check(len(focus_told) == 1 and "Calendar: " + focus_told[0] == after, "the new day is told once, as focused")
check(any(kind == "object:state-changed:selected" and "Calendar: " + name == after for kind, name in heard),
      "and as selected")

if failures:
    print("%d checks failed" % len(failures))
    sys.exit(1)
