// The settings file and the saved game as the window uses them: the close prompt and which
// files each answer writes, save and load, and the failures that must not lose a game.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "GameTextView.h"
#include "LedDisplay.h"
#include "StatusProgressBar.h"
#include "TestSupport.h"

namespace {

// Compares only the digit in each of the 81 squares, columns and rows 1 to 9, so boards that
// differ just in other square fields still count as equal.
bool SameValues(const TBoard& a, const TBoard& b) {
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r)
      if (a.At(c, r).Value != b.At(c, r).Value) return false;
  return true;
}

// Gives an empty array when the file cannot be opened, so a later contains or startsWith check
// fails instead of reading stale data.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The exact wording the close prompt must show, including both CR LF pairs.
const char* const kQuestion = "You have a game in progress. \r\n\r\nWould you like to save it?";

}  // namespace

class FilesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // Each row closes by a different route (0, 1 or 2), so the close box, BtnExit and the menu's
  // Exit1 are all covered once.
  void closePromptDecidesWhatIsWritten_data() {
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<int>("answer");  // TCloseAnswer
    QTest::addColumn<int>("how");     // 0 the close box, 1 BtnExit, 2 the menu's Exit1
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("savWritten");
    QTest::newRow("no game") << false << int(TCloseAnswer::Cancel) << 0 << true << false;
    QTest::newRow("yes") << true << int(TCloseAnswer::Yes) << 0 << true << true;
    QTest::newRow("no") << true << int(TCloseAnswer::No) << 1 << true << false;
    QTest::newRow("cancel") << true << int(TCloseAnswer::Cancel) << 2 << false << false;
  }
  void closePromptDecidesWhatIsWritten() {
    QFETCH(bool, inProgress);
    QFETCH(int, answer);
    QFETCH(int, how);
    QFETCH(bool, closes);
    QFETCH(bool, savWritten);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.show();
    // Starts the game that the later checks expect to be puzzle 67387906.
    if (inProgress) f.Btn1MouseDown();
    // Queued before the close so that the fake dialogs hand this answer back when the prompt is
    // raised.
    h.Dialogs.CloseAnswers = {TCloseAnswer(answer)};
    if (how == 0) f.close();
    if (how == 1) f.BtnExit->click();
    if (how == 2) f.Exit1->trigger();

    // The question is raised only when a game is in progress; with no game the close asks nothing.
    QCOMPARE(h.Dialogs.Questions.size(), size_t(inProgress ? 1 : 0));
    if (inProgress) QCOMPARE(h.Dialogs.Questions[0], QString::fromLatin1(kQuestion));
    QCOMPARE(f.isVisible(), !closes);
    QCOMPARE(QFile::exists(h.SavPath()), savWritten);
    // The settings file is written exactly when the window really closes; Cancel leaves the folder
    // untouched.
    QCOMPARE(QFile::exists(h.IniPath()), closes);
    if (savWritten) QVERIFY(h.ReadFile(h.SavPath()).startsWith("67387906\r\n"));
    if (closes)
      QVERIFY(h.ReadFile(h.IniPath()).contains(inProgress ? "Current=67387906\r\n" : "Current=0\r\n"));
    if (!closes) {
      QVERIFY(f.FGame.GameInProgress());  // the game goes on untouched
      QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    }
  }

  // With 启动时继续 on, closing keeps the game and asks nothing; the next window continues it.
  void continueAtStartKeepsTheGameForTheNextWindow() {
    TFormHarness h;
    // The path of the continue slot, inside the harness's own folder.
    const QString slot = h.Dir.filePath(QStringLiteral("olvane9x9.continue"));
    TMainFormDriver& f = h.Open();
    f.show();
    // Turned on before the game starts, so the close takes the continue path rather than the
    // prompt.
    f.ContinueAtStart1->trigger();
    f.Btn1MouseDown();
    // A note, one right entry and three ticks give the next window three separate things to
    // restore.
    f.FGame.ToggleNote(2, 1, 4);
    f.FGame.Enter(3, 2, f.FGame.Solution().At(3, 2).Value);
    for (int i = 0; i < 3; ++i) f.FGame.Tick();
    const TBoard play = f.FGame.Play();
    QVERIFY(f.close());
    QVERIFY(h.Dialogs.Questions.empty());
    QVERIFY(QFile::exists(slot));
    // With continue on, the close writes the slot and no .sav file.
    QVERIFY(!QFile::exists(h.SavPath()));
    QVERIFY(h.ReadFile(h.IniPath()).contains("ContinueAtStart=1\r\n"));

    // A second window from the same harness reads the same folder, so it finds the slot.
    TMainFormDriver& g = h.Open();
    QVERIFY(g.FGame.GameInProgress());
    QCOMPARE(g.FGame.Play(), play);
    QVERIFY(g.FGame.Notes().Has(2, 1, 4));
    QCOMPARE(g.FGame.Elapsed(), 3);
    QVERIFY(g.Timer1->isActive());
    QVERIFY(g.ContinueAtStart1->isChecked());
    // Undo is enabled because the undo history survives too: the Undo below clears [3, 2] again.
    QVERIFY(g.Undo1->isEnabled());
    QVERIFY(g.HelpLbl->isHidden());  // not the opening help: a game is on the board
    g.show();
    g.FGame.Undo();
    QCOMPARE(g.FGame.Play().At(3, 2).Value, 0);
    // The game over, the close takes the slot away.
    g.FGame.Redo();
    // Finishing and solving ends the game; a close with no game left removes the slot instead of
    // keeping it.
    g.BtnFinishClick();
    PlaySolve(g);
    QVERIFY(g.close());
    QVERIFY(h.Dialogs.Questions.empty());
    QVERIFY(!QFile::exists(slot));
  }

  void settingsWrittenAtTheEndCarryTheRunsChanges() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // These clicks change options during the run; the expected text shows Timer=0 and
    // HiliteCell=0, so the close writes the changed values.
    f.TimedGame1Click();
    f.HiliteCell1Click();
    f.Btn3MouseDown();
    f.BtnFinishClick();
    PlaySolve(f);  // game over: no question
    QVERIFY(f.close());
    // The whole file is pinned: key order, values and CR LF endings.
    QCOMPARE(h.ReadFile(h.IniPath()), QByteArray("[options]\r\nHiliteRowAndColumn=1\r\nHiliteCell=0\r\n"
                                                 "HiliteErrors=0\r\nUserFont=1\r\nTimer=0\r\nDifficulty=4\r\n"
                                                 "Current=67387906\r\n"));
    QVERIFY(h.Dialogs.Questions.empty());
  }

  void failedSaveKeepsTheWindowOpen() {
    TFormHarness h;
    // A folder at the save path makes the write fail.
    QVERIFY(QDir(h.Dir.path()).mkdir(QStringLiteral("olvane9x9.sav")));  // nothing can replace a folder
    TMainFormDriver& f = h.Open();
    f.show();
    f.Btn1MouseDown();
    f.BtnSaveClick();
    QCOMPARE(h.Dialogs.Errors.size(), size_t(1));
    QCOMPARE(h.Dialogs.Errors[0].Caption, QStringLiteral("Olvane 9x9 Puzzle"));
    // The error text names the path that could not be written.
    QVERIFY(h.Dialogs.Errors[0].Text.contains(h.SavPath()));

    h.Dialogs.CloseAnswers = {TCloseAnswer::Yes};
    // Yes tries the save again; it fails a second time, a second error is shown, and close()
    // returns false so the game is not lost.
    QVERIFY(!f.close());
    QVERIFY(f.isVisible());
    QCOMPARE(h.Dialogs.Errors.size(), size_t(2));
    QVERIFY(!QFile::exists(h.IniPath()));  // the close did not go ahead
    QVERIFY(f.FGame.GameInProgress());
  }

  // Notes that cannot be written beside a saved game are told, but the game is saved: Yes closes.
  void notesThatCannotBeWrittenStillLetTheWindowClose() {
    TFormHarness h;
    const QString notes = h.Dir.filePath(QStringLiteral("olvane9x9.notes"));
    // A folder at the notes path lets the save itself succeed while its notes cannot be written.
    QVERIFY(QDir(h.Dir.path()).mkdir(QStringLiteral("olvane9x9.notes")));
    TMainFormDriver& f = h.Open();
    f.show();
    f.Btn1MouseDown();
    f.FGame.ToggleNote(2, 1, 4);
    h.Dialogs.CloseAnswers = {TCloseAnswer::Yes};
    QVERIFY(f.close());
    QVERIFY(!f.isVisible());
    QCOMPARE(h.Dialogs.Errors.size(), size_t(1));
    QCOMPARE(h.Dialogs.Errors[0].Caption, QStringLiteral("Olvane 9x9 Puzzle"));
    QCOMPARE(h.Dialogs.Errors[0].Text,
             QStringLiteral("The game was saved, but its notes could not be written: is a directory."));
    QVERIFY(h.ReadFile(h.SavPath()).startsWith("67387906\r\n"));
    QVERIFY(QFileInfo(notes).isDir());
    QVERIFY(QFile::exists(h.IniPath()));
  }

  void failedSettingsWriteIsReported() {
    TFormHarness h;
    // A folder at the settings path makes the close's write fail; the close still goes ahead but
    // reports it.
    QVERIFY(QDir(h.Dir.path()).mkdir(QStringLiteral("olvane9x9.ini")));
    TMainFormDriver& f = h.Open();
    QVERIFY(f.close());
    QCOMPARE(h.Dialogs.Errors.size(), size_t(1));
    QCOMPARE(h.Dialogs.Errors[0].Caption, QStringLiteral("Olvane 9x9 Puzzle"));
    QCOMPARE(h.Dialogs.Errors[0].Text, QStringLiteral("Unable to write to %1.").arg(h.IniPath()));
  }

  // An installed game's folders appear with its first write, hold both files, and serve the next start.
  void playerFoldersAreMadeAtTheFirstWriteAndServeTheNextStart() {
    QTemporaryDir home;
    TFilePlaces places;
    // The home folder is a temporary one; the other two entries are given empty.
    QVERIFY(PlayerFolders({home.path().toStdString(), "", ""}, places));
    const QString ini = home.filePath(QStringLiteral(".config/olvane9x9/olvane9x9.ini"));
    const QString sav = home.filePath(QStringLiteral(".local/share/olvane9x9/olvane9x9.sav"));
    TFakeDialogs dialogs;
    {
      TMainFormDriver f(places, &dialogs);
      f.show();
      f.Btn1MouseDown();  // its first write: the statistics beside the settings
      // After the first write only .config exists; nothing has yet been written under .local.
      QCOMPARE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
               QStringList{".config"});
      QVERIFY(QFile::exists(home.filePath(QStringLiteral(".config/olvane9x9/olvane9x9.stats"))));
      dialogs.CloseAnswers = {TCloseAnswer::Yes};
      QVERIFY(f.close());
    }
    QVERIFY(dialogs.Errors.empty());
    QVERIFY(ReadAll(ini).contains("Current=67387906\r\n"));
    QVERIFY(ReadAll(sav).startsWith("67387906\r\n"));
    // Every folder made, .local included, must grant no read, write or execute bits to group or
    // others.
    for (const char* folder : {".config/olvane9x9", ".local/share/olvane9x9", ".local"}) {
      const QFileInfo info(home.filePath(QString::fromLatin1(folder)));
      QCOMPARE(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                     QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
               QFile::Permissions());
    }

    // A new window with the same places and dialogs; an empty Informations list shows the load
    // found the file.
    TMainFormDriver g(places, &dialogs);
    g.BtnOpenClick();
    QVERIFY(g.FGame.GameInProgress());
    QCOMPARE(g.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    QVERIFY(dialogs.Informations.empty());
  }

  void saveAndLoadRoundTrip() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    // Holding 1 while clicking at x 50, y 10 enters 1 in [2, 1]: with 44-pixel squares, x 50 falls
    // in column 2 and y 10 in row 1.
    QTest::keyPress(&f, Qt::Key_1);
    f.pbMouseDown(Qt::LeftButton, 50, 10);  // [2, 1] := 1, right
    QTest::keyRelease(&f, Qt::Key_1);
    f.FGame.SetElapsedForTest(75);
    const TBoard played = f.FGame.Play();
    const TBoard solution = f.FGame.Solution();
    f.Save1->trigger();
    const QList<QByteArray> lines = h.ReadFile(h.SavPath()).split('\n');
    // Splitting on LF leaves an empty piece after the last line, so 84 pieces mean 83 lines:
    // number, time and 81 squares.
    QCOMPARE(lines.size(), 84);  // 83 lines, each ended by CR LF
    QCOMPARE(lines[0], QByteArray("67387906\r"));
    QCOMPARE(lines[1], QByteArray("75\r"));
    QCOMPARE(lines[2], QByteArray("3 Y\r"));   // [1, 1]
    QCOMPARE(lines[11], QByteArray("1 N\r"));  // [2, 1]

    f.TimedGame1Click();  // time hidden: the load leaves the clock stopped
    // A new deal changes the board, so the load has something to replace.
    f.Btn2MouseDown();
    f.BtnOpenClick();
    QCOMPARE(f.FGame.Play(), played);
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    QCOMPARE(f.FGame.Elapsed(), 75);
    QVERIFY(f.FGame.GameInProgress());
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(SameValues(f.FGame.Solution(), solution));
    QVERIFY(SameValues(f.FGame.Puzzle(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit)));

    // Check, hint and restart work on the loaded game.
    f.FGame.SetSquareForTest(3, 1, {1, false});  // wrong (7)
    // Check marks the wrong digit, which shows the loaded game's solution is in use.
    f.BtnPostClick();
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("The number 1 does not belong here"));
    // Restart returns to the loaded puzzle's givens.
    f.BtnRefreshClick();
    QCOMPARE(f.FGame.Play(), BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));

    f.TimedGame1Click();
    // With time shown again, the load starts the clock.
    f.Load1->trigger();
    QVERIFY(f.Timer1->isActive());
    QVERIFY(h.Dialogs.Informations.empty());
  }

  // A load puts the file's board in place and leaves the rest of the window as the last game
  // left it, until the next entry recounts the panes.
  void loadLeavesTheRestAlone_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("tool button") << false;
    QTest::newRow("menu") << true;
  }
  void loadLeavesTheRestAlone() {
    QFETCH(bool, fromMenu);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // Queued answer for the find prompt, choosing puzzle 815.
    h.Dialogs.Inputs = {QStringLiteral("815")};
    f.BtnFindClick();
    f.FGame.SetElapsedForTest(40);
    f.BtnSaveClick();  // the file holds puzzle 815
    const TBoard stored = f.FGame.Play();

    // A new game; the loop takes the first empty square in column order.
    f.Btn2MouseDown();
    int wrongCol = 0, wrongRow = 0;
    for (int c = 1; c <= 9 && wrongCol == 0; ++c)
      for (int r = 1; r <= 9 && wrongCol == 0; ++r)
        if (f.FGame.Play().At(c, r).Value == 0) wrongCol = c, wrongRow = r;
    // Solution % 9 + 1 always differs from the answer and stays in 1..9: a 9 gives 1, a 4 gives 5.
    const int wrong = f.FGame.Solution().At(wrongCol, wrongRow).Value % 9 + 1;
    const Qt::Key wrongKey = Qt::Key(Qt::Key_0 + wrong);
    QTest::keyPress(&f, wrongKey);
    // Clicks 10 pixels inside the chosen 44-pixel square.
    f.pbMouseDown(Qt::LeftButton, (wrongCol - 1) * 44 + 10, (wrongRow - 1) * 44 + 10);
    QTest::keyRelease(&f, wrongKey);
    // One tick changes the clock text, so the load can be seen leaving it alone.
    f.Timer1Timer();
    f.BtnPostClick();
    QCOMPARE(f.FGame.MarkCol(), wrongCol);
    QCOMPARE(f.FGame.MarkRow(), wrongRow);

    const int percent = f.RzProgressBar1->percent();
    const QString pane2 = f.RzStatusPane2->text();
    const QString clock = f.RzLEDDisplay1->text(), help = f.HelpLbl->text();
    const int markCol = f.FGame.MarkCol(), markRow = f.FGame.MarkRow();
    const int level = f.FGame.Difficulty(), minHoles = f.FGame.MinHoles(), maxHoles = f.FGame.MaxHoles();
    // Everything the load must not touch is recorded here, down to the engine's seed state.
    const uint32_t seed = f.FGame.Engine().SeedState;
    QVERIFY(f.FGame.Play() != stored);

    if (fromMenu)
      f.Load1->trigger();
    else
      f.BtnOpenClick();
    QCOMPARE(f.FGame.Play(), stored);
    QCOMPARE(f.FGame.PuzzleNumber(), 815);
    QCOMPARE(f.FGame.Elapsed(), 40);
    // The panes and the bar count the loaded board; the rest stays.
    const TProgress loaded = f.FGame.Progress();
    QCOMPARE(f.RzProgressBar1->percent(), loaded.Percent);
    // Only the bar and the two panes are recounted for the loaded board.
    QVERIFY(f.RzProgressBar1->percent() != percent);
    QCOMPARE(f.RzStatusPane1->text(), ShownText(loaded.Text));
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: 815"));
    QVERIFY(f.RzStatusPane2->text() != pane2);
    QCOMPARE(f.RzLEDDisplay1->text(), clock);
    QCOMPARE(f.HelpLbl->text(), help);
    QVERIFY(!f.HelpLbl->isHidden());
    QCOMPARE(f.FGame.MarkCol(), markCol);
    QCOMPARE(f.FGame.MarkRow(), markRow);
    QCOMPARE(f.FGame.Difficulty(), level);
    QCOMPARE(f.FGame.MinHoles(), minHoles);
    QCOMPARE(f.FGame.MaxHoles(), maxHoles);
    QCOMPARE(f.FGame.Engine().SeedState, seed);

    // The next entry counts the loaded board.
    int emptyCol = 0, emptyRow = 0, given = 0;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r) {
        if (stored.At(c, r).Given) ++given;
        if (stored.At(c, r).Value == 0 && emptyCol == 0) emptyCol = c, emptyRow = r;
      }
    QVERIFY(emptyCol != 0);
    QTest::keyPress(&f, Qt::Key_5);
    f.pbMouseDown(Qt::LeftButton, (emptyCol - 1) * 44 + 10, (emptyRow - 1) * 44 + 10);
    QTest::keyRelease(&f, Qt::Key_5);
    // The new 5 is counted as the player's: 40 filled with 30 given gives 11 so far and 81 - 30 -
    // 11 = 40 to go.
    const int player = CountFilled(stored) - given + 1;
    QCOMPARE(f.RzStatusPane1->text(),
             QStringLiteral("Progress: %1 so far, %2 to go ").arg(player).arg(81 - given - player));
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("Puzzle: 815"));
  }

  void loadedTimeCountsOnSanely_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("afterTick");
    QTest::addColumn<QString>("shown");
    // Negative times restart at 0, so one tick shows 1; the largest time is not pushed past its
    // limit.
    QTest::newRow("ordinary") << QByteArray("75") << 76 << " 01:16";
    QTest::newRow("negative") << QByteArray("-5") << 1 << " 00:01";
    QTest::newRow("smallest") << QByteArray("-2147483648") << 1 << " 00:01";
    // 2147483647 seconds is 35791394 minutes and 7 seconds.
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647 << " 35791394:07";
  }
  void loadedTimeCountsOnSanely() {
    QFETCH(QByteArray, stored);
    QFETCH(int, afterTick);
    QFETCH(QString, shown);
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // Only the puzzle number and time are written; the squares are absent.
    h.WriteFile(h.SavPath(), "815\r\n" + stored + "\r\n");
    f.LoadGame(true);
    QVERIFY(f.FGame.GameInProgress());
    f.Timer1Timer();
    QCOMPARE(f.FGame.Elapsed(), afterTick);
    QCOMPARE(f.RzLEDDisplay1->text(), shown);
  }

  void loadKeepsARunningClocksSchedule() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    f.BtnSaveClick();
    // Just after the save the timer is expected to be early in its interval.
    const int first = f.Timer1->remainingTime();
    QVERIFY(first > 900);
    QTest::qWait(60);
    f.BtnOpenClick();
    QVERIFY(f.Timer1->isActive());
    // After the 60 ms wait the load keeps the running schedule; a restarted timer would be back
    // near its full interval.
    QVERIFY(f.Timer1->remainingTime() < first - 30);
  }

  void loadEnablesCheckAndHintOnly() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    // Only the number and time, so every square loads empty.
    h.WriteFile(h.SavPath(), "7\r\n0\r\n");  // ends early: the squares load empty
    f.LoadGame(true);
    QVERIFY(f.BtnPost->isEnabled());
    QVERIFY(f.BtnHelp->isEnabled());
    // Finish stays disabled while check and hint are enabled.
    QVERIFY(!f.BtnFinish->isEnabled());
    QCOMPARE(f.FGame.PuzzleNumber(), 7);
  }

  void missingOrDamagedSaveChangesNothing() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.Btn1MouseDown();
    const TBoard board = f.FGame.Play();
    f.BtnOpenClick();
    // A missing file gives one information message and leaves the board alone.
    QCOMPARE(h.Dialogs.Informations.size(), size_t(1));
    QCOMPARE(h.Dialogs.Informations[0].Caption, QStringLiteral("Information"));
    QCOMPARE(h.Dialogs.Informations[0].Text, QStringLiteral("No saved game found"));
    QCOMPARE(f.FGame.Play(), board);

    // A line that does not convert rejects the whole load: board, number and time stay, and no new
    // message appears.
    h.WriteFile(h.SavPath(), "815\r\n75\r\n5 Y\r\n5Y\r\n");  // the fourth line does not convert
    f.FGame.SetElapsedForTest(3);
    f.Load1Click();
    QCOMPARE(f.FGame.Play(), board);
    QCOMPARE(f.FGame.PuzzleNumber(), 67387906);
    QCOMPARE(f.FGame.Elapsed(), 3);
    QCOMPARE(h.Dialogs.Informations.size(), size_t(1));
    QCOMPARE(h.Dialogs.Errors.size(), size_t(0));
  }

  void gameWithoutOneAnswerCannotBeJudged() {
    TFormHarness h;
    // Settings naming puzzle 815 decide the game the window starts with.
    h.WriteFile(h.IniPath(), "[options]\r\nCurrent=815\r\n");
    TMainFormDriver& f = h.Open();
    // The expected bytes are 81 "0 N" lines after the number and time.
    f.BtnSaveClick();  // right after start: puzzle 815, 0 seconds, 81 empty squares
    const QByteArray bytes = h.ReadFile(h.SavPath());
    QVERIFY(bytes.startsWith("815\r\n0\r\n0 N\r\n"));
    QCOMPARE(bytes.count("0 N\r\n"), 81);

    // No givens and one player's digit at [4, 4]: no single answer to judge it by.
    h.WriteFile(h.SavPath(), QByteArray(bytes).replace(8 + 30 * 5, 5, "2 N\r\n"));
    f.LoadGame(true);
    QVERIFY(f.FGame.GameInProgress());
    QCOMPARE(f.FGame.Play().At(4, 4).Value, 2);
    f.BtnPostClick();
    QVERIFY(f.HelpLbl->text().contains(QStringLiteral("cannot be checked")));
    // MarkCol -1 means no square was marked.
    QCOMPARE(f.FGame.MarkCol(), -1);
    f.BtnHelpClick();
    QVERIFY(f.HelpLbl->text().contains(QStringLiteral("no hint can be given")));
    QCOMPARE(f.FGame.MarkCol(), -1);
    QCOMPARE(CountFilled(f.FGame.Play()), 1);

    // A new deal knows its answer again, so check works once more.
    f.Btn1MouseDown();  // a new deal knows its answer again
    f.FGame.SetSquareForTest(2, 1, {4, false});
    f.BtnPostClick();
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("The number 4 does not belong here"));
  }
};

// Builds the test program's main, which runs every private slot in order.
QTEST_MAIN(FilesTest)
#include "FilesTest.moc"
