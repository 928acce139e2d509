// Puzzles from elsewhere in the window: copy and paste through the clipboard, entry mode with the
// usual means of entry, and an entered game saved with number 0 and loaded again.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "BlinkLabel.h"
#include "StatusProgressBar.h"
#include "TagLabel.h"
#include "TestSupport.h"

namespace {

const QRgb kRed = Rgb(255, 0, 0);

QRgb Inside(const QImage& image, int col, int row) {
  return Pixel(image, (col - 1) * 44 + 5, (row - 1) * 44 + 5);
}

void Click(TMainFormDriver& f, int col, int row) {
  f.pbMouseDown(Qt::LeftButton, (col - 1) * 44 + 22, (row - 1) * 44 + 22);
}

// The answer of puzzle 67387906 with the rectangle r1c3, r1c7, r3c3, r3c7 emptied: two answers.
std::string TwoAnswers() {
  std::string rows = kGrid67387906;
  for (int q : {2, 6, 20, 24}) rows[q] = '.';
  return rows;
}

void OpenActive(TMainFormDriver& f) {
  f.show();
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
}

}  // namespace

class EnteredPuzzleTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void itemsFollowTheGameMenusOwnBelowASeparator() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    const QList<QAction*> items = f.Goto1->actions();
    const qsizetype first = items.indexOf(f.N6);
    QVERIFY(first > 0 && items[first]->isSeparator());
    QCOMPARE(items[first + 1], f.CopyPuzzle1);
    QCOMPARE(items[first + 2], f.PastePuzzle1);
    QCOMPARE(items[first + 3], f.EnterPuzzle1);
    QCOMPARE(f.CopyPuzzle1->text(), QString::fromUtf8("复制谜题"));
    QCOMPARE(f.PastePuzzle1->text(), QString::fromUtf8("粘贴谜题"));
    QCOMPARE(f.EnterPuzzle1->text(), QString::fromUtf8("输入谜题"));
  }

  void ctrlCCopiesTheGivensAsOneLine() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    f.Btn1MouseDown();  // puzzle 67387906
    Click(f, 2, 1);     // a player's digit is no given
    f.Shape1MouseDown(f.RzLabel1);
    QCOMPARE(f.FGame.Play().At(2, 1).Value, 1);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(kPuzzle67387906));
  }

  void ctrlVPlaysAPastedGrid() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    f.Btn1MouseDown();
    QString grid;
    for (int row = 0; row < 9; ++row) {
      for (int col = 0; col < 9; ++col)
        grid += QString(QChar(kPuzzle67387906[row * 9 + col] == '.' ? '0' : kPuzzle67387906[row * 9 + col])) +
                (col % 3 == 2 && col < 8 ? " | " : " ");
      grid += row % 3 == 2 && row < 8 ? "\n------+-------+------\n" : "\n";
    }
    f.FGame.GoToPuzzle("5");  // another game is on the board
    QGuiApplication::clipboard()->setText(grid);
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: entered (singles)"));
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 0 so far, 45 to go "));
    QVERIFY(f.Timer1->isActive() && f.BtnPost->isEnabled() && f.BtnFinish->isEnabled());
    f.BtnHelpClick();  // a hint as in any game
    QCOMPARE(CountFilled(f.FGame.Play()), 37);

    QGuiApplication::clipboard()->setText(QStringLiteral("not a puzzle"));
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(CountFilled(f.FGame.Play()), 37);
    QVERIFY(f.HelpLbl->text().startsWith(QStringLiteral("The clipboard holds no puzzle; copy 81 squares")));
    // A megabyte whose start is a puzzle: only a prefix is read, and it is too long.
    QGuiApplication::clipboard()->setText(QString::fromStdString(kPuzzle67387906) + QString(1 << 20, u' '));
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(CountFilled(f.FGame.Play()), 37);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("The clipboard holds no puzzle: its text is over 16 KB"));
  }

  void aPasteWithTwoAnswersShowsItMarkedAndEscapeGoesBack() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    f.Btn1MouseDown();
    const TBoard game = f.FGame.Play();
    QGuiApplication::clipboard()->setText(QString::fromStdString(TwoAnswers()));
    f.PastePuzzle1->trigger();
    QVERIFY(f.FGame.Entering());
    QVERIFY(!f.Timer1->isActive());
    QCOMPARE(f.HelpLbl->text(),
             QStringLiteral("This puzzle has more than one answer: r1c3 and r1c7 can differ"));
    QCOMPARE(f.EnterPuzzle1->text(), QString::fromUtf8("开始此谜题"));
    QVERIFY(!f.BtnPost->isEnabled() && !f.BtnHelp->isEnabled() && !f.BtnFinish->isEnabled());
    const QImage picture = f.FBoardBitmap;
    QCOMPARE(Inside(picture, 3, 1), kRed);
    QCOMPARE(Inside(picture, 7, 1), kRed);
    QVERIFY(Inside(picture, 3, 3) != kRed);

    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.FGame.Entering());
    QCOMPARE(f.FGame.Play(), game);
    QVERIFY(f.Timer1->isActive());
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: 67387906"));
    QCOMPARE(f.EnterPuzzle1->text(), QString::fromUtf8("输入谜题"));
    QVERIFY(Inside(f.FBoardBitmap, 3, 1) != kRed);
  }

  // Escape out of entry mode goes back to a finished game as it was: its clock does not run again.
  void escapeOverAFinishedGameLeavesItsClockStopped() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    f.Btn1MouseDown();
    for (int q = 0; q < 81; ++q) {
      const int col = q % 9 + 1, row = q / 9 + 1;
      if (f.FGame.Play().At(col, row).Value != 0) continue;
      const Qt::Key key = Qt::Key(Qt::Key_0 + f.FGame.Solution().At(col, row).Value);
      QTest::keyPress(&f, key);
      Click(f, col, row);
      QTest::keyRelease(&f, key);
    }
    QVERIFY(!f.FGame.GameInProgress());
    QVERIFY(!f.Timer1->isActive());

    QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(f.FGame.Entering());
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.FGame.Entering());
    QVERIFY(!f.Timer1->isActive());
  }

  void entryModeTakesGivensByEveryMeansAndEnterStartsThem() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    f.Btn1MouseDown();
    QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(f.FGame.Entering());
    QCOMPARE(CountFilled(f.FGame.Play()), 0);
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: entering"));
    // r1c1 by the wheel, r1c3 at the keyboard cursor, the rest with held digit keys.
    f.pbMouseDown(Qt::RightButton, 22, 22);
    QVERIFY(f.RzPanel1->isHidden());  // no notes wheel for givens
    Click(f, 1, 1);
    QVERIFY(f.RzPanel1->isVisible());
    f.Shape1MouseDown(f.RzLabel4);  // the label that shows 3
    QTest::keyClick(&f, Qt::Key_Right);
    QTest::keyClick(&f, Qt::Key_Right);
    QTest::keyClick(&f, Qt::Key_Right);
    QCOMPARE(f.FGame.Cursor().Col(), 3);
    QTest::keyClick(&f, Qt::Key_7);
    QTest::keyClick(&f, Qt::Key_Escape);  // hides the cursor; entry mode stays
    QVERIFY(f.FGame.Entering() && !f.FGame.Cursor().Visible());
    for (int q = 3; q < 81; ++q) {
      const char ch = kPuzzle67387906[q];
      if (ch == '.') continue;
      const Qt::Key key = Qt::Key(Qt::Key_0 + (ch - '0'));
      QTest::keyPress(&f, key);
      Click(f, q % 9 + 1, q / 9 + 1);
      QTest::keyRelease(&f, key);
    }
    // A wrong given first: the clash is marked and play does not start.
    QTest::keyPress(&f, Qt::Key_9);
    Click(f, 2, 1);
    QTest::keyRelease(&f, Qt::Key_9);
    QTest::keyClick(&f, Qt::Key_Return);
    QVERIFY(f.FGame.Entering());
    QVERIFY(f.HelpLbl->text().startsWith(QStringLiteral("These givens clash: r1c2")));
    QCOMPARE(Inside(f.FBoardBitmap, 2, 1), kRed);
    QTest::keyPress(&f, Qt::Key_X);
    Click(f, 2, 1);
    QTest::keyRelease(&f, Qt::Key_X);
    f.EnterPuzzle1->trigger();  // the item now reads as start
    QVERIFY(!f.FGame.Entering());
    QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    QCOMPARE(f.FGame.Solution(), BoardFromRows(kGrid67387906, TGivens::None));
    QVERIFY(f.Timer1->isActive());
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: entered (singles)"));
  }

  // With no givens on the board there is nothing to copy: the help line says so and whatever the
  // clipboard held stays.
  void ctrlCWithNoPuzzleSaysSoAndLeavesTheClipboard() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(f.HelpLbl->isVisible());
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("There is no puzzle on the board to copy"));
    QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);  // entry mode's empty board: the same
    QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
  }

  // A puzzle from elsewhere has no level: no difficulty button stays down, and the pane rates it.
  // Undo brings the dealt game back with its button; redo the pasted one without.
  void aPastedPuzzleHasNoLevelButtonAndUndoBringsTheDealtGameBack() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    QTest::mouseClick(f.Btn2, Qt::LeftButton);  // level 3, its button down
    QVERIFY(f.Btn2->isChecked());
    Click(f, 1, 1);
    const TBoard dealt = f.FGame.Play();
    const QString number = f.RzStatusPane2->text();
    QGuiApplication::clipboard()->setText(QString::fromStdString(kPuzzle67387906));
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    for (QToolButton* b : {f.Btn, f.Btn1, f.Btn2, f.Btn3}) QVERIFY(!b->isChecked());
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: entered (singles)"));
    QVERIFY(f.Undo1->isEnabled());

    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.FGame.Play(), dealt);
    QCOMPARE(f.RzStatusPane2->text(), number);
    QVERIFY(f.Btn2->isChecked());
    QVERIFY(f.Timer1->isActive());
    QVERIFY(f.Redo1->isEnabled());
    QTest::keyClick(&f, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    for (QToolButton* b : {f.Btn, f.Btn1, f.Btn2, f.Btn3}) QVERIFY(!b->isChecked());
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);

    // A deal by the menu: the game it replaces keeps its own button.
    f.Easy1->trigger();
    QVERIFY(f.Btn->isChecked());
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.Btn2->isChecked());
    f.FGame.SetInProgressForTest(false);
  }

  // Givens that clash turn red as they are typed; once a failed paste is mended the help line says
  // how to start.
  void clashingGivensShowAtOnceAndAMendedPasteSaysHowToStart() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    std::string clash = kPuzzle67387906;
    clash[1] = '5';  // r1c2 repeats the 5 of r1c9
    QGuiApplication::clipboard()->setText(QString::fromStdString(clash));
    QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.FGame.Entering());
    QCOMPARE(Inside(f.FBoardBitmap, 2, 1), kRed);
    QTest::keyPress(&f, Qt::Key_X);
    Click(f, 2, 1);
    QTest::keyRelease(&f, Qt::Key_X);
    QVERIFY(Inside(f.FBoardBitmap, 2, 1) != kRed);
    // Named as the menu names the item; within the help line.
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("No givens clash now: press Enter or choose ") +
                                    f.EnterPuzzle1->text());
    QVERIFY(f.HelpLbl->isVisible());
    QVERIFY(f.HelpLbl->fontMetrics().horizontalAdvance(f.HelpLbl->text()) <= f.HelpLbl->width());
    for (QAction* language : {f.LanguageEnglish1, f.LanguageChinese1}) {
      language->trigger();
      QVERIFY2(f.HelpLbl->text().contains(f.EnterPuzzle1->text()), qPrintable(f.HelpLbl->text()));
      QVERIFY(f.HelpLbl->fontMetrics().horizontalAdvance(f.HelpLbl->text()) <= f.HelpLbl->width());
    }
    f.LanguageMixed1->trigger();

    QTest::keyPress(&f, Qt::Key_3);  // the 3 of r1c1 again, in r2c1
    Click(f, 1, 2);
    QTest::keyRelease(&f, Qt::Key_3);
    QCOMPARE(Inside(f.FBoardBitmap, 1, 2), kRed);
    QCOMPARE(Inside(f.FBoardBitmap, 1, 1), kRed);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("These givens clash: r1c1, r2c1"));
    QTest::keyClick(&f, Qt::Key_Return);
    QVERIFY(f.FGame.Entering());
  }

  // Escape out of entry mode opened at start-up goes back to the empty start as the window opened.
  void escapeWithNoGameBeneathGoesBackToTheEmptyStart() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    const QString help = f.HelpLbl->text(), puzzle = f.RzStatusPane2->text(), progress = f.RzStatusPane1->text();
    QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
    QTest::keyPress(&f, Qt::Key_4);
    Click(f, 5, 5);
    QTest::keyRelease(&f, Qt::Key_4);
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.FGame.Entering());
    QCOMPARE(CountFilled(f.FGame.Play()), 0);
    QCOMPARE(f.HelpLbl->text(), help);
    QVERIFY(f.HelpLbl->isVisible());
    QCOMPARE(f.RzStatusPane2->text(), puzzle);
    QCOMPARE(f.RzStatusPane1->text(), progress);
    QCOMPARE(f.RzProgressBar1->percent(), 0);
    QCOMPARE(f.EnterPuzzle1->text(), QString::fromUtf8("输入谜题"));
  }

  // The puzzle pane holds the longest number; a short one leaves the status bar as it always was.
  void thePuzzlePaneHoldsATenDigitNumber() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    OpenActive(f);
    f.FGame.GoToPuzzle("67387906");
    f.ShowResult(f.FGame.Restart());
    QCOMPARE(f.RzStatusPane2->geometry(), QRect(2, 2, 125, 18));
    QCOMPARE(f.RzStatusPane1->geometry(), QRect(127, 2, 180, 18));
    QCOMPARE(f.RzProgressBar1->geometry(), QRect(307, 2, 246, 18));
    f.ShowResult(f.FGame.GoToPuzzle("2147483646"));
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: 2147483646"));
    const QLabel* pane = f.RzStatusPane2;
    const int room = pane->contentsRect().width() - pane->indent();
    QVERIFY2(pane->fontMetrics().horizontalAdvance(pane->text()) <= room,
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(pane->fontMetrics().horizontalAdvance(pane->text())).arg(room)));
    QCOMPARE(f.RzStatusPane1->x(), pane->geometry().right() + 1);
    QCOMPARE(f.RzProgressBar1->geometry().right(), f.RzStatusBar1->width() - 3);
    f.FGame.SetInProgressForTest(false);
  }

  void anEnteredGameIsSavedWithNumberZeroAndLoadsAgain() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    QGuiApplication::clipboard()->setText(QString::fromStdString(kPuzzle67387906));
    f.PastePuzzle1Click();
    Click(f, 2, 1);
    f.Shape1MouseDown(f.RzLabel1);
    f.Save1->trigger();
    const QList<QByteArray> lines = h.ReadFile(h.SavPath()).split('\n');
    QCOMPARE(lines.size(), 84);  // 83 lines, each ending in CR LF
    QCOMPARE(lines[0], QByteArray("0\r"));
    QCOMPARE(lines[2], QByteArray("3 Y\r"));   // [1, 1], a given
    QCOMPARE(lines[11], QByteArray("1 N\r"));  // [2, 1], the player's

    f.Btn3MouseDown();
    QVERIFY(f.FGame.PuzzleNumber() != 0);
    f.Load1->trigger();
    QVERIFY(f.FGame.EnteredPuzzle() && f.FGame.AnswerKnown());
    QCOMPARE(f.FGame.Play().At(2, 1), (TCell{1, false}));
    Click(f, 4, 1);
    f.Shape1MouseDown(f.RzLabel3);  // the label that shows 4, which belongs there
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: entered (singles)"));
    f.BtnPostClick();
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Ok so far..."));
    f.FGame.SetInProgressForTest(false);
  }
};

QTEST_MAIN(EnteredPuzzleTest)
#include "EnteredPuzzleTest.moc"
