// Filling in squares with the wheel and with held keys, the pointer's repaint rules, and the
// progress display with the end of a game.
#include <QTimer>
#include <QtTest>

#include "BlinkLabel.h"
#include "KeyTable.h"
#include "PaintBox.h"
#include "Shape.h"
#include "StatusProgressBar.h"
#include "TagLabel.h"
#include "TestSupport.h"

namespace {

// Point in the middle of square [col, row] of the board.
QPoint Mid(int col, int row) {
  return {(col - 1) * 44 + 22, (row - 1) * 44 + 22};
}

void Click(TMainFormDriver& f, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
  const QPoint p = Mid(col, row);
  f.pbMouseDown(button, p.x(), p.y());
}

}  // namespace

class EntryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void squareUnderThePointStaysOnTheBoard() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    const struct {
      int X, Y, Col, Row;
    } cases[] = {{0, 0, 1, 1}, {43, 44, 1, 2}, {396, 10, 9, 1}, {397, 398, 9, 9}, {500, 500, 9, 9}};
    for (const auto& c : cases) {
      f.pbMouseDown(Qt::RightButton, c.X, c.Y);
      QCOMPARE(f.FClickCol, c.Col);
      QCOMPARE(f.FClickRow, c.Row);
      f.pbMouseMove(c.X, c.Y);
      QCOMPARE(f.FHoverCol, c.Col);
      QCOMPARE(f.FHoverRow, c.Row);
    }
  }

  void wheelOpensOnTheClickAndToggles() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(2, 2, {6, false});
    f.FGame.SetSquareForTest(5, 5, {4, true});

    f.pbMouseDown(Qt::LeftButton, 60, 70);  // square [2, 2]
    QVERIFY(!f.RzPanel1->isHidden());
    QCOMPARE(f.RzPanel1->pos(), QPoint(79 + 60 - 50, 48 + 70 - 50));
    QCOMPARE(f.RzLabel11->text(), QString::number(6));  // the square's digit in the centre
    Click(f, 5, 5);                                     // a given square: the wheel stays open
    QVERIFY(!f.RzPanel1->isHidden());
    Click(f, 1, 1, Qt::MiddleButton);  // so does any other button
    QVERIFY(!f.RzPanel1->isHidden());
    Click(f, 2, 2, Qt::RightButton);  // on a filled square the right button only clears the mark
    QVERIFY(!f.RzPanel1->isHidden());
    Click(f, 3, 3);
    QVERIFY(f.RzPanel1->isHidden());
    Click(f, 4, 4);
    QVERIFY(!f.RzPanel1->isHidden());
    QCOMPARE(f.RzPanel1->pos(), QPoint(79 + Mid(4, 4).x() - 50, 48 + Mid(4, 4).y() - 50));
    QCOMPARE(f.RzLabel11->text(), QString());
  }

  void wheelChoicesWriteByTag() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(9, 9, {3, true});
    const struct {
      TTagLabel* Label;
      int Value;
    } choices[] = {{f.RzLabel4, 3},  {f.RzLabel3, 4}, {f.RzLabel9, 9},
                   {f.RzLabel10, 0}, {f.RzLabel1, 1}, {f.RzLabel11, 0}};
    for (const auto& c : choices) {
      f.FGame.SetSquareForTest(1, 2, {8, false});
      Click(f, 1, 2);
      f.HelpLbl->show();
      emit c.Label->mouseDown(c.Label, Qt::RightButton);  // any button chooses
      QCOMPARE(f.FGame.Play().At(1, 2).Value, c.Value);
      QVERIFY(!f.FGame.Play().At(1, 2).Given);
      QVERIFY(f.RzPanel1->isHidden());
      QVERIFY(f.HelpLbl->isHidden());
    }
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 0 so far, 80 to go "));

    // The circles close the wheel and write nothing.
    Click(f, 1, 2);
    emit f.Shape1->mouseDown(Qt::LeftButton);
    QVERIFY(f.RzPanel1->isHidden());
    Click(f, 1, 2);
    emit f.Shape2->mouseDown(Qt::LeftButton);
    QVERIFY(f.RzPanel1->isHidden());
    QCOMPARE(f.FGame.Play().At(1, 2).Value, 0);

    // The wheel opened on a free square, then a click on a given one: the choice changes nothing.
    Click(f, 1, 2);
    Click(f, 9, 9);
    emit f.RzLabel5->mouseDown(f.RzLabel5, Qt::LeftButton);
    QCOMPARE(f.FGame.Play().At(9, 9), (TCell{3, true}));
    QCOMPARE(f.FGame.Play().At(1, 2).Value, 0);
  }

  void clickClearsTheMarkAndTheBoardHint() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetMarkForTest(4, 4);
    f.BlinkLbl->show();
    Click(f, 1, 1, Qt::MiddleButton);
    QCOMPARE(f.FGame.MarkCol(), -1);
    QVERIFY(f.BlinkLbl->isHidden());
    QVERIFY(f.pb->toolTip().isEmpty());
    QVERIFY(f.RzPanel1->isHidden());

    f.FGame.SetMarkForTest(4, 4);
    f.BlinkLbl->show();
    emit f.BlinkLbl->mouseDown(Qt::LeftButton);
    QCOMPARE(f.FGame.MarkCol(), -1);
    QVERIFY(f.BlinkLbl->isHidden());
  }

  void heldKeysFillSquaresAtOnce() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(9, 9, {3, true});
    f.pbMouseMove(100, 200);
    QTest::keyPress(&f, Qt::Key_5);
    QCOMPARE(f.FPendingDigit, 5);
    QVERIFY(!f.Label1->isHidden());
    QCOMPARE(f.Label1->text(), QStringLiteral("5"));
    f.pbMouseMove(100, 200);
    QCOMPARE(f.Label1->pos(), QPoint(79 + 100 + 15, 48 + 200 + 15));

    for (int col = 1; col <= 3; ++col) {
      Click(f, col, 1);
      QCOMPARE(f.FGame.Play().At(col, 1), (TCell{5, false}));
      QCOMPARE(f.RzStatusPane1->text(),
               QStringLiteral("Progress: %1 so far, %2 to go ").arg(col).arg(80 - col));
    }
    QVERIFY(f.RzPanel1->isHidden());  // no wheel while a key is held
    Click(f, 4, 1, Qt::RightButton);
    QCOMPARE(f.FGame.Play().At(4, 1).Value, 0);

    QTest::keyRelease(&f, Qt::Key_A);  // any key going up ends the hold
    QCOMPARE(f.FPendingDigit, -1);
    QVERIFY(f.Label1->isHidden());

    QTest::keyPress(&f, Qt::Key_X);
    QCOMPARE(f.FPendingDigit, 0);
    QCOMPARE(f.Label1->text(), QStringLiteral("X"));
    Click(f, 2, 1);
    QCOMPARE(f.FGame.Play().At(2, 1).Value, 0);
    Click(f, 9, 9);
    QCOMPARE(f.FGame.Play().At(9, 9), (TCell{3, true}));

    QTest::keyPress(&f, Qt::Key_Shift);  // a modifier cancels the digit but leaves the label
    QCOMPARE(f.FPendingDigit, -1);
    QVERIFY(!f.Label1->isHidden());
  }

  void keysThatHoldNoDigit() {
    const struct {
      int Key;
      Qt::KeyboardModifiers Modifiers;
      int Digit;
    } keys[] = {{Qt::Key_1, {}, 1},
                {Qt::Key_9, {}, 9},
                {Qt::Key_X, Qt::ShiftModifier, 0},
                {Qt::Key_0, {}, -1},
                {Qt::Key_5, Qt::KeypadModifier, -1},
                {Qt::Key_Control, Qt::ControlModifier, -1},
                {Qt::Key_A, {}, -1}};
    for (const auto& k : keys) QCOMPARE(PendingDigitForKey(k.Key, k.Modifiers), k.Digit);

    TFormHarness h;
    TMainFormDriver& f = h.Open();
    QTest::keyPress(&f, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(f.FPendingDigit, -1);
    QVERIFY(f.Label1->isHidden());
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
    QTest::keyPress(&f, Qt::Key_7);
    QCoreApplication::sendEvent(&f, &repeatUp);  // the auto-repeat's release is not the real one
    QCOMPARE(f.FPendingDigit, 7);
  }

  // The digit row holds its digit by the key's place (the X key number), whatever the symbol it types.
  void digitRowKeysHoldTheirDigitByPlace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digit");
    const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), keypad(Qt::KeypadModifier);
    // AZERTY's unshifted digit row: & é " ' ( - è _ ç à.
    const struct {
      int Key;
      const char* Text;
    } azerty[] = {{Qt::Key_Ampersand, "&"},  {Qt::Key_Eacute, "é"},     {Qt::Key_QuoteDbl, "\""},
                  {Qt::Key_Apostrophe, "'"}, {Qt::Key_ParenLeft, "("},  {Qt::Key_Minus, "-"},
                  {Qt::Key_Egrave, "è"},     {Qt::Key_Underscore, "_"}, {Qt::Key_Ccedilla, "ç"}};
    for (int d = 1; d <= 9; ++d) {
      QTest::addRow("AZERTY %d", d) << azerty[d - 1].Key << quint32(9 + d) << none
                                    << QString::fromUtf8(azerty[d - 1].Text) << d;
    }
    QTest::newRow("AZERTY 0") << int(Qt::Key_Agrave) << 19u << none << QStringLiteral("à") << -1;
    QTest::newRow("AZERTY Shift+5") << int(Qt::Key_5) << 14u << shift << QStringLiteral("5") << 5;
    QTest::newRow("AZERTY X") << int(Qt::Key_X) << 53u << none << QStringLiteral("x") << 0;
    QTest::newRow("US Shift+5") << int(Qt::Key_Percent) << 14u << shift << QStringLiteral("%") << 5;
    QTest::newRow("US Shift+9") << int(Qt::Key_ParenLeft) << 18u << shift << QStringLiteral("(") << 9;
    QTest::newRow("US Shift+X") << int(Qt::Key_X) << 53u << shift << QStringLiteral("X") << 0;
    // Programmer Dvorak's Shift on the 2 key types 7: the place wins.
    QTest::newRow("Dvorak Shift+2") << int(Qt::Key_7) << 11u << shift << QStringLiteral("7") << 2;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << 84u << keypad << QStringLiteral("5") << -1;
    QTest::newRow("keypad 5, NumLock off") << int(Qt::Key_Clear) << 84u << keypad << QString() << -1;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << 50u << shift << QString() << -1;
    QTest::newRow("no place known: 7") << int(Qt::Key_7) << 0u << none << QStringLiteral("7") << 7;
    QTest::newRow("no place known: %") << int(Qt::Key_Percent) << 0u << shift << QStringLiteral("%") << -1;
  }

  void digitRowKeysHoldTheirDigitByPlace() {
    QFETCH(int, key);
    QFETCH(quint32, scanCode);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, digit);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(3, 3, {});
    QKeyEvent down(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QCoreApplication::sendEvent(&f, &down);
    QCOMPARE(f.FPendingDigit, digit);
    QCOMPARE(f.Label1->isHidden(), digit < 0);
    if (digit >= 0) QCOMPARE(f.Label1->text(), digit == 0 ? QStringLiteral("X") : QString::number(digit));
    Click(f, 3, 3);
    QCOMPARE(f.FGame.Play().At(3, 3).Value, std::max(digit, 0));
    QCOMPARE(f.RzPanel1->isHidden(), digit >= 0);  // no digit held: the click opens the wheel

    QKeyEvent up(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
    QCoreApplication::sendEvent(&f, &up);
    QCOMPARE(f.FPendingDigit, -1);
    QVERIFY(f.Label1->isHidden());
  }

  // With the keyboard cursor shown, the key in the 0 place of the digit row erases, whatever it types.
  void digitRowZeroErasesAtTheCursor_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("US 0") << int(Qt::Key_0) << QStringLiteral("0");
    QTest::newRow("AZERTY à") << int(Qt::Key_Agrave) << QStringLiteral("à");
  }

  void digitRowZeroErasesAtTheCursor() {
    QFETCH(int, key);
    QFETCH(QString, text);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(1, 1, {5, false});
    QTest::keyClick(&f, Qt::Key_Down);  // the pointer is off the board: the cursor shows on [1, 1]
    QVERIFY(f.FGame.Cursor().Visible());
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, kDigitRowScanCode0, 0, 0, text);
    QCoreApplication::sendEvent(&f, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, kDigitRowScanCode0, 0, 0, text);
    QCoreApplication::sendEvent(&f, &up);
    QCOMPARE(f.FGame.Play().At(1, 1), (TCell{0, false}));
  }

  // Escape closes either wheel and leaves the square, its notes and the undo history as they were.
  void escapeClosesTheWheelWithoutAChange_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("number wheel") << int(Qt::LeftButton);
    QTest::newRow("notes wheel") << int(Qt::RightButton);
  }

  void escapeClosesTheWheelWithoutAChange() {
    QFETCH(int, button);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetSquareForTest(3, 3, {});
    f.FGame.SetNoteMaskForTest(3, 3, NoteBit(4));
    f.pbMouseDown(Qt::MouseButton(button), 2 * 44 + 22, 2 * 44 + 22);
    QVERIFY(!f.RzPanel1->isHidden());
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.RzPanel1->isHidden());
    QCOMPARE(f.FGame.Play().At(3, 3), TCell{});
    QCOMPARE(f.FGame.Notes().Mask(3, 3), NoteBit(4));
    QVERIFY(!f.FGame.CanUndo());
  }

  void wheelLabelsLightUpUnderThePointer() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    for (TTagLabel* label : {f.RzLabel3, f.RzLabel10, f.RzLabel11}) {
      emit label->mouseEntered(label);
      QCOMPARE(label->fontColor(), QColor(Qt::red));
      emit label->mouseLeft(label);
      QCOMPARE(label->fontColor(), QColor(0, 0, 128));
    }
  }

  void pointerMovesRepaintOnlyWhenTheTintsCallForIt() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetHiliteRowAndColumn(false);
    f.FGame.SetHiliteCell(true);
    f.pbMouseMove(Mid(1, 1).x(), Mid(1, 1).y());
    const QImage before = f.FBoardBitmap;
    f.FGame.SetSquareForTest(5, 5, {8, false});   // a change that shows only at the next repaint
    f.pbMouseMove(Mid(2, 2).x(), Mid(2, 2).y());  // same box: no repaint
    QCOMPARE(f.FBoardBitmap, before);
    QCOMPARE(f.FLastHoverBox, 1);
    f.pbMouseMove(Mid(4, 2).x(), Mid(4, 2).y());  // another box
    QVERIFY(f.FBoardBitmap != before);
    QCOMPARE(f.FLastHoverBox, 2);

    f.FGame.SetHiliteCell(false);
    f.pbMouseMove(Mid(9, 9).x(), Mid(9, 9).y());  // box tint off: the box is not followed
    QCOMPARE(f.FHoverBox, 2);
    const QImage still = f.FBoardBitmap;
    f.FGame.SetSquareForTest(6, 6, {2, false});
    f.pbMouseMove(Mid(1, 9).x(), Mid(1, 9).y());
    QCOMPARE(f.FBoardBitmap, still);
    f.FGame.SetHiliteRowAndColumn(true);  // with the row and column tint every move repaints
    f.pbMouseMove(Mid(1, 9).x(), Mid(1, 9).y() + 1);
    QVERIFY(f.FBoardBitmap != still);
  }

  void progressRoundsHalvesToEven() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetPuzzleNumberForTest(815);
    // 41 givens, 23 of the 40 open squares filled by the player.
    TBoard board;
    for (int i = 0; i < 64; ++i) board.Cells[i / 9][i % 9] = {i % 9 + 1, i < 41};
    f.FGame.SetPlayForTest(board);
    TGameResult counted;
    counted.Progress = f.FGame.Progress();
    f.ShowResult(counted);
    QCOMPARE(f.RzProgressBar1->percent(), 58);
    QCOMPARE(f.RzStatusPane1->text(), QStringLiteral("Progress: 23 so far, 17 to go "));
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: 815"));
  }

  void fullBoardsWrongThenSolved() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetPlayForTest(BoardFromRows(kGrid67387906, TGivens::EveryDigit));
    f.FGame.SetSquareForTest(2, 1, {0, false});  // the answer there is 1
    f.FGame.SetInProgressForTest(true);
    f.Timer1->start();
    f.HelpLbl->hide();

    QTest::keyPress(&f, Qt::Key_4);
    Click(f, 2, 1);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("There are one or more squares wrong..."));
    QVERIFY(!f.HelpLbl->isHidden());
    QVERIFY(f.Timer1->isActive());
    QVERIFY(f.FGame.GameInProgress());

    QTest::keyPress(&f, Qt::Key_1);
    Click(f, 2, 1);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete - Congratulations!"));
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(!f.FGame.GameInProgress());
    QCOMPARE(f.RzProgressBar1->percent(), 100);

    // Spoiling and solving again repeats the message but does not restart the game.
    Click(f, 2, 1, Qt::LeftButton);
    QTest::keyPress(&f, Qt::Key_X);
    Click(f, 2, 1);
    QTest::keyPress(&f, Qt::Key_1);
    Click(f, 2, 1);
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Puzzle Complete - Congratulations!"));
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(!f.FGame.GameInProgress());
  }
};

QTEST_MAIN(EntryTest)
#include "EntryTest.moc"
