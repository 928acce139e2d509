// What a screen reader calls each control of the window. The captions on screen stay as they
// are; these English names go through tr() so a translation can replace them.
#include <QLabel>
#include <QToolButton>

#include "BlinkLabel.h"
#include "BoardAccessible.h"
#include "LedDisplay.h"
#include "MainUnit.h"
#include "PaintBox.h"
#include "PausePanel.h"
#include "Shape.h"
#include "StatusProgressBar.h"
#include "TagLabel.h"

// Every name and description goes through tr() each time this runs, so running it again after a
// translation is installed gives every control the new language's words. ApplyTexts runs it last
// for that reason.
void TMainForm::NameControls() {
  InstallBoardAccessible();
  // Pairs a control with the two texts a screen reader gives for it. The table is built on each
  // call, so tr() reads whatever translation is installed at that moment.
  struct TName {
    QWidget* Widget;
    QString Name, Description;
  };
  const TName names[] = {
      {RzToolbar1, tr("Tool bar"), tr("Game commands, levels and the clock")},
      {BtnNew, tr("New game"), tr("Deal a new puzzle at the chosen level")},
      {BtnOpen, tr("Load game"), tr("Load the saved game")},
      {BtnSave, tr("Save game"), tr("Save this game")},
      {BtnFind, tr("Choose puzzle"), tr("Play a puzzle by its number")},
      {Btn, tr("Level easy"), tr("Deal an easy puzzle")},
      {Btn1, tr("Level normal"), tr("Deal a normal puzzle")},
      {Btn2, tr("Level hard"), tr("Deal a hard puzzle")},
      {Btn3, tr("Level expert"), tr("Deal an expert puzzle")},
      {BtnRefresh, tr("Restart"), tr("Start this puzzle again")},
      {BtnPost, tr("Check"), tr("Mark the first wrong digit")},
      {BtnHelp, tr("Hint"), tr("Fill one square the rules force, or mark a wrong digit")},
      {BtnFinish, tr("Solve"), tr("Solve the puzzle on screen, one square at a time")},
      {BtnPrint, tr("Print"), tr("Save the puzzle sheet as a PDF")},
      {BtnExit, tr("Exit"), tr("Close the game")},
      {Panel1, tr("Board panel"), tr("The board with the help line above it")},
      {pb, tr("Board"),
       tr("Nine rows of nine squares; the arrow keys move the cursor, digits fill a square")},
      {BlinkLbl, tr("Hint marker"), tr("Blinks over the square a hint filled")},
      {Label1, tr("Held digit"), tr("The digit key held down, X for erase")},
      {PausePnl, tr("Paused"), tr("The game is paused; click to go on")},
      {RzPanel1, tr("Number wheel"), tr("Choose the digit for the clicked square")},
      {Shape1, tr("Number ring"), tr("The digits to choose from")},
      {Shape2, tr("Wheel centre"), tr("Keeps the square as it is; in notes mode clears its notes")},
      {RzLabel10, tr("Erase"), tr("Empty the square")},
      {RzLabel11, tr("Current digit"), tr("The digit the square holds now")},
      {RzStatusBar1, tr("Status bar"), tr("Puzzle number and progress")},
      {RzProgressBar1, tr("Progress bar"), tr("Squares filled, in percent")},
  };
  // Every pointer in the table must already point at a created control, so this runs only after
  // the toolbar, board panel, wheel and status bar exist.
  for (const TName& n : names) {
    n.Widget->setAccessibleName(n.Name);
    n.Widget->setAccessibleDescription(n.Description);
  }
  // The wheel's digit labels take their names from Tag, not from their own numbers. The two can
  // differ: RzLabel4 is placed with Tag 3 and RzLabel3 with Tag 4, so RzLabel4 is named "Digit 3".
  for (TTagLabel* digit :
       {RzLabel1, RzLabel2, RzLabel3, RzLabel4, RzLabel5, RzLabel6, RzLabel7, RzLabel8, RzLabel9}) {
    // The tag fills %1, so a label with Tag 7 is read as "Digit 7" and described as "Write 7 in
    // the square".
    digit->setAccessibleName(tr("Digit %1").arg(digit->Tag));
    digit->setAccessibleDescription(tr("Write %1 in the square").arg(digit->Tag));
  }
  // These lines name themselves with their text, as Qt's labels do, so a new text is a new name
  // that a screen reader hears of.
  // The clock names itself with its time.
  RzLEDDisplay1->setAccessibleDescription(tr("Time played, minutes and seconds"));
  HelpLbl->setAccessibleDescription(tr("Help line: the result of a check, a hint or an entry"));
  FinishLbl->setAccessibleDescription(tr("The time of the finished puzzle"));
  // Pane2 is the left pane, where ShowProgressTexts writes the puzzle number. Pane1 is the
  // right-aligned pane beside it, which gets the progress text.
  RzStatusPane2->setAccessibleDescription(tr("Puzzle number"));
  RzStatusPane1->setAccessibleDescription(tr("Progress: squares filled and squares to go"));
}
