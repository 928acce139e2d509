#include "PausePanel.h"

#include <QMouseEvent>

#include "Fonts.h"

TPausePanel::TPausePanel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setFont(ArialFont(16, false));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(240, 240, 240));
  colours.setColor(QPalette::WindowText, QColor(64, 64, 64));
  setPalette(colours);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setCursor(Qt::PointingHandCursor);
}

void TPausePanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mouseDown();
}
