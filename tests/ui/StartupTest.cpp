// The window as the player first sees it: every control in its place with its text, and the
// state that the settings file leaves behind.
#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "BalloonHints.h"
#include "BlinkLabel.h"
#include "LedDisplay.h"
#include "PaintBox.h"
#include "RatedDeal.h"
#include "Shape.h"
#include "StatusProgressBar.h"
#include "TagLabel.h"
#include "TestSupport.h"

// Each slot opens its own window through a TFormHarness and checks it as it stands before the
// player has done anything, beyond showing it in a few cases.
class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the first case, so every window below is laid out and measured with the same
  // font substitutions in place.
  void initTestCase() { InstallFontSubstitutions(); }

  void controlsSitAtTheirPlaces() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    // Sizes and places are read only after the window is exposed, so anything that showing does to
    // the layout has already happened.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QString::fromUtf8("数独"));
    // The bands below add up to this height: the status bar at 532 plus its 22 rows ends at 554,
    // and the toolbar's width of 555 spans the whole central widget.
    QCOMPARE(f.centralWidget()->size(), QSize(555, 554));
    QCOMPARE(f.size(), f.minimumSize());  // it opens at its smallest
    // QRect::bottom() is top plus height minus one, so adding one gives the first row below the
    // menu bar. Nothing may sit between the menu bar and the central widget.
    QCOMPARE(f.centralWidget()->geometry().top(), f.menuBar()->geometry().bottom() + 1);

    // Each place is relative to the control's parent, as QWidget::geometry() is. The toolbar runs
    // left to right with 25-wide buttons and 8-wide spacers, e.g. BtnNew at 12 is RzSpacer1's 4
    // plus 8. Shape1 and the wheel's labels are placed inside RzPanel1.
    const struct {
      QWidget* Control;
      QRect Place;
    } places[] = {
        {f.RzToolbar1, {0, 0, 555, 29}},
        {f.RzSpacer1, {4, 2, 8, 25}},
        {f.BtnNew, {12, 2, 25, 25}},
        {f.BtnOpen, {37, 2, 25, 25}},
        {f.BtnSave, {62, 2, 25, 25}},
        {f.BtnFind, {87, 2, 25, 25}},
        {f.RzSpacer2, {112, 2, 8, 25}},
        {f.Btn, {120, 2, 25, 25}},
        {f.Btn1, {145, 2, 25, 25}},
        {f.Btn2, {170, 2, 25, 25}},
        {f.Btn3, {195, 2, 25, 25}},
        {f.RzSpacer4, {220, 2, 8, 25}},
        {f.BtnRefresh, {228, 2, 25, 25}},
        {f.RzSpacer5, {253, 2, 8, 25}},
        {f.RzLEDDisplay1, {261, 0, 125, 28}},
        {f.RzSpacer6, {386, 2, 8, 25}},
        {f.BtnPost, {394, 2, 25, 25}},
        {f.BtnHelp, {419, 2, 25, 25}},
        {f.RzSpacer7, {444, 2, 8, 25}},
        {f.BtnFinish, {452, 2, 25, 25}},
        {f.RzSpacer8, {477, 2, 8, 25}},
        {f.BtnPrint, {485, 2, 25, 25}},
        {f.RzSpacer3, {510, 2, 8, 25}},
        {f.BtnExit, {518, 2, 25, 25}},
        {f.RzSpacer9, {543, 2, 8, 25}},
        {f.Panel1, {0, 32, 554, 498}},
        {f.pb, {79, 48, 399, 399}},
        {f.HelpLbl, {1, 10, 551, 23}},
        {f.BlinkLbl, {9, 437, 51, 57}},
        {f.RzPanel1, {173, 216, 109, 137}},
        {f.Shape1, {0, 0, 100, 100}},
        {f.RzLabel10, {43, 3, 16, 27}},
        {f.RzLabel1, {64, 5, 13, 29}},
        {f.RzLabel2, {79, 23, 13, 29}},
        {f.RzLabel4, {79, 50, 13, 29}},
        {f.RzLabel3, {64, 66, 13, 29}},
        {f.RzLabel5, {44, 73, 13, 29}},
        {f.RzLabel6, {23, 66, 13, 29}},
        {f.RzLabel7, {8, 50, 13, 29}},
        {f.RzLabel8, {8, 23, 13, 29}},
        {f.RzLabel9, {23, 5, 13, 29}},
        {f.Shape2, {24, 27, 52, 46}},
        {f.RzLabel11, {43, 35, 13, 29}},
        {f.RzStatusBar1, {0, 532, 555, 22}},
        {f.RzStatusPane2, {2, 2, 125, 18}},
        {f.RzStatusPane1, {127, 2, 180, 18}},
        {f.RzProgressBar1, {307, 2, 246, 18}},
    };
    // A null control fails here before its geometry is read. Every listed control must also refuse
    // focus.
    for (const auto& p : places) {
      QVERIFY(p.Control);
      QCOMPARE(p.Control->geometry(), p.Place);
      QCOMPARE(p.Control->focusPolicy(), Qt::NoFocus);
    }
    // Only Label1's position is fixed; its size is left to its text.
    QCOMPARE(f.Label1->pos(), QPoint(372, 20));
    // Later controls lie on top: the wheel above the board, the centre label above the centre circle.
    const QObjectList panel = f.Panel1->children();
    // Qt paints later siblings over earlier ones, so the index order among Panel1's children is
    // the stacking order.
    QVERIFY(panel.indexOf(f.pb) < panel.indexOf(f.BlinkLbl));
    QVERIFY(panel.indexOf(f.BlinkLbl) < panel.indexOf(f.RzPanel1));
    // Point 49,49 is the middle of Shape1's 100 by 100. RzLabel11 spans x 43 to 55 and y 35 to 63,
    // so it covers that point, as Shape2 does. childAt() returns the topmost child there, so the
    // label must lie above both shapes.
    QCOMPARE(f.RzPanel1->childAt(49, 49), static_cast<QWidget*>(f.RzLabel11));
  }

  // Every toolbar button's caption, hint and enabled state, and the remaining labels, timers and
  // game fields as a new window leaves them.
  void textsHintsAndStatesAtStart() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    const struct {
      QToolButton* Button;
      const char* Caption;
      const char* Hint;
      bool Enabled;
    } buttons[] = {
        {f.BtnNew, "新局", "开始新局", true},     {f.BtnOpen, "载入", "载入游戏", true},
        {f.BtnSave, "保存", "保存游戏", true},    {f.BtnFind, "Find", "选局", true},
        {f.Btn, "", "难度：简单", true},          {f.Btn1, "", "难度：一般", true},
        {f.Btn2, "", "难度：困难", true},         {f.Btn3, "", "难度：超难", true},
        {f.BtnRefresh, "重玩", "重玩此局", true}, {f.BtnPost, "检查", "检查错误", false},
        {f.BtnHelp, "帮助", "提示", false},       {f.BtnFinish, "结束", "自动演示", false},
        {f.BtnPrint, "打印", "打印", true},       {f.BtnExit, "退出", "退出游戏", true},
    };
    // Check, help and auto-play start disabled because no game is in progress yet.
    for (const auto& b : buttons) {
      QCOMPARE(b.Button->text(), QString::fromUtf8(b.Caption));
      QCOMPARE(b.Button->toolTip(), QString::fromUtf8(b.Hint));
      QCOMPARE(b.Button->isEnabled(), b.Enabled);
      // Captions are set but never drawn, since each button shows only its icon; each icon must be
      // loaded.
      QCOMPARE(b.Button->toolButtonStyle(), Qt::ToolButtonIconOnly);
      QVERIFY(!b.Button->icon().isNull());
    }
    // Btn1 is level 2, the level used when no settings file exists (see the data rows below). The
    // group lets only one level button be down.
    QVERIFY(f.Btn1->isChecked());
    QVERIFY(f.DifficultyGroup->exclusive());

    QCOMPARE(f.HelpLbl->text(), QStringLiteral("Click on the coloured buttons to choose a difficulty level"));
    QVERIFY(!f.HelpLbl->isHidden());
    QVERIFY(f.BlinkLbl->isHidden());
    // The label is already blinking while hidden, so showing it is enough to make it flash.
    QVERIFY(f.BlinkLbl->isBlinking());
    QCOMPARE(f.BlinkLbl->blinkColor(), QColor(255, 255, 128));
    QCOMPARE(f.BlinkLbl->font().pointSize(), 42);  // the hollow square frames a whole square
    QCOMPARE(f.BlinkLbl->text(), QString(QChar(0x25A1)));
    QVERIFY(f.RzPanel1->isHidden());
    QVERIFY(f.Label1->isHidden());
    QCOMPARE(f.Label1->text(), QStringLiteral("1"));
    QCOMPARE(f.pb->toolTip(), QString::fromUtf8("在空格内填入数字"));
    QCOMPARE(f.RzLEDDisplay1->text(), QStringLiteral(" 00:00"));
    QCOMPARE(f.RzStatusPane2->text(), QString::fromUtf8("数独"));
    QCOMPARE(f.RzStatusPane1->text(), QString::fromUtf8("游戏进度"));
    QCOMPARE(f.RzProgressBar1->percent(), 0);
    QVERIFY(f.RzStatusPane1->alignment() & Qt::AlignRight);

    // Listed in Tag order: entry i carries Tag i. RzLabel10 and RzLabel11 both carry Tag 0.
    const TTagLabel* wheel[] = {f.RzLabel10, f.RzLabel1, f.RzLabel2, f.RzLabel4, f.RzLabel3, f.RzLabel5,
                                f.RzLabel6,  f.RzLabel7, f.RzLabel8, f.RzLabel9, f.RzLabel11};
    // Only the first ten are walked. Entry 0 shows a symbol rather than a digit, so its text is
    // checked after the loop.
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(wheel[i]->Tag, i);
      QCOMPARE(wheel[i]->fontColor(), QColor(0, 0, 128));
      if (i > 0) QCOMPARE(wheel[i]->text(), QString::number(i));
    }
    QCOMPARE(f.RzLabel10->text(), QString(QChar(0x2620)));
    QCOMPARE(f.RzLabel11->Tag, 0);

    // The clock stays off until a game starts, while the five-second timeout timer runs from
    // creation.
    QVERIFY(!f.Timer1->isActive());
    QCOMPARE(f.Timer1->interval(), 1000);
    QVERIFY(f.TimeoutTimer->isActive());
    QCOMPARE(f.TimeoutTimer->interval(), 5000);
    QCOMPARE(f.HintDisplayTime(), 10000);

    QCOMPARE(f.FPendingDigit, -1);
    QCOMPARE(f.FGame.MarkCol(), -1);
    QCOMPARE(f.FGame.MarkRow(), -1);
    // Every fresh window starts its engine from the same seed state, so two new windows deal the
    // same puzzles.
    QCOMPARE(f.FGame.Engine().SeedState, 1u);
    // The paint rectangle and the board bitmap match pb's 399 by 399.
    QCOMPARE(f.FPaintRect, QRect(0, 0, 399, 399));
    QCOMPARE(f.FBoardBitmap.size(), QSize(399, 399));
    QVERIFY(!f.FGame.GameInProgress());
    QCOMPARE(f.FGame.Play(), TBoard{});
  }

  void menuItemsAndTicks() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // The four menu titles, then each menu's items in order. Each empty string stands for a
    // separator's text.
    const QList<QAction*> menus = f.menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    const QStringList titles = {"文件", "选局", "设置", "帮助"};
    // Today's items first and unchanged; the newer ones below a separator at the end.
    const QList<QStringList> items = {
        {"载入", "保存", "打印", "", "退出", "", "撤销", "重做", "暂停", "", "打印谜题集"},
        {"数独选局", "",         "开始新局", "难度：简单", "难度：一般", "难度：困难", "难度：超难",
         "重玩此局", "检查错误", "提示",     "自动演示",   "最佳成绩",   "",           "复制谜题",
         "粘贴谜题", "输入谜题", "",         "填写候选数", "每日谜题",   "提示思路",
         "统计",     "",         "更难的谜题", "练习技巧"},
        {"提示所在坐标", "提示所在方格", "已用时间", "", "提示错误", "提示相同数字", "深色", "剩余数字",
         "启动时继续", "", "语言"},
        {"关于", "", "玩法与按键"}};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(menus[i]->text(), titles[i]);
      QStringList texts;
      for (QAction* a : menus[i]->menu()->actions()) texts << a->text();
      QCOMPARE(texts, items[i]);
    }
    // The harder puzzles and the practice: every family from intersections and every technique from
    // pointing that the rated table has puzzles for, in the solver's order.
    QList<QAction*> shown;
    std::vector<int> offered, expected;
    // The comma joins both statements into the loop body, so the action and its family are
    // collected together for each item.
    for (const auto& [action, family] : f.HarderItems) shown << action, offered.push_back(static_cast<int>(family));
    // Intersection is included and Search is not; a family with no rated deals must not be
    // offered.
    for (int r = static_cast<int>(TRating::Intersection); r < static_cast<int>(TRating::Search); ++r)
      if (HasRatedDeals(static_cast<TRating>(r))) expected.push_back(r);
    // HarderItems must list exactly the submenu's actions, in the same order.
    QCOMPARE(shown, f.Harder1->actions());
    QVERIFY(offered == expected);
    // The techniques in a submenu per family, titled as the family's harder puzzles are.
    shown.clear(), offered.clear(), expected.clear();
    for (const auto& [action, technique] : f.PracticeItems) shown << action, offered.push_back(static_cast<int>(technique));
    // Techniques run from Pointing up to, but not including, kTechniqueCount; only those with
    // practice deals count.
    for (int t = static_cast<int>(TTechnique::Pointing); t < kTechniqueCount; ++t)
      if (HasPracticeDeals(static_cast<TTechnique>(t))) expected.push_back(t);
    QVERIFY(offered == expected);
    QList<QAction*> inFamilies;
    QStringList familyTitles, harderTitles;
    // Every action of Practice1 must open a family submenu, and its data must hold the family
    // number. Each technique inside must belong to that family according to FamilyOf.
    for (QAction* family : f.Practice1->actions()) {
      QVERIFY(family->menu());
      familyTitles << family->text();
      for (QAction* a : family->menu()->actions()) {
        inFamilies << a;
        const auto it = std::find_if(f.PracticeItems.begin(), f.PracticeItems.end(),
                                     [a](const auto& item) { return item.first == a; });
        QVERIFY(it != f.PracticeItems.end());
        QCOMPARE(static_cast<int>(FamilyOf(it->second)), family->data().toInt());
      }
    }
    // Flattening the submenus in order gives PracticeItems exactly, so no technique sits outside a
    // family and the solver's order holds across families.
    QCOMPARE(inFamilies, shown);
    for (QAction* a : f.Harder1->actions()) harderTitles << a->text();
    QCOMPARE(familyTitles, harderTitles);  // every family from intersections has a technique to practise

    // The remaining checks cover option ticks. The three highlight and timer options start ticked;
    // the others are checkable but start unticked.
    QVERIFY(f.N1->isSeparator());
    for (QAction* option : {f.HiliteRowandColumn1, f.HiliteCell1, f.TimedGame1}) QVERIFY(option->isChecked());
    for (QAction* option : {f.HiliteErrors1, f.SameDigit1, f.Dark1, f.DigitsLeft1, f.ContinueAtStart1})
      QVERIFY(option->isCheckable() && !option->isChecked());
    // The languages, each in its own words; the window's own captions ticked.
    QStringList languages;
    // Appending "*" to the ticked language lets one comparison check both the names and which one
    // is ticked.
    for (QAction* a : f.Language1->actions()) languages << a->text() + (a->isChecked() ? "*" : "");
    QCOMPARE(languages, QStringList({"中英混合*", "中文", "English"}));
  }

  // Levels outside 1 to 4 are kept as read, but they press Btn1 and use level 2's band of 35 to 48
  // holes. For example, "level 3" presses Btn2 and sets 48 to 52.
  void settingsDecideTheLevelButtonAndBand_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("down");  // 0..3: Btn, Btn1, Btn2, Btn3
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("minHoles");
    QTest::addColumn<int>("maxHoles");
    QTest::newRow("no file") << QByteArray() << 1 << 2 << 35 << 48;
    QTest::newRow("level 1") << QByteArray("[options]\r\nDifficulty=1\r\n") << 0 << 1 << 25 << 40;
    QTest::newRow("level 3") << QByteArray("[options]\r\nDifficulty=3\r\n") << 2 << 3 << 48 << 52;
    QTest::newRow("level 4") << QByteArray("[options]\r\nDifficulty=4\r\n") << 3 << 4 << 52 << 81;
    QTest::newRow("level 0") << QByteArray("[options]\r\nDifficulty=0\r\n") << 1 << 0 << 35 << 48;
    QTest::newRow("level 7") << QByteArray("[options]\r\nDifficulty=7\r\n") << 1 << 7 << 35 << 48;
  }
  void settingsDecideTheLevelButtonAndBand() {
    QFETCH(QByteArray, ini);
    QFETCH(int, down);
    QFETCH(int, level);
    QFETCH(int, minHoles);
    QFETCH(int, maxHoles);
    TFormHarness h;
    // An empty ini means no settings file is written at all.
    if (!ini.isEmpty()) h.WriteFile(h.IniPath(), ini);
    TMainFormDriver& f = h.Open();
    QToolButton* const buttons[] = {f.Btn, f.Btn1, f.Btn2, f.Btn3};
    // Exactly one level button is down, the one at index down.
    for (int i = 0; i < 4; ++i) QCOMPARE(buttons[i]->isChecked(), i == down);
    QCOMPARE(f.FGame.Difficulty(), level);
    QCOMPARE(f.FGame.MinHoles(), minHoles);
    QCOMPARE(f.FGame.MaxHoles(), maxHoles);
  }

  // The section and keys are written here in other cases than in the other tests, and "yes" is
  // given as a value. HiliteRowAndColumn is missing, so it keeps its ticked default. Current
  // becomes the puzzle number even when it is negative.
  void optionsComeFromTheSettingsFile() {
    TFormHarness h;
    h.WriteFile(h.IniPath(), "[Options]\r\nTimer=0\r\nhilitecell=0\r\nUserFont=yes\r\nCurrent=-5\r\n");
    TMainFormDriver& f = h.Open();
    QVERIFY(!f.FGame.ShowTimer());
    QVERIFY(!f.TimedGame1->isChecked());
    QVERIFY(!f.FGame.HiliteCell());
    QVERIFY(!f.HiliteCell1->isChecked());
    QVERIFY(f.FGame.HiliteRowAndColumn());
    QVERIFY(f.HiliteRowandColumn1->isChecked());
    QVERIFY(f.FGame.UserFont());
    QCOMPARE(f.FGame.PuzzleNumber(), -5);
  }

  // Each option's tick and field come from its own key, whatever the other two hold.
  void eachOptionTicksItsOwnMenuItem_data() {
    QTest::addColumn<bool>("rowAndColumn");
    QTest::addColumn<bool>("cell");
    QTest::addColumn<bool>("timer");
    // Bit 0 sets row and column, bit 1 the cell, and bit 2 the timer. For example, bits 5 gives
    // row and column on, cell off and timer on, so all eight combinations appear once each.
    for (int bits = 0; bits < 8; ++bits) {
      const bool rc = bits & 1, cell = bits & 2, timer = bits & 4;
      QTest::addRow("row/column %d, box %d, time %d", rc, cell, timer) << rc << cell << timer;
    }
  }
  void eachOptionTicksItsOwnMenuItem() {
    QFETCH(bool, rowAndColumn);
    QFETCH(bool, cell);
    QFETCH(bool, timer);
    TFormHarness h;
    // int() writes each bool as 0 or 1.
    h.WriteFile(h.IniPath(),
                QStringLiteral("[options]\r\nHiliteRowAndColumn=%1\r\nHiliteCell=%2\r\nTimer=%3\r\n")
                    .arg(int(rowAndColumn))
                    .arg(int(cell))
                    .arg(int(timer))
                    .toUtf8());
    TMainFormDriver& f = h.Open();
    QCOMPARE(f.FGame.HiliteRowAndColumn(), rowAndColumn);
    QCOMPARE(f.HiliteRowandColumn1->isChecked(), rowAndColumn);
    QCOMPARE(f.FGame.HiliteCell(), cell);
    QCOMPARE(f.HiliteCell1->isChecked(), cell);
    QCOMPARE(f.FGame.ShowTimer(), timer);
    QCOMPARE(f.TimedGame1->isChecked(), timer);
  }

  void creationHandlesPendingMessagesOnce() {
    TFormHarness h;
    bool handled = false;
    // The zero-delay timer can fire only if something runs the event loop. Nothing does before the
    // check except the window's creation.
    QTimer::singleShot(0, [&handled] { handled = true; });
    h.Open();  // nothing but the window's creation handles events here
    QVERIFY(handled);
  }

  void pointerGoesToTheMiddleOfNewGameButton() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // No pointer move may happen while the window is hidden.
    QVERIFY(h.Dialogs.PointerMoves.empty());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The move can arrive after exposure, so the count is retried until it reaches one.
    QTRY_COMPARE(h.Dialogs.PointerMoves.size(), size_t(1));
    // 12,12 is the middle of the 25 by 25 button, since 25 divided by 2 rounds down to 12.
    QCOMPARE(h.Dialogs.PointerMoves[0], f.BtnNew->mapToGlobal(QPoint(12, 12)));
    f.hide();
    f.show();  // only the first showing moves it
    // The short wait gives a second move the chance to arrive, so its absence is meaningful.
    QTest::qWait(20);
    QCOMPARE(h.Dialogs.PointerMoves.size(), size_t(1));
  }

  // Hints start at ten seconds. Only a Leave sent to the toolbar drops them to three seconds; a
  // Leave sent to Panel1 leaves them unchanged.
  void hintsStayShorterOnceThePointerLeftTheToolBar() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    QCOMPARE(f.RzBalloonHints1->displayTime(), 10000);
    QEvent enterChild(QEvent::Leave);
    QCoreApplication::sendEvent(f.Panel1, &enterChild);  // leaving something else changes nothing
    QCOMPARE(f.HintDisplayTime(), 10000);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.RzToolbar1, &leave);
    QCOMPARE(f.HintDisplayTime(), 3000);
  }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
