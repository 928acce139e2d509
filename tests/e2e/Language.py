#!/usr/bin/python3
"""Reads the running game through AT-SPI, as a screen reader does, and checks that the menus, a level
button and a board cell are named in one language.
Usage: Language.py PID en|zh  (DISPLAY names the game's X server)"""
import sys
import time

import pyatspi

pid, language = int(sys.argv[1]), sys.argv[2]
expected = {
    "en": {"menus": ["File", "Game", "Options", "Help"], "button": "Level easy",
           "cell": "row 1, column 1: empty"},
    "zh": {"menus": ["文件(F)", "选局(G)", "设置(O)", "帮助(H)"], "button": "难度：简单", "cell": "第1行第1列：空"},
}[language]


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def read():
    app = find_app()
    if app is None:
        return None
    bar = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_BAR)
    board = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
    button = pyatspi.findDescendant(app, lambda a: a.name == expected["button"])
    return {"menus": [m.name for m in bar] if bar else None,
            "button": button.name if button else None,
            "cell": board.queryTable().getAccessibleAt(0, 0).name if board else None}


# The texts change at once; the reader may see them a moment later.
seen = None
deadline = time.monotonic() + 15
while time.monotonic() < deadline:
    seen = read()
    if seen == expected:
        print(f"{language}: {seen}")
        sys.exit(0)
    time.sleep(0.2)
print(f"FAIL: read {seen}, not {expected}", file=sys.stderr)
sys.exit(1)
