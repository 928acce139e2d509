// The About box: its layout, its gradient and its Close button.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "AboutUnit.h"
#include "Fonts.h"

namespace {

int Distance(QRgb a, const QColor& b) {
  return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

}  // namespace

class TAboutTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void LayoutAsDesigned() {
    TAboutForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("关于"));
    QCOMPARE(form.size(), QSize(TAboutForm::kClientWidth, TAboutForm::kClientHeight));
    QCOMPARE(form.minimumSize(), form.maximumSize());  // fixed size
    QCOMPARE(form.RzBackground1->geometry(), form.rect());
    QCOMPARE(form.Label1->geometry(), QRect(86, 238, 235, 13));
    QVERIFY(form.Label1->text().isEmpty());
    QCOMPARE(form.RzBitBtn1->geometry(), QRect(166, 206, 75, 25));
    QCOMPARE(form.RzBitBtn1->text(), QStringLiteral("Close"));
    QVERIFY(!form.RzBitBtn1->icon().isNull());
    // Only the gradient, the empty label and the button: no name or version text anywhere.
    for (QLabel* label : form.findChildren<QLabel*>()) QVERIFY(label->text().isEmpty());

    const QRect screen = form.screen()->availableGeometry();
    const QPoint offset = form.frameGeometry().center() - screen.center();
    QVERIFY2(offset.manhattanLength() <= 2, "not centred on the desktop");
  }

  void GradientRisesFromPaleBlueToWhite() {
    TAboutForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.RzBitBtn1->hide();  // sample the background alone
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QVERIFY(Distance(image.pixel(0, h - 1), TAboutForm::GradientStart()) <= 6);  // lower left
    QVERIFY(Distance(image.pixel(w - 1, 0), Qt::white) <= 6);                    // upper right
    // In between it brightens steadily along the rising diagonal; the other corners lie between the two.
    int lastRed = 0;
    for (int i = 0; i <= 10; ++i) {
      const int x = (w - 1) * i / 10, y = (h - 1) - (h - 1) * i / 10;
      const int red = qRed(image.pixel(x, y));
      QVERIFY2(red >= lastRed, qPrintable(QStringLiteral("step %1").arg(i)));
      lastRed = red;
    }
    const int upperLeft = qRed(image.pixel(0, 0)), lowerRight = qRed(image.pixel(w - 1, h - 1));
    QVERIFY(upperLeft > 210 && upperLeft < 250);
    QVERIFY(lowerRight >
            upperLeft);  // the box is wider than tall, so the lower right lies further up the slope
  }

  void CloseButtonEndsTheModalBox() {
    TAboutForm form(nullptr);
    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.RzBitBtn1, Qt::LeftButton); });
    // A watchdog, so a broken button fails the test instead of hanging it.
    QTimer::singleShot(5000, &form, [&form] { form.done(42); });
    const int result = form.exec();
    QCOMPARE(result, static_cast<int>(QDialog::Rejected));
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(TAboutTest)
#include "AboutTest.moc"
