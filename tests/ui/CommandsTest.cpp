// The tool bar's and the menu's game commands: the deals, find, restart, check, hint, the
// on-screen solution, the clock and the options.
#include <QAction>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "BlinkLabel.h"
#include "LedDisplay.h"
#include "StatusProgressBar.h"
#include "TestSupport.h"

namespace {

// Pure red, the colour Inside finds in a square marked by a check or by an expired hint, and does
// not find once the mark is cleared.
const QRgb kRed = Rgb(255, 0, 0);

// Reads the pixel 5 device pixels right of and below a square's top-left corner in FBoardBitmap,
// taking squares of 44 pixels; for [2, 1] that is (49, 5).
QRgb Inside(const QImage& image, int col, int row) {
  return Pixel(image, (col - 1) * 44 + 5, (row - 1) * 44 + 5);
}

// Open squares are the 81 less the filled ones, so the medium deal's 36 filled squares give 45
// holes and a full board gives 0.
int Holes(const TBoard& board) {
  return 81 - CountFilled(board);
}

// Compares only the digit of each of the 81 squares and ignores the Given flag, so Puzzle() and
// Solution() can be checked against boards built with TGivens::EveryDigit however they flag their
// givens; it stops at the first mismatch.
bool SameValues(const TBoard& a, const TBoard& b) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (a.At(c, r).Value != b.At(c, r).Value) return false;
  return true;
}

}  // namespace

// Every test slot builds its own TFormHarness and form, so no game, timer or dialog answer carries
// from one slot into the next.
class CommandsTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once, before the first test slot opens any form.
  void initTestCase() { InstallFontSubstitutions(); }

  // A real click on the medium button makes the first deal and sets the number, board, band,
  // status texts, buttons, clock and mark all at once.
  void firstDealByTheMediumButton() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    // The synthetic click needs the window on screen to reach the button.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.Btn1, Qt::LeftButton);
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    QVERIFY(SameValues(f.FGame.Puzzle(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit)));
    QVERIFY(SameValues(f.FGame.Solution(), BoardFromRows(kGrid67387906, TGivens::EveryDigit)));
    // The engine's 45 holes are the top of the 35..45 band and match the "45 to go" in the
    // progress text below.
    QCOMPARE(f.FGame.Engine().FHoleCount, 45);
    QCOMPARE(f.FGame.Difficulty(), 2);
    QCOMPARE(f.FGame.MinHoles(), 35);
    QCOMPARE(f.FGame.MaxHoles(), 45);
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: 67387906"));
    // The trailing blank is part of the text the status pane shows.
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 0 so far, 45 to go "));
    QCOMPARE(f.RzProgressBar1->percent(), 0);
    QVERIFY(f.BtnPost->isEnabled() && f.BtnHelp->isEnabled() && f.BtnFinish->isEnabled());
    QVERIFY(f.HelpLbl->isHidden());
    QVERIFY(f.FGame.GameInProgress());
    QVERIFY(f.Timer1->isActive());
    QCOMPARE(f.FGame.Elapsed(), 0);
    QCOMPARE(f.FGame.MarkCol(), -1);
  }

  // Each row gives an index into {Btn, Btn1, Btn2, Btn3}, the mouse button used, and that level's
  // hole band; the expected difficulty is the index plus one.
  void levelButtonsDealOnAnyMouseButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mouse");
    QTest::addColumn<int>("minHoles");
    QTest::addColumn<int>("maxHoles");
    QTest::newRow("easy") << 0 << int(Qt::LeftButton) << 25 << 40;
    QTest::newRow("hard") << 2 << int(Qt::LeftButton) << 48 << 81;
    QTest::newRow("very hard, right button") << 3 << int(Qt::RightButton) << 52 << 81;
    QTest::newRow("medium, middle button") << 1 << int(Qt::MiddleButton) << 35 << 45;
  }
  void levelButtonsDealOnAnyMouseButton() {
    QFETCH(int, button);
    QFETCH(int, mouse);
    QFETCH(int, minHoles);
    QFETCH(int, maxHoles);
    TFormHarness h;
    h.WriteFile(h.IniPath(), "[options]\r\nDifficulty=1\r\n");  // Btn down at start
    TMainFormDriver& f = h.Open();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QToolButton* const buttons[] = {f.Btn, f.Btn1, f.Btn2, f.Btn3};
    // Only the press is sent here, so the checks below prove the deal does not wait for the
    // release.
    QTest::mousePress(buttons[button], Qt::MouseButton(mouse));
    // The deal came on the press, before any release.
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    QCOMPARE(f.FGame.Difficulty(), button + 1);
    QCOMPARE(f.FGame.MinHoles(), minHoles);
    QCOMPARE(f.FGame.MaxHoles(), maxHoles);
    // The dealt board's open squares must fall inside the chosen band, both ends included.
    QVERIFY(Holes(f.FGame.Play()) >= minHoles && Holes(f.FGame.Play()) <= maxHoles);
    QTest::mouseRelease(buttons[button], Qt::MouseButton(mouse));
    // Only the left button moves the group's down state.
    const int down = mouse == Qt::LeftButton ? button : 0;
    // The INI's Difficulty=1 leaves index 0 down, so after a right press on Btn3 only Btn is still
    // checked, while a left press on Btn2 leaves only Btn2 checked.
    for (int i = 0; i < 4; ++i) QCOMPARE(buttons[i]->isChecked(), i == down);
  }

  // A double click arriving straight after a deal makes a second, different deal and keeps the
  // very hard level.
  void quickSecondPressDealsAgain() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn3MouseDown();
    const int32_t first = f.FGame.PuzzleNumber();
    // The double click goes to Btn3 at (12, 12) in the button's own coordinates; sendEvent
    // delivers it at once, with no event loop.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(12, 12), f.Btn3->mapToGlobal(QPointF(12, 12)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Btn3, &second);
    QVERIFY(f.FGame.PuzzleNumber() != first);
    QCOMPARE(f.FGame.Difficulty(), 4);
  }

  // The hard band deals the same number and the same solution grid as the medium one, but opens 51
  // squares instead of 45.
  void hardButtonFirstDealsTheKnownNumberInItsBand() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn2MouseDown();
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    QCOMPARE(f.FGame.Engine().FHoleCount, 51);
    QVERIFY(SameValues(f.FGame.Solution(), BoardFromRows(kGrid67387906, TGivens::EveryDigit)));
  }

  // Before any level button is pressed, new game and find use the start-up band of 35..48.
  void newGameAndFindUseTheStartUpBandUntilAButtonIsPressed() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.BtnNewClick();
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    QCOMPARE(f.FGame.Difficulty(), 2);
    QCOMPARE(f.FGame.MinHoles(), 35);
    QCOMPARE(f.FGame.MaxHoles(), 48);  // the settings table's level 2, not the button's 35..45
    QVERIFY(f.FGame.GameInProgress());

    // Puzzle 39 shows the difference: 46 holes under 35..48, 36 under the button's 35..45.
    h.Dialogs.Inputs = {QStringLiteral("39"), QStringLiteral("39")};
    f.BtnFindClick();
    QCOMPARE(Holes(f.FGame.Play()), 46);
    f.Btn1MouseDown();
    f.Gotopuzzle1Click();
    QCOMPARE(f.FGame.PuzzleNumber(), 39);
    QCOMPARE(Holes(f.FGame.Play()), 36);
    QCOMPARE(f.FGame.Difficulty(), 2);
  }

  // Each row pairs the text typed into the find box with the number dealt; anything not read as a
  // whole number in range falls back to 1, the box's default. Examples: "  42" gives 42, but "42 "
  // gives 1; "2147483648" is one past the largest 32-bit value and gives 1; "$10" gives 16.
  void findTurnsTheTypedTextIntoAPuzzleNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");
    QTest::newRow("leading blanks") << "  42" << 42;
    QTest::newRow("letters") << "abc" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("negative") << "-5" << 1;
    QTest::newRow("too large") << "2147483648" << 1;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("trailing blank") << "42 " << 1;
    QTest::newRow("hexadecimal") << "$10" << 16;
  }
  void findTurnsTheTypedTextIntoAPuzzleNumber() {
    QFETCH(QString, typed);
    QFETCH(int, number);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    h.Dialogs.Inputs = {typed};
    f.BtnFindClick();
    // Exactly one box is opened, with its caption, prompt and default text of "1".
    QCOMPARE(h.Dialogs.InputBoxes.size(), size_t(1));
    QCOMPARE(h.Dialogs.InputBoxes[0],
             (QStringList{"Enter Puzzle Number", "Enter a value between 1 and 2147483647", "1"}));
    QCOMPARE(f.FGame.PuzzleNumber(), number);
    QVERIFY(f.FGame.GameInProgress());
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: %1").arg(number));

    // The same number again, band unchanged: the same puzzle.
    const TBoard first = f.FGame.Play();
    // Finding the same number again in the same band must give back the identical board.
    h.Dialogs.Inputs = {QString::number(number)};
    f.BtnFindClick();
    QCOMPARE(f.FGame.Play(), first);
  }

  // Cancelling the find box leaves the board, the number, the generator's state, the elapsed time
  // and the running clock as they were.
  void cancelledFindChangesNothing() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    // A player's digit, so a redeal after the cancel would show as a changed board.
    f.FGame.SetSquareForTest(2, 1, {1, false});  // an open square
    f.FGame.SetElapsedForTest(17);
    const TBoard board = f.FGame.Play();
    const uint32_t seed = f.FGame.Engine().SeedState;
    // An empty optional is the harness's way of cancelling the box.
    h.Dialogs.Inputs = {std::nullopt};
    f.BtnFindClick();
    QCOMPARE(f.FGame.Play(), board);
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    // The seed is compared too, so a cancel that drew from the generator without dealing would
    // also fail.
    QCOMPARE(f.FGame.Engine().SeedState, seed);
    QCOMPARE(f.FGame.Elapsed(), 17);
    QVERIFY(f.Timer1->isActive());
  }

  void restartBringsBackTheDealtPuzzle() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // With no game in progress, restart gives the empty board and starts the clock at 0, but
    // leaves Check disabled.
    f.FGame.SetInProgressForTest(false);
    f.BtnRefreshClick();  // before any deal: the empty board, and the clock from 0
    QCOMPARE(f.FGame.Play(), TBoard{});
    QVERIFY(f.Timer1->isActive());
    QVERIFY(!f.BtnPost->isEnabled());

    f.Btn1MouseDown();
    // The 8 pressed here is the digit the two board clicks write; x 50 falls in column 2 because
    // 44..87 is the second square.
    QTest::keyPress(&f, Qt::Key_8);
    f.pbMouseDown(Qt::LeftButton, 50, 10);  // [2, 1]
    f.pbMouseDown(Qt::LeftButton, 10, 50);  // [1, 2]
    const QString progress = f.RzStatusPane1->text();
    QCOMPARE(progress, QStringLiteral("Progress: 2 so far, 43 to go "));
    // A check, then the on-screen solution played out, so restart must clear a mark, a finished
    // game and the help text.
    f.BtnPostClick();
    QVERIFY(f.FGame.MarkCol() != -1);
    f.BtnFinishClick();
    PlaySolve(f);  // ends the game
    // Elapsed is set to 99 so its reset to 0 can be seen; the seed is kept so any draw from the
    // generator by restart would show.
    f.FGame.SetElapsedForTest(99);
    const uint32_t seed = f.FGame.Engine().SeedState;

    f.BtnRefreshClick();
    QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    QCOMPARE(f.FGame.MarkCol(), -1);
    QCOMPARE(f.FGame.Elapsed(), 0);
    QVERIFY(f.Timer1->isActive());
    QVERIFY(f.HelpLbl->isHidden());
    QVERIFY(!f.FGame.GameInProgress());  // a close after this asks nothing
    QCOMPARE(f.FGame.Engine().SeedState, seed);
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 0 so far, 45 to go "));  // recounted at once
  }

  // Whatever marked a square, every kind of deal starts the new puzzle without the mark.
  void everyDealClearsTheMark_data() {
    // Six rows: each kind of deal after each way of marking a square.
    QTest::addColumn<bool>("byHint");
    QTest::addColumn<QString>("deal");
    for (const bool byHint : {false, true})
      for (const char* deal : {"level button", "new game", "find"})
        QTest::addRow("%s after %s", deal, byHint ? "an expired hint" : "a check") << byHint << QString(deal);
  }
  void everyDealClearsTheMark() {
    QFETCH(bool, byHint);
    QFETCH(QString, deal);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    if (byHint) {
      // The timer is stopped so it cannot fire during the test, and its timeout handler is then
      // called by hand to expire the hint.
      f.TimeoutTimer->stop();
      f.BtnHelpClick();
      f.TimeoutTimerTimer();  // the blink marker goes, the red mark stays
    } else {
      f.FGame.SetSquareForTest(2, 1, {4, false});  // wrong (1)
      f.BtnPostClick();
    }
    const int col = f.FGame.MarkCol(), row = f.FGame.MarkRow();
    QVERIFY(col != -1);
    // The mark must be red before the deal, otherwise the check after the deal would prove
    // nothing.
    QCOMPARE(Inside(f.FBoardBitmap, col, row), kRed);

    if (deal == "level button") {
      f.Btn2MouseDown();
    } else if (deal == "new game") {
      f.BtnNewClick();
    } else {
      h.Dialogs.Inputs = {QStringLiteral("815")};
      f.BtnFindClick();
      QCOMPARE(f.FGame.PuzzleNumber(), 815);
    }
    QVERIFY(f.FGame.GameInProgress());
    QCOMPARE(f.FGame.MarkCol(), -1);
    // The same pixel is no longer red on the new board.
    QVERIFY(Inside(f.FBoardBitmap, col, row) != kRed);
  }

  void checkNamesTheReportedWrongDigit() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.FGame.SetSquareForTest(2, 1, {1, false});  // right
    f.BtnPostClick();
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Ok so far..."));
    QVERIFY(!f.HelpLbl->isHidden());
    QCOMPARE(f.FGame.MarkCol(), -1);

    f.FGame.SetSquareForTest(2, 2, {9, false});  // wrong (5)
    f.FGame.SetSquareForTest(7, 3, {1, false});  // wrong (7)
    int32_t col = 0, row = 0, digit = 0;
    // With two wrong digits on the board, the engine fills in the one it reports (the call returns
    // false), and the check must mark and name that same square and digit.
    QVERIFY(!f.FGame.Engine().FindWrongEntry(f.FGame.Play(), col, row, digit));
    f.BtnPostClick();
    QCOMPARE(f.FGame.MarkCol(), col);
    QCOMPARE(f.FGame.MarkRow(), row);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("The number %1 does not belong here").arg(digit));
    QCOMPARE(Inside(f.FBoardBitmap, col, row), kRed);
  }

  void hintFillsOneSquareUnderTheBlinkMarker() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    const QString progress = f.RzStatusPane1->text();
    int32_t col = 0, row = 0, digit = 0;
    // The single the engine finds on the same board is the square and digit the hint must fill.
    QVERIFY(f.FGame.Engine().FindSingle(col, row, digit));
    // Stopping the timeout keeps the blink marker up until TimeoutTimerTimer is called below.
    f.TimeoutTimer->stop();

    f.BtnHelpClick();
    QCOMPARE(f.FGame.Play().At(col, row), (TCell{digit, false}));
    QCOMPARE(digit, f.FGame.Solution().At(col, row).Value);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("The only possible number that can go here is %1").arg(digit));
    QVERIFY(!f.BlinkLbl->isHidden());
    // The blink label sits at (col * 44 + 33, row * 44 - 3); for [2, 1] that is (121, 41).
    QCOMPARE(f.BlinkLbl->pos(), QPoint(col * 44 + 33, row * 44 - 3));
    QVERIFY(f.TimeoutTimer->isActive());
    QCOMPARE(f.FGame.MarkCol(), col);
    QCOMPARE(f.FGame.MarkRow(), row);
    QVERIFY(progress.startsWith(QStringLiteral("Progress: 0 so far, ")));
    QVERIFY(f.RzStatusPane1->text().startsWith(QStringLiteral("Progress: 1 so far, ")));  // the hint counts
    // While the blink marker shows, the square is not red; it turns red only after the timeout.
    QVERIFY(Inside(f.FBoardBitmap, col, row) != kRed);

    f.TimeoutTimerTimer();
    QVERIFY(f.BlinkLbl->isHidden());
    QVERIFY(!f.TimeoutTimer->isActive());
    QCOMPARE(f.FGame.MarkCol(), col);
    QCOMPARE(Inside(f.FBoardBitmap, col, row), kRed);
  }

  void secondHintKeepsTheFirstHintsTimer() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.TimeoutTimer->stop();
    f.BtnHelpClick();
    // The first hint's timeout has more than 4 s to run.
    const int first = f.TimeoutTimer->remainingTime();
    QVERIFY(first > 4000);
    QTest::qWait(60);
    f.BtnHelpClick();
    QVERIFY(f.TimeoutTimer->isActive());
    // After 60 ms a second hint must not restart the countdown, so what remains is at least 30 ms
    // below the first reading.
    QVERIFY(f.TimeoutTimer->remainingTime() < first - 30);
  }

  // With a wrong digit on the board, a hint gives Check's answer and mark and fills nothing; on a
  // solved board it does nothing; with no wrong digit and no single it says so.
  void hintAnswersLikeCheckOrStaysQuiet() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.FGame.SetSquareForTest(2, 1, {4, false});  // wrong
    const int filled = CountFilled(f.FGame.Play());
    f.BtnHelpClick();
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("The number 4 does not belong here"));
    QCOMPARE(f.FGame.MarkCol(), 2);
    QCOMPARE(f.FGame.MarkRow(), 1);
    QCOMPARE(CountFilled(f.FGame.Play()), filled);
    QVERIFY(f.BlinkLbl->isHidden());

    // A solved board: nothing at all.
    f.FGame.SetPlayForTest(BoardFromRows(kGrid67387906, TGivens::EveryDigit));
    // The preset text and the cleared mark let any write by the hint on the solved board show.
    f.HelpLbl->setText(QStringLiteral("unchanged"));
    f.FGame.ClearMark();
    f.BtnHelpClick();
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("unchanged"));
    QCOMPARE(f.FGame.MarkCol(), -1);

    // No wrong digit and no single: nothing written, and the player is told so.
    f.FGame.SetPlayForTest(TBoard{});
    f.BtnHelpClick();
    QCOMPARE(f.FGame.Play(), TBoard{});
    QCOMPARE(f.FGame.MarkCol(), -1);
    QVERIFY(f.HelpLbl->text().contains(QStringLiteral("No square can be decided by singles")));
    QVERIFY(!f.HelpLbl->isHidden());
  }

  void onScreenSolutionShowsEverySquare() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    QVERIFY(f.Timer1->isActive());
    f.BtnFinishClick();
    // The first square at once, then one each time the 200 ms timer fires; the clock holds.
    QCOMPARE(CountFilled(f.FGame.Play()), 37);
    QVERIFY(f.SolveTimer->isActive());
    QVERIFY(f.SolveTimer->isSingleShot());
    QCOMPARE(f.SolveTimer->interval(), 200);
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(f.FGame.GameInProgress());
    std::vector<int> filled;
    std::vector<QImage> pictures;
    // Each pass records the count and the picture, then stops the timer and calls its handler by
    // hand, so the loop ends on the step that leaves the timer idle.
    while (f.SolveTimer->isActive()) {
      filled.push_back(CountFilled(f.FGame.Play()));
      pictures.push_back(f.FBoardBitmap);
      f.SolveTimer->stop();
      f.SolveTimerTimer();
    }
    // One entry for each count from 37 to 81.
    QCOMPARE(filled.size(), size_t(45));
    for (size_t i = 0; i < filled.size(); ++i) {
      QCOMPARE(filled[i], 37 + int(i));  // one more square each step, already painted
      // Successive pictures differ, so each step is repainted as it is written.
      if (i > 0) QVERIFY(pictures[i] != pictures[i - 1]);
    }
    QVERIFY(IsSolved(f.FGame.Play()));
    QVERIFY(!f.FGame.GameInProgress());
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete"));
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(f.BtnFinish->isEnabled());

    // With a wrong digit it may stop early, and still ends the game.
    f.Btn1MouseDown();
    f.FGame.SetSquareForTest(2, 1, {4, false});
    f.BtnFinishClick();
    PlaySolve(f);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete"));
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(!f.FGame.GameInProgress());
  }

  void theSolvePlaysOnItsOwnWhileTheBoardTakesNoInput() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    f.Btn1MouseDown();
    f.FGame.SetHiliteRowAndColumn(false);
    f.BtnFinishClick();
    const int open = 81 - CountFilled(f.FGame.Play());
    QVERIFY(open > 0);
    // A click with a held digit, a click for the wheel, a key at the cursor, undo and a hint: none
    // of them writes now, and none of them waits to act at the end.
    f.FormKeyDown(Qt::Key_9, Qt::NoModifier);
    f.pbMouseDown(Qt::LeftButton, 50, 10);  // [2, 1], open in this puzzle
    f.FormKeyUp(Qt::Key_9);
    f.pbMouseDown(Qt::LeftButton, 50, 10);
    QVERIFY(f.RzPanel1->isHidden());
    QTest::keyClick(&f, Qt::Key_Down);
    QTest::keyClick(&f, Qt::Key_9);
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    f.Undo1Click();
    f.BtnHelpClick();
    f.BtnPostClick();
    QCOMPARE(81 - CountFilled(f.FGame.Play()), open);
    // The timer plays it out while events run.
    QTRY_VERIFY_WITH_TIMEOUT(!f.FGame.Solving(), 45 * 200 + 5000);
    QVERIFY(IsSolved(f.FGame.Play()));
    QCOMPARE(f.FGame.Play().At(2, 1), (TCell{1, false}));  // the answer, not the 9
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete"));
    QVERIFY(f.Undo1->isEnabled());
    // A single undo takes back the whole solve and brings back the dealt puzzle.
    f.Undo1Click();  // the whole solve, and nothing the player pressed meanwhile
    QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    // With no game in progress, the form's close at the end asks nothing.
    f.FGame.SetInProgressForTest(false);
  }

  void closingDuringTheSolveEndsItFirst() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.BtnFinishClick();
    QVERIFY(f.FGame.Solving());
    // A close during the solve ends it first and leaves the game over, so no question is asked.
    QVERIFY(f.close());  // the solve ended the game where it stood: nothing to ask
    QVERIFY(h.Dialogs.Questions.empty());
    QVERIFY(!f.FGame.Solving());
    QVERIFY(!f.SolveTimer->isActive());
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete"));

    // A new game meanwhile: the solve stops, and the new board is the player's.
    TFormHarness again;
    TMainFormDriver& g = again.Open();
    g.Btn1MouseDown();
    g.BtnFinishClick();
    g.BtnNewClick();
    QVERIFY(!g.FGame.Solving() && !g.SolveTimer->isActive());
    QVERIFY(g.FGame.GameInProgress());
    // Square [2, 1] is either a given or open to the player, so the new board takes input.
    QVERIFY(g.FGame.CanEnter(2, 1) || g.FGame.Play().At(2, 1).Given);
    // Its own history is empty; below it lies the way back to the solved game.
    QVERIFY(!g.FGame.CanRedo() && g.FGame.HasReplacedGame());
    g.FGame.SetInProgressForTest(false);
  }

  void clockTexts() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetElapsedForTest(58);
    // Each tick adds one second; the display is minutes and seconds behind a leading blank.
    f.Timer1Timer();
    QCOMPARE(f.FGame.Elapsed(), 59);
    QCOMPARE(f.RzLEDDisplay1->text(), QStringLiteral(" 00:59"));

    f.TimedGame1Click();  // off: the stars at once, and the count goes on
    QVERIFY(!f.FGame.ShowTimer());
    QVERIFY(!f.TimedGame1->isChecked());
    QCOMPARE(f.RzLEDDisplay1->text(), QStringLiteral(" * * * "));
    f.Timer1Timer();
    QCOMPARE(f.RzLEDDisplay1->text(), QStringLiteral(" * * * "));
    f.TimedGame1Click();  // on: shown from the next tick, hidden seconds included
    QVERIFY(f.TimedGame1->isChecked());
    QCOMPARE(f.RzLEDDisplay1->text(), QStringLiteral(" * * * "));
    f.Timer1Timer();
    QCOMPARE(f.RzLEDDisplay1->text(), QStringLiteral(" 01:01"));
    // No game was dealt, so the clock never ran; the ticks here are calls to its handler.
    QVERIFY(!f.Timer1->isActive());  // the option neither starts nor stops the clock

    // Triggered from the menu, where Qt ticks the item itself, it still toggles once.
    f.TimedGame1->trigger();
    QVERIFY(!f.FGame.ShowTimer());
    QVERIFY(!f.TimedGame1->isChecked());

    // The count stops at the largest time rather than wrap round.
    f.TimedGame1Click();
    // Two ticks from 2147483646 stop at 2147483647, which is 35791394 minutes and 7 seconds, shown
    // with no hours.
    f.FGame.SetElapsedForTest(2147483646);
    f.Timer1Timer();
    f.Timer1Timer();
    QCOMPARE(f.FGame.Elapsed(), 2147483647);
    QCOMPARE(f.RzLEDDisplay1->text(), QStringLiteral(" 35791394:07"));
  }

  // Both options start on: triggering the menu item turns one off, and calling the click handler
  // directly turns it back on, and action and option agree each time.
  void optionsToggleFromTheMenu() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.HiliteRowandColumn1->trigger();
    QVERIFY(!f.FGame.HiliteRowAndColumn());
    QVERIFY(!f.HiliteRowandColumn1->isChecked());
    f.HiliteCell1->trigger();
    QVERIFY(!f.FGame.HiliteCell());
    QVERIFY(!f.HiliteCell1->isChecked());
    f.HiliteCell1Click();
    QVERIFY(f.FGame.HiliteCell());
    QVERIFY(f.HiliteCell1->isChecked());
  }

  void aboutBoxIsShownModally() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // The about box is recorded by the harness as one modal dialog, its title compared exactly.
    f.About1->trigger();
    QCOMPARE(h.Dialogs.Modals.size(), size_t(1));
    QCOMPARE(h.Dialogs.Modals[0], QString::fromUtf8("关于"));
  }
};

// QTEST_MAIN builds the application and runs every private slot in turn; the moc include supplies
// Q_OBJECT's code for a class declared in this .cpp.
QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
