#pragma once

#include <QFrame>
#include <QString>

// The elapsed-time clock: seven-segment characters, lit segments green on black, unlit segments dark green,
// inside a grooved border. Shows digits, ':', '*' and blanks; any other character shows as a blank.
class TLedDisplay : public QFrame {
  Q_OBJECT
 public:
  explicit TLedDisplay(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return FText; }
  // Names the clock again for a screen reader, in the language now installed.
  void NameItself();

  static QColor LitColor() { return QColor(0, 255, 0); }
  static QColor UnlitColor() { return QColor(0, 64, 0); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString FText;
};
