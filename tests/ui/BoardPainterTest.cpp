// The board's picture at any size and device pixel ratio: drawn at size, crisp, digits in proportion.
#include <QtTest>
#include <cmath>

#include "BoardPainter.h"
#include "TestSupport.h"

namespace {

// Rows of ink in the box of square [col, row], in device pixels.
int InkHeight(const QImage& image, int square, int col, int row) {
  int top = square, bottom = -1;
  const int margin = square / 8;  // clear of the lines
  for (int y = margin; y < square - margin; ++y)
    for (int x = margin; x < square - margin; ++x)
      if (qGray(image.pixel((col - 1) * square + x, (row - 1) * square + y)) < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return std::max(0, bottom - top + 1);
}

}  // namespace

class BoardPainterTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void everySizeIsDrawnAtSizeWithCrispLines() {
    TBoardView base;
    base.Board = BoardFromRows(kPuzzle67387906, TGivens::EveryDigit);
    const int baseInk = InkHeight(PaintBoard(base), 44, 1, 1);
    const struct {
      int Square;
      double Ratio;
      int DeviceSquare;
    } cases[] = {{44, 1, 44}, {55, 1, 55}, {44, 2, 88}, {44, 1.5, 66}, {66, 1.25, 83}};
    for (const auto& c : cases) {
      const QString trace = QStringLiteral("%1 at %2").arg(c.Square).arg(c.Ratio);
      TBoardView view = base;
      view.Square = c.Square;
      view.DevicePixelRatio = c.Ratio;
      const QImage image = PaintBoard(view);
      QVERIFY2(image.size() == QSize(9 * c.DeviceSquare + 3, 9 * c.DeviceSquare + 3), qPrintable(trace));
      QCOMPARE(image.devicePixelRatio(), c.Ratio);
      // No stretched bitmap: along a row of empty squares every pixel is a line's black or plain white.
      const int y = 3 * c.DeviceSquare + c.DeviceSquare / 2;  // row 4 starts with empty squares
      for (int x = 0; x < 4 * c.DeviceSquare; ++x) {
        const QRgb p = Pixel(image, x, y);
        QVERIFY2(p == 0 || p == 0xFFFFFF, qPrintable(trace + QStringLiteral(" x %1").arg(x)));
      }
      const double expected = baseInk * c.DeviceSquare / 44.0;
      QVERIFY2(std::abs(InkHeight(image, c.DeviceSquare, 1, 1) - expected) <= 2, qPrintable(trace));
    }
  }

  // The window's marks at a larger size land in the same squares as at the opening size.
  void marksFollowTheSquaresAtEverySize() {
    for (int square : {44, 61}) {
      TBoardView view;
      view.Board = BoardFromRows(kPuzzle67387906, TGivens::EveryDigit);
      view.Square = square;
      view.MarkCol = 2;
      view.MarkRow = 3;
      view.CursorShown = true;
      view.CursorCol = 1;  // an empty square
      view.CursorRow = 8;
      view.Notes.SetMask(8, 9, NoteBit(5));
      const QImage image = PaintBoard(view);
      const int s = square;
      QCOMPARE(Pixel(image, s + s / 2, 2 * s + 5), Rgb(255, 0, 0));
      QCOMPARE(Pixel(image, s / 2, 7 * s + 3), Rgb(0, 96, 255));  // the cursor's top edge
      QCOMPARE(Pixel(image, s / 2, 7 * s + s / 2), Rgb(255, 255, 255));
      // The note 5 sits in the middle of its square's 3 x 3 pattern.
      QVERIFY(InkHeight(image, s, 8, 9) > 0);
      view.Notes.SetMask(8, 9, 0);
      QCOMPARE(InkHeight(PaintBoard(view), s, 8, 9), 0);
    }
  }

  // A given and a player's digit of the same value on the same ground are two pictures, upright and
  // italic, whichever is drawn first and in either palette.
  void givenAndPlayersDigitKeepTheirOwnFaces() {
    for (bool dark : {false, true})
      for (bool playerFirst : {false, true}) {
        const QString trace = QStringLiteral("dark %1, player's digit first %2").arg(dark).arg(playerFirst);
        TBoardView view;
        view.Dark = dark;
        const int given = playerFirst ? 7 : 2, player = playerFirst ? 2 : 7;  // columns, in row 5
        view.Board.At(given, 5) = {4, true};
        view.Board.At(player, 5) = {4, false};
        const auto squareAt = [](const QImage& image, int col) {
          return image.copy((col - 1) * kDefaultSquare + 2, 4 * kDefaultSquare + 2, kDefaultSquare - 4,
                            kDefaultSquare - 4);
        };
        view.UserFont = true;
        const QImage italic = PaintBoard(view);
        view.UserFont = false;
        const QImage upright = PaintBoard(view);
        QVERIFY2(squareAt(italic, given) == squareAt(upright, given), qPrintable(trace));
        QVERIFY2(squareAt(italic, player) != squareAt(upright, player), qPrintable(trace));
        QVERIFY2(squareAt(upright, player) == squareAt(upright, given), qPrintable(trace));
      }
  }
};

QTEST_MAIN(BoardPainterTest)
#include "BoardPainterTest.moc"
