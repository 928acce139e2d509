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
  pal.setColor(QPalette::WindowText, color);
  setPalette(pal);
}

QColor TTagLabel::fontColor() const {
  return palette().color(QPalette::WindowText);
}

void TTagLabel::setPressed(bool pressed) {
  if (FPressed == pressed) return;
  FPressed = pressed;
  update();
}

void TTagLabel::paintEvent(QPaintEvent* event) {
  if (FPressed) {
    QPainter p(this);
    const QRect key = rect();
    p.fillRect(key, QColor(178, 178, 178));
    // Dark above and left, light below and right: the key is down.
    p.fillRect(QRect(key.left(), key.top(), key.width(), 2), QColor(96, 96, 96));
    p.fillRect(QRect(key.left(), key.top(), 2, key.height()), QColor(96, 96, 96));
    p.fillRect(QRect(key.left(), key.bottom() - 1, key.width(), 2), Qt::white);
    p.fillRect(QRect(key.right() - 1, key.top(), 2, key.height()), Qt::white);
  }
  QLabel::paintEvent(event);
}

void TTagLabel::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(this, event->button());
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
