#pragma once

#include <QColor>
#include <QLabel>

// A transparent label that carries a tag and reports mouse down, enter and leave: the number wheel's choices.
class TTagLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TTagLabel(QWidget* parent = nullptr);

  int Tag = 0;

  void setFontColor(const QColor& color);
  QColor fontColor() const;

 signals:
  void mouseDown(TTagLabel* sender, Qt::MouseButton button);
  void mouseEntered(TTagLabel* sender);
  void mouseLeft(TTagLabel* sender);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};
