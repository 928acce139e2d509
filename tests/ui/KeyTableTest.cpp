// The key table against the window: no key is claimed twice, and every row, pressed on the window,
// does what its role says and nothing else.
#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <map>
#include <memory>
#include <vector>

#include "KeyTable.h"
#include "TestSupport.h"

namespace {

QString Describe(const TKeyBinding& binding) {
  if (binding.Place != 0) return QStringLiteral("the key at place %1").arg(binding.Place);
  return QKeySequence(QKeyCombination(binding.Modifiers, Qt::Key(binding.Key))).toString();
}

// The cursor shown on [5, 5] under the pointer, in puzzle 67387906 where [5, 5] is open.
void CursorOnTheMiddle(TMainFormDriver& f, TCell middle) {
  f.FGame.HideCursor();
  f.FGame.SetSquareForTest(5, 5, middle);
  f.pbMouseMove(4 * 44 + 22, 4 * 44 + 22);
  f.FGame.MoveCursor(TCursorKey::Down, 5, 5);  // the first key only shows it
}

}  // namespace

class KeyTableTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void noKeyIsClaimedTwice() {
    const auto table = KeyTable();
    for (size_t i = 0; i < table.size(); ++i) {
      const TKeyBinding& a = table[i];
      for (size_t j = i + 1; j < table.size(); ++j) {
        const TKeyBinding& b = table[j];
        if (a.Scope != b.Scope) continue;
        const bool same = a.Scope == TKeyScope::Window   ? a.Key == b.Key && a.Modifiers == b.Modifiers
                          : a.Place != 0 || b.Place != 0 ? a.Place == b.Place
                                                         : a.Key == b.Key;
        QVERIFY2(!same,
                 qPrintable(QStringLiteral("rows %1 and %2 both take %3").arg(i).arg(j).arg(Describe(a))));
      }
      // A window shortcut wins over the board: one without a modifier would take a board key for good.
      if (a.Scope == TKeyScope::Window && a.Modifiers == Qt::NoModifier)
        QVERIFY2(!FindBoardKey(a.Key, 0), qPrintable(Describe(a) + QStringLiteral(" is the board's too")));
    }
  }

  void everyWindowKeyTriggersItsActionAlone() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Btn1MouseDown();
    // Every item enabled and cut off from its command: only which action fires is watched.
    std::map<QAction*, std::unique_ptr<QSignalSpy>> spies;
    for (const TKeyBinding& binding : KeyTable()) {
      if (binding.Scope != TKeyScope::Window) continue;
      QAction* action = f.ActionFor(binding.Role);
      QVERIFY2(action, qPrintable(Describe(binding) + QStringLiteral(" has no action")));
      if (spies.count(action)) continue;
      action->setEnabled(true);
      QObject::disconnect(action, nullptr, &f, nullptr);
      spies[action] = std::make_unique<QSignalSpy>(action, &QAction::triggered);
    }
    for (const TKeyBinding& binding : KeyTable()) {
      if (binding.Scope != TKeyScope::Window) continue;
      const QString trace = Describe(binding);
      CursorOnTheMiddle(f, TCell{});
      for (auto& [action, spy] : spies) spy->clear();
      QTest::keyPress(&f, Qt::Key(binding.Key), binding.Modifiers);
      for (auto& [action, spy] : spies)
        QVERIFY2(spy->count() == (action == f.ActionFor(binding.Role) ? 1 : 0),
                 qPrintable(trace + QStringLiteral(" fired ") + action->text() +
                            QStringLiteral(" %1 times").arg(spy->count())));
      // The board never sees it as well: nothing held, written or moved.
      QVERIFY2(f.FPendingDigit == -1 && f.Label1->isHidden(), qPrintable(trace));
      QVERIFY2(f.FGame.Play().At(5, 5) == TCell{} && f.FGame.Cursor().Visible() &&
                   f.FGame.Cursor().Col() == 5 && f.FGame.Cursor().Row() == 5,
               qPrintable(trace));
      QTest::keyRelease(&f, Qt::Key(binding.Key), binding.Modifiers);
    }
    f.FGame.SetInProgressForTest(false);
  }

  void everyBoardKeyDoesItsRole() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();  // puzzle 67387906
    const std::map<TKeyRole, QPoint> moves = {
        {TKeyRole::MoveLeft, {4, 5}},   {TKeyRole::MoveRight, {6, 5}},    {TKeyRole::MoveUp, {5, 4}},
        {TKeyRole::MoveDown, {5, 6}},   {TKeyRole::MoveHome, {1, 5}},     {TKeyRole::MoveEnd, {9, 5}},
        {TKeyRole::MovePageUp, {5, 1}}, {TKeyRole::MovePageDown, {5, 9}},
    };
    for (const TKeyBinding& binding : KeyTable()) {
      if (binding.Scope != TKeyScope::Board) continue;
      const QString trace = Describe(binding);
      const bool writes = binding.Role == TKeyRole::Digit;
      CursorOnTheMiddle(f, writes ? TCell{} : TCell{7, false});
      QVERIFY(f.FGame.Cursor().Visible() && f.FGame.Cursor().Col() == 5 && f.FGame.Cursor().Row() == 5);
      // A key found by its place types a symbol the table does not know, as AZERTY's & does.
      const int key = binding.Place != 0 ? int(Qt::Key_Ampersand) : binding.Key;
      QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, binding.Place, 0, 0, QString());
      QCoreApplication::sendEvent(&f, &down);
      QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, binding.Place, 0, 0, QString());
      QCoreApplication::sendEvent(&f, &up);

      const TCell middle = f.FGame.Play().At(5, 5);
      const QPoint cursor(f.FGame.Cursor().Col(), f.FGame.Cursor().Row());
      if (moves.count(binding.Role)) {
        QVERIFY2(cursor == moves.at(binding.Role) && middle == (TCell{7, false}), qPrintable(trace));
      } else if (binding.Role == TKeyRole::HideCursor) {
        QVERIFY2(!f.FGame.Cursor().Visible() && middle == (TCell{7, false}), qPrintable(trace));
        continue;
      } else if (writes) {
        QVERIFY2(middle == (TCell{binding.Value, false}), qPrintable(trace));
      } else if (binding.Role == TKeyRole::StartEntry) {
        // Outside entry mode there is nothing to start: the board stays as it was.
        QVERIFY2(middle == (TCell{7, false}) && !f.FGame.Entering(), qPrintable(trace));
      } else {
        QCOMPARE(binding.Role, TKeyRole::Erase);
        QVERIFY2(middle == TCell{}, qPrintable(trace));
      }
      QVERIFY2(f.FGame.Cursor().Visible(), qPrintable(trace));
    }
    f.FGame.SetInProgressForTest(false);
  }
};

QTEST_MAIN(KeyTableTest)
#include "KeyTableTest.moc"
