#include "KeyMap.h"

#include <QKeyEvent>

int GameKey(int key, quint32 scanCode) {
  if (scanCode == kDigitRowScanCode0) return Qt::Key_0;
  if (scanCode >= kDigitRowScanCode1 && scanCode < kDigitRowScanCode0)
    return Qt::Key_1 + static_cast<int>(scanCode - kDigitRowScanCode1);
  return key;
}

int GameKey(const QKeyEvent& event) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // The X and Wayland back ends report the X key number here.
  return GameKey(event.key(), event.nativeScanCode());
#else
  return event.key();
#endif
}
