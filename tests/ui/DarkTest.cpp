// The dark board: its palette's contrast, the menu item that turns it on and off, the key in the
// settings file, and the sheet, which stays black on white.
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <functional>

#include "BlinkLabel.h"
#include "BoardPainter.h"
#include "Shape.h"
#include "TagLabel.h"
#include "TestSupport.h"

namespace {

QPoint Mid(int col, int row) {
  return {(col - 1) * 44 + 22, (row - 1) * 44 + 22};
}

// The best contrast a digit's strokes reach against the square's own ground, in a 44-pixel board.
double DigitContrast(const QImage& image, int col, int row) {
  const QRgb ground = Pixel(image, (col - 1) * 44 + 3, (row - 1) * 44 + 22);
  double best = 1;
  for (int y = 9; y < 38; ++y)
    for (int x = 13; x < 30; ++x)
      best = std::max(best, Contrast(Pixel(image, (col - 1) * 44 + x, (row - 1) * 44 + y), ground));
  return best;
}

}  // namespace

class DarkTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // Every ink against every ground it can land on, board and wheels, both modes of the wheel.
  void everyDarkInkKeepsItsContrastOnEveryGround() {
    const TBoardPalette& board = BoardPalette(true);
    const std::pair<const char*, QRgb> boardInks[] = {
        {"digit", board.Digit}, {"conflict", board.Conflict}, {"note", board.Note}};
    const std::pair<const char*, QRgb> boardGrounds[] = {{"ground", board.Ground},
                                                         {"row and column tint", board.RowColumnTint},
                                                         {"box tint", board.BoxTint},
                                                         {"same-digit tint", board.SameDigitTint},
                                                         {"explained step", board.ExplainTint},
                                                         {"mark", board.Mark}};
    for (const auto& [inkName, ink] : boardInks)
      for (const auto& [groundName, ground] : boardGrounds)
        QVERIFY2(Contrast(ink, ground) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(inkName, groundName)));
    for (bool notes : {false, true}) {
      const TWheelPalette& wheel = WheelPalette(true, notes);
      const std::pair<const char*, QRgb> inks[] = {
          {"digit", wheel.Ink}, {"pointed digit", wheel.HoverInk}, {"centre digit", wheel.CentreInk}};
      const std::pair<const char*, QRgb> grounds[] = {
          {"face", wheel.Face}, {"centre", wheel.Centre}, {"pressed key", wheel.KeyFace}};
      for (const auto& [inkName, ink] : inks)
        for (const auto& [groundName, ground] : grounds)
          QVERIFY2(
              Contrast(ink, ground) >= 4.5,
              qPrintable(
                  QStringLiteral("%1 wheel: %2 on %3").arg(notes ? "notes" : "number", inkName, groundName)));
    }
    // The cursor and the grid are no text, but must still stand out from the ground (3:1).
    QVERIFY(Contrast(board.Cursor, board.Ground) >= 3 && Contrast(board.Line, board.Ground) >= 3);
  }

  // The painted pixels, not only the table: a given and a wrong digit on each ground.
  void darkBoardDigitsAreReadableOnEveryGround() {
    TBoardView view;
    view.Dark = true;
    view.Board = BoardFromRows(kPuzzle67387906, TGivens::EveryDigit);  // row 1: 3.7.69.25
    view.Board.At(2, 1) = TCell{7, false};                             // clashes with the 7 beside it
    view.ShowConflicts = true;
    const struct {
      const char* Name;
      std::function<void(TBoardView&)> Set;
    } grounds[] = {
        {"ground", [](TBoardView&) {}},
        {"row and column tint",
         [](TBoardView& v) {
           v.TintRowAndColumn = true;
           v.TintRow = 1;
         }},
        {"box tint",
         [](TBoardView& v) {
           v.TintBoxOn = true;
           v.TintBox = 1;
         }},
        {"same-digit tint", [](TBoardView& v) { v.SameDigit = 7; }},
        {"mark",
         [](TBoardView& v) {
           v.MarkCol = 2;
           v.MarkRow = 1;
         }},
    };
    for (const auto& g : grounds) {
      TBoardView v = view;
      g.Set(v);
      const QImage image = PaintBoard(v);
      for (int col : {2, 3})
        QVERIFY2(DigitContrast(image, col, 1) >= 4.5,
                 qPrintable(QStringLiteral("%1, square %2").arg(g.Name).arg(col)));
    }
  }

  void toggledTheBoardAndWheelGoDarkAndBackToTheSameLightPicture() {
    TFormHarness h;
    TMainForm& f = h.Open();
    f.Btn1MouseDown();  // [2, 1] is open, [1, 1] a given 3
    f.FGame.SetHiliteRowAndColumn(true);
    f.pbMouseMove(Mid(5, 5).x(), Mid(5, 5).y());
    const QImage light = f.FBoardBitmap.copy();
    QVERIFY(!f.Dark1->isChecked());
    QCOMPARE(f.Options1->actions().at(f.Options1->actions().indexOf(f.SameDigit1) + 1), f.Dark1);

    f.Dark1->trigger();
    QVERIFY(f.Dark1->isChecked());
    const QImage& b = f.FBoardBitmap;
    const TBoardPalette& dark = BoardPalette(true);
    QCOMPARE(Pixel(b, 3, 22), dark.Ground & 0xFFFFFF);                  // [1, 1]
    QCOMPARE(Pixel(b, 4 * 44 + 3, 22), dark.RowColumnTint & 0xFFFFFF);  // [5, 1], in the pointer's column
    QCOMPARE(Pixel(b, 0, 100), dark.Line & 0xFFFFFF);                   // the frame
    QVERIFY(DigitContrast(b, 1, 1) >= 4.5);
    f.pbMouseDown(Qt::LeftButton, Mid(2, 1).x(), Mid(2, 1).y());  // the number wheel on the dark face
    QVERIFY(!f.RzPanel1->isHidden());
    QCOMPARE(f.Shape1->brush().color().rgb() & 0xFFFFFF, WheelPalette(true, false).Face & 0xFFFFFF);
    QCOMPARE(f.RzLabel5->fontColor().rgb() & 0xFFFFFF, WheelPalette(true, false).Ink & 0xFFFFFF);
    f.pbMouseDown(Qt::LeftButton, Mid(2, 1).x(), Mid(2, 1).y());  // closes it again
    f.pbMouseMove(Mid(5, 5).x(), Mid(5, 5).y());

    f.Dark1->trigger();
    QVERIFY(!f.Dark1->isChecked());
    QCOMPARE(f.FBoardBitmap, light);
    f.pbMouseDown(Qt::LeftButton, Mid(2, 1).x(), Mid(2, 1).y());
    QCOMPARE(f.Shape1->brush().style(), Qt::DiagCrossPattern);
    QCOMPARE(f.RzLabel5->fontColor().rgb() & 0xFFFFFF, WheelPalette(false, false).Ink & 0xFFFFFF);
  }

  void theDarkKeyIsWrittenOnlyOnceChangedAndReadAtStart() {
    const QByteArray options =
        "[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=0\r\nUserFont=1\r\n"
        "Timer=1\r\nDifficulty=2\r\nCurrent=0\r\n";
    const struct {
      int Toggles;
      QByteArray File;
    } cases[] = {{0, options}, {2, options}, {1, options + "[player]\r\nSameDigit=0\r\nDark=1\r\n"}};
    for (const auto& c : cases) {
      TFormHarness h;
      TMainForm& f = h.Open();
      for (int i = 0; i < c.Toggles; ++i) f.Dark1->trigger();
      QVERIFY(f.close());
      QCOMPARE(h.ReadFile(h.IniPath()), c.File);

      TMainForm& again = h.Open();
      QCOMPARE(again.Dark1->isChecked(), c.Toggles == 1);
      again.DrawBoard(again.FGame.Play());
      QCOMPARE(Pixel(again.FBoardBitmap, 3, 22), BoardPalette(c.Toggles == 1).Ground & 0xFFFFFF);
    }
  }
};

QTEST_MAIN(DarkTest)
#include "DarkTest.moc"
