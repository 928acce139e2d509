// The window's small controls: what they draw and how long the balloons stay.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "BalloonHints.h"
#include "BlinkLabel.h"
#include "Fonts.h"
#include "LedDisplay.h"
#include "StatusProgressBar.h"
#include "ToolPictures.h"

namespace {

bool IsLit(QRgb c) {
  return qGreen(c) > 180 && qRed(c) < 90 && qBlue(c) < 90;
}
bool IsUnlit(QRgb c) {
  return std::abs(qGreen(c) - 64) < 20 && qRed(c) < 30 && qBlue(c) < 30;
}

struct TLedShot {
  QImage Image;
  int Lit = 0, Unlit = 0, MinLitX = 1 << 20, MaxLitX = -1;
};

TLedShot ShootLed(const QString& text) {
  TLedDisplay led;
  led.resize(125, 28);
  led.setText(text);
  TLedShot shot;
  shot.Image = led.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < shot.Image.height(); ++y)
    for (int x = 0; x < shot.Image.width(); ++x) {
      const QRgb c = shot.Image.pixel(x, y);
      if (IsLit(c)) {
        ++shot.Lit;
        shot.MinLitX = std::min(shot.MinLitX, x);
        shot.MaxLitX = std::max(shot.MaxLitX, x);
      }
      shot.Unlit += IsUnlit(c);
    }
  return shot;
}

// Distance from purple and from the bar colour decides which side of the split a text pixel belongs to.
int ColourDistance(QRgb a, const QColor& b) {
  return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

double MeanHue(const QImage& image) {
  // Mean of the hue angle as a vector, over the strongly coloured pixels only (the white pips do not count).
  double sx = 0, sy = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = QColor::fromRgba(image.pixel(x, y));
      if (c.alpha() < 200 || c.hsvSaturation() < 120) continue;
      const double a = c.hsvHue() * M_PI / 180.0;
      sx += std::cos(a);
      sy += std::sin(a);
    }
  double deg = std::atan2(sy, sx) * 180.0 / M_PI;
  return deg < 0 ? deg + 360.0 : deg;
}

}  // namespace

class TControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void LedShowsEveryDigitDifferently() {
    TLedDisplay led;
    led.setText(QStringLiteral(" 00:59"));
    QCOMPARE(led.text(), QStringLiteral(" 00:59"));

    const TLedShot blank = ShootLed(QStringLiteral(" "));
    QCOMPARE(blank.Lit, 0);
    QVERIFY(blank.Unlit > 20);  // a blank still shows its dark segments

    QSet<QByteArray> seen;
    int lit[10];
    for (int d = 0; d <= 9; ++d) {
      const TLedShot shot = ShootLed(QString::number(d));
      lit[d] = shot.Lit;
      QVERIFY2(shot.Lit > 0, qPrintable(QStringLiteral("digit %1 lights nothing").arg(d)));
      const QByteArray bytes(reinterpret_cast<const char*>(shot.Image.constBits()), shot.Image.sizeInBytes());
      QVERIFY2(!seen.contains(bytes), qPrintable(QStringLiteral("digit %1 looks like another digit").arg(d)));
      seen.insert(bytes);
    }
    for (int d = 0; d <= 9; ++d) {
      if (d != 8) QVERIFY(lit[8] > lit[d]);  // all seven segments
      if (d != 1) QVERIFY(lit[1] < lit[d]);  // two segments, the fewest
    }
    QVERIFY(lit[7] < lit[4] && lit[4] < lit[2]);  // three, four and five segments
  }

  void LedShowsColonStarsAndKeepsLongTextsInside() {
    QVERIFY(ShootLed(QStringLiteral(":")).Lit > 0);
    const TLedShot stars = ShootLed(QStringLiteral(" * * * "));
    const TLedShot blanks = ShootLed(QStringLiteral("       "));
    QVERIFY(stars.Lit > 0);
    QCOMPARE(blanks.Lit, 0);

    // More characters than fit at full size: squeezed, not cut off at either end.
    const TLedShot longText = ShootLed(QStringLiteral("1234567890:1"));
    QVERIFY(longText.MinLitX >= 2 && longText.MinLitX < 20);
    QVERIFY(longText.MaxLitX <= 122 && longText.MaxLitX > 105);
  }

  void ProgressBarSplitsBarAndText_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("textOnBar");   // some text pixels lie on the bar (drawn purple)
    QTest::addColumn<bool>("textOffBar");  // some lie on the background (drawn pale yellow)
    QTest::newRow("0") << 0 << false << true;
    QTest::newRow("12") << 12 << false << true;
    QTest::newRow("50, split inside the text") << 50 << true << true;
    QTest::newRow("58") << 58 << true << false;
    QTest::newRow("100") << 100 << true << false;
    QTest::newRow("above 100 clamps") << 140 << true << false;
  }

  void ProgressBarSplitsBarAndText() {
    QFETCH(int, percent);
    QFETCH(bool, textOnBar);
    QFETCH(bool, textOffBar);
    TStatusProgressBar bar;
    bar.resize(246, 18);
    bar.setPercent(percent);
    const int shown = std::clamp(percent, 0, 100);
    QCOMPARE(bar.percent(), shown);
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor purple(128, 0, 128), yellow(255, 255, 128);

    for (QPoint p :
         {QPoint(0, 0), QPoint(245, 0), QPoint(0, 17), QPoint(245, 17), QPoint(120, 0), QPoint(120, 17)})
      QCOMPARE(image.pixel(p) & 0xFFFFFF, 0u);  // the black border

    // The top inner row carries no text: bar colour up to the split, purple after it.
    const int split = 1 + static_cast<int>(std::lround(244 * shown / 100.0));
    for (int x = 1; x <= 244; ++x) {
      const QColor expected = x < split ? yellow : purple;
      QVERIFY2(ColourDistance(image.pixel(x, 1), expected) == 0,
               qPrintable(QStringLiteral("x %1 split %2").arg(x).arg(split)));
    }

    // The text: pixels near purple on the bar, near yellow off it.
    int onBar = 0, offBar = 0;
    for (int y = 2; y < 16; ++y)
      for (int x = 80; x < 170; ++x) {
        const QRgb c = image.pixel(x, y);
        if (x < split && ColourDistance(c, yellow) > 200) ++onBar;
        if (x >= split && ColourDistance(c, purple) > 200) ++offBar;
      }
    QCOMPARE(onBar > 10, textOnBar);
    QCOMPARE(offBar > 10, textOffBar);
  }

  void ToolPicturesAreSmallColouredAndGreyedWhenDisabled() {
    QSet<QByteArray> normals;
    for (int i = 0; i < kToolPictureCount; ++i) {
      const QImage image = ToolPicture(i).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(image.size(), QSize(16, 16));
      int opaque = 0, coloured = 0, notGrey = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const QRgb c = image.pixel(x, y);
          if (qAlpha(c) == 0) continue;
          opaque += qAlpha(c) > 128;
          notGrey += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
          coloured += QColor::fromRgba(c).hsvSaturation() > 80;
        }
      QVERIFY2(opaque >= 25, qPrintable(QStringLiteral("picture %1 is nearly empty").arg(i)));
      if (i % 2 == 1) {
        QVERIFY2(notGrey == 0, qPrintable(QStringLiteral("disabled picture %1 has colour").arg(i)));
        // The greyed form keeps the outline of its normal picture.
        const QImage normal = ToolPicture(i - 1).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 16; ++x) QCOMPARE(qAlpha(image.pixel(x, y)), qAlpha(normal.pixel(x, y)));
      } else {
        QVERIFY2(coloured > 0, qPrintable(QStringLiteral("picture %1 has no colour").arg(i)));
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!normals.contains(bytes), qPrintable(QStringLiteral("picture %1 repeats another").arg(i)));
        normals.insert(bytes);
      }
    }
    QVERIFY(ToolPicture(-1).isNull());
    QVERIFY(ToolPicture(kToolPictureCount).isNull());

    const QIcon icon = ToolIcon(22, 23);
    QCOMPARE(icon.pixmap(16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32),
             ToolPicture(23).toImage().convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(icon.pixmap(16, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32),
             ToolPicture(22).toImage().convertToFormat(QImage::Format_ARGB32));
  }

  void DifficultyPicturesDifferInHue() {
    const int levels[] = {8, 10, 12, 14};
    double hues[4];
    for (int i = 0; i < 4; ++i) hues[i] = MeanHue(ToolPicture(levels[i]).toImage());
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) {
        const double d = std::fabs(hues[i] - hues[j]);
        const double around = std::min(d, 360.0 - d);
        QVERIFY2(around >= 25.0, qPrintable(QStringLiteral("levels %1 and %2: hues %3 and %4")
                                                .arg(i + 1)
                                                .arg(j + 1)
                                                .arg(hues[i])
                                                .arg(hues[j])));
      }
  }

  void BlinkLabelAlternatesItsTextColour() {
    TBlinkLabel label;
    label.resize(51, 57);
    label.setFont(SymbolFont(30));
    label.setText(QString(QChar(0x25A1)));
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, QColor(128, 0, 128));
    label.setPalette(pal);
    label.setBlinkColor(QColor(255, 255, 128));
    label.setBlinkIntervals(150, 150);
    // Text pixels in each colour, over a black ground so both colours stand out.
    auto count = [&label](const QColor& colour) {
      QImage image(label.size(), QImage::Format_RGB32);
      image.fill(Qt::black);
      label.render(&image);
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          n += (image.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
      return n;
    };
    const QColor purple(128, 0, 128), pale(255, 255, 128);
    QVERIFY(count(purple) > 10 && count(pale) == 0);

    label.setBlinking(true);
    QVERIFY(label.isBlinking());
    QTRY_VERIFY_WITH_TIMEOUT(label.isShowingBlinkColor(), 2000);
    QVERIFY(count(pale) > 10 && count(purple) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(!label.isShowingBlinkColor(), 2000);  // and back again

    label.setBlinking(false);
    QVERIFY(!label.isBlinking());
    QTest::qWait(400);
    QVERIFY(!label.isShowingBlinkColor());  // stopped in the font colour
    QVERIFY(count(purple) > 10);
  }

  void BalloonStaysForItsDisplayTime_data() {
    QTest::addColumn<int>("displayMs");
    QTest::newRow("3 s, after the pointer left the tool bar") << 3000;
    QTest::newRow("short") << 400;
  }

  void BalloonStaysForItsDisplayTime() {
    QFETCH(int, displayMs);
    TBalloonHints hints;
    hints.install(*qApp);
    hints.setDisplayTime(displayMs);
    QCOMPARE(hints.displayTime(), displayMs);

    QWidget target;
    target.setToolTip(QStringLiteral("开始新局"));
    target.setGeometry(100, 100, 25, 25);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    const QPoint pointer(400, 300);
    QCursor::setPos(pointer);

    QElapsedTimer clock;
    clock.start();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(pointer));
    QCoreApplication::sendEvent(&target, &enter);
    QVERIFY(!hints.balloon() || !hints.balloon()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon() && hints.balloon()->isVisible(), 3000);
    const qint64 shownAt = clock.elapsed();
    QVERIFY2(shownAt >= 450, qPrintable(QStringLiteral("shown after %1 ms").arg(shownAt)));

    // The balloon's pointer corner, at its lower right, lies just above and left of the mouse pointer, shadow
    // included.
    const QRect g = hints.balloon()->geometry();
    QVERIFY(g.right() < pointer.x() && pointer.x() - g.right() <= 4);
    QVERIFY(g.bottom() < pointer.y() && pointer.y() - g.bottom() <= 4);
    QVERIFY(g.width() >= TBalloonHints::kMinTextWidth);

    if (displayMs > 1500) {
      QTest::qWait(1000);
      QVERIFY(hints.balloon()->isVisible());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!hints.balloon()->isVisible(), displayMs + 3000);
    const qint64 shownFor = clock.elapsed() - shownAt;
    QVERIFY2(shownFor >= displayMs - 100 && shownFor <= displayMs + 1000,
             qPrintable(QStringLiteral("shown for %1 ms").arg(shownFor)));

    // Timed out, it stays away while the pointer stays; a new entry brings it back, a click sends it away.
    QTest::qWait(700);
    QVERIFY(!hints.balloon()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&target, &leave);
    QCoreApplication::sendEvent(&target, &enter);
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon()->isVisible(), 3000);
    QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!hints.balloon()->isVisible());
  }

  // A button or a key going down, or the wheel, sends a showing balloon away at once.
  void BalloonGoesAtAPressOrTheWheel_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("key press") << int(QEvent::KeyPress);
    QTest::newRow("mouse press") << int(QEvent::MouseButtonPress);
    QTest::newRow("wheel") << int(QEvent::Wheel);
  }

  void BalloonGoesAtAPressOrTheWheel() {
    QFETCH(int, kind);
    TBalloonHints hints;
    hints.install(*qApp);
    hints.setDisplayTime(5000);
    QWidget target;
    target.setToolTip(QStringLiteral("检查错误"));
    target.setGeometry(200, 150, 25, 25);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    const QPoint inside = target.mapToGlobal(QPoint(12, 12));
    QCursor::setPos(inside);
    QEnterEvent enter(QPointF(12, 12), QPointF(12, 12), QPointF(inside));
    QCoreApplication::sendEvent(&target, &enter);
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon() && hints.balloon()->isVisible(), 3000);

    switch (QEvent::Type(kind)) {
      case QEvent::KeyPress:
        QTest::keyPress(&target, Qt::Key_A);
        break;
      case QEvent::MouseButtonPress:
        QTest::mousePress(&target, Qt::LeftButton, {}, QPoint(12, 12));
        break;
      default: {
        QWheelEvent wheel(QPointF(12, 12), QPointF(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&target, &wheel);
      }
    }
    QVERIFY(!hints.balloon()->isVisible());
  }

  void BalloonSurvivesALeaveWhileThePointerStaysOnItsControl() {
    // A window laid over the pointer makes the control see a leave while the pointer stays on it: that is no
    // reason to end its balloon.
    TBalloonHints hints;
    hints.install(*qApp);
    hints.setDisplayTime(5000);
    QWidget target;
    target.setToolTip(QStringLiteral("保存游戏"));
    target.setGeometry(300, 200, 25, 25);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    const QPoint inside = target.mapToGlobal(QPoint(12, 12));
    QCursor::setPos(inside);
    QEnterEvent enter(QPointF(12, 12), QPointF(12, 12), QPointF(inside));
    QCoreApplication::sendEvent(&target, &enter);
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon() && hints.balloon()->isVisible(), 3000);
    QVERIFY(hints.balloon()->windowFlags().testFlag(Qt::WindowTransparentForInput));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&target, &leave);
    QTest::qWait(200);  // shorter than the delay: a hidden balloon could not be back yet
    QVERIFY(hints.balloon()->isVisible());

    QCursor::setPos(inside + QPoint(100, 100));  // now it really left
    QCoreApplication::sendEvent(&target, &leave);
    QVERIFY(!hints.balloon()->isVisible());
  }

  // Under X a window under the pointer's hot spot takes the clicks, so the balloon never lies there; where
  // there is no room above the pointer it hangs below it.
  void BalloonKeepsOffThePointer_data() {
    QTest::addColumn<QPoint>("offset");  // from the screen's top left, negative from its right/bottom
    QTest::addColumn<bool>("above");
    QTest::newRow("middle") << QPoint(400, 300) << true;
    QTest::newRow("top edge") << QPoint(400, 2) << false;
    QTest::newRow("left edge") << QPoint(1, 300) << true;
    QTest::newRow("top left corner") << QPoint(0, 0) << false;
    QTest::newRow("bottom right corner") << QPoint(-1, -1) << true;
  }

  void BalloonKeepsOffThePointer() {
    QFETCH(QPoint, offset);
    QFETCH(bool, above);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint pointer((offset.x() >= 0 ? screen.left() : screen.right() + 1) + offset.x(),
                         (offset.y() >= 0 ? screen.top() : screen.bottom() + 1) + offset.y());
    TBalloonHints hints;
    hints.install(*qApp);
    hints.setDisplayTime(5000);
    QWidget target;
    target.setToolTip(QStringLiteral("在空格内填入数字"));
    target.setGeometry(screen);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    QCursor::setPos(pointer);
    QEnterEvent enter(target.mapFromGlobal(QPointF(pointer)), target.mapFromGlobal(QPointF(pointer)),
                      QPointF(pointer));
    QCoreApplication::sendEvent(&target, &enter);
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon() && hints.balloon()->isVisible(), 3000);

    const QRect g = hints.balloon()->geometry();
    QVERIFY2(!g.contains(pointer), qPrintable(QStringLiteral("balloon %1,%2 %3x%4 over the pointer")
                                                  .arg(g.x())
                                                  .arg(g.y())
                                                  .arg(g.width())
                                                  .arg(g.height())));
    QVERIFY(screen.contains(g));
    if (above) {
      QVERIFY(g.bottom() < pointer.y() && pointer.y() - g.bottom() <= 4);
    } else {
      QVERIFY(g.top() > pointer.y() && g.top() - pointer.y() <= 4);
      // The tail rises from the upper right towards the pointer: the body starts lower down.
      const QImage shot = hints.balloon()->grab().toImage();
      QVERIFY(shot.pixelColor(4, 4) != hints.balloon()->palette().color(QPalette::ToolTipBase));
    }
  }

  void BalloonShowsOncePerEntry() {
    // When a window over the pointer goes away, Qt enters every widget from the top-level down to the one
    // under the pointer again. The control was never left: its balloon must not come back.
    TBalloonHints hints;
    hints.install(*qApp);
    hints.setDisplayTime(300);
    QWidget window;
    window.setGeometry(200, 150, 200, 100);
    QWidget target(&window);
    target.setToolTip(QStringLiteral("保存游戏"));
    target.setGeometry(50, 30, 25, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint inside = target.mapToGlobal(QPoint(12, 12));
    QCursor::setPos(inside);
    QEnterEvent windowEnter(QPointF(62, 42), QPointF(62, 42), QPointF(inside));
    QEnterEvent targetEnter(QPointF(12, 12), QPointF(12, 12), QPointF(inside));
    QCoreApplication::sendEvent(&window, &windowEnter);
    QCoreApplication::sendEvent(&target, &targetEnter);
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon() && hints.balloon()->isVisible(), 3000);
    hints.setDisplayTime(5000);  // a balloon brought back would still be there when looked for
    QTRY_VERIFY_WITH_TIMEOUT(!hints.balloon()->isVisible(), 3000);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&target, &leave);
    QCoreApplication::sendEvent(&window, &windowEnter);
    QCoreApplication::sendEvent(&target, &targetEnter);
    QTest::qWait(TBalloonHints::kDelayMs + 400);
    QVERIFY(!hints.balloon()->isVisible());

    // Really out and back in: it shows again.
    QCursor::setPos(inside + QPoint(100, 100));
    QCoreApplication::sendEvent(&target, &leave);
    QCursor::setPos(inside);
    QCoreApplication::sendEvent(&target, &targetEnter);
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon()->isVisible(), 3000);
  }

  void ClickOnTheBalloonReachesTheControlBeneath() {
    // The pointer moved onto the balloon, or the X server put it there: a click on it hides it and goes to
    // the button beneath, press and release, as if the balloon were not there.
    TBalloonHints hints;
    hints.install(*qApp);
    hints.setDisplayTime(5000);
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    QPushButton button(QStringLiteral("beneath"), &window);
    button.setToolTip(QStringLiteral("开始新局"));
    button.setGeometry(0, 0, 400, 300);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint pointer = button.mapToGlobal(QPoint(350, 250));
    QCursor::setPos(pointer);
    QEnterEvent enter(QPointF(350, 250), QPointF(350, 250), QPointF(pointer));
    QCoreApplication::sendEvent(&button, &enter);
    QTRY_VERIFY_WITH_TIMEOUT(hints.balloon() && hints.balloon()->isVisible(), 3000);
    QWindow* balloon = hints.balloon()->windowHandle();
    QVERIFY(balloon);
    const QRect g = hints.balloon()->geometry();
    QVERIFY(button.rect().contains(button.mapFromGlobal(g.center())));

    const QPoint onBalloon = g.center() - g.topLeft();
    QTest::mousePress(balloon, Qt::LeftButton, {}, onBalloon);
    QVERIFY(!hints.balloon()->isVisible());
    QVERIFY(button.isDown());
    QTest::mouseRelease(balloon, Qt::LeftButton, {}, onBalloon);
    QCOMPARE(clicks, 1);
    QVERIFY(!button.isDown());
    QTest::qWait(TBalloonHints::kDelayMs + 300);  // the click ends the balloon for this entry
    QVERIFY(!hints.balloon()->isVisible());
  }
};

QTEST_MAIN(TControlsTest)
#include "ControlsTest.moc"
