// What a screen reader finds in the window: a name and a description on every control, and the
// board as a table of 81 named cells that follows the keyboard cursor. The events that tell a
// screen reader of changes need a real accessibility bus: the end-to-end test listens for them.
#include <QAccessible>
#include <QLabel>
#include <QToolButton>
#include <QtTest>
#include <vector>

#include "BoardAccessible.h"
#include "LedDisplay.h"
#include "PaintBox.h"
#include "TestSupport.h"

namespace {

// Every interface under root, depth first.
void Walk(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& all) {
  all.push_back(root);
  for (int i = 0; i < root->childCount(); ++i)
    if (QAccessibleInterface* child = root->child(i)) Walk(child, all);
}

QAccessibleTableInterface* BoardTable(TMainFormDriver& f) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.pb);
  return board ? board->tableInterface() : nullptr;
}

QString CellName(TMainFormDriver& f, int row, int col) {
  QAccessibleInterface* cell = BoardTable(f)->cellAt(row - 1, col - 1);
  return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
}

}  // namespace

class AccessibleTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    InstallFontSubstitutions();
    QAccessible::setActive(true);
  }

  void everyShownControlHasANameAndADescription() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(&f), all);
    int controls = 0;
    for (QAccessibleInterface* iface : all) {
      auto* widget = qobject_cast<QWidget*>(iface->object());
      // The controls of the window, shown now; the grooves between them only draw lines.
      if (!widget || widget == f.centralWidget() || !f.centralWidget()->isAncestorOf(widget) ||
          iface->state().invisible ||
          (iface->role() == QAccessible::Border && widget->accessibleName().isEmpty()))
        continue;
      ++controls;
      QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(widget->metaObject()->className()));
      QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(iface->text(QAccessible::Name)));
    }
    QVERIFY(controls >= 20);  // the walk reached the tool bar, the board panel and the status bar

    QVERIFY(f.Btn1->isChecked());  // the level of a first start
    // The level buttons are found by name, and each is the button the player sees.
    const std::pair<QString, QToolButton*> levels[] = {{QStringLiteral("Level easy"), f.Btn},
                                                       {QStringLiteral("Level normal"), f.Btn1},
                                                       {QStringLiteral("Level hard"), f.Btn2},
                                                       {QStringLiteral("Level expert"), f.Btn3}};
    for (const auto& [name, button] : levels) {
      QAccessibleInterface* found = nullptr;
      for (QAccessibleInterface* iface : all)
        if (iface->text(QAccessible::Name) == name) found = iface;
      QVERIFY2(found && found->object() == button, qPrintable(name));
      // A level button stays down: a screen reader hears it as checked or not.
      QCOMPARE(found->role(), QAccessible::CheckBox);
      QCOMPARE(bool(found->state().checked), button->isChecked());
    }
    // The captions on screen stay as they were.
    QCOMPARE(f.BtnNew->text(), QString::fromUtf8("新局"));
    QCOMPARE(f.BtnNew->toolTip(), QString::fromUtf8("开始新局"));
  }

  void clockAndLinesNameThemselvesWithTheirText() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    const auto name = [](QObject* o) {
      return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };
    QCOMPARE(name(f.RzLEDDisplay1), QStringLiteral("Clock 00:00"));
    f.FGame.SetElapsedForTest(75);
    f.FGame.SetClockRunsForTest(true);
    f.Timer1Timer();
    QVERIFY(f.RzLEDDisplay1->text().trimmed() != QStringLiteral("00:00"));
    QCOMPARE(name(f.RzLEDDisplay1), QStringLiteral("Clock ") + f.RzLEDDisplay1->text().trimmed());
    f.TimedGame1Click();  // the time hidden
    QCOMPARE(name(f.RzLEDDisplay1), QStringLiteral("Clock hidden"));
    QCOMPARE(name(f.HelpLbl), f.HelpLbl->text());
    QCOMPARE(name(f.RzStatusPane2), f.RzStatusPane2->text());
  }

  void boardIsANineByNineTableOfNamedCells() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetPlayForTest(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    f.FGame.SetSquareForTest(2, 1, {3, false});  // repeats the given 3 of row 1
    f.FGame.SetSquareForTest(7, 1, {8, false});  // the answer's digit
    f.FGame.SetNoteMaskForTest(4, 1, NoteBit(1) | NoteBit(4) | NoteBit(8));
    f.FGame.SetHiliteErrors(true);
    f.DrawBoard(f.FGame.Play());

    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.pb);
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(table->columnCount(), 9);
    QCOMPARE(board->childCount(), 81);
    const struct {
      int Row, Col;
      const char* Name;
    } cells[] = {
        {1, 1, "row 1, column 1: 3, given"},
        {1, 2, "row 1, column 2: 3, conflict"},
        {1, 4, "row 1, column 4: empty, notes 1 4 8"},
        {1, 7, "row 1, column 7: 8"},
        {2, 1, "row 2, column 1: empty"},
        {2, 6, "row 2, column 6: 7, given"},
        {9, 9, "row 9, column 9: 7, given"},
        {9, 8, "row 9, column 8: empty"},
    };
    for (const auto& c : cells) {
      QAccessibleInterface* cell = table->cellAt(c.Row - 1, c.Col - 1);
      QVERIFY(cell);
      QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8(c.Name));
      QCOMPARE(cell->role(), QAccessible::Cell);
      // The same cell however it is reached, and it knows its place and its table.
      const int index = (c.Row - 1) * 9 + c.Col - 1;
      QCOMPARE(board->child(index), cell);
      QCOMPARE(board->indexOfChild(cell), index);
      QCOMPARE(cell->parent(), board);
      QCOMPARE(cell->tableCellInterface()->rowIndex(), c.Row - 1);
      QCOMPARE(cell->tableCellInterface()->columnIndex(), c.Col - 1);
      QCOMPARE(cell->state().readOnly, f.FGame.Play().At(c.Col, c.Row).Given);
    }
    // A conflict is named only while the board shows it.
    f.HiliteErrors1Click();
    QCOMPARE(CellName(f, 1, 2), QStringLiteral("row 1, column 2: 3"));
    QVERIFY(!table->cellAt(-1, 0) && !table->cellAt(0, 9));
  }

  void focusFollowsTheCursorAndEntriesRename() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    QTest::mouseClick(f.Btn1, Qt::LeftButton);  // puzzle 67387906
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.pb);
    QVERIFY(!board->focusChild());

    f.FormKeyDown(Qt::Key_Right, Qt::NoModifier);  // the first key shows the cursor top left
    QCOMPARE(board->focusChild(), board->child(0));
    f.FormKeyDown(Qt::Key_Right, Qt::NoModifier);
    QCOMPARE(board->focusChild(), board->child(1));
    QVERIFY(board->child(1)->state().focused);
    QVERIFY(!board->child(0)->state().focused);
    QCOMPARE(CellName(f, 1, 2), QStringLiteral("row 1, column 2: empty"));

    f.FormKeyDown(Qt::Key_5, Qt::NoModifier);
    f.FormKeyUp(Qt::Key_5);
    QCOMPARE(CellName(f, 1, 2), QStringLiteral("row 1, column 2: 5"));
    QCOMPARE(board->child(1)->text(QAccessible::Value), QStringLiteral("5"));
    f.FormKeyDown(Qt::Key_Escape, Qt::NoModifier);  // the cursor hides: no cell has the focus
    QVERIFY(!board->focusChild());
    QVERIFY(!board->child(1)->state().focused);

    // A paused board hides its squares from the ear as from the eye.
    f.Pause1Click();
    QVERIFY(f.FGame.Paused());
    QCOMPARE(CellName(f, 1, 1), QStringLiteral("row 1, column 1: covered"));
    QCOMPARE(board->child(1)->text(QAccessible::Value), QString());
    f.Pause1Click();
    QCOMPARE(CellName(f, 1, 1), QStringLiteral("row 1, column 1: 3, given"));
  }
};

QTEST_MAIN(AccessibleTest)
#include "AccessibleTest.moc"
