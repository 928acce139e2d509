// The continue slot: with the option on, closing keeps the whole game in progress and the next
// start continues it; a damaged slot is set aside and the start is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ContinueSlot.h"
#include "FileIo.h"
#include "Game.h"
#include "GameSupport.h"
#include "TempFolder.h"

namespace {

class ContinueSlotTest : public TGameFixture {
 public:
  std::string FSlot = FFolder.Path("olvane9x9.continue");

  // Every empty square from the answer: the game ends and its time is recorded when it counts.
  static void Finish(TGame& game) {
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r)
        if (game.Play().At(c, r).Value == 0) game.Enter(c, r, game.Solution().At(c, r).Value);
  }

  // A game of the next start: the settings as this one saved them, then the slot.
  std::unique_ptr<TGame> NextStart() {
    EXPECT_TRUE(FGame.SaveSettings().Error.Empty());
    auto next = std::make_unique<TGame>(Places(FIni, FSav));
    next->LoadSettings();
    const TGameResult result = next->ContinueLastGame();
    if (next->GameInProgress()) {
      EXPECT_EQ(result.Clock, next->ClockRuns() ? TClockCommand::Start : TClockCommand::Stop);
      EXPECT_EQ(result.LevelButton, next->LevelButton());
    }
    return next;
  }

  std::pair<int, int> FirstEmpty(const TGame& game) const {
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r)
        if (game.Play().At(c, r).Value == 0) return {c, r};
    return {0, 0};
  }
};

// A game with notes, hints, a restart, a finish undone and steps to redo comes back equal, and
// the continued game's undo and redo go exactly where the first game's do.
TEST_F(ContinueSlotTest, AGameComesBackWholeAndItsHistoryWorks) {
  FGame.SetContinueAtStart(true);
  FGame.DealLevel(1);
  FGame.SetLevelButton(1);
  auto [c, r] = FirstEmpty(FGame);
  FGame.ToggleNote(c, r, 3);
  FGame.ToggleNote(c, r, 7);
  FGame.Hint();
  FGame.Restart();
  FGame.Hint();  // a step whose help line has arguments, and a mark
  std::tie(c, r) = FirstEmpty(FGame);
  FGame.Enter(c, r, FGame.Solution().At(c, r).Value % 9 + 1);  // a wrong digit
  for (int i = 0; i < 5; ++i) FGame.Tick();
  FGame.Enter(c, r, 0);
  Finish(FGame);
  ASSERT_FALSE(FGame.GameInProgress());
  FGame.Undo();  // the finish, kept as a step to redo
  FGame.Undo();
  ASSERT_TRUE(FGame.GameInProgress());
  ASSERT_TRUE(FGame.CanRedo());

  const TGame::TRound before = FGame.TakeRound();
  ASSERT_TRUE(FGame.KeepForNextStart());
  TGame::TRound read;
  ASSERT_EQ(ReadContinueSlot(FSlot, read), TSlotRead::Read);
  EXPECT_TRUE(read == before);

  auto next = NextStart();
  EXPECT_TRUE(next->TakeRound() == before);
  EXPECT_EQ(next->Elapsed(), before.State.Clock.Elapsed());
  // The same commands lead both games to the same place.
  for (const bool undo : {true, true, true, false, false, false, false, false}) {
    const TGameResult a = undo ? FGame.Undo() : FGame.Redo(), b = undo ? next->Undo() : next->Redo();
    EXPECT_TRUE(next->TakeRound() == FGame.TakeRound()) << (undo ? "undo" : "redo");
    EXPECT_EQ(a.Finish, b.Finish);
  }
  EXPECT_FALSE(next->GameInProgress());  // the redone finish
}

// Its best-time standing comes along: the level, the number, whether it counts and its hints.
TEST_F(ContinueSlotTest, AContinuedGameRecordsItsTimeAsTheFirstWouldHave) {
  FGame.SetContinueAtStart(true);
  FGame.DealLevel(3);
  FGame.Hint();
  for (int i = 0; i < 42; ++i) FGame.Tick();
  ASSERT_TRUE(FGame.KeepForNextStart());
  auto next = NextStart();
  ASSERT_TRUE(next->GameInProgress());
  EXPECT_EQ(next->Difficulty(), 3);
  EXPECT_EQ(next->PuzzleNumber(), FGame.PuzzleNumber());
  Finish(*next);
  ASSERT_TRUE(next->LastFinish());
  EXPECT_EQ(*next->LastFinish(), (TFinish{42, 3, 1}));
  ASSERT_EQ(next->BestTimes().Level(3).size(), 1u);
  EXPECT_EQ(next->BestTimes().Level(3)[0].Hints, 1);
}

// Closing with the option on keeps the slot; off, or with no game in progress, there is none.
TEST_F(ContinueSlotTest, TheSlotIsThereOnlyForAGameInProgressWithTheOptionOn) {
  const struct {
    bool Option, Deal, Over, Kept;
  } cases[] = {{false, true, false, false},
               {true, false, false, false},
               {true, true, true, false},
               {true, true, false, true}};
  for (const auto& c : cases) {
    TGame game(Places(FIni, FSav));
    game.LoadSettings();
    game.SetContinueAtStart(c.Option);
    if (c.Deal) game.DealLevel(1);
    if (c.Over) Finish(game);
    WriteBytes(FSlot, "an older slot\n");
    EXPECT_EQ(game.KeepForNextStart(), c.Kept) << c.Option << c.Deal << c.Over;
    EXPECT_EQ(std::filesystem::exists(FSlot), c.Kept) << c.Option << c.Deal << c.Over;
    // Without a kept game the close asks as ever whenever a game is in progress.
    if (!c.Kept)
      EXPECT_EQ(game.CloseQuery(), c.Deal && !c.Over ? TCloseDecision::Ask : TCloseDecision::Close);
  }
  // A slot left with the option off does not come back.
  FGame.DealLevel(1);
  FGame.SetContinueAtStart(true);
  ASSERT_TRUE(FGame.KeepForNextStart());
  FGame.SetContinueAtStart(false);
  EXPECT_FALSE(NextStart()->GameInProgress());
}

// The option never turned on leaves the settings byte for byte and writes no slot.
TEST_F(ContinueSlotTest, TheDefaultWritesNothingNew) {
  FGame.DealLevel(1);
  ASSERT_TRUE(FGame.SaveSettings().Error.Empty());
  const std::string settings = ReadBytes(FIni);
  FGame.KeepForNextStart();
  ASSERT_TRUE(FGame.SaveSettings().Error.Empty());
  EXPECT_EQ(ReadBytes(FIni), settings);
  EXPECT_EQ(settings.find("ContinueAtStart"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(FSlot));
}

// A slot that cannot be replaced stays as it was, and the close asks as it would without it.
TEST_F(ContinueSlotTest, AFailedWriteKeepsTheOldSlotWhole) {
  FGame.SetContinueAtStart(true);
  FGame.DealLevel(1);
  ASSERT_TRUE(FGame.KeepForNextStart());
  const std::string old = ReadBytes(FSlot);
  auto [c, r] = FirstEmpty(FGame);
  FGame.Enter(c, r, FGame.Solution().At(c, r).Value);
  const TFileCalls saved = FileCalls();
  for (int step = 0; step < 3; ++step) {
    FileCalls() = saved;
    if (step == 0) FileCalls().Write = [](int, const void*, size_t) -> ssize_t { return -1; };
    if (step == 1) FileCalls().Fsync = [](int) { return -1; };
    if (step == 2) FileCalls().Rename = [](const char*, const char*) { return -1; };
    EXPECT_FALSE(FGame.KeepForNextStart()) << step;
    FileCalls() = saved;
    EXPECT_EQ(ReadBytes(FSlot), old) << step;
    EXPECT_EQ(FGame.CloseQuery(), TCloseDecision::Ask);
  }
  // No temporary is left beside it.
  int slots = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FFolder.Root()))
    slots += entry.path().filename().string().find("continue") != std::string::npos;
  EXPECT_EQ(slots, 1);
}

// Every damaged slot is set aside and the start stays empty; none is read in part.
TEST_F(ContinueSlotTest, ADamagedSlotIsSetAsideAndTheStartIsEmpty) {
  FGame.SetContinueAtStart(true);
  FGame.DealLevel(2);
  FGame.Hint();
  auto [c, r] = FirstEmpty(FGame);
  FGame.ToggleNote(c, r, 4);
  const std::string good = FormatContinueSlot(FGame.TakeRound());
  ASSERT_TRUE(FGame.SaveSettings().Error.Empty());
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
  };
  const std::string cases[] = {
      "",
      replaced("olvane9x9-continue 2", "olvane9x9-continue 3"),
      replaced("\nkind level ", "\nkind none "),
      replaced("\nkind level ", "\nkind rated "),
      replaced("\nkind level ", "\nkind lvl "),
      replaced("\nplay ", "\nplay x"),
      replaced("\nsolution ", "\nsolution 0"),
      replaced("\nsolution ", "\nsolution  "),
      replaced("\nmark ", "\nmark 10 "),
      replaced("\nnotes ", "\nnotes 1000"),
      replaced("\nelapsed 0", "\nelapsed -1"),
      replaced("\nhistory ", "\nhistory 9"),
      replaced("\nhistory 2 2", "\nhistory 2 3"),
      replaced("\nsquare ", "\nsquare 1"),
      replaced("\nhelp p =", "\nhelp q ="),
      replaced("\nhelp p =", "\nhelp l ="),
      replaced("\nrating -", "\nrating 7"),
      replaced("\nruns 0", "\nruns 1"),
      replaced("end\n", "end\nmore\n"),
      replaced("end\n", "end"),
      good.substr(0, good.size() / 2),
      good + std::string(kMaxContinueSlotSize, '\n'),
      "olvane9x9-continue 1\n" + std::string(10, 'x') + "\n",
  };
  for (const std::string& text : cases) {
    WriteBytes(FSlot, text);
    auto next = NextStart();
    EXPECT_FALSE(next->GameInProgress()) << text.substr(0, 200);
    EXPECT_EQ(next->Mode().Life, TLife::None);
    EXPECT_FALSE(std::filesystem::exists(FSlot));
    if (text.size() < kMaxContinueSlotSize) EXPECT_EQ(ReadBytes(FSlot + ".damaged"), text);
  }
  // The good one reads, so each case above fails by its own fault.
  WriteBytes(FSlot, good);
  EXPECT_TRUE(NextStart()->GameInProgress());
}

// A slot of the first version (a number and two flags where the kind stands now) still reads as the
// game it kept.
TEST_F(ContinueSlotTest, AFirstVersionSlotReadsAsTheGameItKept) {
  for (const bool entered : {false, true}) {
    SCOPED_TRACE(entered ? "entered" : "dealt");
    if (entered)
      FGame.PastePuzzle(kPuzzle67387906);
    else
      FGame.DealLevel(2);
    FGame.Hint();
    const TGame::TRound round = FGame.TakeRound();
    std::string text = FormatContinueSlot(round);
    const auto swap = [&text](const std::string& from, const std::string& to) {
      const size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    };
    swap("olvane9x9-continue 2\n", "olvane9x9-continue 1\n");
    swap("runs 0\n", "");
    const std::string kind = entered ? "kind entered 0 -\n" : "kind level " + std::to_string(FGame.PuzzleNumber()) + " -\n";
    swap(kind, "number " + std::to_string(FGame.PuzzleNumber()) + "\n");
    const std::string recordable = "recordable " + std::to_string(int(round.State.Recordable)) + "\n";
    swap(recordable, recordable + (entered ? "dealt 0\nentered 1\n" : "dealt 1\nentered 0\n"));
    TMemorySource source(text);
    TGame::TRound read;
    ASSERT_TRUE(ParseContinueSlot(source, read)) << text.substr(0, 600);
    EXPECT_TRUE(read == round);
  }
}

// The rated and practice runs go on where they stood: a continued start draws no new first number.
TEST_F(ContinueSlotTest, TheRatedRunsGoOnAfterTheNextStart) {
  FGame.SetContinueAtStart(true);
  FGame.SetRunStartSource([] { return 41; });
  FGame.DealNextRated(TRating::Wing);
  EXPECT_EQ(FGame.PuzzleNumber(), 41);
  FGame.DealNextRated(TRating::Wing);
  EXPECT_EQ(FGame.PuzzleNumber(), 42);
  FGame.DealNextPractice(TTechnique::XWing);  // a run of its own
  EXPECT_EQ(FGame.PuzzleNumber(), 41);
  ASSERT_TRUE(FGame.KeepForNextStart());

  auto next = NextStart();
  ASSERT_TRUE(next->GameInProgress());
  EXPECT_EQ(next->RatedRuns(), FGame.RatedRuns());
  next->SetRunStartSource([] { return 7; });
  next->DealNextRated(TRating::Wing);
  EXPECT_EQ(next->PuzzleNumber(), 43);
  next->DealNextRated(TRating::Fish);  // a run not begun before
  EXPECT_EQ(next->PuzzleNumber(), 7);
}

// A rating is kept by its family's name; a slot kept when families had numbers still reads.
TEST_F(ContinueSlotTest, ARatingReadsByNameAndByItsFirstNumber) {
  FGame.DealLevel(2);
  TGame::TRound round = FGame.TakeRound();
  round.State.Kind.Rating = TRating::Wing;
  const std::string text = FormatContinueSlot(round);
  const size_t at = text.find("\nrating wing\n");
  ASSERT_NE(at, std::string::npos) << text;
  for (const auto& [line, read] : {std::pair{"rating wing", TRating::Wing}, std::pair{"rating 4", TRating::Wing},
                                   std::pair{"rating 5", TRating::Chain}, std::pair{"rating forcing", TRating::Forcing}}) {
    std::string changed = text;
    changed.replace(at + 1, std::string("rating wing").size(), line);
    TMemorySource source(changed);
    TGame::TRound back;
    ASSERT_TRUE(ParseContinueSlot(source, back)) << line;
    EXPECT_EQ(back.State.Kind.Rating, read) << line;
  }
}

// A history too long for the slot gives up its oldest steps; the board and the newest undo stay.
TEST_F(ContinueSlotTest, ATooLongHistoryLosesItsOldestSteps) {
  FGame.DealLevel(1);
  TGame::TRound round = FGame.TakeRound();
  std::vector<THistoryStep> steps(2000);
  for (size_t i = 0; i < steps.size(); ++i) {
    for (int q = 0; q < 81; ++q)
      steps[i].Squares.push_back({q % 9 + 1, q / 9 + 1, {}, {int(i % 9) + 1}, 0, 0x1FF});
    steps[i].Meta.MarkCol = int(i % 9) + 1;
  }
  round.State.History = THistory(steps, 1990);
  round.State.RestartDepth = 5;
  const std::string text = FormatContinueSlot(round);
  EXPECT_LE(text.size(), kMaxContinueSlotSize);
  TMemorySource source(text);
  TGame::TRound read;
  ASSERT_TRUE(ParseContinueSlot(source, read));
  const std::vector<THistoryStep>& kept = read.State.History.Steps();
  ASSERT_GT(kept.size(), 100u);
  ASSERT_LT(kept.size(), steps.size());
  // The newest steps, the redo tail whole, and the done count moved with the cut.
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), steps.end() - kept.size()));
  EXPECT_EQ(read.State.History.Done(), kept.size() - 10);
  EXPECT_EQ(read.State.RestartDepth, 0u);
  EXPECT_TRUE(read.Play == round.Play);
}

}  // namespace
