// A window that grows: zoom keys, a dragged size, hit-testing on the larger board, the size kept.
#include <QFrame>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include "BlinkLabel.h"
#include "PaintBox.h"
#include "Shape.h"
#include "TagLabel.h"
#include "TestSupport.h"

namespace {

// The inside of the window for a square side, as the zoom keys size it.
QSize InsideFor(int square) {
  const double scale = square / 44.0;
  return {1 + static_cast<int>(std::ceil(554 * scale)), 56 + static_cast<int>(std::ceil(498 * scale))};
}

void ResizeInside(TMainFormDriver& f, QSize inside) {
  f.resize(inside.width(), inside.height() + f.menuBar()->height());
  QTRY_COMPARE(f.centralWidget()->size(), inside);
}

// The middle of square [col, row] in board pixels.
QPoint Middle(const TMainFormDriver& f, int col, int row) {
  const int s = f.SquareSide();
  return {(col - 1) * s + s / 2, (row - 1) * s + s / 2};
}

// Height of the ink in square [col, row] of the board's picture.
int InkHeight(const TMainFormDriver& f, int col, int row) {
  const int s = f.SquareSide();
  int top = s, bottom = -1;
  for (int y = 4; y < s - 4; ++y)
    for (int x = 4; x < s - 4; ++x)
      if (qGray(f.FBoardBitmap.pixel((col - 1) * s + x, (row - 1) * s + y)) < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom - top + 1;
}

}  // namespace

class GrowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void zoomKeysStepTheBoardAndCtrl0GivesBackTheOpeningSize() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const struct {
      QKeySequence Keys;
      int Square;
    } steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 44},  // never below the opening size
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 55},  {QKeySequence(Qt::CTRL | Qt::Key_Equal), 66},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 55}, {QKeySequence(Qt::CTRL | Qt::Key_Plus), 66},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 44},
    };
    for (const auto& step : steps) {
      const QString trace = step.Keys.toString();
      QTest::keySequence(&f, step.Keys);
      QTRY_COMPARE_WITH_TIMEOUT(f.SquareSide(), step.Square, 2000);
      QVERIFY2(f.centralWidget()->size() == (step.Square == 44 ? QSize(555, 554) : InsideFor(step.Square)),
               qPrintable(trace));
      QCOMPARE(f.pb->size(), QSize(9 * step.Square + 3, 9 * step.Square + 3));
      QCOMPARE(f.FBoardBitmap.size(), f.pb->size());  // drawn at size, not stretched
      // The bars keep their height and stay at the edges.
      QCOMPARE(f.RzToolbar1->geometry(), QRect(0, 0, f.centralWidget()->width(), 29));
      QCOMPARE(f.RzStatusBar1->geometry(),
               QRect(0, f.centralWidget()->height() - 22, f.centralWidget()->width(), 22));
    }
    QCOMPARE(f.pb->geometry(), QRect(79, 48, 399, 399));
    QCOMPARE(f.Shape1->geometry(), QRect(0, 0, 100, 100));
  }

  // A dragged size: the digits, the wheel and the blink marker grow with the squares, and a click
  // in an enlarged square enters into that square.
  void aLargerBoardScalesAndHitsTheSquareUnderThePointer() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Btn1MouseDown();  // puzzle 67387906
    const int smallInk = InkHeight(f, 1, 1);
    const int wheelSide = f.Shape1->width();
    ResizeInside(f, InsideFor(66) + QSize(7, 3));  // a little extra room: still whole squares of 66
    QCOMPARE(f.SquareSide(), 66);
    QVERIFY2(std::abs(InkHeight(f, 1, 1) - smallInk * 3 / 2) <= 2,
             qPrintable(QStringLiteral("%1 then %2").arg(smallInk).arg(InkHeight(f, 1, 1))));

    // [8, 9] lies wholly outside the board of the opening size; [2, 1] has its middle near the old [3, 1].
    for (const auto& [col, row, key] : {std::tuple{8, 9, Qt::Key_4}, std::tuple{2, 1, Qt::Key_5}}) {
      QTest::keyPress(&f, key);
      QTest::mouseClick(f.pb, Qt::LeftButton, {},
                        Middle(f, col, row) + QPoint(30, 30));  // near the far corner
      QTest::keyRelease(&f, key);
      QCOMPARE(f.FGame.Play().At(col, row), (TCell{key - Qt::Key_0, false}));
    }
    QCOMPARE(CountFilled(f.FGame.Play()),
             CountFilled(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit)) + 2);

    QTest::mouseClick(f.pb, Qt::LeftButton, {}, Middle(f, 4, 1));  // no digit held: the wheel opens
    QVERIFY(f.RzPanel1->isVisible());
    QCOMPARE(f.Shape1->width(), wheelSide * 3 / 2);
    QCOMPARE(f.RzPanel1->pos(), f.pb->pos() + Middle(f, 4, 1) - QPoint(75, 75));
    QTest::mouseClick(f.RzLabel2, Qt::LeftButton);
    QCOMPARE(f.FGame.Play().At(4, 1).Value, 2);

    // The check marks the wrong 4 in red; a hint's blink marker stands over its square.
    f.BtnPostClick();
    QCOMPARE((std::pair{f.FGame.MarkCol(), f.FGame.MarkRow()}), (std::pair{8, 9}));
    const QPoint marked = Middle(f, 8, 9) + QPoint(-25, -25);  // clear of the digit
    QCOMPARE(Pixel(f.FBoardBitmap, marked.x(), marked.y()), Rgb(255, 0, 0));
    f.BlinkLbl->show();  // as a hint shows it
    f.FGame.SetMarkForTest(3, 2);
    f.DrawBoard(f.FGame.Play());
    const QPoint hinted = f.pb->pos() + Middle(f, f.FGame.MarkCol(), f.FGame.MarkRow());
    QVERIFY(f.BlinkLbl->geometry().contains(hinted));
    QCOMPARE(f.BlinkLbl->size(), QSize(77, 86));  // 51 x 57, half as large again
  }

  void aChangedSizeIsKeptAndTheOpeningSizeWritesNothing() {
    TFormHarness h;
    {
      TMainFormDriver& f = h.Open();
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));
      f.close();
      h.Form.reset();
    }
    QVERIFY(!h.ReadFile(h.IniPath()).contains("[player]"));
    const QByteArray untouched = h.ReadFile(h.IniPath());
    {
      TMainFormDriver& f = h.Open();
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));
      ResizeInside(f, InsideFor(55));
      f.close();
      h.Form.reset();
    }
    const QSize inside = InsideFor(55);
    QVERIFY(h.ReadFile(h.IniPath())
                .endsWith(QStringLiteral("[player]\r\nSameDigit=0\r\nWindowWidth=%1\r\nWindowHeight=%2\r\n")
                              .arg(inside.width())
                              .arg(inside.height())
                              .toLatin1()));
    {
      TMainFormDriver& f = h.Open();
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));
      QTRY_COMPARE(f.centralWidget()->size(), inside);
      QCOMPARE(f.SquareSide(), 55);
      QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_0));
      QTRY_COMPARE(f.centralWidget()->size(), QSize(555, 554));
      f.close();
      h.Form.reset();
    }
    QVERIFY(
        h.ReadFile(h.IniPath()).endsWith("[player]\r\nSameDigit=0\r\nWindowWidth=0\r\nWindowHeight=0\r\n"));
    QVERIFY(h.ReadFile(h.IniPath()).startsWith(untouched));
  }

  // A stored size larger than the screen opens as large as the screen has room for, and the file
  // keeps it; the zoom keys stop at the same bound, with the whole window on the screen.
  void aStoredSizeAndTheZoomStopAtTheScreen() {
    TFormHarness h;
    const QByteArray stored = "[player]\r\nWindowWidth=30000\r\nWindowHeight=30000\r\n";
    h.WriteFile(h.IniPath(), stored);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
      TMainFormDriver& f = h.Open();
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));
      QTest::qWait(50);                                 // the fit once shown
      QCOMPARE(f.frameGeometry().size(), area.size());  // the frame included
      QVERIFY2(
          area.contains(f.frameGeometry()),
          qPrintable(QStringLiteral("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
      QVERIFY(f.SquareSide() > 44);
      f.close();
      h.Form.reset();
    }
    QVERIFY2(h.ReadFile(h.IniPath()).contains("WindowWidth=30000\r\nWindowHeight=30000\r\n"),
             h.ReadFile(h.IniPath()).constData());

    TMainFormDriver& f = h.Open();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_0));
    QTRY_COMPARE(f.centralWidget()->size(), QSize(555, 554));
    int square = f.SquareSide();
    for (int press = 0; press < 12; ++press) {
      QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_Plus));
      QTest::qWait(10);
      QVERIFY2(area.contains(f.frameGeometry()), qPrintable(QStringLiteral("press %1: %2,%3 %4x%5")
                                                                .arg(press + 1)
                                                                .arg(f.x())
                                                                .arg(f.y())
                                                                .arg(f.width())
                                                                .arg(f.height())));
      QVERIFY(area.contains(f.RzStatusBar1->mapToGlobal(QPoint(0, f.RzStatusBar1->height() - 1))));
      QVERIFY(f.SquareSide() >= square);
      square = f.SquareSide();
    }
    QCOMPARE(f.frameGeometry().height(), area.height());  // it stopped at the screen, not short of it

    // Ctrl+0 gives back the opening size at the opening place, not the corner the large one stood in.
    QRect opening;
    {
      TFormHarness fresh;
      TMainFormDriver& opened = fresh.Open();
      opened.show();
      QVERIFY(QTest::qWaitForWindowExposed(&opened));
      QTest::qWait(50);
      opening = opened.frameGeometry();
    }
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(f.pos() != opening.topLeft());
    QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_0));
    QTRY_COMPARE(f.centralWidget()->size(), QSize(555, 554));
    QTRY_COMPARE(f.frameGeometry(), opening);
    // Moved away at the opening size, it comes back there too.
    f.move(opening.topLeft() + QPoint(-200, 300));
    QTRY_VERIFY(f.pos() != opening.topLeft());
    QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_0));
    QTRY_COMPARE(f.frameGeometry(), opening);
  }
};

// A screen large enough for a few zoom steps, whatever the offscreen default.
int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly))
    file.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1600, "height": 1200,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  GrowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "GrowTest.moc"
