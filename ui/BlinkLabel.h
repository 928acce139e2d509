#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>

// A transparent label that blinks: its text alternates between the font colour and the blink colour.
class TBlinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TBlinkLabel(QWidget* parent = nullptr);

  void setBlinkColor(const QColor& color);
  QColor blinkColor() const { return FBlinkColor; }
  void setBlinkIntervals(int onMs, int offMs);
  void setBlinking(bool blinking);
  bool isBlinking() const;
  // True while the text shows in the blink colour.
  bool isShowingBlinkColor() const { return FBlinkPhase; }

 signals:
  void mouseDown(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Toggle();

  QColor FBlinkColor{Qt::white};
  int FOnMs = 400;
  int FOffMs = 400;
  bool FBlinking = false;
  bool FBlinkPhase = false;
  QTimer FTimer;
};
