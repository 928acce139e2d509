#include "PaintBox.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "BoardAccessible.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);  // moves without a button drive the tints
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  emit paint(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseDown(event->button(), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseMove(p.x(), p.y());
}

void TPaintBox::SetView(const TBoardView& view) {
  const TBoardView before = FView;
  FView = view;
  if (!QAccessible::isActive()) return;
  // The keys still go to the window's handler (the board takes none); a screen reader follows the
  // widget with the focus, so while one listens the board holds it once the cursor shows.
  if (view.CursorShown && !hasFocus() && isActiveWindow()) setFocus(Qt::OtherFocusReason);
  AnnounceBoardChanges(this, before, view);
}
