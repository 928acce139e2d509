// Pixels of the painted board: the grid and frame, the fills and their precedence, the mark,
// the blink marker's place and the digits' faces.
#include <QtTest>

#include "BlinkLabel.h"
#include "PaintBox.h"
#include "TestSupport.h"

namespace {

const QRgb kWhite = Rgb(255, 255, 255);
const QRgb kBlack = Rgb(0, 0, 0);
const QRgb kRowColumn = Rgb(250, 230, 250);
const QRgb kBox = Rgb(250, 250, 200);
const QRgb kRed = Rgb(255, 0, 0);

// A pixel well inside square [col, row], away from lines and digits.
QRgb Inside(const QImage& image, int col, int row) {
  return Pixel(image, (col - 1) * 44 + 5, (row - 1) * 44 + 5);
}

QImage SquareImage(const QImage& image, int col, int row) {
  return image.copy((col - 1) * 44 + 3, (row - 1) * 44 + 3, 40, 40);
}

}  // namespace

class PaintTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void gridLinesAndFrameFallOnTheirPixels() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.DrawBoard(f.FGame.Play());
    const QImage& b = f.FBoardBitmap;
    // x -> colour along row y = 20 (and the same down column x = 20): 3-pixel lines centred on 0, 132, 264,
    // 1-pixel lines on 44, 88, ..., and the frame on the last two pixels, 397 and 398, not on 396.
    const struct {
      int At;
      QRgb Colour;
    } across[] = {{0, kBlack},   {1, kBlack},   {2, kWhite},   {43, kWhite},  {44, kBlack},  {45, kWhite},
                  {87, kWhite},  {88, kBlack},  {130, kWhite}, {131, kBlack}, {132, kBlack}, {133, kBlack},
                  {134, kWhite}, {263, kBlack}, {265, kBlack}, {266, kWhite}, {352, kBlack}, {353, kWhite},
                  {396, kWhite}, {397, kBlack}, {398, kBlack}};
    for (const auto& p : across) {
      QCOMPARE(Pixel(b, p.At, 20), p.Colour);
      QCOMPARE(Pixel(b, 20, p.At), p.Colour);
    }
  }

  void fillsFollowThePointerWithTheirPrecedence() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(Inside(f.FBoardBitmap, 5, 5), kWhite);  // before the first move nothing is tinted

    f.pbMouseMove(4 * 44 + 10, 4 * 44 + 10);  // square [5, 5], box 5
    QCOMPARE(f.FHoverBox, 5);
    const QImage& b = f.FBoardBitmap;
    QCOMPARE(Inside(b, 5, 1), kRowColumn);
    QCOMPARE(Inside(b, 9, 5), kRowColumn);
    QCOMPARE(Inside(b, 4, 4), kBox);
    QCOMPARE(Inside(b, 5, 5), kBox);  // row and box: the box wins
    QCOMPARE(Inside(b, 1, 1), kWhite);
    QCOMPARE(Pixel(b, 396, 4 * 44 + 5), kRowColumn);  // the ninth square reaches up to the frame

    f.FGame.SetMarkForTest(5, 1);
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(Inside(b, 5, 1), kRed);  // the mark beats every tint
    f.FGame.ClearMark();              // switched off by the column alone
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(Inside(b, 5, 1), kRowColumn);

    f.HiliteRowandColumn1Click();  // the options repaint at once
    QCOMPARE(Inside(b, 5, 1), kWhite);
    QCOMPARE(Inside(b, 4, 4), kBox);
    f.HiliteCell1Click();
    QCOMPARE(Inside(b, 4, 4), kWhite);
  }

  void blinkMarkerReplacesTheRedMark() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.pbMouseMove(10, 2 * 44 + 10);  // row 3 tinted
    f.FGame.SetMarkForTest(2, 3);
    f.BlinkLbl->show();
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(Inside(f.FBoardBitmap, 2, 3), kBox);  // keeps its tint under the marker
    QCOMPARE(f.BlinkLbl->pos(), QPoint(2 * 44 + 33, 3 * 44 - 3));
    QCOMPARE(f.BlinkLbl->x(), f.pb->x() + 44 - 2);  // 2 pixels left of the square
    f.BlinkLbl->hide();
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(Inside(f.FBoardBitmap, 2, 3), kRed);
  }

  void digitsTakeTheirFaceAndPlace() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(1, 1, {7, true});
    f.FGame.SetSquareForTest(2, 1, {7, false});
    f.FGame.SetSquareForTest(3, 1, {0, true});  // a given flag on an empty square shows nothing
    f.FGame.SetUserFont(true);
    f.DrawBoard(f.FGame.Play());
    const QImage given = SquareImage(f.FBoardBitmap, 1, 1);
    const QImage italic = SquareImage(f.FBoardBitmap, 2, 1);
    QVERIFY(given != italic);
    QCOMPARE(SquareImage(f.FBoardBitmap, 3, 1), SquareImage(f.FBoardBitmap, 4, 1));
    f.FGame.SetUserFont(false);
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(SquareImage(f.FBoardBitmap, 2, 1), given);  // the player's digit is bold too

    // The glyph starts at +13 across and +9 down: nothing is inked left of or above that.
    const QImage& b = f.FBoardBitmap;
    bool inked = false;
    for (int y = 2; y < 42; ++y)
      for (int x = 2; x < 42; ++x) {
        if (Pixel(b, x, y) == kWhite) continue;
        QVERIFY2(x >= 13 && y >= 9, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        inked = true;
      }
    QVERIFY(inked);
  }

  void paintBoxShowsTheBitmapWhole() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetPlayForTest(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    f.FGame.SetMarkForTest(3, 3);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QImage shown = f.pb->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, f.FBoardBitmap.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(Inside(shown, 3, 3), kRed);
  }

  void isInBoxMatchesTheBoxNumbering() {
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        for (int box = 0; box <= 9; ++box)
          QCOMPARE(TMainFormDriver::IsInBox(col - 1, row - 1, box), box == BoxOf(col, row));
  }
};

QTEST_MAIN(PaintTest)
#include "PaintTest.moc"
