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
  // A pressed label sits in a sunken grey key: a note the square already holds.
  void setPressed(bool pressed);
  bool isPressed() const { return FPressed; }
  // The key's face, its shadow above and left, and its light below and right.
  void setKeyColors(const QColor& face, const QColor& shadow, const QColor& light);

 signals:
  void mouseDown(TTagLabel* sender, Qt::MouseButton button);
  void mouseEntered(TTagLabel* sender);
  void mouseLeft(TTagLabel* sender);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool FPressed = false;
  QColor FKeyFace{178, 178, 178}, FKeyShadow{96, 96, 96}, FKeyLight{Qt::white};
};
