// The dark look beyond the board: the window's grounds, its menus, tool tips and every dialog it
// opens. The application's palette goes dark while the look is on and comes back exactly as it
// was; controls with colours of their own (the clock, the progress bar, the tool pictures) keep them.
#pragma once

#include <QPalette>

// Every text role 4.5:1 on the ground it is drawn on, disabled text too.
const QPalette& DarkWindowPalette();

class QWidget;

// The window and its menus in the dark palette or back in the light one. The first dark call keeps
// the application's palette in place, the light one restores it.
void ShowDarkWindow(QWidget* window, bool dark);
