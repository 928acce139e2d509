// Every way to start a game against every path that carries a game: the way back (undo and redo),
// the continue slot, the saved game, the best times and the statistics. The kind of game and its
// number must survive each of them.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BestTimes.h"
#include "Game.h"
#include "GameSupport.h"
#include "Statistics.h"
#include "TempFolder.h"

namespace {

constexpr TDate kToday{2026, 12, 13};  // a Sunday: today's puzzle is a level-4 deal

// A game in a folder of its own, as at start-up, with the continue option on.
std::unique_ptr<TGame> GameIn(const TTempFolder& folder) {
  auto game = std::make_unique<TGame>(Places(folder.Path("o.ini"), folder.Path("o.sav")));
  game->LoadSettings();
  game->SetTodaySource([] { return kToday; });
  game->SetContinueAtStart(true);
  return game;
}

struct TStart {
  const char* Name;
  std::function<void(TGame&, const TTempFolder&)> Run;
  TGameSource Source;
  int32_t Target = 0;
  // What a save writes as the puzzle number: the level deal's own, or 0 for the rest.
  bool SavesNumber = false;
  // The best-times table a completion goes in; 0 for none. -1: the level the game was dealt at.
  int32_t Table = 0;
  // The statistics row a start and a completion count in: a level (1..4, -1 as above), or a
  // family's index; nothing for the rest.
  int32_t StatsLevel = 0, StatsFamily = -1;
};

void PrintTo(const TStart& start, std::ostream* out) {
  *out << start.Name;
}

void TypeGivens(TGame& game, const std::string& puzzle) {
  game.BeginEntry();
  for (int q = 0; q < 81; ++q)
    if (puzzle[size_t(q)] != '.') game.Enter(q % 9 + 1, q / 9 + 1, puzzle[size_t(q)] - '0');
  game.StartEntry();
}

const std::vector<TStart> kStarts = {
    {"difficulty button", [](TGame& g, const TTempFolder&) { g.DealLevel(3); }, TGameSource::Level, 0, true, -1, -1},
    {"new game", [](TGame& g, const TTempFolder&) { g.NewGame(); }, TGameSource::Level, 0, true, -1, -1},
    {"find", [](TGame& g, const TTempFolder&) { g.GoToPuzzle("67387906"); }, TGameSource::Level, 0, true, -1, -1},
    {"today's", [](TGame& g, const TTempFolder&) { g.DealToday(); }, TGameSource::Today, 0, true, 4, 4},
    {"rated", [](TGame& g, const TTempFolder&) { g.DealRated(TRating::Wing, 5); }, TGameSource::Rated,
     int32_t(TRating::Wing), false, RatedTable(TRating::Wing), 0, int(TRating::Wing) - 1},
    {"practice", [](TGame& g, const TTempFolder&) { g.DealPractice(TTechnique::XWing, 3); },
     TGameSource::Practice, int32_t(TTechnique::XWing), false, 0, 0},
    {"paste", [](TGame& g, const TTempFolder&) { g.PastePuzzle(kPuzzle67387906); }, TGameSource::Entered},
    {"entry", [](TGame& g, const TTempFolder&) { TypeGivens(g, kPuzzle67387906); }, TGameSource::Entered},
    {"load",
     [](TGame& g, const TTempFolder& folder) {
       {
         auto saver = GameIn(folder);
         saver->GoToPuzzle("1234");
         ASSERT_TRUE(saver->SaveGame().Error.Empty());
       }
       g.LoadGame();
     },
     TGameSource::Loaded, 0, true},
    {"continue",
     [](TGame& g, const TTempFolder& folder) {
       {
         auto before = GameIn(folder);
         before->DealRated(TRating::Fish, 8);
         ASSERT_TRUE(before->KeepForNextStart());
       }
       g.ContinueLastGame();
     },
     TGameSource::Rated, int32_t(TRating::Fish), false, RatedTable(TRating::Fish), 0, int(TRating::Fish) - 1},
};

// Fills every open square with its answer, the clock running: a completion as a player makes it.
void Complete(TGame& game) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (game.Play().At(col, row).Value == 0) game.Enter(col, row, game.Solution().At(col, row).Value);
}

class GameKindTest : public testing::TestWithParam<TStart> {
 protected:
  TTempFolder FFolder;
  std::unique_ptr<TGame> FGame = GameIn(FFolder);

  // Starts the case's game over another one in progress, and checks what it started.
  TGameKind Start() {
    FGame->GoToPuzzle("222");
    GetParam().Run(*FGame, FFolder);
    const TGameKind kind = FGame->Kind();
    EXPECT_EQ(kind.Source, GetParam().Source);
    if (GetParam().Source == TGameSource::Rated || GetParam().Source == TGameSource::Practice)
      EXPECT_EQ(kind.Target, GetParam().Target);
    EXPECT_TRUE(FGame->GameInProgress());
    return kind;
  }
};

TEST_P(GameKindTest, TheWayBackBringsTheGameBackOfItsKind) {
  const TGameKind kind = Start();
  const TText pane = FGame->Progress().PuzzleText;
  const int32_t table = FGame->BestTimesTable();
  // Every start keeps the game it replaced (a continued game is the first of its run).
  if (std::string(GetParam().Name) != "continue") {
    FGame->Undo();
    EXPECT_EQ(FGame->Kind().Source, TGameSource::Level);
    EXPECT_EQ(FGame->PuzzleNumber(), 222);
    FGame->Redo();
    EXPECT_TRUE(FGame->Kind() == kind);
  }
  FGame->DealLevel(1);
  FGame->Undo();
  EXPECT_TRUE(FGame->Kind() == kind);
  EXPECT_EQ(FGame->Progress().PuzzleText, pane);
  EXPECT_EQ(FGame->BestTimesTable(), table);
  FGame->Redo();
  EXPECT_EQ(FGame->Kind().Source, TGameSource::Level);
}

TEST_P(GameKindTest, TheContinueSlotKeepsItsKind) {
  const TGameKind kind = Start();
  const TText pane = FGame->Progress().PuzzleText;
  ASSERT_TRUE(FGame->KeepForNextStart());
  auto next = GameIn(FFolder);
  next->ContinueLastGame();
  EXPECT_TRUE(next->Kind() == kind);
  EXPECT_EQ(next->Progress().PuzzleText, pane);
  EXPECT_EQ(next->BestTimesTable(), FGame->BestTimesTable());
}

TEST_P(GameKindTest, ASaveWritesTheLevelDealsNumberOnly) {
  const TGameKind kind = Start();
  ASSERT_TRUE(FGame->SaveGame().Error.Empty());
  auto next = GameIn(FFolder);
  next->LoadGame();
  EXPECT_EQ(next->Kind().Source, TGameSource::Loaded);
  EXPECT_EQ(next->PuzzleNumber(), GetParam().SavesNumber ? kind.Number : 0);
  EXPECT_EQ(next->EnteredPuzzle(), !GetParam().SavesNumber);
  EXPECT_EQ(next->Play(), FGame->Play());
}

TEST_P(GameKindTest, ACompletionCountsWhereItsKindSays) {
  TStatistics opened;
  ASSERT_TRUE(FGame->OpenStatistics(opened).Error.Empty());  // counting starts here
  Start();
  const int32_t level = FGame->Difficulty();
  Complete(*FGame);
  ASSERT_FALSE(FGame->GameInProgress());

  int32_t table = GetParam().Table == -1 ? level : GetParam().Table;
  for (int t : {1, 2, 3, 4, RatedTable(TRating::Fish), RatedTable(TRating::Wing)})
    EXPECT_EQ(FGame->BestTimes().Level(t).size(), size_t(t == table ? 1 : 0)) << "table " << t;

  TStatistics counted;
  ASSERT_TRUE(FGame->OpenStatistics(counted).Error.Empty());
  const int32_t statsLevel = GetParam().StatsLevel == -1 ? level : GetParam().StatsLevel;
  // The 222 dealt first counts as a start at its level too.
  for (int l = 1; l <= 4; ++l) {
    EXPECT_EQ(counted.Levels[size_t(l - 1)].Completed, l == statsLevel ? 1 : 0) << "level " << l;
  }
  for (int f = 0; f < TStatistics::kFamilies; ++f) {
    EXPECT_EQ(counted.Families[size_t(f)].Started, f == GetParam().StatsFamily ? 1 : 0) << "family " << f;
    EXPECT_EQ(counted.Families[size_t(f)].Completed, f == GetParam().StatsFamily ? 1 : 0) << "family " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, GameKindTest, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<TStart>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.Name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
