// Puzzles from elsewhere: entered square by square or pasted, judged, then played.
#include "Game.h"

#include "PuzzleJudge.h"
#include "PuzzleText.h"

// Enters entry mode with the given board and shows it. BeginEntry calls it with an empty board,
// and JudgeAndStart calls it with rejected givens when entry is not already open. The returned
// Stop holds the clock, and the help line is hidden.
TGameResult TGame::BeginEntryWith(const TBoard& givens) {
  SetActivity(TActivity::Entering);
  FEntry.Begin(givens);
  FExplain.SetSaid(false);
  FCursor.Hide();
  // The game beneath keeps its clock state for LeaveEntry; the clock holds meanwhile.
  TGameResult result;
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Progress = Progress();
  result.Clock = TClockCommand::Stop;
  return result;
}

TGameResult TGame::BeginEntry() {
  TGameResult ended;
  // Begin may first end what the player was doing. When the command does not run, the empty result
  // leaves the window unchanged.
  if (!Begin(TCommand::Entry, ended)) return {};
  TGameResult result = BeginEntryWith(TBoard{});
  result.Help = TText::Of(GAME_TEXT("GameText", "Type the givens, then press Enter to play them"));
  return result;
}

TGameResult TGame::LeaveEntry() {
  if (!Runs(TCommand::LeaveEntry)) return {};
  SetActivity(TActivity::None);
  TGameResult result;
  result.HideHelp = true;
  result.BoardChanged = true;
  // With no game dealt or loaded yet, leaving entry goes back to the opening screen instead of the
  // progress panes.
  if (FMode.Life != TLife::None)
    result.Progress = Progress();
  else
    result.Opening = true;
  result.Clock = FClock.Command();
  return result;
}

TGameResult TGame::StartEntry() {
  if (!Runs(TCommand::StartEntry)) return {};
  const TBoard givens = FEntry.Givens();  // a copy: starting play ends the entry
  return JudgeAndStart(givens);
}

TGameResult TGame::JudgeAndStart(const TBoard& givens) {
  const TPuzzleJudgement judgement = JudgePuzzle(givens);
  // Any verdict other than exactly one answer keeps or opens entry on these givens and marks the
  // squares the judgement points at. So a pasted puzzle with no single answer can be corrected
  // square by square.
  if (judgement.Verdict != TPuzzleVerdict::One) {
    TGameResult result = Entering() ? TGameResult{} : BeginEntryWith(givens);
    FEntry.ShowJudgement(givens, judgement.Marks);
    result.BoardChanged = true;
    result.Progress = Progress();
    result.Help = judgement.Text;
    return result;
  }
  // As a deal, without one: no number, no level, so no best time.
  const bool replacing = BeginGame({.Source = TGameSource::Entered, .Number = 0});
  FPuzzle = TBoard{};
  // Only the digits are copied. MarkGivens then marks the givens on the fresh board.
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) FPuzzle.At(col, row).Value = givens.At(col, row).Value;
  MarkGivens(FPuzzle);
  FPlay = FPuzzle;
  // The judged answer serves as the solution, so check, hint and explain can work on an entered
  // puzzle.
  FSolution = judgement.Answer;
  RateEnteredPuzzle();
  FLevelButton = 0;
  TGameResult result = StartedResult();
  result.LevelButton = 0;
  // The game in progress is not lost, and the player is told so; the item as the menu names it.
  if (replacing) {
    result.HideHelp = false;
    result.Help = TText::Of(GAME_TEXT("GameText", "%1 (Ctrl+Z) brings back the game you were playing"),
                            {TText::Of(GAME_TEXT("GameText", "撤销"))});
  }
  return result;
}

TGameResult TGame::PastePuzzle(const std::string& text) {
  TGameResult ended;
  if (!Begin(TCommand::Paste, ended)) return {};
  uint8_t squares[81];
  // Text over kPasteLimit is not read at all and gets its own message.
  const TPuzzleRead read = text.size() > kPasteLimit ? TPuzzleRead::NoPuzzle : ReadPuzzleText(text, squares);
  if (read != TPuzzleRead::Puzzle) {
    TGameResult result = ended;
    FExplain.SetSaid(false);
    result.Help =
        text.size() > kPasteLimit
            ? TText::Of(GAME_TEXT("GameText", "The clipboard holds no puzzle: its text is over 16 KB"))
        : read == TPuzzleRead::TwoPuzzles
            ? TText::Of(GAME_TEXT("GameText", "The clipboard holds more than one puzzle; copy just one"))
            : TText::Of(
                  GAME_TEXT("GameText", "The clipboard holds no puzzle; copy 81 squares, . or 0 for empty"));
    return result;
  }
  TBoard givens;
  // The squares run row by row: q = 10 becomes column 2, row 2.
  for (int q = 0; q < 81; ++q) givens.At(q % 9 + 1, q / 9 + 1).Value = squares[q];
  return JudgeAndStart(givens);
}

TGameResult TGame::CopyPuzzle() const {
  TGameResult result;
  const std::string text = PuzzleText();
  // A line of nothing but dots counts as a board without givens.
  if (text.find_first_not_of('.') == std::string::npos)
    result.Help = TText::Of(GAME_TEXT("GameText", "There is no puzzle on the board to copy"));
  else
    result.Clipboard = text;
  return result;
}

std::string TGame::PuzzleText() const {
  uint8_t squares[81];
  for (int q = 0; q < 81; ++q) {
    const TCell& cell = Play().At(q % 9 + 1, q / 9 + 1);
    // Only given squares go into the text, and the player's digits go in as 0. So a copy is the
    // puzzle, not the play.
    squares[q] = static_cast<uint8_t>(cell.Given ? cell.Value : 0);
  }
  return PuzzleLine(squares);
}
