// A named step's picture, read at a glance: links that bend around the digits and candidates between
// the two they join, with an arrowhead; candidates large enough to read; a removal crossed out in
// a colour of its own; the step's tints apart in lightness; no pointer tints under it; and the hint
// that singles cannot give pointing to the explained step.
#include <QClipboard>
#include <QLabel>
#include <QtTest>
#include <set>

#include "BoardPainter.h"
#include "KeyTable.h"
#include "StepLinks.h"
#include "TestSupport.h"

namespace {

int ScaledLength(int length, int square) {
  return std::max(1, static_cast<int>(std::lround(length * square / 44.0)));
}

QRect CandidateCell(int square, int col, int row, int d) {
  const int cell = ScaledLength(12, square), inset = ScaledLength(4, square);
  return QRect((col - 1) * square + inset + (d - 1) % 3 * cell,
               (row - 1) * square + inset + (d - 1) / 3 * cell, cell, cell);
}

bool Near(QRgb a, QRgb b, int tolerance = 40) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// A board whose rows 4 to 6 are crowded: row 5 full of digits between its first and last squares, rows 4
// and 6 with every candidate noted, so that a link along row 5 has only the thin lanes along the
// lines to go by, as the XY-wing had.
TBoardView CrowdedView(bool dark, int square, double ratio) {
  TBoardView view;
  view.Dark = dark;
  view.Square = square;
  view.DevicePixelRatio = ratio;
  const int row5[] = {0, 1, 8, 3, 6, 5, 9, 4, 0};
  for (int col = 2; col <= 8; ++col) view.Board.At(col, 5) = {row5[col - 1], true};
  for (int col = 2; col <= 8; ++col)
    for (const int row : {4, 6}) view.Notes.SetMask(col, row, kAllNotes);
  TStepDrawing& step = view.Step;
  step.Shown.SetMask(1, 5, NoteBit(2) | NoteBit(5));
  step.Shown.SetMask(9, 5, NoteBit(5) | NoteBit(7));
  step.Removed.SetMask(9, 5, NoteBit(7));
  // Down column 1, through a square with every candidate.
  step.Shown.SetMask(1, 1, NoteBit(5) | NoteBit(6));
  step.Shown.SetMask(1, 3, kAllNotes);
  step.Shown.SetMask(1, 9, NoteBit(5) | NoteBit(8));
  // Inside one square of two candidates.
  step.Shown.SetMask(5, 8, NoteBit(4) | NoteBit(5));
  step.Links = {{1, 5, 5, 9, 5, 5, false}, {1, 1, 5, 1, 9, 5, true}, {5, 8, 4, 5, 8, 5, true}};
  step.ChainOn.SetMask(1, 5, NoteBit(5));
  step.Ends.SetMask(1, 5, NoteBit(5));
  return view;
}

// Where the links put ink: the pixels that differ from the same picture without them.
std::vector<QPoint> LinkInk(const TBoardView& view) {
  TBoardView without = view;
  without.Step.Links.clear();
  const QImage a = PaintBoard(view), b = PaintBoard(without);
  std::vector<QPoint> ink;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ink.push_back({x, y});
  return ink;
}

}  // namespace

class StepPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // No link's ink lands on a digit or a candidate other than the two it joins, where a way around
  // exists: along a row of digits, down a column through a square of nine candidates, inside one
  // square; at the opening size, larger, and on a screen of twice the density.
  void linksGoAroundWhatLiesBetween() {
    const struct {
      bool Dark;
      int Square;
      double Ratio;
    } cases[] = {{false, 44, 1}, {true, 44, 1}, {false, 61, 1}, {true, 90, 1}, {false, 44, 2}};
    for (const auto& c : cases) {
      const QString trace = QStringLiteral("dark %1, %2 at %3").arg(c.Dark).arg(c.Square).arg(c.Ratio);
      const TBoardView view = CrowdedView(c.Dark, c.Square, c.Ratio);
      const int s = DeviceSquare(view);
      const TLinkObstacles obstacles = BoardObstacles(view);
      const std::vector<std::vector<QPointF>> curves = StepLinkCurves(view);
      QCOMPARE(curves.size(), view.Step.Links.size());
      for (size_t k = 0; k < curves.size(); ++k) {
        const TExplainLink& l = view.Step.Links[k];
        const QPointF from = QRectF(CandidateCell(s, l.FromCol, l.FromRow, l.FromDigit)).center();
        const QPointF to = QRectF(CandidateCell(s, l.ToCol, l.ToRow, l.ToDigit)).center();
        QVERIFY2(curves[k].size() >= 2, qPrintable(trace));
        QVERIFY2(BoxesCrossed(curves[k], from, to, obstacles, 0) == 0,
                 qPrintable(trace + QStringLiteral(" link %1").arg(k)));
        // It runs from beside one end to beside the other, in steps of under two pixels.
        QVERIFY2(QLineF(curves[k].front(), from).length() < 0.8 * ScaledLength(12, s), qPrintable(trace));
        QVERIFY2(QLineF(curves[k].back(), to).length() < 0.8 * ScaledLength(12, s), qPrintable(trace));
        for (size_t i = 1; i < curves[k].size(); ++i)
          QVERIFY2(QLineF(curves[k][i - 1], curves[k][i]).length() < 2.5 * c.Ratio * c.Square / 44,
                   qPrintable(trace));
      }
      // The ink as painted: none of it inside a box that is no link's end.
      const std::vector<QPoint> ink = LinkInk(view);
      QVERIFY2(ink.size() > 100, qPrintable(trace));
      std::vector<QRectF> ends;
      for (const TExplainLink& l : view.Step.Links)
        for (const QRect& cell : {CandidateCell(s, l.FromCol, l.FromRow, l.FromDigit),
                                  CandidateCell(s, l.ToCol, l.ToRow, l.ToDigit)})
          for (const QRectF& box : obstacles.Boxes)
            if (box.intersects(QRectF(cell))) ends.push_back(box);
      for (const QRectF& box : obstacles.Boxes) {
        if (std::find(ends.begin(), ends.end(), box) != ends.end()) continue;
        for (const QPoint& p : ink)
          QVERIFY2(!box.contains(QPointF(p) + QPointF(0.5, 0.5)),
                   qPrintable(trace + QStringLiteral(": ink at %1,%2").arg(p.x()).arg(p.y())));
      }
    }
  }

  // Where nothing lies between, a link is straight; where a wall of digits stands across the whole
  // board, it goes through the wall once, not along it.
  void aLinkIsStraightWhenFreeAndCrossesAWallOnce() {
    TLinkObstacles free;
    free.Side = 399;
    const QPointF from(30, 200), to(370, 260);
    const std::vector<QPointF> straight = RouteLink(from, to, free, 2, 7);
    QVERIFY(straight.size() >= 2);
    for (const QPointF& p : straight) {
      const QPointF d = to - from;
      const double off =
          std::abs(d.x() * (p.y() - from.y()) - d.y() * (p.x() - from.x())) / std::hypot(d.x(), d.y());
      QVERIFY2(off < 0.5, qPrintable(QStringLiteral("%1 off the line").arg(off)));
    }
    TLinkObstacles wall = free;
    for (int y = 0; y < 399; y += 20) wall.Boxes.push_back(QRectF(190, y, 14, 18));
    const std::vector<QPointF> through = RouteLink(from, to, wall, 2, 7);
    QCOMPARE(BoxesCrossed(through, from, to, wall, 0), 1);
  }

  // The arrowhead stands at the end the reasoning reaches: across the link near that end the ink is
  // several times the line's width, near the other end only the line's.
  void anArrowheadPointsTheWayTheReasoningRuns() {
    for (const bool reversed : {false, true}) {
      TBoardView view;
      view.Step.Shown.SetMask(1, 5, NoteBit(4));
      view.Step.Shown.SetMask(9, 5, NoteBit(4));
      view.Step.Links = {reversed ? TExplainLink{9, 5, 4, 1, 5, 4, true}
                                  : TExplainLink{1, 5, 4, 9, 5, 4, true}};
      const std::vector<QPoint> ink = LinkInk(view);
      const auto inkAcross = [&](int x) {
        int n = 0;
        for (const QPoint& p : ink) n += p.x() == x;
        return n;
      };
      // Candidate 4 stands in the left column of its square: its middle is 10 pixels in. Both
      // places lie a little over a candidate's width from the middle of theirs.
      const int nearFirst = inkAcross(10 + 14), nearLast = inkAcross(8 * 44 + 10 - 14);
      const int atHead = reversed ? nearFirst : nearLast, atTail = reversed ? nearLast : nearFirst;
      QVERIFY2(atHead >= 2 * atTail && atTail >= 2,
               qPrintable(QStringLiteral("%1 %2").arg(atHead).arg(atTail)));
    }
  }

  // A strong link runs unbroken, a weak one in dashes; the strong link between a square's two
  // candidates is drawn too, however close they stand.
  void strongLinksAreSolidWeakOnesDashed() {
    for (const bool strong : {true, false}) {
      TBoardView view;
      view.Step.Shown.SetMask(1, 5, NoteBit(4));
      view.Step.Shown.SetMask(9, 5, NoteBit(4));
      view.Step.Links = {{1, 5, 4, 9, 5, 4, strong}};
      const std::vector<QPoint> ink = LinkInk(view);
      std::set<int> columns;
      for (const QPoint& p : ink) columns.insert(p.x());
      int gaps = 0;
      for (int x = 60; x < 330; ++x) gaps += !columns.count(x);
      QVERIFY2(strong ? gaps == 0 : gaps > 30, qPrintable(QStringLiteral("%1 gaps").arg(gaps)));
    }
    TBoardView view;
    view.Step.Shown.SetMask(5, 5, NoteBit(1) | NoteBit(2));
    view.Step.Links = {{5, 5, 1, 5, 5, 2, true}};
    QVERIFY(LinkInk(view).size() > 20);
  }

  // A chain's group is outlined as one: the outline runs above the places between its candidates,
  // where nothing else is drawn.
  void aGroupIsOutlinedAsOne() {
    TBoardView view;
    view.Step.Shown.SetMask(2, 2, NoteBit(5));
    view.Step.Shown.SetMask(3, 2, NoteBit(5));
    view.Step.ChainOn.SetMask(2, 2, NoteBit(5));
    view.Step.ChainOn.SetMask(3, 2, NoteBit(5));
    const QImage plain = PaintBoard(view);
    view.Step.Groups = {{5, 2, 2, 3, 2}};
    const QImage outlined = PaintBoard(view);
    const QRect between = CandidateCell(44, 2, 2, 6);  // empty: above it, only the outline
    const auto inkAbove = [&](const QImage& image) {
      int n = 0;
      for (int x = between.left(); x <= between.right(); ++x)
        for (int y = between.top() - 2; y <= between.top() + 1; ++y)
          n += Near(image.pixel(x, y), BoardPalette(false).StepPattern, 90);
      return n;
    };
    QCOMPARE(inkAbove(plain), 0);
    QVERIFY(inkAbove(outlined) >= between.width());
  }

  // The step's candidates stand about ten pixels high at the opening size, and in proportion at
  // every other, where the player's notes stay as they were.
  void stepCandidatesReadAtEverySize() {
    for (const int square : {44, 30, 61, 90}) {
      TBoardView view;
      view.Square = square;
      view.Step.Shown.SetMask(3, 3, NoteBit(8));
      view.Step.ChainOn.SetMask(3, 3, NoteBit(8));
      const QImage image = PaintBoard(view);
      const QRect cell = CandidateCell(square, 3, 3, 8);
      int top = 1 << 20, bottom = -1;
      for (int y = cell.top() - 2; y <= cell.bottom() + 2; ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
          if (Near(image.pixel(x, y), BoardPalette(false).StepPattern, 80)) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      const int height = bottom - top + 1;
      QVERIFY2(height >= 10.0 * square / 44 - 0.5 && height <= cell.height(),
               qPrintable(QStringLiteral("%1 pixels high at %2").arg(height).arg(square)));
    }
  }

  // A removed candidate is crossed out corner to corner both ways, in a colour no other mark of
  // the board uses: not the conflict's red, not the mark's, not a chain's or a placement's.
  void aRemovalIsCrossedOutInItsOwnColour() {
    for (const bool dark : {false, true}) {
      const TBoardPalette& palette = BoardPalette(dark);
      const QRgb others[] = {palette.Digit,
                             palette.Conflict,
                             palette.Partner,
                             palette.Note,
                             palette.Mark,
                             palette.Cursor,
                             palette.StepPattern,
                             palette.StepOff,
                             palette.StepPlace,
                             palette.Line,
                             WheelPalette(dark, false).Marker};
      for (const QRgb other : others) {
        const int distance = std::abs(qRed(other) - qRed(palette.StepRemoved)) +
                             std::abs(qGreen(other) - qGreen(palette.StepRemoved)) +
                             std::abs(qBlue(other) - qBlue(palette.StepRemoved));
        QVERIFY2(distance >= 100,
                 qPrintable(QStringLiteral("dark %1: %2 from %3").arg(dark).arg(distance).arg(other, 6, 16)));
      }
      TBoardView view;
      view.Dark = dark;
      view.Step.Shown.SetMask(4, 4, NoteBit(5));
      view.Step.Removed.SetMask(4, 4, NoteBit(5));
      const QImage image = PaintBoard(view);
      const QRect cell = CandidateCell(44, 4, 4, 5);
      // Beyond the digit's strokes on all four diagonals out from its middle.
      const QPoint c = cell.center();
      for (const QPoint corner : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
        bool found = false;
        for (int k = 4; k <= 6 && !found; ++k)
          for (int dx = -1; dx <= 1 && !found; ++dx)
            found = Near(image.pixel(c.x() + corner.x() * k + dx, c.y() + corner.y() * k),
                         palette.StepRemoved, 60);
        QVERIFY2(
            found,
            qPrintable(QStringLiteral("dark %1, corner %2,%3").arg(dark).arg(corner.x()).arg(corner.y())));
      }
    }
  }

  // Every tint a step lays, read off the picture, against the ground and every other it can meet:
  // 1.15:1 in lightness at the least, in both looks.
  void aStepsTintsDifferInLightness() {
    for (const bool dark : {false, true}) {
      TBoardView view;
      view.Dark = dark;
      view.Explain.Include(2, 2);
      view.MarkCol = 3;
      view.MarkRow = 3;
      view.Step.BaseRows = 1u << 6;
      view.Step.CoverCols = 1u << 7;
      view.Step.Shown.SetMask(2, 2, NoteBit(1));
      const QImage image = PaintBoard(view);
      const auto fill = [&](int col, int row) {
        return Pixel(image, (col - 1) * 44 + 40, (row - 1) * 44 + 40);
      };
      const std::pair<const char*, QRgb> tints[] = {{"ground", fill(5, 5)},
                                                    {"explained step", fill(2, 2)},
                                                    {"mark", fill(3, 3)},
                                                    {"fish base line", fill(1, 7)},
                                                    {"fish cover line", fill(8, 1)}};
      std::set<QRgb> distinct;
      for (const auto& [name, rgb] : tints) distinct.insert(rgb);
      QCOMPARE(distinct.size(), std::size(tints));
      for (size_t i = 0; i < std::size(tints); ++i)
        for (size_t j = i + 1; j < std::size(tints); ++j)
          QVERIFY2(Contrast(tints[i].second, tints[j].second) >= 1.15,
                   qPrintable(QStringLiteral("dark %1: %2 and %3, %4:1")
                                  .arg(dark)
                                  .arg(tints[i].first, tints[j].first)
                                  .arg(Contrast(tints[i].second, tints[j].second), 0, 'f', 3)));
    }
  }

  // While a step is marked or drawn, the row, column, box and same-digit tints of the pointer stay
  // off the board; with the step gone they come back.
  void noPointerTintsUnderAStep() {
    for (const bool dark : {false, true}) {
      const TBoardPalette& palette = BoardPalette(dark);
      TBoardView view;
      view.Dark = dark;
      view.Board.At(9, 9) = {7, true};
      view.Board.At(1, 1) = {7, true};
      view.TintCol = 5;
      view.TintRow = 5;
      view.TintBox = 5;
      view.TintRowAndColumn = view.TintBoxOn = true;
      view.SameDigit = 7;
      const auto fill = [&](const QImage& image, int col, int row) {
        return Pixel(image, (col - 1) * 44 + 40, (row - 1) * 44 + 40);
      };
      const QImage tinted = PaintBoard(view);
      QCOMPARE(fill(tinted, 1, 5), palette.RowColumnTint & 0xFFFFFF);
      QCOMPARE(fill(tinted, 4, 4), palette.BoxTint & 0xFFFFFF);
      for (const int rung : {1, 2}) {
        TBoardView stepView = view;
        stepView.Explain.Include(2, 2);
        if (rung == 2) stepView.Step.Shown.SetMask(2, 2, NoteBit(3));
        const QImage image = PaintBoard(stepView);
        for (const auto& [col, row] : {std::pair{1, 5}, {5, 1}, {4, 4}, {6, 6}, {9, 5}})
          QCOMPARE(fill(image, col, row), palette.Ground & 0xFFFFFF);
        QVERIFY(Pixel(image, 8 * 44 + 3, 8 * 44 + 3) ==
                (palette.Ground & 0xFFFFFF));  // the same digit's square
      }
      QCOMPARE(PaintBoard(view), tinted);
    }
  }

  // The window: the pointer's tints go while the explained step shows and come back when it is made.
  void theWindowDropsThePointersTintsWhileAStepShows() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    QGuiApplication::clipboard()->setText(
        QStringLiteral("..8624..5465179328..2853.4...4296.5..967154.225134896754.9.....62.4.15..18.5....4"));
    f.PastePuzzle1->trigger();
    f.pbMouseMove(6 * 44 + 20, 7 * 44 + 20);  // over r8c7, empty
    const TBoardPalette& palette = BoardPalette(false);
    const auto fill = [&](int col, int row) {
      return Pixel(f.FBoardBitmap, (col - 1) * 44 + 40, (row - 1) * 44 + 40);
    };
    QCOMPARE(fill(7, 1), palette.RowColumnTint & 0xFFFFFF);  // r1c7 is empty
    f.Explain1Click();
    f.Explain1Click();
    QVERIFY(!f.FGame.ExplainDrawing().Empty());
    QCOMPARE(fill(7, 1), palette.Ground & 0xFFFFFF);
    f.Explain1Click();  // made: the drawing goes, the tints come back where the pointer still is
    QVERIFY(f.FGame.ExplainDrawing().Empty());
    QCOMPARE(fill(7, 1), palette.RowColumnTint & 0xFFFFFF);
  }

  // A hint on a board that singles cannot advance says so and names the explained step as the menu
  // shows it, with its key, in every language; and the line fits its label.
  void aHintThatSinglesCannotGivePointsToTheExplainedStep() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.FGame.SetPlayForTest(TBoard{});
    const QString key = ShortcutsFor(TKeyRole::Explain).front().toString(QKeySequence::NativeText);
    QCOMPARE(key, QStringLiteral("Ctrl+Shift+H"));
    const struct {
      QAction* Language;
      QString Said, Item;
    } cases[] = {
        {f.LanguageMixed1, QStringLiteral("No square can be decided by singles"),
         QString::fromUtf8("提示思路")},
        {f.LanguageEnglish1, QStringLiteral("No square can be decided by singles"),
         QStringLiteral("Explain a step")},
        {f.LanguageChinese1, QString::fromUtf8("没有能用唯一数确定的空格"), QString::fromUtf8("提示思路")},
    };
    for (const auto& c : cases) {
      c.Language->trigger();
      QCOMPARE(f.Explain1->text(), c.Item);
      f.BtnHelpClick();
      const QString text = f.HelpLbl->text();
      QVERIFY2(text.startsWith(c.Said) && text.contains(c.Item) && text.contains(key), qPrintable(text));
      QVERIFY2(f.HelpLbl->fontMetrics().horizontalAdvance(text) <= f.HelpLbl->width(),
               qPrintable(QStringLiteral("%1: %2 > %3")
                              .arg(text)
                              .arg(f.HelpLbl->fontMetrics().horizontalAdvance(text))
                              .arg(f.HelpLbl->width())));
    }
    // A hint that fills a square says only what it filled.
    f.LanguageMixed1->trigger();
    f.FGame.SetPlayForTest(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    f.BtnHelpClick();
    QVERIFY2(!f.HelpLbl->text().contains(key), qPrintable(f.HelpLbl->text()));
  }
};

QTEST_MAIN(StepPictureTest)
#include "StepPictureTest.moc"
