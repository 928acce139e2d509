#pragma once

#include <QWidget>

// The status bar's progress bar: purple background, a pale yellow bar, a black one-pixel border and the
// percentage written across it; the part of the text over the bar turns purple so it stays readable.
class TStatusProgressBar : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusProgressBar(QWidget* parent = nullptr);

  void setPercent(int percent);  // clamped to 0..100
  int percent() const { return FPercent; }

  static QColor BackColor() { return QColor(128, 0, 128); }
  static QColor BarColor() { return QColor(255, 255, 128); }
  // The inner x where the bar ends, in widget coordinates.
  int BarEnd() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int FPercent = 0;
};
