#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

// A circle inscribed in the control's rectangle, drawn with its pen and brush; the rest stays transparent.
class TShape : public QWidget {
  Q_OBJECT
 public:
  explicit TShape(QWidget* parent = nullptr);

  void setPen(const QPen& pen);
  void setBrush(const QBrush& brush);
  QPen pen() const { return FPen; }
  QBrush brush() const { return FBrush; }

 signals:
  void mouseDown(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPen FPen{Qt::black};
  QBrush FBrush{Qt::white};
};
