// The window side of the player features: what is drawn for notes, the keyboard cursor, conflicts
// and the same-digit tint; the notes wheel; the pause panel; the finish line; the new menu items
// and their shortcuts; and the files a player who never uses any of it is left with.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include "BestTimesUnit.h"
#include "BlinkLabel.h"
#include "DigitsLeftRing.h"
#include "Language.h"
#include "PaintBox.h"
#include "PausePanel.h"
#include "Shape.h"
#include "StatisticsUnit.h"
#include "TagLabel.h"
#include "TestSupport.h"

namespace {

const QRgb kWhite = Rgb(255, 255, 255);
const QRgb kRowColumn = Rgb(250, 230, 250);
const QRgb kSameDigit = Rgb(204, 229, 255);
const QRgb kConflictRed = Rgb(200, 0, 0);
const QRgb kCursorBlue = Rgb(0, 96, 255);

QPoint Mid(int col, int row) {
  return {(col - 1) * 44 + 22, (row - 1) * 44 + 22};
}

void Click(TMainFormDriver& f, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
  f.pbMouseDown(button, Mid(col, row).x(), Mid(col, row).y());
}

// A pixel well inside square [col, row], away from lines, digits and notes.
QRgb Inside(const QImage& image, int col, int row) {
  return Pixel(image, (col - 1) * 44 + 3, (row - 1) * 44 + 22);
}

// The square's inside, clear of the grid lines.
QImage SquareImage(const QImage& image, int col, int row) {
  return image.copy((col - 1) * 44 + 2, (row - 1) * 44 + 2, 40, 40);
}

int CountPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Pixel(image, x, y) == colour;
  return n;
}

void Key(TMainFormDriver& f, int key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(&f, Qt::Key(key), modifiers);
}

// A key where the platform would send it: an open menu, else the widget with the focus (a menu
// bar in keyboard mode), else the window.
void KeyToFocus(TMainFormDriver& f, int key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = &f;
  QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The best contrast any pixel of the square's digit area reaches against the square's ground:
// the core of the strokes, where anti-aliasing does not blend them.
double DigitContrast(const QImage& image, int col, int row) {
  const QRgb ground = Inside(image, col, row);
  double best = 1;
  for (int y = 9; y < 38; ++y)
    for (int x = 13; x < 30; ++x)
      best = std::max(best, Contrast(Pixel(image, (col - 1) * 44 + x, (row - 1) * 44 + y), ground));
  return best;
}

// A shown, active window, so its shortcuts reach their menu items.
void Activate(TMainFormDriver& f) {
  f.show();
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
}

}  // namespace

class FeaturesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    InstallFontSubstitutions();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void shortcutsRunTheirCommands() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    Activate(f);
    QVERIFY(!f.Check1->isEnabled() && !f.Hint1->isEnabled() && !f.Finish1->isEnabled());
    QVERIFY(!f.Undo1->isEnabled() && !f.Redo1->isEnabled() && !f.Pause1->isEnabled());

    Key(f, Qt::Key_2, Qt::AltModifier);  // level 2: puzzle 67387906
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    QCOMPARE(f.FGame.Difficulty(), 2);
    QVERIFY(f.Btn1->isChecked());
    QVERIFY(f.Check1->isEnabled() && f.Hint1->isEnabled() && f.Finish1->isEnabled() && f.Pause1->isEnabled());

    Key(f, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Ok so far..."));
    Key(f, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(f.HelpLbl->text().startsWith(QStringLiteral("The only possible number")));
    const int col = f.FGame.MarkCol(), row = f.FGame.MarkRow();
    QVERIFY(f.FGame.Play().At(col, row).Value != 0);
    QVERIFY(f.Undo1->isEnabled());

    Key(f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.FGame.Play().At(col, row).Value, 0);
    QVERIFY(f.Redo1->isEnabled() && !f.Undo1->isEnabled());
    Key(f, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(f.FGame.Play().At(col, row).Value != 0);
    Key(f, Qt::Key_Z, Qt::ControlModifier);
    Key(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.FGame.Play().At(col, row).Value != 0);

    f.FGame.SetElapsedForTest(50);
    Key(f, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.FGame.Elapsed(), 0);
    QCOMPARE(f.FGame.Play().At(col, row).Value, 0);

    Key(f, Qt::Key_P);
    QVERIFY(f.FGame.Paused() && !f.PausePnl->isHidden() && f.Pause1->isChecked());
    Key(f, Qt::Key_P);
    QVERIFY(!f.FGame.Paused() && f.PausePnl->isHidden() && !f.Pause1->isChecked());

    Key(f, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.FGame.HiliteErrors() && f.HiliteErrors1->isChecked());
    Key(f, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.FGame.PlayerOptions().SameDigit && f.SameDigit1->isChecked());

    Key(f, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(h.Dialogs.Modals, std::vector<QString>{QStringLiteral("最佳成绩")});

    Key(f, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    PlaySolve(f);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete"));
    QVERIFY(!f.FGame.GameInProgress());
    QVERIFY(!f.Pause1->isEnabled());

    Key(f, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(f.FGame.PuzzleNumber() != 67387906);
    Key(f, Qt::Key_4, Qt::AltModifier);
    QCOMPARE(f.FGame.Difficulty(), 4);
    QVERIFY(f.Btn3->isChecked());
    // A deal starts without history of its own; undo reaches the game it replaced.
    QVERIFY(f.Undo1->isEnabled() && !f.Redo1->isEnabled());

    f.FGame.SetInProgressForTest(false);  // no question on the way out
  }

  void newerOptionsAreTickedFromTheSettingsFile() {
    TFormHarness h;
    h.WriteFile(h.IniPath(), "[options]\r\nHiliteErrors=1\r\n[player]\r\nSameDigit=1\r\n");
    TMainFormDriver& f = h.Open();
    QVERIFY(f.HiliteErrors1->isChecked() && f.FGame.HiliteErrors());
    QVERIFY(f.SameDigit1->isChecked() && f.FGame.PlayerOptions().SameDigit);
  }

  void undoBringsBackTheSquaresAndTheProgress() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    const QString start = f.RzStatusPane1->text();
    QTest::keyPress(&f, Qt::Key_4);
    Click(f, 4, 1);
    QTest::keyRelease(&f, Qt::Key_4);
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 1 so far, 44 to go "));
    f.Undo1Click();
    QCOMPARE(f.FGame.Play().At(4, 1).Value, 0);
    QCOMPARE(f.RzStatusPane1->text(), start);
    f.Redo1Click();
    QCOMPARE(f.FGame.Play().At(4, 1).Value, 4);
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 1 so far, 44 to go "));
    f.FGame.SetInProgressForTest(false);
  }

  void notesAreSmallGreyDigitsInTheirOwnPlaces() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.DrawBoard(f.FGame.Play());
    const QImage plain = SquareImage(f.FBoardBitmap, 2, 3);
    for (int digit = 1; digit <= 9; ++digit) {
      f.FGame.SetNotesForTest(TNoteGrid{});
      f.FGame.ToggleNote(2, 3, digit);
      f.DrawBoard(f.FGame.Play());
      const QImage noted = SquareImage(f.FBoardBitmap, 2, 3);
      // The square's inside starts 2 pixels in; the digit's cell 4 pixels in, 12 pixels a side.
      const QRect cell(2 + (digit - 1) % 3 * 12, 2 + (digit - 1) / 3 * 12, 12, 12);
      int inked = 0;
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
          const QRgb p = Pixel(noted, x, y);
          if (p == Pixel(plain, x, y)) continue;
          QVERIFY2(cell.contains(x, y),
                   qPrintable(QStringLiteral("digit %1 inks %2,%3").arg(digit).arg(x).arg(y)));
          // Quiet: grey, never black.
          QVERIFY(qAbs(qRed(p) - qGreen(p)) < 10 && qAbs(qGreen(p) - qBlue(p)) < 10 && qRed(p) >= 100);
          ++inked;
        }
      QVERIFY2(inked >= 8, qPrintable(QStringLiteral("digit %1 inks %2 pixels").arg(digit).arg(inked)));
    }
    // A digit written over notes shows alone.
    QTest::keyPress(&f, Qt::Key_7);
    Click(f, 2, 3);
    QTest::keyRelease(&f, Qt::Key_7);
    QVERIFY(f.FGame.Notes().IsEmpty());
  }

  void rightClickNotesWithAHeldDigitOrTheGreyWheel() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();  // [2, 1] is open, [1, 1] a given 3
    QTest::keyPress(&f, Qt::Key_5);
    Click(f, 2, 1, Qt::RightButton);
    QCOMPARE(f.FGame.Notes().Mask(2, 1), NoteBit(5));
    Click(f, 1, 1, Qt::RightButton);
    QCOMPARE(f.FGame.Notes().Mask(1, 1), TNoteMask(0));
    Click(f, 2, 1, Qt::RightButton);
    QCOMPARE(f.FGame.Notes().Mask(2, 1), TNoteMask(0));
    QTest::keyRelease(&f, Qt::Key_5);
    QCOMPARE(f.FGame.Play().At(2, 1).Value, 0);

    Click(f, 2, 1, Qt::RightButton);  // no key held: the wheel in notes mode
    QVERIFY(!f.RzPanel1->isHidden());
    const QColor notesRing = f.Shape1->pen().color();
    QVERIFY(notesRing != QColor(128, 0, 128));
    f.Shape1MouseDown(f.RzLabel4);  // its tag is 3
    QVERIFY(f.RzPanel1->isHidden());
    for (int round = 0; round < 2; ++round) {  // 9 on, then off again
      Click(f, 2, 1, Qt::RightButton);
      f.Shape1MouseDown(f.RzLabel9);
      QCOMPARE(f.FGame.Notes().Mask(2, 1), TNoteMask(NoteBit(3) | (round == 0 ? NoteBit(9) : 0)));
    }
    QCOMPARE(f.FGame.Play().At(2, 1).Value, 0);
    Click(f, 2, 1, Qt::RightButton);
    f.Shape2MouseDown();  // the centre clears the square's notes
    QCOMPARE(f.FGame.Notes().Mask(2, 1), TNoteMask(0));
    f.FGame.SetNoteMaskForTest(2, 1, kAllNotes);
    Click(f, 2, 1, Qt::RightButton);
    f.Shape1MouseDown(f.RzLabel10);  // so does the skull
    QCOMPARE(f.FGame.Notes().Mask(2, 1), TNoteMask(0));
    f.FGame.SetNoteMaskForTest(2, 1, kAllNotes);
    QTest::keyPress(&f, Qt::Key_X);  // and a right click with X held
    Click(f, 2, 1, Qt::RightButton);
    QTest::keyRelease(&f, Qt::Key_X);
    QCOMPARE(f.FGame.Notes().Mask(2, 1), TNoteMask(0));

    Click(f, 2, 1);  // the left button: today's wheel, purple
    QVERIFY(!f.RzPanel1->isHidden());
    QCOMPARE(f.Shape1->pen().color(), QColor(128, 0, 128));
    f.Shape1MouseDown(f.RzLabel4);
    QCOMPARE(f.FGame.Play().At(2, 1).Value, 3);
    f.FGame.SetInProgressForTest(false);
  }

  void keyboardCursorShowsMovesWritesAndHides() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();  // row 1: 3.7.69.25
    const QImage& b = f.FBoardBitmap;
    auto outlined = [&](int col, int row) {
      const int x = (col - 1) * 44, y = (row - 1) * 44;
      return Pixel(b, x + 2, y + 22) == kCursorBlue && Pixel(b, x + 41, y + 22) == kCursorBlue &&
             Pixel(b, x + 22, y + 2) == kCursorBlue && Pixel(b, x + 22, y + 41) == kCursorBlue;
    };
    QCOMPARE(CountPixels(b, kCursorBlue), 0);

    QTest::keyClick(&f, Qt::Key_Down);  // the pointer is not over the board: top-left, not moved
    QVERIFY(outlined(1, 1));
    QTest::keyClick(&f, Qt::Key_Right);
    QVERIFY(outlined(2, 1) && !outlined(1, 1));
    QTest::keyClick(&f, Qt::Key_4);  // a wrong digit is written all the same
    QCOMPARE(f.FGame.Play().At(2, 1), (TCell{4, false}));
    for (int erase : {Qt::Key_0, Qt::Key_X, Qt::Key_Delete, Qt::Key_Backspace}) {
      QTest::keyClick(&f, Qt::Key_1);
      QCOMPARE(f.FGame.Play().At(2, 1).Value, 1);
      QTest::keyClick(&f, Qt::Key(erase));
      QCOMPARE(f.FGame.Play().At(2, 1).Value, 0);
    }
    QTest::keyClick(&f, Qt::Key_6, Qt::ControlModifier);
    QCOMPARE(f.FGame.Notes().Mask(2, 1), NoteBit(6));
    QTest::keyClick(&f, Qt::Key_Left);
    QTest::keyClick(&f, Qt::Key_9);  // [1, 1] is a given 3
    QCOMPARE(f.FGame.Play().At(1, 1), (TCell{3, true}));
    QTest::keyClick(&f, Qt::Key_End);
    QTest::keyClick(&f, Qt::Key_PageDown);
    QVERIFY(outlined(9, 9));

    QTest::keyClick(&f, Qt::Key_Escape);
    QCOMPARE(CountPixels(b, kCursorBlue), 0);
    f.pbMouseMove(Mid(5, 4).x(), Mid(5, 4).y());
    QTest::keyClick(&f, Qt::Key_Up);  // under the pointer now
    QVERIFY(outlined(5, 4));
    Click(f, 5, 1);  // a mouse press hides it
    QCOMPARE(CountPixels(b, kCursorBlue), 0);
    QTest::keyClick(&f, Qt::Key_7);  // without the cursor a digit only holds, as ever
    QCOMPARE(f.FGame.Play().At(5, 4).Value, 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.pb, &leave);
    QTest::keyClick(&f, Qt::Key_Up);
    QVERIFY(outlined(1, 1));
    f.FGame.SetInProgressForTest(false);
  }

  void conflictsAreRedAndUnderlined() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(1, 1, {5, false});
    f.FGame.SetSquareForTest(5, 1, {5, false});
    f.FGame.SetSquareForTest(1, 9, {5, true});  // given: never marked
    f.FGame.SetSquareForTest(3, 3, {6, false});
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(CountPixels(f.FBoardBitmap, kConflictRed), 0);  // off by default
    const QImage before = SquareImage(f.FBoardBitmap, 1, 1);

    f.HiliteErrors1Click();
    const QImage& b = f.FBoardBitmap;
    for (const QPoint& square : {QPoint(1, 1), QPoint(5, 1)}) {
      const QImage marked = SquareImage(b, square.x(), square.y());
      QVERIFY(CountPixels(marked, kConflictRed) >= 20);
      // The underline: a full red row below the digit where the plain square is white.
      bool underlined = false;
      for (int y = 0; y < 40 && !underlined; ++y) {
        int red = 0;
        for (int x = 0; x < 40; ++x)
          red += Pixel(marked, x, y) == kConflictRed && Pixel(before, x, y) == kWhite;
        underlined = red >= 10;
      }
      QVERIFY(underlined);
    }
    QCOMPARE(CountPixels(SquareImage(b, 1, 9), kConflictRed), 0);
    QCOMPARE(CountPixels(SquareImage(b, 3, 3), kConflictRed), 0);
    f.HiliteErrors1Click();
    QCOMPARE(CountPixels(b, kConflictRed), 0);
    QCOMPARE(SquareImage(b, 1, 1), before);
  }

  void sameDigitTintFollowsThePointerAndTheCursor() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetHiliteCell(false);
    f.FGame.SetSquareForTest(1, 1, {7, true});
    f.FGame.SetSquareForTest(5, 5, {7, false});
    f.FGame.SetSquareForTest(9, 8, {7, false});
    f.FGame.SetSquareForTest(2, 2, {3, false});
    const QImage& b = f.FBoardBitmap;
    f.pbMouseMove(Mid(5, 5).x(), Mid(5, 5).y());
    QCOMPARE(CountPixels(b, kSameDigit), 0);  // off by default

    f.SameDigit1Click();
    QCOMPARE(Inside(b, 1, 1), kSameDigit);
    QCOMPARE(Inside(b, 5, 5), kSameDigit);  // over the row and column tint
    QCOMPARE(Inside(b, 9, 8), kSameDigit);
    QCOMPARE(Inside(b, 2, 2), kWhite);
    QCOMPARE(Inside(b, 5, 1), kRowColumn);

    // A square's notes: only the note of the digit looked at stands on the tint.
    TNoteGrid notes;
    notes.Toggle(6, 2, 3);
    notes.Toggle(6, 2, 7);
    f.FGame.SetNotesForTest(notes);
    const auto noteTint = [&b](int digit) {
      return CountPixels(SquareImage(b, 6, 2).copy(2 + (digit - 1) % 3 * 12, 2 + (digit - 1) / 3 * 12, 12, 12),
                         kSameDigit);
    };
    f.pbMouseMove(Mid(1, 1).x(), Mid(1, 1).y());
    QVERIFY2(noteTint(7) > 40, qPrintable(QString::number(noteTint(7))));
    QCOMPARE(noteTint(3), 0);
    QCOMPARE(Inside(b, 6, 2), kWhite);
    f.pbMouseMove(Mid(2, 2).x(), Mid(2, 2).y());
    QVERIFY(noteTint(3) > 40 && noteTint(7) == 0);
    QCOMPARE(Inside(b, 2, 2), kSameDigit);
    QCOMPARE(Inside(b, 1, 1), kWhite);
    f.pbMouseMove(Mid(3, 3).x(), Mid(3, 3).y());  // an empty square tints nothing
    QCOMPARE(CountPixels(b, kSameDigit), 0);

    f.pbMouseMove(Mid(2, 2).x(), Mid(2, 2).y());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.pb, &leave);
    QCOMPARE(CountPixels(b, kSameDigit), 0);

    QTest::keyClick(&f, Qt::Key_Down);  // the cursor on [1, 1], a 7
    QCOMPARE(Inside(b, 9, 8), kSameDigit);
    f.SameDigit1Click();
    QCOMPARE(CountPixels(b, kSameDigit), 0);
  }

  void pauseCoversTheBoardAndHoldsTheClock() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Pause1Click();  // no game in progress: nothing to pause
    QVERIFY(f.PausePnl->isHidden());

    f.Btn1MouseDown();
    QVERIFY(f.Timer1->isActive());
    f.BtnHelpClick();  // a step to undo, so the pause is what greys the item
    QVERIFY(f.Undo1->isEnabled());
    f.Pause1Click();
    QVERIFY(f.FGame.Paused());
    QVERIFY(!f.PausePnl->isHidden());
    QCOMPARE(f.PausePnl->geometry(), f.pb->geometry());
    QVERIFY(f.PausePnl->text().contains(QStringLiteral("paused")));
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(!f.Undo1->isEnabled());

    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A click where the board is lands on the panel, which goes on.
    QWidget* onTop = f.Panel1->childAt(f.pb->geometry().center());
    QCOMPARE(onTop, static_cast<QWidget*>(f.PausePnl));
    QTest::mouseClick(onTop, Qt::LeftButton);
    QVERIFY(!f.FGame.Paused());
    QVERIFY(f.PausePnl->isHidden());
    QVERIFY(f.Timer1->isActive());

    f.setWindowState(Qt::WindowMinimized);  // minimising pauses
    QVERIFY(f.FGame.Paused());
    QVERIFY(!f.Timer1->isActive());
    f.setWindowState(Qt::WindowNoState);  // and coming back does not go on by itself
    QVERIFY(f.FGame.Paused());
    f.BtnRefreshClick();  // a restart does
    QVERIFY(!f.FGame.Paused() && f.PausePnl->isHidden() && f.Timer1->isActive());
    f.FGame.SetInProgressForTest(false);
  }

  void completionShowsTheTimeAndANewBestWithoutABox() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetTodaySource([] { return TDate{2024, 5, 1}; });
    f.Btn1MouseDown();
    QVERIFY(f.FinishLbl->isHidden());
    const struct {
      int32_t Seconds;
      bool ShowTime;
      QString Text;
    } rounds[] = {
        {83, true, QStringLiteral("Time 01:23 - a new best time")},
        {100, true, QStringLiteral("Time 01:40 - a new best time, number 2 at this level")},
        {200, false, QStringLiteral("a new best time, number 3 at this level")},
    };
    for (const auto& r : rounds) {
      f.BtnRefreshClick();
      QVERIFY(f.FinishLbl->isHidden());
      if (f.FGame.ShowTimer() != r.ShowTime) f.TimedGame1Click();
      for (int c = 1; c <= 9; ++c)
        for (int row = 1; row <= 9; ++row)
          if (f.FGame.Play().At(c, row).Value == 0 && !(c == 2 && row == 1))
            f.FGame.Enter(c, row, f.FGame.Solution().At(c, row).Value);
      f.FGame.SetElapsedForTest(r.Seconds);
      QTest::keyPress(&f, Qt::Key_1);  // [2, 1] is the last square: its answer is 1
      Click(f, 2, 1);
      QTest::keyRelease(&f, Qt::Key_1);
      QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete - Congratulations!"));
      QCOMPARE(f.FinishLbl->text(), r.Text);
      QVERIFY(!f.FinishLbl->isHidden());
    }
    QVERIFY(h.Dialogs.Informations.empty() && h.Dialogs.Errors.empty() && h.Dialogs.Modals.empty());
    QVERIFY(QFile::exists(h.Dir.filePath(QStringLiteral("olvane9x9.times"))));
    f.Btn1MouseDown();
    QVERIFY(f.FinishLbl->isHidden());
    f.FGame.SetInProgressForTest(false);
  }

  void bestTimesBoxListsEachLevel() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TBestTimes table;
    table.Insert(2, {83, {2024, 5, 1}, 67387906, 2});
    table.Insert(2, {65, {2025, 12, 31}, 39, 0});
    table.Insert(4, {3600, {2024, 1, 9}, 7, 1});
    TBestTimesForm box(nullptr, table, 2);
    QCOMPARE(box.windowTitle(), QStringLiteral("最佳成绩"));
    QCOMPARE(box.Pages->count(), 4);
    QCOMPARE(box.Pages->tabText(1), QStringLiteral("一般"));
    QCOMPARE(box.Pages->currentIndex(), 1);
    auto row = [&](int level, int r) {
      QStringList texts;
      for (int c = 0; c < 4; ++c) {
        const QTableWidgetItem* item = box.Tables[level - 1]->item(r, c);
        texts << (item ? item->text() : QString());
      }
      return texts;
    };
    QCOMPARE(row(2, 0), (QStringList{"01:05", "12/31/25", "39", "0"}));
    QCOMPARE(row(2, 1), (QStringList{"01:23", "5/1/24", "67387906", "2"}));
    QCOMPARE(row(2, 2), (QStringList{"", "", "", ""}));
    QCOMPARE(row(4, 0), (QStringList{"60:00", "1/9/24", "7", "1"}));
    QCOMPARE(row(1, 0), (QStringList{"", "", "", ""}));
    // Dates in the player's locale, short; one the file holds damaged shows as it stands.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(BestDateText({2025, 12, 31}), QStringLiteral("31.12.25"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(BestDateText({2025, 2, 30}), QStringLiteral("2025-02-30"));
  }

  // The chosen language writes the date its own way; English and the window's own captions keep the
  // locale's, as the pages always had them.
  void datesReadInTheChosenLanguage() {
    const struct {
      const char* Language;
      QLocale Locale;
      TDate Date;
      const char* Shown;
    } cases[] = {
        {"", QLocale(QLocale::English, QLocale::UnitedStates), {2026, 12, 13}, "12/13/26"},
        {"en", QLocale(QLocale::English, QLocale::UnitedStates), {2026, 12, 13}, "12/13/26"},
        {"en", QLocale(QLocale::German, QLocale::Germany), {2026, 12, 13}, "13.12.26"},
        {"zh", QLocale(QLocale::English, QLocale::UnitedStates), {2026, 12, 13}, "2026年12月13日"},
        {"zh", QLocale(QLocale::German, QLocale::Germany), {2024, 1, 9}, "2024年1月9日"},
        {"zh", QLocale(QLocale::English, QLocale::UnitedStates), {2025, 2, 30}, "2025-02-30"},  // damaged
    };
    for (const auto& c : cases) {
      QVERIFY(InstallLanguage(c.Language) || std::string(c.Language).empty());
      QLocale::setDefault(c.Locale);
      QCOMPARE(BestDateText(c.Date), QString::fromUtf8(c.Shown));
    }
    // On the page itself.
    QVERIFY(InstallLanguage("zh"));
    TBestTimes table;
    table.Insert(3, {95, {2026, 12, 13}, 39, 0});
    TBestTimesForm box(nullptr, table, 3);
    QCOMPARE(box.Tables[2]->item(0, 1)->text(), QStringLiteral("2026年12月13日"));
    InstallLanguage("");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void undoTakesBackTheEndAndWhatItSaid() {
    const struct {
      const char* Name;
      std::function<void(TMainFormDriver&)> Act;
      bool Ends;
    } cases[] = {
        {"completion by entry",
         [](TMainFormDriver& f) {
           for (int c = 1; c <= 9; ++c)
             for (int r = 1; r <= 9; ++r)
               if (f.FGame.Play().At(c, r).Value == 0 && !(c == 2 && r == 1))
                 f.FGame.Enter(c, r, f.FGame.Solution().At(c, r).Value);
           f.FormKeyDown(Qt::Key_1, Qt::NoModifier);
           Click(f, 2, 1);
           f.FormKeyUp(Qt::Key_1);
         },
         true},
        {"on-screen solve",
         [](TMainFormDriver& f) {
           f.BtnFinishClick();
           PlaySolve(f);
         },
         true},
        {"hint", [](TMainFormDriver& f) { f.BtnHelpClick(); }, false},
    };
    for (const auto& c : cases) {
      TFormHarness h;
      TMainFormDriver& f = h.Open();
      f.show();
      f.Btn1MouseDown();
      c.Act(f);
      const QString said = f.HelpLbl->text();
      QVERIFY2(!f.HelpLbl->isHidden(), c.Name);
      QCOMPARE(f.Timer1->isActive(), !c.Ends);
      const bool finishShown = !f.FinishLbl->isHidden();
      QCOMPARE(finishShown, std::string(c.Name) == "completion by entry");
      QCOMPARE(!f.BlinkLbl->isHidden(), !c.Ends);

      f.Undo1Click();
      QVERIFY2(f.HelpLbl->isHidden(), c.Name);
      QVERIFY(f.BlinkLbl->isHidden());
      QVERIFY(f.FinishLbl->isHidden());
      QCOMPARE(CountPixels(f.FBoardBitmap, Rgb(255, 0, 0)), 0);  // no mark left behind
      QVERIFY(f.Timer1->isActive());
      QVERIFY(f.Pause1->isEnabled());
      QVERIFY(!f.close());  // a game in progress again: closing asks, and Cancel keeps it
      QCOMPARE(h.Dialogs.Questions.size(), size_t(1));

      f.Redo1Click();
      QVERIFY(!f.HelpLbl->isHidden());
      QCOMPARE(f.HelpLbl->text(), said);
      QCOMPARE(f.Timer1->isActive(), !c.Ends);
      QCOMPARE(!f.FinishLbl->isHidden(), finishShown);
      QCOMPARE(!f.BlinkLbl->isHidden(), !c.Ends);
      f.FGame.SetInProgressForTest(false);
    }
  }

  void desktopKeysReachTheFirstCommandsAndKeepTheCaptions() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    const QString old = QDir::currentPath();
    QDir::setCurrent(h.Dir.path());  // the sheet goes to the working folder
    auto captions = [&] {
      QStringList all;
      for (QMenu* menu : {f.File1, f.Goto1, f.Options1, f.Help1}) {
        all << menu->title();
        for (QAction* action : menu->actions()) all << action->text();
      }
      return all;
    };
    const QStringList before = captions();
    Activate(f);
    f.Btn1MouseDown();

    Key(f, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(h.SavPath()));
    f.FGame.Enter(2, 1, 1);
    Key(f, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.FGame.Play().At(2, 1).Value, 0);  // the saved board is back
    Key(f, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(h.Dialogs.OpenedFiles.size(), size_t(1));
    Key(f, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(h.Dialogs.InputBoxes.size(), size_t(1));
    Key(f, Qt::Key_F1);
    QCOMPARE(h.Dialogs.Modals, std::vector<QString>{QStringLiteral("玩法与按键")});
    QCOMPARE(captions(), before);

    Key(f, Qt::Key_F10);  // the first menu, where the arrows walk on
    QTRY_VERIFY(f.File1->isVisible());
    KeyToFocus(f, Qt::Key_Down);
    QCOMPARE(f.File1->activeAction(), f.Load1);
    KeyToFocus(f, Qt::Key_Right);
    QTRY_VERIFY(f.Goto1->isVisible());
    KeyToFocus(f, Qt::Key_Escape);
    QTRY_VERIFY(!f.Goto1->isVisible());
    // Closed, the menu gives the keys back: an arrow shows the cursor, Escape hides it.
    QTRY_VERIFY(!f.menuBar()->hasFocus());
    KeyToFocus(f, Qt::Key_Down);
    QVERIFY(f.FGame.Cursor().Visible());
    KeyToFocus(f, Qt::Key_Escape);
    QVERIFY(!f.FGame.Cursor().Visible());

    h.Dialogs.CloseAnswers.push_back(TCloseAnswer::No);
    QApplication::setActiveWindow(
        &f);  // offscreen, the closed menu stays the active window; on X it does not
    Key(f, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(h.Dialogs.Questions.size(), size_t(1));
    QTRY_VERIFY(!f.isVisible());
    QDir::setCurrent(old);
  }

  void escapeWorksAfterTheMenuBarTookTheKeys() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    Activate(f);
    f.Btn1MouseDown();
    // However the bar came to hold the keys (Alt, or a menu closed by Escape), Escape reaches the
    // board: it hides the cursor, and closes the wheel.
    const std::function<void()> ways[] = {
        [&] { KeyToFocus(f, Qt::Key_Alt); },
        [&] {
          Key(f, Qt::Key_F10);
          QTRY_VERIFY(f.File1->isVisible());
          KeyToFocus(f, Qt::Key_Escape);
          QTRY_VERIFY(!f.File1->isVisible());
        },
    };
    for (const auto& way : ways) {
      KeyToFocus(f, Qt::Key_Down);
      QVERIFY(f.FGame.Cursor().Visible());
      way();
      KeyToFocus(f, Qt::Key_Escape);
      QVERIFY(!f.FGame.Cursor().Visible());
      QVERIFY(!f.menuBar()->hasFocus());
      KeyToFocus(f, Qt::Key_Down);  // not swallowed
      QVERIFY(f.FGame.Cursor().Visible());
      KeyToFocus(f, Qt::Key_Escape);

      Click(f, 2, 1, Qt::RightButton);
      QVERIFY(!f.RzPanel1->isHidden());
      way();
      KeyToFocus(f, Qt::Key_Escape);
      QVERIFY(f.RzPanel1->isHidden());
    }
    f.FGame.SetInProgressForTest(false);
  }

  void marksKeepEveryDigitReadable() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();  // row 1: 3.7.69.25; [3, 1] is a given 7
    f.HiliteErrors1Click();
    f.FGame.Enter(2, 1, 7);  // wrong, and clashes with the 7 beside it
    const QImage& b = f.FBoardBitmap;
    const struct {
      const char* Name;
      std::function<void()> Set;
    } grounds[] = {
        {"white",
         [&] {
           f.FGame.SetHiliteRowAndColumn(false);
           f.FGame.SetHiliteCell(false);
           f.DrawBoard(f.FGame.Play());
         }},
        {"row and column tint",
         [&] {
           f.FGame.SetHiliteRowAndColumn(true);
           f.pbMouseMove(Mid(5, 1).x(), Mid(5, 1).y());
         }},
        {"box tint",
         [&] {
           f.FGame.SetHiliteCell(true);
           f.pbMouseMove(Mid(1, 2).x(), Mid(1, 2).y());
         }},
        {"same-digit tint",
         [&] {
           f.SameDigit1Click();
           f.pbMouseMove(Mid(3, 1).x(), Mid(3, 1).y());
         }},
        {"red mark of a check",
         [&] {
           f.BtnPostClick();
           QCOMPARE(f.FGame.MarkCol(), 2);
           f.TimeoutTimerTimer();
           QCOMPARE(Inside(b, 2, 1), Rgb(255, 0, 0));
         }},
    };
    for (const auto& ground : grounds) {
      ground.Set();
      for (int col : {2, 3}) {
        const QString where = QStringLiteral("%1, square %2").arg(QLatin1String(ground.Name)).arg(col);
        QVERIFY2(DigitContrast(b, col, 1) >= 4.5, qPrintable(where));
      }
    }
  }

  void theDigitAWrongOneClashesWithIsMarkedLighter() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.FGame.SetHiliteRowAndColumn(false);
    f.FGame.SetHiliteCell(false);
    f.FGame.Enter(2, 1, 7);  // clashes with the given 7 at [3, 1]
    f.DrawBoard(f.FGame.Play());
    const QImage plain = SquareImage(f.FBoardBitmap, 3, 1);
    f.HiliteErrors1Click();
    const QImage wrong = SquareImage(f.FBoardBitmap, 2, 1), partner = SquareImage(f.FBoardBitmap, 3, 1);
    QVERIFY(partner != plain);
    // Its digit stays black; the mark below it is lighter than the wrong digit's, and dotted.
    QCOMPARE(CountPixels(partner, kConflictRed), 0);
    int markRow = -1;
    for (int y = 0; y < 40 && markRow < 0; ++y)
      for (int x = 0; x < 40; ++x)
        if (Pixel(partner, x, y) != Pixel(plain, x, y) && Pixel(plain, x, y) == kWhite) markRow = y;
    QVERIFY(markRow >= 0);
    QList<bool> marked;
    double lightest = 1;
    for (int x = 0; x < 40; ++x) {
      const bool changed = Pixel(partner, x, markRow) != Pixel(plain, x, markRow);
      marked << changed;
      if (changed) lightest = std::min(lightest, Luminance(Pixel(partner, x, markRow)));
    }
    QVERIFY(lightest > Luminance(kConflictRed));
    const int first = marked.indexOf(true), last = marked.lastIndexOf(true);
    QVERIFY(last - first >= 8);
    QVERIFY(marked.mid(first, last - first + 1).contains(false));  // gaps: dotted, not solid
    QVERIFY(CountPixels(wrong, kConflictRed) >= 20);

    f.FGame.Enter(2, 1, 1);  // no clash left: no mark
    f.DrawBoard(f.FGame.Play());
    QCOMPARE(SquareImage(f.FBoardBitmap, 3, 1), plain);
    f.FGame.SetInProgressForTest(false);
  }

  void tintsFollowTheCursorWhileItShows() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetHiliteRowAndColumn(true);
    f.FGame.SetHiliteCell(true);
    const QImage& b = f.FBoardBitmap;
    const QRgb boxTint = Rgb(250, 250, 200);
    f.pbMouseMove(Mid(2, 2).x(), Mid(2, 2).y());
    QCOMPARE(Inside(b, 2, 8), kRowColumn);
    QTest::keyClick(&f, Qt::Key_Down);      // on [2, 2], under the pointer
    QTest::keyClick(&f, Qt::Key_End);       // [9, 2]
    QTest::keyClick(&f, Qt::Key_PageDown);  // [9, 9]
    QCOMPARE(Inside(b, 9, 1), kRowColumn);
    QCOMPARE(Inside(b, 1, 9), kRowColumn);
    QCOMPARE(Inside(b, 7, 7), boxTint);
    QCOMPARE(Inside(b, 2, 8), kWhite);
    QCOMPARE(Inside(b, 1, 1), kWhite);
    f.pbMouseMove(Mid(4, 4).x(), Mid(4, 4).y());  // the pointer moves, the tints stay with the cursor
    QCOMPARE(Inside(b, 4, 1), kWhite);
    QCOMPARE(Inside(b, 9, 1), kRowColumn);
    QTest::keyClick(&f, Qt::Key_Escape);  // hidden: back to the pointer
    QCOMPARE(Inside(b, 4, 1), kRowColumn);
    QCOMPARE(Inside(b, 5, 5), boxTint);
    QCOMPARE(Inside(b, 9, 1), kWhite);
  }

  void notesWheelShowsTheSquaresNotesPressed() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    f.Btn1MouseDown();  // [2, 1] and [4, 1] are open
    for (int digit : {2, 5}) f.FGame.ToggleNote(2, 1, digit);
    const std::vector<TTagLabel*> labels = {f.RzLabel1, f.RzLabel2, f.RzLabel3, f.RzLabel4, f.RzLabel5,
                                            f.RzLabel6, f.RzLabel7, f.RzLabel8, f.RzLabel9, f.RzLabel10};
    auto pressed = [&] {
      std::vector<int> tags;
      for (TTagLabel* label : labels)
        if (label->isPressed()) tags.push_back(label->Tag);
      std::sort(tags.begin(), tags.end());
      return tags;
    };
    Click(f, 4, 1);  // the number wheel first
    const QImage numberWheel = f.RzPanel1->grab().toImage();
    f.Shape2MouseDown();
    Click(f, 2, 1, Qt::RightButton);
    QCOMPARE(pressed(), (std::vector<int>{2, 5}));
    const QImage notesWheel = f.RzPanel1->grab().toImage();
    // Apart at a glance: most of the wheel's face differs, not just the ring.
    int differ = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) differ += Pixel(numberWheel, x, y) != Pixel(notesWheel, x, y);
    QVERIFY2(differ > 2000, qPrintable(QString::number(differ)));
    // A pressed key looks unlike the one beside it.
    const QImage two = f.RzLabel2->grab().toImage(), three = f.RzLabel4->grab().toImage();
    QCOMPARE(f.RzLabel2->Tag, 2);
    QVERIFY(Pixel(two, 1, 1) != Pixel(three, 1, 1));
    f.Shape1MouseDown(f.RzLabel2);  // the note goes, and so does its key's press next time
    Click(f, 2, 1, Qt::RightButton);
    QCOMPARE(pressed(), (std::vector<int>{5}));
    f.Shape2MouseDown();

    Click(f, 4, 1);  // the number wheel again, as it always was
    QVERIFY(pressed().empty());
    QCOMPARE(f.RzPanel1->grab().toImage(), numberWheel);
    f.FGame.SetInProgressForTest(false);
  }

  void bestTimesTableFillsItsBox() {
    TBestTimes table;
    table.Insert(2, {83, {2024, 5, 1}, 67387906, 2});
    table.Insert(2, {65, {2025, 12, 31}, 2147483647, 0});
    TBestTimesForm box(nullptr, table, 2);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTableWidget* grid = box.Tables[1];
    const QAbstractItemView* view = grid;
    const QHeaderView* columns = grid->horizontalHeader();
    int width = 0;
    for (int c = 0; c < 4; ++c) {
      QVERIFY2(columns->sectionSize(c) >= view->sizeHintForColumn(c), qPrintable(QString::number(c)));
      width += columns->sectionSize(c);
    }
    QVERIFY(columns->sectionSize(3) <= columns->sectionSize(1));  // hints need no more room than a date
    QVERIFY(std::abs(width - grid->viewport()->width()) <= 4);
    int height = 0;
    for (int r = 0; r < grid->rowCount(); ++r) height += grid->verticalHeader()->sectionSize(r);
    QVERIFY(std::abs(height - grid->viewport()->height()) <= 5);  // no empty strip below
  }

  void digitsLeftStandBesideTheNumberWheel() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();  // puzzle 67387906; [2, 1] is open
    Click(f, 2, 1);
    QVERIFY(!f.RzPanel1->isHidden() && f.DigitsLeftRing->isHidden());  // off by default
    f.Shape2MouseDown();

    f.DigitsLeft1->trigger();
    QVERIFY(f.DigitsLeft1->isChecked());
    int left[10] = {0, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    for (const char ch : kPuzzle67387906)
      if (ch != '.') --left[ch - '0'];
    Click(f, 2, 1);
    QVERIFY(!f.DigitsLeftRing->isHidden());
    QCOMPARE(f.DigitsLeftRing->geometry().center(), f.RzPanel1->pos() + f.Shape1->geometry().center());
    for (int d = 1; d <= 9; ++d) QCOMPARE(f.DigitsLeftRing->CountShown(d), left[d]);
    f.Shape2MouseDown();
    QVERIFY(f.DigitsLeftRing->isHidden());  // it goes with the wheel
    Click(f, 2, 1, Qt::RightButton);         // and is not beside the notes wheel
    QVERIFY(!f.RzPanel1->isHidden() && f.DigitsLeftRing->isHidden());
    f.Shape2MouseDown();

    // While a puzzle is entered, the counts are of the givens typed so far, not of the game beneath.
    f.EnterPuzzle1->trigger();
    Click(f, 4, 4);
    for (int d = 1; d <= 9; ++d) QCOMPARE(f.DigitsLeftRing->CountShown(d), 9);
    TTagLabel* five = nullptr;
    for (TTagLabel* label : {f.RzLabel1, f.RzLabel2, f.RzLabel3, f.RzLabel4, f.RzLabel5, f.RzLabel6, f.RzLabel7,
                             f.RzLabel8, f.RzLabel9})
      if (label->Tag == 5) five = label;
    QVERIFY(five);
    f.Shape1MouseDown(five);
    QCOMPARE(f.FGame.Play().At(4, 4).Value, 5);
    Click(f, 5, 5);
    for (int d = 1; d <= 9; ++d) QCOMPARE(f.DigitsLeftRing->CountShown(d), d == 5 ? 8 : 9);
    f.Shape2MouseDown();
    QTest::keyClick(&f, Qt::Key_Escape);  // back to the game
    QVERIFY(!f.FGame.Entering());

    // Every square but [2, 1] filled with its answer: eight digits are spent and greyed.
    TBoard full;
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        full.At(col, row) = {kGrid67387906[size_t((row - 1) * 9 + col - 1)] - '0', false};
    const int open = full.At(2, 1).Value;
    full.At(2, 1) = {};
    f.FGame.SetPlayForTest(full);
    Click(f, 2, 1);
    for (TTagLabel* label : {f.RzLabel1, f.RzLabel2, f.RzLabel3, f.RzLabel4, f.RzLabel5, f.RzLabel6, f.RzLabel7,
                             f.RzLabel8, f.RzLabel9}) {
      QCOMPARE(f.DigitsLeftRing->CountShown(label->Tag), label->Tag == open ? 1 : 0);
      QCOMPARE(label->fontColor() == QColor(0, 0, 128), label->Tag == open);
    }
    f.Shape2MouseDown();
    f.DigitsLeft1->trigger();
    Click(f, 2, 1);
    QVERIFY(f.DigitsLeftRing->isHidden());
    for (TTagLabel* label : {f.RzLabel1, f.RzLabel5, f.RzLabel9}) QCOMPARE(label->fontColor(), QColor(0, 0, 128));
    f.FGame.SetInProgressForTest(false);
  }

  void statisticsCountFromTheFirstDeal() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    const QString path = h.Dir.filePath(QStringLiteral("olvane9x9.stats"));
    f.Btn1MouseDown();  // counted before the first look
    QVERIFY(QFile::exists(path));
    QStringList started, daily;
    h.Dialogs.OnModal = [&](QDialog* dialog) {
      auto* box = qobject_cast<TStatisticsForm*>(dialog);
      QVERIFY(box);
      started << box->Table->item(1, 0)->text();  // level 2
      daily << box->Daily->text();
    };
    f.Statistics1->trigger();
    QVERIFY(QFile::exists(path));
    f.Btn1MouseDown();
    f.Btn1MouseDown();
    f.DailyPuzzle1->trigger();
    f.Statistics1->trigger();
    QCOMPARE(h.Dialogs.Modals, (std::vector<QString>{QStringLiteral("统计"), QStringLiteral("统计")}));
    QCOMPARE(started, (QStringList{"1", "3"}));
    QVERIFY2(daily[1].startsWith(QStringLiteral("Today's puzzle: played on 1 days")), qPrintable(daily[1]));
    f.FGame.SetInProgressForTest(false);
  }

  void aPlayerWhoUsesNoneOfItKeepsTodaysFiles() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    QTest::keyPress(&f, Qt::Key_5);  // a wrong digit by a held key
    Click(f, 2, 1);
    QTest::keyRelease(&f, Qt::Key_5);
    Click(f, 4, 1);  // the wheel: 4 in [4, 1], its answer
    f.Shape1MouseDown(f.RzLabel3);
    f.BtnPostClick();
    QTest::keyPress(&f, Qt::Key_X);
    Click(f, 2, 1);
    QTest::keyRelease(&f, Qt::Key_X);
    f.BtnHelpClick();  // fills one square
    const int hintCol = f.FGame.MarkCol(), hintRow = f.FGame.MarkRow();
    QVERIFY(hintCol > 0);
    QVERIFY(f.FGame.Play().At(hintCol, hintRow).Value != 0 && !f.FGame.Play().At(hintCol, hintRow).Given);
    f.BtnSaveClick();
    const int32_t elapsed = f.FGame.Elapsed();
    h.Dialogs.CloseAnswers = {TCloseAnswer::No};
    QVERIFY(f.close());

    QByteArray sav = "67387906\r\n" + QByteArray::number(elapsed) + "\r\n";
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) {
        const char ch = kPuzzle67387906[size_t((row - 1) * 9 + col - 1)];
        if (ch != '.')
          sav += QByteArray(1, ch) + " Y\r\n";
        else if (col == 4 && row == 1)
          sav += "4 N\r\n";
        else if (col == hintCol && row == hintRow)
          sav += QByteArray(1, kGrid67387906[size_t((row - 1) * 9 + col - 1)]) + " N\r\n";
        else
          sav += "0 N\r\n";
      }
    QCOMPARE(h.ReadFile(h.SavPath()), sav);
    QCOMPARE(
        h.ReadFile(h.IniPath()),
        QByteArray("[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=1\r\nHiliteErrors=0\r\nUserFont=1\r\n"
                   "Timer=1\r\nDifficulty=2\r\nCurrent=67387906\r\n"));
    // Nothing else beside them but the statistics, which count every game: no notes file, no best times.
    QCOMPARE(QDir(h.Dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             (QStringList{"olvane9x9.ini", "olvane9x9.sav", "olvane9x9.stats"}));
  }
};

QTEST_MAIN(FeaturesTest)
#include "FeaturesTest.moc"
