// The game's own icon: the window's, the menu entry's and the software centre's.
#pragma once

#include <QIcon>

// Every size drawn for the desktop, 16 to 256 pixels.
QIcon GameIcon();
