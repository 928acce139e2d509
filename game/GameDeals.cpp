// The deals: a difficulty button, the new game, a puzzle by number, today's puzzle, and rated
// and practice puzzles from their own sequence.
#include "Game.h"

#include <climits>
#include <random>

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

int32_t TGame::PeekNextPuzzleNumber() const {
  TPuzzleEngine scratch;
  scratch.SeedState = FEngine.SeedState;
  return scratch.NextPuzzleNumber();
}

bool TGame::BeginGame(const TGameKind& kind) {
  const bool replacing = FMode.Life == TLife::Playing;
  KeepReplacedGame();
  ForgetPlay();
  FState.Kind = kind;
  FRecordable = kind.KeepsBestTimes();
  FMode.Life = TLife::Playing;
  FAnswerKnown = true;
  FMarkCol = -1;
  // A loaded game turns on check and hint only.
  if (kind.Source != TGameSource::Loaded) FDealtOnce = true;
  FClock.StartFromZero();
  return replacing;
}

TGameResult TGame::StartedResult() {
  TGameResult result;
  result.Progress = Progress();
  result.HideHelp = true;
  result.BoardChanged = true;
  result.Clock = FClock.Command();
  return result;
}

// A level game whose number and band are set: the deal itself, then its count in the statistics.
TGameResult TGame::StartLevelGame() {
  FEngine.DealNumber(FPuzzleNumber);
  // A deal always leaves open squares, so there is no end to judge.
  TGameResult result = StartedResult();
  const int32_t level = FDifficulty;
  result.Error = FFiles.CountInStatistics([level](TStatistics& s) { s.Start(level); });
  return result;
}

TGameResult TGame::DealLevel(int32_t level) {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  // Nothing may draw from the sequence between the number and the deal.
  const int32_t number = FEngine.NextPuzzleNumber();
  BeginGame({.Source = TGameSource::Level, .Number = number});
  TBand band{};
  ButtonTableBand(level, band);  // the button table: levels 2 and 3 differ from the settings table
  FDifficulty = level;
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
  return StartLevelGame();
}

TGameResult TGame::NewGame() {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  const int32_t number = FEngine.NextPuzzleNumber();
  BeginGame({.Source = TGameSource::Level, .Number = number});
  return StartLevelGame();
}

TGameResult TGame::GoToPuzzle(const std::string& typed) {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  int32_t n = 1;
  if (!ParseInteger(typed, n)) n = 1;
  if (n < 1) n = 1;
  BeginGame({.Source = TGameSource::Level, .Number = n});
  return StartLevelGame();
}

TGameResult TGame::DealToday() {
  TGameResult ended;
  Begin(TCommand::Deal, ended);
  const TDate today = FFiles.Today();
  const TDailyPuzzle daily = DailyPuzzleFor(today);
  BeginGame({.Source = TGameSource::Today, .Number = daily.Number});
  TBand band{};
  ButtonTableBand(daily.Level, band);
  FDifficulty = daily.Level;
  FMinHoles = band.Min;
  FMaxHoles = band.Max;
  // The level's button goes down, as a click on it would leave it.
  FLevelButton = daily.Level;
  TGameResult result = StartLevelGame();
  result.LevelButton = FLevelButton;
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

int32_t TGame::NextInRun(const std::string& key) {
  auto [place, fresh] = FRatedRuns.try_emplace(key, 0);
  if (fresh) {
    if (!FRunStart) {
      // Not the level deal's sequence: its draws stay exactly as they were.
      FRunStart = [] {
        std::random_device device;
        return static_cast<int32_t>(device() % 100000);
      };
    }
    place->second = FRunStart();
  }
  const int32_t number = place->second;
  // Any number deals; past the last one the run starts again at 0.
  place->second = number == INT32_MAX ? 0 : number + 1;
  return number;
}

TGameResult TGame::DealNextRated(TRating family) {
  return DealRated(family, NextInRun(std::string("rated:") + RatingName(family)));
}

TGameResult TGame::DealNextPractice(TTechnique technique) {
  return DealPractice(technique, NextInRun(std::string("practice:") + TechniqueName(technique)));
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
  BeginGame({.Source = rated.Practice ? TGameSource::Practice : TGameSource::Rated, .Number = number, .Target = rated.Target});
  FPuzzle = PuzzleBoard(dealt);
  FPlay = FPuzzle;
  FSolution = AnswerBoard(dealt);
  TGameResult result = StartedResult();
  result.HideHelp = false;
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
  const TGameKind& kind = FState.Kind;
  return kind.Source == TGameSource::Rated ? RatedTable(static_cast<TRating>(kind.Target)) : FDifficulty;
}

std::optional<TGame::TRatedGame> TGame::RatedGame() const {
  const TGameKind& kind = FState.Kind;
  if (!kind.FromRatedSequence()) return std::nullopt;
  return TRatedGame{kind.Source == TGameSource::Practice, kind.Target};
}
