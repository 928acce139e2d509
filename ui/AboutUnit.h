#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box, made for each showing (create it, exec() it, let it go): a gradient, an empty label and a
// Close button. It shows no name or version of its own.
class TAboutForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutForm(QWidget* owner);

  // The client area: the 415 x 293 outer size less a 3-pixel frame on each side and a 21-pixel caption.
  static constexpr int kClientWidth = 409;
  static constexpr int kClientHeight = 266;
  static QColor GradientStart() { return QColor(206, 231, 255); }  // lower left; white at the upper right

  QWidget* RzBackground1;
  QLabel* Label1;
  QPushButton* RzBitBtn1;

 public slots:
  void RzBitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;
};
