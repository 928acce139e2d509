// The board's picture at any size and device pixel ratio: drawn at size, crisp, digits in proportion.
#include <QtTest>
#include <cmath>

#include "BoardAccessible.h"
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

// The painter's lengths: the opening size's, scaled with the square.
int ScaledLength(int length, int square) {
  return std::max(1, static_cast<int>(std::lround(length * square / 44.0)));
}

// Where candidate d of square [col, row] is drawn, in device pixels.
QRect CandidateCell(int square, int col, int row, int d) {
  const int cell = ScaledLength(12, square), inset = ScaledLength(4, square);
  return QRect((col - 1) * square + inset + (d - 1) % 3 * cell, (row - 1) * square + inset + (d - 1) / 3 * cell,
               cell, cell);
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 32 && std::abs(qGreen(a) - qGreen(b)) <= 32 &&
         std::abs(qBlue(a) - qBlue(b)) <= 32;
}

int CountNear(const QImage& image, const QRect& area, QRgb ink) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += Near(Pixel(image, x, y), ink);
  return n;
}

// Points along the middle of a link's way that lie on the link's ink.
double ShareOnLine(const QImage& image, const std::vector<QPointF>& curve, QRgb ink) {
  int on = 0, all = 0;
  for (size_t i = curve.size() * 3 / 10; i <= curve.size() * 7 / 10; ++i, ++all) {
    const QPointF at = curve[i];
    bool hit = false;
    for (int dy = -1; dy <= 1 && !hit; ++dy)
      for (int dx = -1; dx <= 1 && !hit; ++dx)
        hit = Near(Pixel(image, int(at.x()) + dx, int(at.y()) + dy), ink);
    on += hit;
  }
  return double(on) / all;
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

  // A named step draws its squares' candidates in its colours over the player's notes: the pattern
  // blue, what it removes in its own colour, what it places green, its links solid or dashed.
  void aStepIsDrawnInItsColoursAndGoesWithIt() {
    const struct {
      bool Dark;
      int Square;
      double Ratio;
    } cases[] = {{false, 44, 1}, {true, 44, 1}, {false, 61, 1}, {true, 44, 2}};
    for (const auto& c : cases) {
      const QString trace = QStringLiteral("dark %1, %2 at %3").arg(c.Dark).arg(c.Square).arg(c.Ratio);
      TBoardView view;
      view.Dark = c.Dark;
      view.Square = c.Square;
      view.DevicePixelRatio = c.Ratio;
      view.Board.At(9, 9) = {1, true};
      view.Notes.SetMask(2, 2, NoteBit(9));  // the player's own note, hidden while the step shows
      view.Explain.Include(2, 2);
      view.Explain.Include(2, 6);
      const QImage withoutStep = PaintBoard(view);
      TStepDrawing& step = view.Step;
      step.Shown.SetMask(2, 2, NoteBit(2) | NoteBit(5));
      step.Pattern.SetMask(2, 2, NoteBit(2));
      step.Shown.SetMask(6, 2, NoteBit(2) | NoteBit(7));
      step.Pattern.SetMask(6, 2, NoteBit(2));
      step.Removed.SetMask(6, 2, NoteBit(7));
      step.Shown.SetMask(2, 6, NoteBit(2) | NoteBit(3));
      step.Pattern.SetMask(2, 6, NoteBit(2));
      step.Shown.SetMask(8, 8, NoteBit(4) | NoteBit(6));
      step.PlaceCol = 8;
      step.PlaceRow = 8;
      step.PlaceDigit = 4;
      step.Links = {{2, 2, 2, 2, 6, 2, true}, {2, 2, 2, 6, 2, 2, false}};
      const QImage image = PaintBoard(view);
      const TBoardPalette& palette = BoardPalette(c.Dark);
      const int s = DeviceSquare(view);

      QVERIFY2(CountNear(image, CandidateCell(s, 2, 2, 2), palette.StepPattern) > 0, qPrintable(trace));
      QVERIFY2(CountNear(image, CandidateCell(s, 2, 2, 2), palette.Note) == 0, qPrintable(trace));
      QVERIFY2(CountNear(image, CandidateCell(s, 2, 2, 5), palette.Note) > 0, qPrintable(trace));
      QVERIFY2(CountNear(image, CandidateCell(s, 2, 2, 9), palette.Note) == 0, qPrintable(trace));
      QVERIFY2(CountNear(image, CandidateCell(s, 8, 8, 4), palette.StepPlace) > 0, qPrintable(trace));
      QVERIFY2(CountNear(image, CandidateCell(s, 8, 8, 6), palette.Note) > 0, qPrintable(trace));
      // The removed 7 in the removal's colour (crossed out: StepPictureTest reads the X).
      const QRect removed = CandidateCell(s, 6, 2, 7);
      QVERIFY2(CountNear(image, removed.adjusted(0, 0, 0, -removed.height() / 2), palette.StepRemoved) > 0,
               qPrintable(trace));
      QVERIFY2(CountNear(image, CandidateCell(s, 6, 2, 2), palette.StepRemoved) == 0, qPrintable(trace));
      // The strong link runs unbroken, the weak one in dashes, each along the way it takes.
      const std::vector<std::vector<QPointF>> curves = StepLinkCurves(view);
      QVERIFY2(ShareOnLine(image, curves[0], palette.StepPattern) == 1, qPrintable(trace));
      const double dashed = ShareOnLine(image, curves[1], palette.StepPattern);
      QVERIFY2(dashed > 0.3 && dashed < 0.9, qPrintable(trace + QStringLiteral(" %1").arg(dashed)));

      // Gone with the step, and never on the sheet.
      const TStepDrawing drawn = view.Step;
      view.Step = {};
      QVERIFY2(PaintBoard(view) == withoutStep, qPrintable(trace));
      QVERIFY2(CountNear(withoutStep, CandidateCell(s, 2, 2, 9), palette.Note) > 0, qPrintable(trace));
      TBoardView sheet = view;
      sheet.Sheet = true;
      const QImage plainSheet = PaintBoard(sheet);
      sheet.Step = drawn;
      QVERIFY2(PaintBoard(sheet) == plainSheet, qPrintable(trace));
    }
  }

  // A named fish tints its base lines over the cover lines where they cross, its cover lines
  // elsewhere, and outlines its fin in dashes; the rest of the board keeps its own look.
  void aFishTintsItsLinesAndOutlinesItsFin() {
    const struct {
      bool Dark;
      int Square;
      double Ratio;
    } cases[] = {{false, 44, 1}, {true, 44, 1}, {false, 61, 1}, {true, 30, 2}};
    for (const auto& c : cases) {
      const QString trace = QStringLiteral("dark %1, %2 at %3").arg(c.Dark).arg(c.Square).arg(c.Ratio);
      TBoardView view;
      view.Dark = c.Dark;
      view.Square = c.Square;
      view.DevicePixelRatio = c.Ratio;
      view.Board.At(2, 5) = {4, true};  // a digit on a base line: its square takes the tint too
      TStepDrawing& step = view.Step;
      step.BaseRows = (1u << 0) | (1u << 4);  // rows 1 and 5
      step.CoverCols = (1u << 1) | (1u << 6);  // columns 2 and 7
      step.Fins.Include(8, 1);
      step.Shown.SetMask(8, 1, NoteBit(5));
      const QImage image = PaintBoard(view);
      const TBoardPalette& palette = BoardPalette(c.Dark);
      const int s = DeviceSquare(view);
      const auto middle = [&](int col, int row) { return Pixel(image, (col - 1) * s + s / 2, (row - 1) * s + 2 * s / 3); };
      QVERIFY2(middle(5, 1) == (palette.FishBase & 0xFFFFFF), qPrintable(trace));
      QVERIFY2(middle(2, 1) == (palette.FishBase & 0xFFFFFF), qPrintable(trace));  // where lines cross
      QVERIFY2(middle(2, 3) == (palette.FishCover & 0xFFFFFF), qPrintable(trace));
      QVERIFY2(middle(7, 9) == (palette.FishCover & 0xFFFFFF), qPrintable(trace));
      QVERIFY2(middle(5, 3) == (palette.Ground & 0xFFFFFF), qPrintable(trace));
      QVERIFY2(Pixel(image, s + 2, 4 * s + 2) == (palette.FishBase & 0xFFFFFF), qPrintable(trace));  // r5c2's corner
      // The fin's outline: dashes of the pattern's ink along each side, inside the square's lines.
      const int thick = ScaledLength(3, s) | 1, rule = ScaledLength(2, s);
      const int inset = thick / 2 + 1 + rule / 2;
      const QRect top(7 * s + inset + 1, inset - rule / 2, s - 2 * inset - 2, rule);
      const QRect left(7 * s + inset - rule / 2, inset + 1, rule, s - 2 * inset - 2);
      for (const QRect& side : {top, left}) {
        const int inked = CountNear(image, side, palette.StepPattern);
        QVERIFY2(inked > 0 && inked < side.width() * side.height(), qPrintable(trace));
      }
      QVERIFY2(CountNear(image, QRect(6 * s + inset, inset, s - 2 * inset, s - 2 * inset), palette.StepPattern) == 0,
               qPrintable(trace));  // r1c7 is no fin
    }
    // The screen reader hears the same: which line of the fish a square of the step is on, and the fin.
    TBoardView view;
    view.Step.BaseRows = 1u;
    view.Step.CoverCols = 1u << 1;
    view.Step.Fins.Include(8, 1);
    for (const auto& [col, row] : {std::pair{8, 1}, {2, 4}, {5, 5}}) view.Step.Shown.SetMask(col, row, NoteBit(5));
    QCOMPARE(CellText(view, 8, 1), QStringLiteral("row 1, column 8: empty, candidates 5, on the fish's base line, fin"));
    QCOMPARE(CellText(view, 2, 4), QStringLiteral("row 4, column 2: empty, candidates 5, on the fish's cover line"));
    QCOMPARE(CellText(view, 5, 5), QStringLiteral("row 5, column 5: empty, candidates 5"));
  }
};

QTEST_MAIN(BoardPainterTest)
#include "BoardPainterTest.moc"
