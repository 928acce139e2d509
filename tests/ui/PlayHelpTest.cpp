// The window side of the 选局 helpers: their menu items and key, the candidates drawn as notes,
// today's puzzle with its level's button, and the explained step's green marks.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "PaintBox.h"
#include "TestSupport.h"

namespace {

const QRgb kExplainGreen = Rgb(200, 240, 200);

// A pixel well inside square [col, row], away from lines, digits and notes.
QRgb Inside(const QImage& image, int col, int row) {
  return Pixel(image, (col - 1) * 44 + 3, (row - 1) * 44 + 22);
}

// The givens of the hard puzzle, a game on the board and nothing to undo.
void SetHardPuzzle(TMainFormDriver& f) {
  f.Btn1MouseDown();
  f.FGame.SetPlayForTest(BoardFromRows(kHardPuzzle, TGivens::EveryDigit));
  f.FGame.SetSolutionForTest(BoardFromRows(kHardAnswer, TGivens::None));
  f.FGame.ClearHistoryForTest();
  f.DrawBoard(f.FGame.Play());
}

}  // namespace

class PlayHelpTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void theItemsCloseTheGotoMenuBelowASeparator() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    const QList<QAction*> items = f.Goto1->actions();
    QVERIFY(items.size() >= 4);
    const qsizetype last = items.indexOf(f.N7);
    QVERIFY(last > 0 && items[last]->isSeparator());
    QCOMPARE(items[last + 1], f.FillCandidates1);
    QCOMPARE(items[last + 2], f.DailyPuzzle1);
    QCOMPARE(items[last + 3], f.Explain1);
    QCOMPARE(f.FillCandidates1->text(), QStringLiteral("填写候选数"));
    QCOMPARE(f.DailyPuzzle1->text(), QStringLiteral("每日谜题"));
    QCOMPARE(f.Explain1->text(), QStringLiteral("提示思路"));
    QCOMPARE(f.Explain1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+H")));
    // Before the first deal there is no board to work on; today's puzzle is a deal itself.
    QVERIFY(!f.FillCandidates1->isEnabled() && !f.Explain1->isEnabled() && f.DailyPuzzle1->isEnabled());
    f.Btn1MouseDown();
    QVERIFY(f.FillCandidates1->isEnabled() && f.Explain1->isEnabled());
    f.FGame.SetInProgressForTest(false);
  }

  void candidatesAreDrawnAsNotesAndUndoneInOneStep() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    SetHardPuzzle(f);
    const QImage before = f.FBoardBitmap;
    f.FillCandidates1->trigger();
    QCOMPARE(f.FGame.Notes().Mask(1, 1), TNoteMask(NoteBit(2) | NoteBit(3) | NoteBit(4) | NoteBit(9)));
    QVERIFY(f.FBoardBitmap != before);
    QVERIFY(f.Undo1->isEnabled());
    f.Undo1->trigger();
    QVERIFY(f.FGame.Notes().IsEmpty());
    QCOMPARE(f.FBoardBitmap, before);
    f.FGame.SetInProgressForTest(false);
  }

  void todaysPuzzleIsDealtAtItsLevel() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetTodaySource([] { return TDate{2026, 12, 18}; });  // a Friday
    f.DailyPuzzle1->trigger();
    QCOMPARE(f.FGame.PuzzleNumber(), 496507156);
    QCOMPARE(f.FGame.Difficulty(), 3);
    QVERIFY(f.Btn2->isChecked());
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle of the day for 2026-12-18, level 3"));
    QVERIFY(!f.HelpLbl->isHidden());
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: 496507156"));
    f.FGame.SetInProgressForTest(false);
  }

  // Every technique's sentence fits the help line at the opening size, in English and in Chinese.
  void everySentenceFitsTheHelpLine_data() {
    QTest::addColumn<bool>("chinese");
    QTest::newRow("default") << false;
    QTest::newRow("Chinese") << true;
  }
  void everySentenceFitsTheHelpLine() {
    QFETCH(bool, chinese);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    if (chinese) f.LanguageChinese1->trigger();
    const QFontMetrics metrics(f.HelpLbl->font());
    for (const TPuzzleAndAnswer& p : kEveryTechnique) {
      f.Btn1MouseDown();
      f.FGame.SetPlayForTest(BoardFromRows(p.Puzzle, TGivens::EveryDigit));
      f.FGame.SetSolutionForTest(BoardFromRows(p.Answer, TGivens::None));
      f.FGame.SetNotesForTest({});
      while (f.FGame.GameInProgress()) {
        f.Explain1->trigger();
        f.Explain1->trigger();
        const QString sentence = f.HelpLbl->text();
        QVERIFY2(metrics.horizontalAdvance(sentence) <= f.HelpLbl->width(), qPrintable(sentence));
        f.Explain1->trigger();
      }
    }
    f.LanguageMixed1->trigger();  // the language outlives the window
  }

  // The second press draws the step's candidates, also where the player keeps no notes, and says
  // them to screen readers; a change of the board takes them away.
  void theNamedStepIsDrawnUntilTheBoardChanges() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Btn1MouseDown();
    f.FGame.SetPlayForTest(BoardFromRows(kHardPointingPosition, TGivens::EveryDigit));
    f.FGame.SetSolutionForTest(BoardFromRows(kHardAnswer, TGivens::None));
    f.FGame.ClearHistoryForTest();
    f.DrawBoard(f.FGame.Play());
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.pb);
    QVERIFY(board && board->tableInterface());
    const auto said = [&] { return board->tableInterface()->cellAt(0, 1)->text(QAccessible::Name); };
    // [2, 1] allows 3, 4 and 8; the pointing step takes its 8.
    const QRect eight(44 + 4 + 12, 4 + 2 * 12, 12, 12);
    // Crossed out: both arms of the X, in the removal's colour, near the corners of its place.
    const QRgb removal = BoardPalette(false).StepRemoved & 0xFFFFFF;
    const auto inked = [&](int x, int y) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QRgb p = Pixel(f.FBoardBitmap, x + dx, y);
        if (std::abs(qRed(p) - qRed(removal)) + std::abs(qGreen(p) - qGreen(removal)) +
                std::abs(qBlue(p) - qBlue(removal)) <= 60)
          return true;
      }
      return false;
    };
    const auto struck = [&] {
      for (const int k : {1, 10})
        if (!inked(eight.left() + k, eight.top() + k) || !inked(eight.right() - k, eight.top() + k)) return false;
      return true;
    };
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!struck());
    QCOMPARE(said(), QStringLiteral("row 1, column 2: empty"));

    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Pointing: in box 7, 8 fits only column 2, so r1c2 loses 8"));
    QVERIFY(struck());
    QCOMPARE(said(), QStringLiteral("row 1, column 2: empty, candidates 3 4 8, 8 removed by the step"));

    f.FGame.Enter(3, 1, 8);  // right, but a change all the same
    f.DrawBoard(f.FGame.Play());
    QVERIFY(!struck());
    QCOMPARE(said(), QStringLiteral("row 1, column 2: empty"));
    f.FGame.SetInProgressForTest(false);
  }

  void explainMarksNamesAndMakesTheStepFromItsKey() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    SetHardPuzzle(f);
    const QImage plain = f.FBoardBitmap;
    const QString prompt = QStringLiteral("The next step lies in the marked squares");

    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.HelpLbl->text(), prompt);
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) {
        const bool inBox2 = col >= 4 && col <= 6 && row <= 3;
        QVERIFY2((Inside(f.FBoardBitmap, col, row) == kExplainGreen) == inBox2,
                 qPrintable(QStringLiteral("[%1, %2]").arg(col).arg(row)));
      }
    // The sheet never shows the marks.
    QCOMPARE(Inside(PaintBoard(f.BoardView(f.FGame.Play(), true)), 4, 1), Rgb(255, 255, 255));

    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Hidden single: 5 fits only r1c4 in box 2"));
    QCOMPARE(f.FGame.Play().At(4, 1).Value, 0);

    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.FGame.Play().At(4, 1).Value, 5);
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 1 so far, 54 to go "));
    QVERIFY(Inside(f.FBoardBitmap, 5, 1) != kExplainGreen);

    // Undone, the board is drawn exactly as before the first press.
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.FBoardBitmap, plain);

    // Another change of the board takes the marks away and starts again.
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    f.FGame.Enter(1, 1, 2);
    f.DrawBoard(f.FGame.Play());
    QVERIFY(Inside(f.FBoardBitmap, 5, 1) != kExplainGreen);
    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.HelpLbl->text(), prompt);
    QCOMPARE(f.FGame.Play().At(4, 1).Value, 0);
    f.FGame.SetInProgressForTest(false);
  }
};

QTEST_MAIN(PlayHelpTest)
#include "PlayHelpTest.moc"
