#!/usr/bin/env bash
# The dark look on the real X server: 设置, opened with a click, shows each of its eight check boxes,
# ticked or not, as a square whose outline stands at 3:1 or more against the menu (WCAG's contrast for
# a control), read off the screen with ImageMagick's import.
# Usage: DarkMenu.sh PATH_TO_olvane9x9
set -euo pipefail

exe=${1:?usage: $0 PATH_TO_olvane9x9}
source "$(dirname "$0")/Session.sh"
command -v import >/dev/null || fail "ImageMagick's import is not installed"

printf '[player]\r\nDark=1\r\n' >"$work/olvane9x9.ini"
e2e_start
click_at 93 $((menu / 2)) # 设置, the third title of the menu bar
poll 50 test -n "$(other_windows)" || fail "设置 did not open"
sleep 0.3
# The tallest of the program's other windows: the menu, not a tool tip that may show beside it.
popup="" tallest=0
for candidate in $(other_windows); do
  geometry=$(xdo getwindowgeometry --shell "$candidate" 2>/dev/null) || continue
  eval "$geometry"
  if ((HEIGHT > tallest)); then
    popup=$candidate tallest=$HEIGHT
  fi
done
[[ -n $popup ]] || fail "the menu's window went before it could be read"
DISPLAY=$display timeout 10 import -window "$popup" -depth 8 "$work/menu.ppm" 2>"$work/import.log" ||
  fail "import could not read the menu"

# Squares in the check column whose four sides are drawn at 3:1 or more against the menu's own colour.
boxes=$(python3 - "$work/menu.ppm" <<'PY'
import sys
from collections import Counter

data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:  # P6 width height maxval, with comments between
    while data[pos:pos + 1].isspace():
        pos += 1
    if data[pos:pos + 1] == b"#":
        pos = data.index(b"\n", pos)
        continue
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
pos += 1
width, height = int(fields[1]), int(fields[2])
pixels = data[pos:pos + width * height * 3]
at = lambda x, y: tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])

def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b

ground = Counter(at(x, y) for y in range(height) for x in range(width)).most_common(1)[0][0]
lg = luminance(ground)
def stands(x, y):
    l = luminance(at(x, y))
    return (max(l, lg) + 0.05) / (min(l, lg) + 0.05) >= 3

strip = min(width, 45)
seen, boxes = set(), 0
for y in range(height):
    for x in range(strip):
        if (x, y) in seen or not stands(x, y):
            continue
        part, todo = [], [(x, y)]
        seen.add((x, y))
        while todo:
            px, py = todo.pop()
            part.append((px, py))
            for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                if 0 <= nx < strip and 0 <= ny < height and (nx, ny) not in seen and stands(nx, ny):
                    seen.add((nx, ny))
                    todo.append((nx, ny))
        xs, ys = [p[0] for p in part], [p[1] for p in part]
        left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
        w, h = right - left + 1, bottom - top + 1
        if w < 8 or abs(w - h) > 1:
            continue
        sides = [[stands(i, top) for i in range(left, right + 1)], [stands(i, bottom) for i in range(left, right + 1)],
                 [stands(left, j) for j in range(top, bottom + 1)], [stands(right, j) for j in range(top, bottom + 1)]]
        if all(sum(side) >= 0.9 * len(side) for side in sides):
            boxes += 1
print(boxes)
PY
) || fail "the menu's picture could not be read"
((boxes == 8)) || fail "$boxes of the eight check boxes of 设置 stand out against the dark menu"
echo "PASS: the eight check boxes of the dark 设置 menu are outlined at 3:1 or more"
