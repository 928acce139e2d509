/*
 * A transparent QLabel that, when pressed, paints a sunken key behind its text before the label
 * draws itself. It turns mouse press, enter and leave into signals that carry the label itself, so
 * one slot can tell many labels apart. The text colour lives in the palette's WindowText role.
 */
#include "TagLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

TTagLabel::TTagLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}

void TTagLabel::setFontColor(const QColor& color) {
  QPalette pal = palette();
  // WindowText is the palette role QLabel draws its text with.
  pal.setColor(QPalette::WindowText, color);
  setPalette(pal);
}

QColor TTagLabel::fontColor() const {
  return palette().color(QPalette::WindowText);
}

void TTagLabel::setPressed(bool pressed) {
  // Setting the same state again skips the repaint.
  if (FPressed == pressed) return;
  FPressed = pressed;
  update();
}

void TTagLabel::setKeyColors(const QColor& face, const QColor& shadow, const QColor& light) {
  FKeyFace = face;
  FKeyShadow = shadow;
  FKeyLight = light;
  update();
}

void TTagLabel::paintEvent(QPaintEvent* event) {
  if (FPressed) {
    QPainter p(this);
    const QRect key = rect();
    p.fillRect(key, FKeyFace);
    // Dark above and left, light below and right: the key is down.
    p.fillRect(QRect(key.left(), key.top(), key.width(), 2), FKeyShadow);
    p.fillRect(QRect(key.left(), key.top(), 2, key.height()), FKeyShadow);
    // Each band is 2 pixels; bottom() is the last pixel row, so the band starts one row above it
    // to stay inside.
    p.fillRect(QRect(key.left(), key.bottom() - 1, key.width(), 2), FKeyLight);
    p.fillRect(QRect(key.right() - 1, key.top(), 2, key.height()), FKeyLight);
  }
  // The base label paints last so its text lies on top of the key.
  QLabel::paintEvent(event);
}

void TTagLabel::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(this, event->button());
  // Accepting the press keeps it from propagating on to the parent widget.
  event->accept();
}

void TTagLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit mouseEntered(this);
}

void TTagLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  emit mouseLeft(this);
}
