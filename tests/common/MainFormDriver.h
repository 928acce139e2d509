// The window keeps its controls, handlers and state private; tests and benchmarks drive it through
// this, which names what they reach: the controls to click and read, the handlers a timer or the
// mouse would call, and the game behind them.
#pragma once

#include "MainUnit.h"

class TMainFormDriver : public TMainForm {
 public:
  using TMainForm::TMainForm;
  using TMainForm::About1, TMainForm::ActionFor, TMainForm::BestTimes1, TMainForm::BlinkLbl,
      TMainForm::BoardView, TMainForm::Btn, TMainForm::Btn1, TMainForm::Btn1MouseDown, TMainForm::Btn2,
      TMainForm::Btn2MouseDown, TMainForm::Btn3, TMainForm::Btn3MouseDown, TMainForm::BtnExit,
      TMainForm::BtnFind, TMainForm::BtnFindClick, TMainForm::BtnFinish, TMainForm::BtnFinishClick,
      TMainForm::BtnHelp, TMainForm::BtnHelpClick, TMainForm::BtnMouseDown, TMainForm::BtnNew,
      TMainForm::BtnNewClick, TMainForm::BtnOpen, TMainForm::BtnOpenClick, TMainForm::BtnPost,
      TMainForm::BtnPostClick, TMainForm::BtnPrint, TMainForm::BtnPrintClick, TMainForm::BtnRefresh,
      TMainForm::BtnRefreshClick, TMainForm::BtnSave, TMainForm::BtnSaveClick, TMainForm::Check1,
      TMainForm::ContinueAtStart1, TMainForm::CopyPuzzle1, TMainForm::DailyPuzzle1, TMainForm::Dark1,
      TMainForm::DifficultyGroup, TMainForm::DigitsLeft1, TMainForm::DigitsLeftRing, TMainForm::DrawBoard,
      TMainForm::Easy1, TMainForm::EnterPuzzle1, TMainForm::Exit1, TMainForm::Explain1,
      TMainForm::Explain1Click, TMainForm::FBoardBitmap, TMainForm::FClickCol, TMainForm::FClickRow,
      TMainForm::FGame, TMainForm::FHoverBox, TMainForm::FHoverCol, TMainForm::FHoverRow,
      TMainForm::FLastHoverBox, TMainForm::FPaintRect, TMainForm::FPendingDigit, TMainForm::File1,
      TMainForm::FillCandidates1, TMainForm::Finish1, TMainForm::FinishLbl, TMainForm::FormKeyDown,
      TMainForm::FormKeyUp, TMainForm::Goto1, TMainForm::Gotopuzzle1, TMainForm::Gotopuzzle1Click,
      TMainForm::Harder1, TMainForm::HarderItems, TMainForm::Help1, TMainForm::HelpLbl,
      TMainForm::HiliteCell1, TMainForm::HiliteCell1Click, TMainForm::HiliteErrors1,
      TMainForm::HiliteErrors1Click, TMainForm::HiliteRowandColumn1, TMainForm::HiliteRowandColumn1Click,
      TMainForm::Hint1, TMainForm::HintDisplayTime, TMainForm::HowToPlay1, TMainForm::IsInBox,
      TMainForm::Label1, TMainForm::Language1, TMainForm::LanguageChinese1, TMainForm::LanguageEnglish1,
      TMainForm::LanguageMixed1, TMainForm::Load1, TMainForm::Load1Click, TMainForm::LoadGame, TMainForm::N1,
      TMainForm::N6, TMainForm::N7, TMainForm::Options1, TMainForm::Panel1, TMainForm::PastePuzzle1,
      TMainForm::PastePuzzle1Click, TMainForm::Pause1, TMainForm::Pause1Click, TMainForm::PausePnl,
      TMainForm::Practice1, TMainForm::PracticeItems, TMainForm::Print1, TMainForm::PrintBook1,
      TMainForm::Redo1, TMainForm::Redo1Click, TMainForm::RzBalloonHints1, TMainForm::RzLEDDisplay1,
      TMainForm::RzLabel1, TMainForm::RzLabel10, TMainForm::RzLabel11, TMainForm::RzLabel2,
      TMainForm::RzLabel3, TMainForm::RzLabel4, TMainForm::RzLabel5, TMainForm::RzLabel6,
      TMainForm::RzLabel7, TMainForm::RzLabel8, TMainForm::RzLabel9, TMainForm::RzPanel1,
      TMainForm::RzProgressBar1, TMainForm::RzSpacer1, TMainForm::RzSpacer2, TMainForm::RzSpacer3,
      TMainForm::RzSpacer4, TMainForm::RzSpacer5, TMainForm::RzSpacer6, TMainForm::RzSpacer7,
      TMainForm::RzSpacer8, TMainForm::RzSpacer9, TMainForm::RzStatusBar1, TMainForm::RzStatusPane1,
      TMainForm::RzStatusPane2, TMainForm::RzToolbar1, TMainForm::SameDigit1, TMainForm::SameDigit1Click,
      TMainForm::Save1, TMainForm::Shape1, TMainForm::Shape1MouseDown, TMainForm::Shape2,
      TMainForm::Shape2MouseDown, TMainForm::ShowResult, TMainForm::SolveTimer, TMainForm::SolveTimerTimer,
      TMainForm::SquareSide, TMainForm::Statistics1, TMainForm::TimedGame1, TMainForm::TimedGame1Click,
      TMainForm::TimeoutTimer, TMainForm::TimeoutTimerTimer, TMainForm::Timer1, TMainForm::Timer1Timer,
      TMainForm::Undo1, TMainForm::Undo1Click, TMainForm::pb, TMainForm::pbMouseDown, TMainForm::pbMouseMove;
};
