/*
 * Alternates a label's text between its normal colour and a blink colour, using a single-shot
 * timer restarted at each phase change, so the two phases can have different lengths. paintEvent
 * draws the plain label or redraws the text with a patched palette.
 */
#include "BlinkLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

TBlinkLabel::TBlinkLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  // Single shot because Toggle restarts the timer with the interval of the phase it has just
  // entered.
  FTimer.setSingleShot(true);
  connect(&FTimer, &QTimer::timeout, this, &TBlinkLabel::Toggle);
}

void TBlinkLabel::setBlinkColor(const QColor& color) {
  FBlinkColor = color;
  if (FBlinkPhase) update();
}

void TBlinkLabel::setBlinkIntervals(int onMs, int offMs) {
  // Intervals are clamped to at least 1 ms and take effect at the next restart.
  FOnMs = std::max(1, onMs);
  FOffMs = std::max(1, offMs);
}

void TBlinkLabel::setBlinking(bool blinking) {
  if (blinking == FBlinking) return;
  FBlinking = blinking;
  // Blinking always starts and stops in the normal colour.
  FBlinkPhase = false;
  if (blinking) {
    FTimer.start(FOnMs);
  } else {
    FTimer.stop();
  }
  update();
}

bool TBlinkLabel::isBlinking() const {
  return FBlinking;
}

void TBlinkLabel::Toggle() {
  FBlinkPhase = !FBlinkPhase;
  // The normal colour lasts FOnMs and the blink colour FOffMs.
  FTimer.start(FBlinkPhase ? FOffMs : FOnMs);
  update();
}

void TBlinkLabel::paintEvent(QPaintEvent* event) {
  if (!FBlinkPhase) {
    QLabel::paintEvent(event);
    return;
  }
  // Same text, same place, only the colour differs: let the style draw it with a patched palette.
  QPainter painter(this);
  QPalette pal = palette();
  pal.setColor(foregroundRole(), FBlinkColor);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextShowMnemonic, pal,
                        isEnabled(), text(), foregroundRole());
}

void TBlinkLabel::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(event->button());
  // Accepted, so the press is not passed on to the parent.
  event->accept();
}
