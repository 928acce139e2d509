#!/usr/bin/python3
"""Reads the running game as a screen reader does, through AT-SPI: the board table and its cells,
the focused cell as the keyboard cursor moves, a digit typed at the cursor, the level buttons.
Usage: ScreenReader.py PID WINDOW CHECK_X CHECK_Y  (the check button's place in the window;
DISPLAY names the game's X server)"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
window, check_x, check_y = sys.argv[2:5]
focused = []  # the names of the cells that took the focus, in order
renamed = []  # the new names of the labels, in order


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds, until):
    """Runs the events for up to seconds until until() holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.05)
    return until()


def key(name):
    subprocess.run(["timeout", "10", "xdotool", "key", name], check=True)


def on_focus(event):
    if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
        focused.append(event.source.name)


def on_name(event):
    if event.source.getRole() == pyatspi.ROLE_LABEL:
        renamed.append(event.source.name)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


# The game registers with the accessibility bus as it starts.
app = find_app()
deadline = time.monotonic() + 15
while app is None and time.monotonic() < deadline:
    time.sleep(0.1)
    app = find_app()
if app is None:
    fail(f"no accessible application with process {pid}")

board = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
if board is None:
    fail("no table in the window")
table = board.queryTable()
if (table.nRows, table.nColumns, board.childCount) != (9, 9, 81):
    fail(f"the board is {table.nRows} x {table.nColumns} with {board.childCount} cells, not 9 x 9 with 81")


def cell(row, col):
    return table.getAccessibleAt(row - 1, col - 1).name


# Puzzle 67387906 starts "3.7.69.25": a given 3 top left, the square beside it empty.
expected = {(1, 1): "row 1, column 1: 3, given", (1, 2): "row 1, column 2: empty",
            (9, 9): "row 9, column 9: 7, given"}
for (row, col), name in expected.items():
    if cell(row, col) != name:
        fail(f"cell [{row}, {col}] reads '{cell(row, col)}', not '{name}'")
print("read:", "; ".join(cell(r, c) for r, c in expected))

pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
key("Down")  # the pointer is on the tool bar: the cursor shows top left
if not pump(5, lambda: focused and focused[-1] == expected[(1, 1)]):
    fail(f"no focus on the top-left cell after Down: {focused}")
key("Right")
if not pump(5, lambda: focused[-1] == expected[(1, 2)]):
    fail(f"the focus did not move to [1, 2] after Right: {focused}")
states = table.getAccessibleAt(0, 1).getState()
if not states.contains(pyatspi.STATE_FOCUSED):
    fail("the cell under the cursor does not say it is focused")
print("focus:", " -> ".join(focused))

key("5")
if not pump(5, lambda: cell(1, 2) == "row 1, column 2: 5"):
    fail(f"after typing 5 the cell reads '{cell(1, 2)}'")
print("typed:", cell(1, 2))

# The 5 is wrong (the answer has 1 there): a check says so on the help line, and a second check says
# it again, which a screen reader must hear again though the text is the same.
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
help_line = pyatspi.findDescendant(
    app, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.description.startswith("Help line"))
if help_line is None:
    fail("no help line")
for heard in (1, 2):
    subprocess.run(["timeout", "10", "xdotool", "mousemove", "--window", window, check_x, check_y,
                    "click", "1"], check=True)
    if not pump(5, lambda: renamed.count(help_line.name) >= heard):
        fail(f"check {heard}: the help line '{help_line.name}' was not heard; heard {renamed}")
if help_line.name in ("", "Click on the coloured buttons to choose a difficulty level"):
    fail(f"the help line did not change: '{help_line.name}'")
print("heard twice:", help_line.name)

for name in ("Level easy", "Level normal", "Level hard", "Level expert"):
    button = pyatspi.findDescendant(app, lambda a, n=name: a.name == n)
    if button is None or button.getRole() not in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON):
        fail(f"no button named '{name}'")
    if not button.description:
        fail(f"the button '{name}' has no description")
print("level buttons found by name")
pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
