#include "PausePanel.h"

#include <QMouseEvent>

#include "Fonts.h"

TPausePanel::TPausePanel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setFont(ArialFont(16, false));
  setAutoFillBackground(true);
  setDark(false);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setCursor(Qt::PointingHandCursor);
}

void TPausePanel::setDark(bool dark) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(240, 240, 240));
  colours.setColor(QPalette::WindowText, dark ? QColor(0xE6, 0xE6, 0xE6) : QColor(64, 64, 64));
  setPalette(colours);
}

void TPausePanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mouseDown();
}
