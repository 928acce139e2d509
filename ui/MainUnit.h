// The game window: its controls at their fixed places, the board painter, square entry,
// progress, and the commands of the tool bar and the menu.
//
// The controls keep the names they were first drawn with, so the names say little. What each
// one is on screen:
//
//   Tool bar RzToolbar1, left to right (RzSpacer1..RzSpacer9 are the grooves between groups)
//     BtnNew              a new game at the level now chosen
//     BtnOpen, BtnSave    load / save the one saved game
//     BtnFind             play a puzzle by its number
//     Btn, Btn1..Btn3     levels 1..4 (easy, normal, hard, expert); one stays down
//                         (DifficultyGroup) and deals on mouse down
//     BtnRefresh          restart this puzzle
//     RzLEDDisplay1       the clock, " mm:ss"
//     BtnPost             check: marks the first wrong digit, or says "Ok so far..."
//     BtnHelp             hint: fills one square the rules force, or marks a wrong digit
//     BtnFinish           solve on screen, one square at a time
//     BtnPrint, BtnExit   the puzzle sheet as a PDF; close the window
//   Board panel Panel1
//     pb                  the board, a paint box showing FBoardBitmap
//     HelpLbl             the help line above the board
//     BlinkLbl            the blinking square over the square a hint filled
//     Label1              the held digit key (X for erase), trailing the pointer
//     PausePnl, FinishLbl the cover over a paused board; the line below a finished one
//   Number wheel RzPanel1, opened over a clicked square
//     Shape1              the ring; on it RzLabel10 (a skull: erase) at the top and the digits
//                         clockwise, RzLabel1..RzLabel9, except that RzLabel4 shows 3 and
//                         RzLabel3 shows 4: each label's Tag is its digit
//     Shape2, RzLabel11   the centre and the square's current digit; in notes mode the centre
//                         clears the notes
//   Status bar RzStatusBar1
//     RzStatusPane2       "Puzzle: <number>"
//     RzStatusPane1       "Progress: <n> so far, <m> to go"
//     RzProgressBar1      the same progress in percent
//   Menus (N1..N8 are separators)
//     File1               Load1, Save1, Print1, Exit1; Undo1, Redo1, Pause1; PrintBook1 (the puzzle book)
//     Goto1               Gotopuzzle1 (as BtnFind); New1, Easy1..Expert1, Restart1, Check1,
//                         Hint1, Finish1 (the tool bar's buttons); BestTimes1; CopyPuzzle1,
//                         PastePuzzle1, EnterPuzzle1 (puzzles from elsewhere, entry mode);
//                         FillCandidates1, DailyPuzzle1, Explain1 (the step explained); Statistics1
//     Options1            HiliteRowandColumn1, HiliteCell1 (tint the pointer's lines / box),
//                         TimedGame1 (show the clock); HiliteErrors1, SameDigit1; Dark1 (the dark board);
//                         DigitsLeft1 (DigitsLeftRing: each digit's count still to place by the wheel);
//                         ContinueAtStart1 (closing keeps the game for the next start);
//                         Language1, a submenu of LanguageMixed1 (the window's own captions),
//                         LanguageChinese1, LanguageEnglish1
//     Help1               About1; HowToPlay1 (how to play and every key)
//     MenuKey1, ZoomIn1, ZoomOut1, ZoomReset1: keys with no menu item (F10, Ctrl+Plus/Minus/0)
//   Timer1 ticks the clock each second; TimeoutTimer hides the hint's blinking square after
//   5 s; SolveTimer paces the on-screen solve. RzBalloonHints1 shows the tool tips,
//   gtPDFEngine1 writes the sheet.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Board.h"
#include "BoardPainter.h"
#include "FilePlaces.h"
#include "Game.h"
#include "KeyTable.h"
#include "PdfEngine.h"
#include "PuzzleSheet.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QTimer;
class QToolButton;
class TBalloonHints;
class TBlinkLabel;
class TDialogs;
class TDigitsLeftRing;
class TLedDisplay;
class TPaintBox;
class TPausePanel;
class TShape;
class TStatusProgressBar;
class TTagLabel;

inline constexpr const char* kApplicationTitle = "Olvane 9x9 Puzzle";
inline constexpr const char* kWindowCaption = QT_TRANSLATE_NOOP("TMainForm", "数独");

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // Settings and the saved game live beside executablePath; dialogs is not owned.
  // The files beside the executable.
  TMainForm(const QString& executablePath, TDialogs* dialogs, QWidget* parent = nullptr);
  TMainForm(const TFilePlaces& places, TDialogs* dialogs, QWidget* parent = nullptr);
  ~TMainForm() override;

 private:
  // Tests and benchmarks reach the controls and handlers through their driver (tests/common).
  friend class TMainFormDriver;

  // Tool bar.
  QWidget* RzToolbar1 = nullptr;
  QFrame *RzSpacer1 = nullptr, *RzSpacer2 = nullptr, *RzSpacer3 = nullptr, *RzSpacer4 = nullptr,
         *RzSpacer5 = nullptr, *RzSpacer6 = nullptr, *RzSpacer7 = nullptr, *RzSpacer8 = nullptr,
         *RzSpacer9 = nullptr;
  QToolButton *BtnNew = nullptr, *BtnOpen = nullptr, *BtnSave = nullptr, *BtnFind = nullptr;
  QToolButton *Btn = nullptr, *Btn1 = nullptr, *Btn2 = nullptr, *Btn3 = nullptr;
  QToolButton *BtnRefresh = nullptr, *BtnPost = nullptr, *BtnHelp = nullptr, *BtnFinish = nullptr,
              *BtnPrint = nullptr, *BtnExit = nullptr;
  QButtonGroup* DifficultyGroup = nullptr;
  TLedDisplay* RzLEDDisplay1 = nullptr;

  // Board panel.
  QWidget* Panel1 = nullptr;
  TPaintBox* pb = nullptr;
  QLabel* HelpLbl = nullptr;
  TBlinkLabel* BlinkLbl = nullptr;
  QLabel* Label1 = nullptr;
  // Over the board while the game is paused; below it, the time of a completed puzzle.
  TPausePanel* PausePnl = nullptr;
  QLabel* FinishLbl = nullptr;

  // Number wheel.
  QWidget* RzPanel1 = nullptr;
  TShape *Shape1 = nullptr, *Shape2 = nullptr;
  TTagLabel *RzLabel1 = nullptr, *RzLabel2 = nullptr, *RzLabel3 = nullptr, *RzLabel4 = nullptr,
            *RzLabel5 = nullptr, *RzLabel6 = nullptr, *RzLabel7 = nullptr, *RzLabel8 = nullptr,
            *RzLabel9 = nullptr, *RzLabel10 = nullptr, *RzLabel11 = nullptr;
  TDigitsLeftRing* DigitsLeftRing = nullptr;  // around the number wheel, with 设置 › 剩余数字

  // Status bar.
  QFrame* RzStatusBar1 = nullptr;
  QLabel *RzStatusPane1 = nullptr, *RzStatusPane2 = nullptr;
  TStatusProgressBar* RzProgressBar1 = nullptr;

  // Main menu.
  QMenu *File1 = nullptr, *Goto1 = nullptr, *Options1 = nullptr, *Help1 = nullptr;
  QAction *Load1 = nullptr, *Save1 = nullptr, *Print1 = nullptr, *N1 = nullptr, *Exit1 = nullptr;
  QAction *Gotopuzzle1 = nullptr, *HiliteRowandColumn1 = nullptr, *HiliteCell1 = nullptr,
          *TimedGame1 = nullptr;
  QAction* About1 = nullptr;
  // How to play and every key, below a separator at the end of Help1.
  QAction *N9 = nullptr, *HowToPlay1 = nullptr;
  // Added below a separator at the end of the menus: undo, redo and pause in File1; the tool bar's
  // game commands and the best times in Goto1; error and same-digit highlighting in Options1.
  QAction *N2 = nullptr, *Undo1 = nullptr, *Redo1 = nullptr, *Pause1 = nullptr;
  QAction *N3 = nullptr, *New1 = nullptr, *Easy1 = nullptr, *Normal1 = nullptr, *Hard1 = nullptr,
          *Expert1 = nullptr, *Restart1 = nullptr, *Check1 = nullptr, *Hint1 = nullptr, *Finish1 = nullptr,
          *BestTimes1 = nullptr;
  QAction *N4 = nullptr, *HiliteErrors1 = nullptr, *SameDigit1 = nullptr;
  // The dark board, last in Options1.
  QAction* Dark1 = nullptr;
  QAction* DigitsLeft1 = nullptr;
  QAction* ContinueAtStart1 = nullptr;
  QAction* N8 = nullptr;
  QMenu* Language1 = nullptr;
  QAction *LanguageMixed1 = nullptr, *LanguageChinese1 = nullptr, *LanguageEnglish1 = nullptr;
  // The puzzle book, below its own separator at the end of File1.
  QAction *N5 = nullptr, *PrintBook1 = nullptr;
  // Puzzles from elsewhere, below their own separator at the end of Goto1; the last item starts
  // the givens being entered once it has opened entry mode.
  QAction *N6 = nullptr, *CopyPuzzle1 = nullptr, *PastePuzzle1 = nullptr, *EnterPuzzle1 = nullptr;
  // Below their own separator at the end of Goto1: candidates in every empty square, today's
  // puzzle, and the next step explained a press at a time.
  QAction *N7 = nullptr, *FillCandidates1 = nullptr, *DailyPuzzle1 = nullptr, *Explain1 = nullptr;
  QAction* Statistics1 = nullptr;
  // Below their own separator at the end of Goto1: rated puzzles by family, practice by technique.
  QAction* N10 = nullptr;
  QMenu *Harder1 = nullptr, *Practice1 = nullptr;
  std::vector<std::pair<QAction*, TRating>> HarderItems;
  std::vector<std::pair<QAction*, TTechnique>> PracticeItems;
  void DealRatedClick(TRating family);
  void DealPracticeClick(TTechnique technique);
  // Keys of the window in no menu: one opens the first menu; the zoom grows, shrinks and resets the window.
  QAction* MenuKey1 = nullptr;
  QAction *ZoomIn1 = nullptr, *ZoomOut1 = nullptr, *ZoomReset1 = nullptr;
  // The action a window key of the key table triggers.
  QAction* ActionFor(TKeyRole role) const;

  QTimer *Timer1 = nullptr, *TimeoutTimer = nullptr;
  // Plays the on-screen solve, one square every 200 ms.
  QTimer* SolveTimer = nullptr;
  TBalloonHints* RzBalloonHints1 = nullptr;
  TPdfEngine gtPDFEngine1;

  // The game: its boards, number, level, clock count, mark, options and files.
  TGame FGame;

  int32_t FPendingDigit = 0;
  QRect FPaintRect;
  QImage FBoardBitmap;
  int32_t FClickCol = 0, FClickRow = 0;
  int32_t FHoverRow = 0, FHoverCol = 0;
  int32_t FHoverBox = 0;
  int32_t FLastHoverBox = 0;
  // The pointer is over the board now (the hover square above outlives it).
  bool FPointerOnBoard = false;
  // The wheel toggles notes instead of writing digits.
  bool FWheelNotes = false;

  // Painting: DrawBoard renders the picture once, the board's paint event only shows it.
  void DrawBoard(TBoard board);
  // Everything the board's picture shows, read from the game in this one place.
  TBoardView BoardView(const TBoard& board, bool sheet) const;
  // The side of a square in logical pixels: 44 at the opening size, more in a larger window.
  int SquareSide() const { return FSquare; }
  static bool IsInBox(int colIndex, int rowIndex, int box);
  // The balloon hints' display time in milliseconds.
  int HintDisplayTime() const;

  // Steps the handlers share.
  // Shows what a command of the game returned.
  void ShowResult(const TGameResult& result);
  // The difficulty button of the game on the board, 0 for none.
  void ShowLevelButton(int32_t level);
  void ShowOpeningHelp();
  // The status panes and the progress bar across the status bar, each pane wide enough for its text.
  void LayoutStatusBar();
  bool SaveGame();
  void LoadGame(bool reportMissing);
  void FormCloseQuery(bool& canClose);
  void FormCreate();
  void FormDestroy();

 private slots:
  void pbPaint(QPainter& painter);
  void pbMouseDown(Qt::MouseButton button, int x, int y);
  void pbMouseMove(int x, int y);
  void Shape1MouseDown(QObject* sender);
  void Shape2MouseDown();
  void RzLabel9MouseEnter(TTagLabel* sender);
  void RzLabel9MouseLeave(TTagLabel* sender);
  void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void FormKeyUp(int key);
  void BlinkLblMouseDown();
  void RzToolbar1MouseLeave();

  void BtnMouseDown();
  void Btn1MouseDown();
  void Btn2MouseDown();
  void Btn3MouseDown();
  void BtnNewClick();
  void BtnFindClick();
  void Gotopuzzle1Click();
  void BtnRefreshClick();
  void BtnPostClick();
  void BtnHelpClick();
  void TimeoutTimerTimer();
  void BtnFinishClick();
  void SolveTimerTimer();
  void MenuKey1Click();
  void Timer1Timer();
  void TimedGame1Click();
  void HiliteRowandColumn1Click();
  void HiliteCell1Click();
  void About1Click();
  void HowToPlay1Click();
  void BtnExitClick();
  void Exit1Click();

  void BtnSaveClick();
  void Save1Click();
  void BtnOpenClick();
  void Load1Click();

  void BtnPrintClick();
  void Print1Click();
  void PrintBook1Click();

  void Undo1Click();
  void Redo1Click();
  void Pause1Click();
  void PausePnlMouseDown();
  void BestTimes1Click();
  void Statistics1Click();
  void HiliteErrors1Click();
  void SameDigit1Click();
  void Dark1Click();
  void CopyPuzzle1Click();
  void PastePuzzle1Click();
  void EnterPuzzle1Click();
  void FillCandidates1Click();
  void DailyPuzzle1Click();
  void Explain1Click();
  // One step is a quarter of the opening size; the window never gets smaller than that.
  void ZoomBy(int steps);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void CreateToolBar();
  void CreateBoardPanel();
  void CreateNumberWheel();
  void CreateStatusBar();
  // The menus and the window's keys in no menu, from one list of rows (MainMenus.cpp).
  void CreateMenu();
  struct TMenuRow;
  static std::span<const TMenuRow> MenuRows();
  // Every text of the window in the language now installed: captions, hints, accessible names and
  // descriptions, and the help line, status panes and finish line as they stand.
  void ApplyTexts();
  void NameControls();
  QString EnterPuzzleCaption(bool entering) const;
  void ShowProgressTexts();
  void ShowFinishText();
  // Installs the player's language when it is not the one in place, and shows every text in it.
  void ApplyLanguage(const std::string& code);
  void ChooseLanguage(const std::string& code);
  QToolButton* MakeToolButton(int left, int normalPicture, int disabledPicture);
  QFrame* MakeSpacer(int left);
  // The help line says text(), and says it again in another language when the player changes it.
  void ShowHelp(std::function<QString()> text);
  void ShowHelpText(const QString& text);
  void RenderBoard(const TBoard& board);
  void SetClockText(const QString& text);
  // The tool buttons and menu items are enabled and ticked as the game's command state says, read
  // here and nowhere else; the pause panel and the finish line follow the game too.
  void SyncFeatures();
  void ShowWheel(int x, int y, bool notes);
  // The colour of the wheel's digits: navy on the number wheel, grey on the notes wheel.
  QColor WheelInk(const TTagLabel* label) const;
  void SyncDigitsLeft();
  void DigitsLeft1Click();
  void ContinueAtStart1Click();
  // The wheel's ring, faces and digits for its mode and the palette.
  void ColourWheel();
  // The controls over the board take the dark palette or go back to the light one.
  void ApplyDark(bool dark);
  // The one handler of a key press the window takes (a window shortcut never comes here): its row
  // of the key table, null for none, decides the held digit and what happens at the cursor.
  void KeyDown(const TKeyBinding* binding, Qt::KeyboardModifiers modifiers);
  // The keys of the board: the cursor's moves, Escape, and a digit or erase where the cursor stands.
  void CursorKey(TKeyRole role);
  void EscapeKey();
  void DigitKeyAtCursor(int32_t digit, Qt::KeyboardModifiers modifiers);
  // A menu bar left in keyboard mode after its menu closed gives the keys back to the board.
  void LeaveMenuBar();
  // The digit the same-digit tint follows: at the keyboard cursor, else under the pointer; 0 for none.
  int32_t FocusDigit() const;
  // The square under a board pixel along one axis, 1..9.
  int32_t SquareAt(int pixel) const;
  // Places the board panel's controls for the window's size: the board and everything over it grow
  // together, the tool bar and status bar keep their height.
  void LayoutPanel();
  void Scale(QWidget* widget, const QRect& place, const QFont& font = QFont(), bool hasFont = false);
  int Zoomed(int length) const;
  QSize WindowSizeFor(int square) const;
  // Sizes the window to `wanted`, at most the available area of its screen less the frame, and
  // moves it wholly onto that area. A size that was only wished (stored, not the player's own)
  // stays the stored one when it had to be made smaller.
  void FitOnScreen(QSize wanted, bool wished);

  TDialogs* FDialogs;
  bool FPointerPlaced = false;
  QSize FBoundedSize;  // a stored size made smaller to fit the screen: the stored one is kept
  // What the picture in FBoardBitmap shows; a paint event renders again only when it is stale.
  TBoardView FDrawnView;
  int FSquare = kDefaultSquare;
  double FScale = 1;  // FSquare over the opening size's square
  struct TScaledWidget {
    QWidget* Widget;
    QRect Place;  // at the opening size
    QFont Font;
    bool HasFont;
  };
  std::vector<TScaledWidget> FScaledWidgets;
  bool FDestroyed = false;
  bool FDarkShown = false;     // the palette the controls over the board have now
  std::string FLanguageShown;  // the language the texts are in now; empty for the window's own
  // What the help line, the status panes and the finish line last said, to say it again in
  // another language.
  std::function<QString()> FHelpText;
  std::optional<TProgress> FProgressShown;
  std::optional<TFinish> FFinishShown;
  bool FFinishTimed = false;
  bool FBoardHintGone = false;
};
