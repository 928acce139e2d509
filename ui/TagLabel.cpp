#include "TagLabel.h"

#include <QMouseEvent>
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
