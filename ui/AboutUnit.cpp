#include "AboutUnit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "Fonts.h"

namespace {

// Fills its parent with a diagonal gradient, pale blue at the lower left rising to white at the upper right.
class TGradientBackground : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    QLinearGradient gradient(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.top()));
    // Under the dark look, the same rise from blue to grey, deep.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    gradient.setColorAt(0, dark ? QColor(0x1B, 0x26, 0x33) : TAboutForm::GradientStart());
    gradient.setColorAt(1, dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(Qt::white));
    p.fillRect(r, gradient);
  }
};

}  // namespace

TAboutForm::TAboutForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(tr("关于"));
  setFont(SansSerifFont(11));
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);  // button face

  RzBackground1 = new TGradientBackground(this);
  RzBackground1->setGeometry(0, 0, kClientWidth, kClientHeight);

  Label1 = new QLabel(this);
  Label1->setGeometry(86, 238, 235, 13);
  Label1->setAttribute(Qt::WA_TranslucentBackground);

  RzBitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("Close"), this);
  RzBitBtn1->setGeometry(166, 206, 75, 25);
  connect(RzBitBtn1, &QPushButton::clicked, this, &TAboutForm::RzBitBtn1Click);
}

void TAboutForm::RzBitBtn1Click() {
  close();
}

void TAboutForm::showEvent(QShowEvent* event) {
  // Centred on the desktop, not over the owner.
  QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}
