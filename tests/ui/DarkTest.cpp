// The dark board: its palette's contrast, the menu item that turns it on and off, the key in the
// settings file, and the sheet, which stays black on white.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <map>

#include "BlinkLabel.h"
#include "BoardPainter.h"
#include "DarkWindow.h"
#include "PausePanel.h"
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

// The colour most of an image is: the ground its text stands on.
QRgb GroundOf(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// The best contrast any pixel reaches against the ground: what the thickest stroke of its text shows.
double TextContrast(const QImage& image, QRgb ground) {
  double best = 1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) best = std::max(best, Contrast(image.pixel(x, y), ground));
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
                                                         {"mark", board.Mark},
                                                         {"fish base line", board.FishBase},
                                                         {"fish cover line", board.FishCover}};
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

  // Tints meet square to square (a box tint beside a row tint, a step's squares inside a box, the
  // mark anywhere): apart in hue only, they run together for many eyes, so each pair differs in
  // lightness too. The light board is the old look and stays as it is.
  void darkGroundsThatCanTouchDifferInLightness() {
    const TBoardPalette& board = BoardPalette(true);
    const std::pair<const char*, QRgb> grounds[] = {{"ground", board.Ground},
                                                    {"row and column tint", board.RowColumnTint},
                                                    {"box tint", board.BoxTint},
                                                    {"same-digit tint", board.SameDigitTint},
                                                    {"explained step", board.ExplainTint},
                                                    {"mark", board.Mark}};
    for (size_t i = 0; i < std::size(grounds); ++i)
      for (size_t j = i + 1; j < std::size(grounds); ++j)
        QVERIFY2(Contrast(grounds[i].second, grounds[j].second) >= 1.15,
                 qPrintable(QStringLiteral("%1 and %2: %3:1")
                                .arg(grounds[i].first, grounds[j].first)
                                .arg(Contrast(grounds[i].second, grounds[j].second), 0, 'f', 2)));
    // A named fish's lines meet the ground, the mark and each other: the step takes the pointer's
    // tints away (StepPictureTest paints that), and its base lines cover the explained step's squares.
    const std::pair<const char*, QRgb> fish[] = {{"fish base line", board.FishBase},
                                                 {"fish cover line", board.FishCover}};
    QVERIFY(Contrast(board.FishBase, board.FishCover) >= 1.15);
    for (const auto& [fishName, tint] : fish)
      for (const auto& [groundName, ground] : grounds)
        if (ground == board.Ground || ground == board.Mark)
          QVERIFY2(Contrast(tint, ground) >= 1.15,
                   qPrintable(QStringLiteral("%1 and %2: %3:1").arg(fishName, groundName).arg(Contrast(tint, ground), 0, 'f', 2)));
  }

  // The notes as painted: small, thin digits whose strokes never reach the full ink, on every ground.
  void darkNotesAreReadableOnEveryGround() {
    TBoardView view;
    view.Dark = true;
    for (int d = 1; d <= 9; ++d) view.Notes.Toggle(5, 5, d);
    const struct {
      const char* Name;
      std::function<void(TBoardView&)> Set;
    } grounds[] = {
        {"ground", [](TBoardView&) {}},
        {"row and column tint",
         [](TBoardView& v) {
           v.TintRowAndColumn = true;
           v.TintRow = 5;
         }},
        {"box tint",
         [](TBoardView& v) {
           v.TintBoxOn = true;
           v.TintBox = 5;
         }},
        {"explained step", [](TBoardView& v) { v.Explain.Include(5, 5); }},
        {"mark",
         [](TBoardView& v) {
           v.MarkCol = 5;
           v.MarkRow = 5;
         }},
    };
    for (const auto& g : grounds) {
      TBoardView v = view;
      g.Set(v);
      const QImage square = PaintBoard(v).copy(4 * 44 + 2, 4 * 44 + 2, 41, 41);
      const double contrast = TextContrast(square, GroundOf(square));
      QVERIFY2(contrast >= 4.5,
               qPrintable(QStringLiteral("notes on the %1: %2:1").arg(g.Name).arg(contrast)));
    }
  }

  // The dark look is the whole window's: tool bar, help line, status bar, the pause cover, the menus and
  // the dialogs, each text 4.5:1 on its ground as painted. Turned off, the window is the old one to the
  // pixel.
  void theWholeWindowGoesDarkAndEveryTextStaysReadable() {
    const QPalette& dark = DarkWindowPalette();
    const std::tuple<const char*, QPalette::ColorGroup, QPalette::ColorRole, QPalette::ColorRole> roles[] = {
        {"window text", QPalette::Active, QPalette::WindowText, QPalette::Window},
        {"text", QPalette::Active, QPalette::Text, QPalette::Base},
        {"button text", QPalette::Active, QPalette::ButtonText, QPalette::Button},
        {"highlighted text", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight},
        {"tool tip", QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase},
        {"placeholder", QPalette::Active, QPalette::PlaceholderText, QPalette::Base},
        {"link", QPalette::Active, QPalette::Link, QPalette::Base},
        {"disabled window text", QPalette::Disabled, QPalette::WindowText, QPalette::Window},
        {"disabled text", QPalette::Disabled, QPalette::Text, QPalette::Base},
        {"disabled button text", QPalette::Disabled, QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& [name, group, ink, ground] : roles)
      QVERIFY2(Contrast(dark.color(group, ink).rgb(), dark.color(group, ground).rgb()) >= 4.5, name);

    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.BtnPostClick();  // the help line says something
    const QImage lightWindow = f.grab().toImage();
    f.Dark1->trigger();
    QVERIFY(!f.HelpLbl->isHidden() && !f.HelpLbl->text().isEmpty());

    auto readable = [](const char* name, QWidget* widget) {
      const QImage image = widget->grab().toImage();
      const QRgb ground = GroundOf(image);
      QVERIFY2(Luminance(ground) < 0.05,
               qPrintable(QStringLiteral("%1: ground #%2").arg(name).arg(ground, 6, 16, QLatin1Char('0'))));
      QVERIFY2(TextContrast(image, ground) >= 4.5,
               qPrintable(QStringLiteral("%1: text too faint").arg(name)));
    };
    readable("tool bar", f.RzToolbar1);
    readable("help line", f.HelpLbl);
    readable("puzzle pane", f.RzStatusPane2);
    readable("progress pane", f.RzStatusPane1);
    readable("menu bar", f.menuBar());
    f.Goto1->adjustSize();
    readable("menu", f.Goto1);  // its items, enabled and greyed
    f.Pause1->trigger();
    readable("pause cover", f.PausePnl);
    f.Pause1->trigger();
    for (QAction* item : {f.PrintBook1, f.BestTimes1, f.About1, f.HowToPlay1}) {
      bool seen = false;
      h.Dialogs.OnModal = [&](QDialog* dialog) {
        dialog->adjustSize();
        seen = true;
        for (QLabel* label : dialog->findChildren<QLabel*>())
          if (!label->text().isEmpty()) readable("dialog label", label);
        readable("dialog", dialog);
      };
      item->trigger();
      QVERIFY2(seen, qPrintable(item->text()));
    }
    h.Dialogs.OnModal = nullptr;

    f.Dark1->trigger();
    QCOMPARE(f.grab().toImage(), lightWindow);
  }

  // WCAG's 3:1 for a control's outline: an unticked box in a dark menu shows as a whole square.
  void anUntickedMenuCheckBoxStandsOutInTheDarkLook() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Options1->adjustSize();
    const QImage light = f.Options1->grab().toImage();
    f.Dark1->trigger();
    QVERIFY(!f.HiliteErrors1->isChecked());
    f.Options1->adjustSize();
    const QImage menu = f.Options1->grab().toImage();
    const QRect item = f.Options1->actionGeometry(f.HiliteErrors1);
    const QRgb ground = GroundOf(menu.copy(item));
    QVERIFY(Luminance(ground) < 0.05);
    const auto stands = [&](int x, int y) { return Contrast(menu.pixel(x, y), ground) >= 3; };
    // Across the middle of the row: the box's left side, its dark inside, its right side.
    const int middle = item.center().y();
    int left = item.left();
    while (left < item.center().x() && !stands(left, middle)) ++left;
    QVERIFY2(left < item.left() + item.height(), "no outline in the check column");
    int right = left + 1;
    while (right < item.center().x() && stands(right, middle)) ++right;
    while (right < item.center().x() && !stands(right, middle)) ++right;
    int top = middle, bottom = middle;
    while (top > item.top() && stands(left, top - 1)) --top;
    while (bottom < item.bottom() && stands(left, bottom + 1)) ++bottom;
    const int side = right - left + 1;
    QVERIFY2(side >= 8 && side <= item.height(), qPrintable(QStringLiteral("box %1 wide").arg(side)));
    QVERIFY2(std::abs((bottom - top + 1) - side) <= 1,
             qPrintable(QStringLiteral("box %1 x %2").arg(side).arg(bottom - top + 1)));
    for (int i = 0; i < side; ++i) {
      QVERIFY2(stands(left + i, top) && stands(left + i, bottom),
               qPrintable(QStringLiteral("top or bottom, %1").arg(i)));
      QVERIFY2(stands(left, top + i) && stands(right, top + i),
               qPrintable(QStringLiteral("a side, %1").arg(i)));
    }
    // Its inside stays the dark fill: no tick.
    QVERIFY(!stands((left + right) / 2, middle));

    f.Dark1->trigger();
    f.Options1->adjustSize();
    QCOMPARE(f.Options1->grab().toImage(), light);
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
    TMainFormDriver& f = h.Open();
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
      TMainFormDriver& f = h.Open();
      for (int i = 0; i < c.Toggles; ++i) f.Dark1->trigger();
      QVERIFY(f.close());
      QCOMPARE(h.ReadFile(h.IniPath()), c.File);

      TMainFormDriver& again = h.Open();
      QCOMPARE(again.Dark1->isChecked(), c.Toggles == 1);
      again.DrawBoard(again.FGame.Play());
      QCOMPARE(Pixel(again.FBoardBitmap, 3, 22), BoardPalette(c.Toggles == 1).Ground & 0xFFFFFF);
    }
  }
};

QTEST_MAIN(DarkTest)
#include "DarkTest.moc"
