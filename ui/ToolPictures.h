#pragma once

#include <QIcon>
#include <QPixmap>

// The 34 tool-bar pictures, 16 x 16, drawn in code. Even indexes are the normal pictures; the odd index after
// each is its greyed, disabled form.
// Roles (normal/disabled): 0/1 application (a small board), 2/3 pencil, 4/5 clock (spares), 6/7 hint (light
// bulb), 8/9 level 1 (green, one pip), 10/11 level 2 (blue, two pips), 12/13 level 3 (orange, three pips),
// 14/15 level 4 (red, four pips), 16/17 restart, 18/19 exit, 20/21 check, 22/23 new game, 24/25 print,
// 26/27 open, 28/29 save, 30/31 solve on screen, 32/33 find.
constexpr int kToolPictureCount = 34;

QPixmap ToolPicture(int index);                      // 0..33; an empty pixmap outside that range
QIcon ToolIcon(int normalIndex, int disabledIndex);  // Normal and Disabled modes set
