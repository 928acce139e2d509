// Key codes as the game reads them.
#pragma once

#include <QtGlobal>

class QKeyEvent;

// X and Wayland number the keys of the main keyboard's digit row 1, 2, ..., 9, 0 from 10 to 19, whatever the
// layout types on them.
inline constexpr quint32 kDigitRowScanCode1 = 10;
inline constexpr quint32 kDigitRowScanCode0 = 19;

// The key's code for the window's key handlers: the digit row by the key's place, so Shift or a layout whose
// digit row types other symbols (AZERTY: & é " ' ...) still gives Qt::Key_1..Key_9 and Qt::Key_0; every
// other key by the symbol it types. A scan code of 0 (unknown) leaves the symbol.
int GameKey(int key, quint32 scanCode);
int GameKey(const QKeyEvent& event);
