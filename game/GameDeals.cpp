// The deals: a difficulty button, the new game, a puzzle by number, today's puzzle, and rated
// and practice puzzles from their own sequence.
#include "Game.h"

#include "DailyPuzzle.h"
#include "ExplainStep.h"
#include "DifficultyTables.h"
#include "ParseInteger.h"
#include "RatedDeal.h"

namespace {

std::string TwoDigits(int32_t n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

}  // namespace

void TGame::NewPuzzleNumber() {
  // Nothing may draw from the sequence between this and the deal.
  FPuzzleNumber = FEngine.NextPuzzleNumber();
}

int32_t TGame::PeekNextPuzzleNumber() const {
  TPuzzleEngine scratch;
  scratch.SeedState = FEngine.SeedState;
  return scratch.NextPuzzleNumber();
}

TGameResult TGame::StartNewGame() {
  ForgetPlay();
  FRating.reset();
  FEntered = false;
  FRated.reset();
  FDealtHere = FRecordable = true;
  FMode.Life = TLife::Playing;
  FAnswerKnown = true;
  FMarkCol = -1;
  FDealtOnce = true;
  FEngine.DealNumber(FPuzzleNumber);
  // A deal always leaves open squares, so there is no end to judge.
  TGameResult result;
  result.Progress = Progress();
  result.HideHelp = true;
  result.BoardChanged = true;
  FClock.StartFromZero();
  result.Clock = TClockCommand::Start;
  const int32_t level = FDifficulty;
  result.Error = FFiles.CountInStatistics([level](TStatistics& s) { s.Start(level); });
  return result;
}

TGameResult TGame::DealLevel(int32_t level) {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  NewPuzzleNumber();
  TBand band{};
  ButtonTableBand(level, band);  // the button table: levels 2 and 3 differ from the settings table
  FDifficulty = level;
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
  return StartNewGame();
}

TGameResult TGame::NewGame() {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  NewPuzzleNumber();
  return StartNewGame();
}

TGameResult TGame::GoToPuzzle(const std::string& typed) {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  int32_t n = 1;
  if (!ParseInteger(typed, n)) n = 1;
  if (n < 1) n = 1;
  FPuzzleNumber = n;
  return StartNewGame();
}

TGameResult TGame::DealToday() {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  KeepReplacedGame();
  const TDate today = FFiles.Today();
  const TDailyPuzzle daily = DailyPuzzleFor(today);
  TBand band{};
  ButtonTableBand(daily.Level, band);
  FDifficulty = daily.Level;
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
  FPuzzleNumber = daily.Number;
  TGameResult result = StartNewGame();
  if (result.Error.Empty()) result.Error = FFiles.CountInStatistics([today](TStatistics& s) { s.PlayDay(today); });
  result.Help = TText::Of(GAME_TEXT("GameText", "Puzzle of the day for %1-%2-%3, level %4"),
                          {TText::Number(today.Year), TText::Plain(TwoDigits(today.Month)),
                           TText::Plain(TwoDigits(today.Day)), TText::Number(daily.Level)});
  return result;
}

TGameResult TGame::DealRated(TRating family, int32_t number) {
  return StartRatedGame({false, static_cast<int32_t>(family)}, number);
}

TGameResult TGame::DealPractice(TTechnique technique, int32_t number) {
  return StartRatedGame({true, static_cast<int32_t>(technique)}, number);
}

TGameResult TGame::StartRatedGame(TRatedGame rated, int32_t number) {
  TGameResult ended;
  if (!Begin(TCommand::DealRated, ended)) return {};
  TRatedPuzzle dealt;
  const bool ok = rated.Practice ? ::DealPractice(static_cast<TTechnique>(rated.Target), number, dealt)
                                 : ::DealRated(static_cast<TRating>(rated.Target), number, dealt);
  if (!ok) {
    TGameResult result = ended;
    FExplain.SetSaid(false);
    result.Help = TText::Of(GAME_TEXT("GameText", "No puzzle was found for number %1"), {TText::Number(number)});
    return result;
  }
  // As a deal, from its own sequence: the level deal's draws stay untouched.
  ForgetPlay();
  FPuzzle = PuzzleBoard(dealt);
  FPlay = FPuzzle;
  FSolution = AnswerBoard(dealt);
  FPuzzleNumber = number;
  FRated = rated;
  FEntered = false;
  FDealtHere = true;
  FRecordable = !rated.Practice;
  FMode.Life = TLife::Playing;
  FAnswerKnown = true;
  FMarkCol = -1;
  FDealtOnce = true;
  FClock.StartFromZero();
  TGameResult result;
  result.Progress = Progress();
  result.BoardChanged = true;
  result.Clock = TClockCommand::Start;
  const TText what = rated.Practice ? TechniqueTitle(static_cast<TTechnique>(rated.Target))
                                    : FamilyTitle(static_cast<TRating>(rated.Target));
  // Families are counted from intersections (1) on, as the statistics list them.
  if (!rated.Practice) {
    const int family = rated.Target - 1;
    result.Error = FFiles.CountInStatistics([family](TStatistics& s) { s.StartFamily(family); });
  }
  result.Help = rated.Practice
                    ? TText::Of(GAME_TEXT("GameText", "Practice puzzle %1: it needs %2 at least once"),
                                {TText::Number(number), what})
                    : TText::Of(GAME_TEXT("GameText", "Rated puzzle %1: it needs %2 and nothing harder"),
                                {TText::Number(number), what});
  return result;
}

int32_t TGame::BestTimesTable() const {
  return FRated && !FRated->Practice ? RatedTable(static_cast<TRating>(FRated->Target)) : FDifficulty;
}
