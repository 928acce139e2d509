// Every text of the window in one place, so a change of language can set them all again. The
// source texts are the window's own captions (Chinese menus, English messages); a translation
// turns all of them into one language.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "BestTimesUnit.h"
#include "BlinkLabel.h"
#include "BoardAccessible.h"
#include "GameTextView.h"
#include "Language.h"
#include "LedDisplay.h"
#include "MainUnit.h"
#include "PaintBox.h"
#include "PausePanel.h"
#include "Shape.h"
#include "StatusProgressBar.h"
#include "TagLabel.h"

void TMainForm::ApplyTexts() {
  setWindowTitle(tr(kWindowCaption));

  struct TButtonText {
    QToolButton* Button;
    QString Caption, Hint;
  };
  const TButtonText buttons[] = {
      {BtnNew, tr("新局"), tr("开始新局")},
      {BtnOpen, tr("载入"), tr("载入游戏")},
      {BtnSave, tr("保存"), tr("保存游戏")},
      {BtnFind, tr("Find"), tr("选局")},
      {Btn, QString(), tr("难度：简单")},
      {Btn1, QString(), tr("难度：一般")},
      {Btn2, QString(), tr("难度：困难")},
      {Btn3, QString(), tr("难度：超难")},
      {BtnRefresh, tr("重玩"), tr("重玩此局")},
      {BtnPost, tr("检查"), tr("检查错误")},
      {BtnHelp, tr("帮助", "the hint button"), tr("提示")},
      {BtnFinish, tr("结束"), tr("自动演示")},
      {BtnPrint, tr("打印"), tr("打印")},
      {BtnExit, tr("退出"), tr("退出游戏")},
  };
  for (const TButtonText& b : buttons) {
    b.Button->setText(b.Caption);
    b.Button->setToolTip(b.Hint);
  }
  // The board's hint goes for good at the first click on it.
  if (!FBoardHintGone) pb->setToolTip(tr("在空格内填入数字"));

  const std::pair<QMenu*, QString> menus[] = {
      {File1, tr("文件")}, {Goto1, tr("选局", "menu")}, {Options1, tr("设置")},
      {Help1, tr("帮助")}, {Language1, tr("语言")},
      {Harder1, tr("更难的谜题")}, {Practice1, tr("练习技巧")},
  };
  for (const auto& [menu, title] : menus) menu->setTitle(title);
  // The families and techniques by the names the explained steps use.
  for (const auto& [action, family] : HarderItems) action->setText(ShownText(FamilyTitle(family)));
  for (const auto& [action, technique] : PracticeItems) action->setText(ShownText(TechniqueTitle(technique)));
  for (QAction* familyItem : Practice1->actions())
    familyItem->setText(ShownText(FamilyTitle(static_cast<TRating>(familyItem->data().toInt()))));
  const std::pair<QAction*, QString> items[] = {
      {Load1, tr("载入")},
      {Save1, tr("保存")},
      {Print1, tr("打印")},
      {Exit1, tr("退出")},
      {Undo1, tr("撤销")},
      {Redo1, tr("重做")},
      {Pause1, tr("暂停")},
      {PrintBook1, tr("打印谜题集")},
      {Gotopuzzle1, tr("数独选局")},
      {New1, tr("开始新局")},
      {Easy1, tr("难度：简单")},
      {Normal1, tr("难度：一般")},
      {Hard1, tr("难度：困难")},
      {Expert1, tr("难度：超难")},
      {Restart1, tr("重玩此局")},
      {Check1, tr("检查错误")},
      {Hint1, tr("提示")},
      {Finish1, tr("自动演示")},
      {BestTimes1, tr("最佳成绩")},
      {CopyPuzzle1, tr("复制谜题")},
      {PastePuzzle1, tr("粘贴谜题")},
      {EnterPuzzle1, EnterPuzzleCaption(FGame.CommandState().Entering)},
      {FillCandidates1, tr("填写候选数")},
      {DailyPuzzle1, tr("每日谜题")},
      {Explain1, tr("提示思路")},
      {Statistics1, tr("统计")},
      {HiliteRowandColumn1, tr("提示所在坐标")},
      {HiliteCell1, tr("提示所在方格")},
      {TimedGame1, tr("已用时间")},
      {HiliteErrors1, tr("提示错误")},
      {SameDigit1, tr("提示相同数字")},
      {Dark1, tr("深色")},
      {DigitsLeft1, tr("剩余数字")},
      {ContinueAtStart1, tr("启动时继续")},
      {LanguageMixed1, tr("中英混合")},
      {LanguageChinese1, LanguageName("zh")},
      {LanguageEnglish1, LanguageName("en")},
      {About1, tr("关于")},
      {HowToPlay1, tr("玩法与按键")},
  };
  for (const auto& [item, caption] : items) item->setText(caption);

  RzLEDDisplay1->NameItself();
  PausePnl->setText(tr("The game is paused.\n\nClick here or press P to go on."));
  if (FHelpText && !HelpLbl->isHidden()) ShowHelpText(FHelpText());
  ShowProgressTexts();
  ShowFinishText();
  NameControls();
}

QString TMainForm::EnterPuzzleCaption(bool entering) const {
  return entering ? tr("开始此谜题") : tr("输入谜题");
}

void TMainForm::ShowProgressTexts() {
  if (!FProgressShown) {  // the panes' first captions, until the first count
    RzStatusPane2->setText(tr("数独"));
    RzStatusPane1->setText(tr("游戏进度"));
  } else {
    RzProgressBar1->setPercent(FProgressShown->Percent);
    RzStatusPane1->setText(ShownText(FProgressShown->Text));
    RzStatusPane2->setText(ShownText(FProgressShown->PuzzleText));
  }
  // A long family or technique name may not fit the pane; its tip reads in full.
  RzStatusPane2->setToolTip(FProgressShown && FGame.RatedGame() ? RzStatusPane2->text() : QString());
  LayoutStatusBar();
}

// Beside the help line, not in a box: the time, and a new best when it is one.
void TMainForm::ShowFinishText() {
  if (!FFinishShown) return;
  QStringList parts;
  if (FFinishTimed) parts << tr("Time %1").arg(BestTimeText(FFinishShown->Seconds));
  if (FFinishShown->Rank == 1) parts << tr("a new best time");
  if (FFinishShown->Rank > 1)
    parts << (FFinishShown->Level > TBestTimes::kLevels ? tr("a new best time, number %1 in this family")
                                                         : tr("a new best time, number %1 at this level"))
                 .arg(FFinishShown->Rank);
  FinishLbl->setText(parts.join(QStringLiteral(" - ")));
}

void TMainForm::ApplyLanguage(const std::string& code) {
  // A translation that cannot be loaded leaves the texts as they are; the choice is still kept.
  if (InstallLanguage(code)) ApplyTexts();
  FLanguageShown = code;
}

// What a screen reader calls each control.
void TMainForm::NameControls() {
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
  for (const TName& n : names) {
    n.Widget->setAccessibleName(n.Name);
    n.Widget->setAccessibleDescription(n.Description);
  }
  for (TTagLabel* digit :
       {RzLabel1, RzLabel2, RzLabel3, RzLabel4, RzLabel5, RzLabel6, RzLabel7, RzLabel8, RzLabel9}) {
    digit->setAccessibleName(tr("Digit %1").arg(digit->Tag));
    digit->setAccessibleDescription(tr("Write %1 in the square").arg(digit->Tag));
  }
  // These lines name themselves with their text, as Qt's labels do, so a new text is a new name
  // that a screen reader hears of.
  // The clock names itself with its time.
  RzLEDDisplay1->setAccessibleDescription(tr("Time played, minutes and seconds"));
  HelpLbl->setAccessibleDescription(tr("Help line: the result of a check, a hint or an entry"));
  FinishLbl->setAccessibleDescription(tr("The time of the finished puzzle"));
  RzStatusPane2->setAccessibleDescription(tr("Puzzle number"));
  RzStatusPane1->setAccessibleDescription(tr("Progress: squares filled and squares to go"));
}
