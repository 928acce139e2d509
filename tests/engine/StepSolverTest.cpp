#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DifficultyTables.h"
#include "ExactSolver.h"
#include "PuzzleEngine.h"
#include "StepSolver.h"

namespace {

uint16_t Mask(const std::string& digits) {
  uint16_t m = 0;
  for (const char ch : digits) m |= static_cast<uint16_t>(1u << (ch - '1'));
  return m;
}

// A position of empty squares, every one with all nine candidates, changed by the entries in
// order: "r1c5:127" gives a square its candidates, "b1:-7" takes 7 from a whole house (r, c or b
// and its number).
TLogicGrid Position(std::initializer_list<const char*> entries) {
  TLogicGrid g;
  for (auto& c : g.FCand) c = kAllDigitBits;
  for (const std::string e : entries) {
    const size_t colon = e.find(':');
    if (e[0] == 'r' && e[2] == 'c') {
      g.FCand[(e[1] - '1') * 9 + e[3] - '1'] = Mask(e.substr(colon + 1));
    } else {
      const int house = (e[0] == 'r' ? 0 : e[0] == 'c' ? 9 : 18) + e[1] - '1';
      for (const uint8_t q : kHouses.FHouseSquares[house])
        g.FCand[q] &= static_cast<uint16_t>(~Mask(e.substr(colon + 2)));
    }
  }
  return g;
}

// "r1c3-12 r1c4-12": the eliminations of a step in DescribeStep's words.
std::string Removals(const TStep& step) {
  const std::string text = DescribeStep(step);
  std::istringstream words(text);
  std::string word, removals;
  while (words >> word)
    if (word.size() > 5 && word[4] == '-') removals += (removals.empty() ? "" : " ") + word;
  return removals;
}

struct TTechniqueCase {
  TTechnique technique;
  std::initializer_list<const char*> fires;
  std::string expected;                      // placement and eliminations as DescribeStep ends
  std::initializer_list<const char*> stays;  // the same pattern broken: nothing to find
};

TEST(StepSolver, EachTechniqueFindsItsPatternAndOnlyThat) {
  const TTechniqueCase cases[] = {
      {TTechnique::NakedSingle, {"r5c5:7"}, "r5c5=7", {"r5c5:78"}},
      {TTechnique::HiddenSingle, {"b1:-7", "r1c1:17"}, "r1c1=7", {"b1:-7", "r1c1:17", "r3c3:27"}},
      {TTechnique::Pointing,
       {"b1:-4", "r1c1:49", "r1c2:48"},
       "r1c4-4 r1c5-4 r1c6-4 r1c7-4 r1c8-4 r1c9-4",
       {"b1:-4", "r1c1:49", "r1c2:48", "r2c3:34"}},
      {TTechnique::Claiming,
       {"r1:-4", "r1c1:49", "r1c2:48"},
       "r2c1-4 r2c2-4 r2c3-4 r3c1-4 r3c2-4 r3c3-4",
       {"r1:-4", "r1c1:49", "r1c2:48", "r1c8:48"}},
      {TTechnique::NakedPair,
       {"r1c1:12", "r1c2:12"},
       "r1c3-12 r1c4-12 r1c5-12 r1c6-12 r1c7-12 r1c8-12 r1c9-12",
       {"r1c1:12", "r1c2:13"}},
      {TTechnique::HiddenPair,
       {"r1:-12", "r1c1:1234", "r1c5:1256"},
       "r1c1-34 r1c5-56",
       {"r1:-12", "r1c1:1234", "r1c5:1256", "r1c9:1789"}},
      {TTechnique::NakedTriple,
       {"r1c1:12", "r1c4:23", "r1c7:13"},
       "r1c2-123 r1c3-123 r1c5-123 r1c6-123 r1c8-123 r1c9-123",
       {"r1c1:12", "r1c4:23", "r1c7:14"}},
      {TTechnique::HiddenTriple,
       {"r1:-123", "r1c1:1245", "r1c4:2367", "r1c7:1389"},
       "r1c1-45 r1c4-67 r1c7-89",
       {"r1:-123", "r1c1:1245", "r1c4:2367", "r1c7:1389", "r1c9:19"}},
      {TTechnique::NakedQuad,
       {"r1c1:12", "r1c2:23", "r1c4:34", "r1c7:14"},
       "r1c3-1234 r1c5-1234 r1c6-1234 r1c8-1234 r1c9-1234",
       {"r1c1:12", "r1c2:23", "r1c4:34", "r1c7:15"}},
      {TTechnique::HiddenQuad,
       {"r1:-1234", "r1c1:125", "r1c3:236", "r1c5:347", "r1c7:148"},
       "r1c1-5 r1c3-6 r1c5-7 r1c7-8",
       {"r1:-1234", "r1c1:125", "r1c3:236", "r1c5:347", "r1c7:148", "r1c9:19"}},
      {TTechnique::XWing,
       {"r1:-5", "r1c2:59", "r1c7:56", "r4:-5", "r4c2:57", "r4c7:58"},
       "r2c2-5 r2c7-5 r3c2-5 r3c7-5 r5c2-5 r5c7-5 r6c2-5 r6c7-5 r7c2-5 r7c7-5 r8c2-5 r8c7-5 r9c2-5 r9c7-5",
       {"r1:-5", "r1c2:59", "r1c7:56", "r4:-5", "r4c2:57", "r4c7:58", "r4c8:45"}},
      {TTechnique::Swordfish,
       {"r1:-5", "r4:-5", "r7:-5", "r1c1:56", "r1c4:57", "r4c4:58", "r4c7:59", "r7c1:45", "r7c7:35"},
       "r2c1-5 r2c4-5 r2c7-5 r3c1-5 r3c4-5 r3c7-5 r5c1-5 r5c4-5 r5c7-5 r6c1-5 r6c4-5 r6c7-5 r8c1-5 r8c4-5 "
       "r8c7-5 r9c1-5 r9c4-5 r9c7-5",
       {"r1:-5", "r4:-5", "r7:-5", "r1c1:56", "r1c4:57", "r4c4:58", "r4c7:59", "r7c1:45", "r7c7:35",
        "r7c9:25"}},
      {TTechnique::Jellyfish,
       {"r1:-5", "r3:-5", "r5:-5", "r7:-5", "r1c1:15", "r1c3:25", "r3c3:35", "r3c5:45", "r5c5:56", "r5c8:57",
        "r7c8:58", "r7c1:59"},
       "r2c1-5 r2c3-5 r2c5-5 r2c8-5 r4c1-5 r4c3-5 r4c5-5 r4c8-5 r6c1-5 r6c3-5 r6c5-5 r6c8-5 r8c1-5 r8c3-5 "
       "r8c5-5 r8c8-5 r9c1-5 r9c3-5 r9c5-5 r9c8-5",
       {"r1:-5", "r3:-5", "r5:-5", "r7:-5", "r1c1:15", "r1c3:25", "r3c3:35", "r3c5:45", "r5c5:56", "r5c8:57",
        "r7c8:58", "r7c1:59", "r7c9:25"}},
      {TTechnique::XYWing, {"r5c5:12", "r5c1:13", "r1c5:23"}, "r1c1-3", {"r5c5:12", "r5c1:13", "r1c5:24"}},
      {TTechnique::XYZWing,
       {"r5c5:123", "r5c4:13", "r1c5:23"},
       "r4c5-3 r6c5-3",
       {"r5c5:1234", "r5c4:13", "r1c5:23"}},
      {TTechnique::WWing,
       {"r1c1:12", "r9c9:12", "r5:-1", "r5c1:19", "r5c9:18"},
       "r1c9-2 r9c1-2",
       {"r1c1:12", "r9c9:12", "r5:-1", "r5c1:19", "r5c9:18", "r5c5:15"}},
      {TTechnique::SimpleColoring,
       {"r1:-5", "c5:-5", "b8:-5", "r1c1:56", "r1c5:57", "r7c5:58", "r9c4:59"},
       "r9c1-5",
       {"r1:-5", "c5:-5", "b8:-5", "r1c1:56", "r1c5:57", "r7c5:58", "r9c4:59", "r4c5:45"}},
      {TTechnique::XChain,
       {"r1:-5", "c6:-5", "r1c1:56", "r1c5:57", "r3c6:58", "r9c6:59"},
       "r9c1-5",
       {"r1:-5", "c6:-5", "r1c1:56", "r1c5:57", "r4c6:58", "r9c6:59"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TechniqueName(c.technique));
    TStep step;
    ASSERT_TRUE(FindStepOf(c.technique, Position(c.fires), step));
    EXPECT_EQ(step.FTechnique, c.technique);
    const std::string text = DescribeStep(step);
    EXPECT_EQ(text.substr(text.size() - c.expected.size()), c.expected) << text;
    if (step.FPlaceSquare < 0) EXPECT_EQ(Removals(step), c.expected) << text;
    EXPECT_FALSE(FindStepOf(c.technique, Position(c.stays), step)) << DescribeStep(step);
  }
}

TEST(StepSolver, StepsNameWhatTheyLookAt) {
  TStep step;
  ASSERT_TRUE(FindStepOf(TTechnique::HiddenSingle, Position({"r4:-7", "r4c6:17"}), step));
  EXPECT_EQ(step.FHouse, 3);  // row 4
  EXPECT_EQ(DescribeStep(step), "hidden-single 7 r4c1,r4c2,r4c3,r4c4,r4c5,r4c6,r4c7,r4c8,r4c9 r4c6=7");
  ASSERT_TRUE(FindStepOf(TTechnique::XYWing, Position({"r5c5:12", "r5c1:13", "r1c5:23"}), step));
  EXPECT_EQ(DescribeStep(step), "xy-wing 123 r1c5,r5c1,r5c5 r1c1-3");
}

TEST(StepSolver, ApplyingAPlacementClearsTheDigitFromThePeers) {
  TLogicGrid g = Position({"r5c5:7"});
  TStep step;
  ASSERT_TRUE(FindStep(g, step));
  ApplyStep(g, step);
  EXPECT_EQ(g.FValue[40], 7);
  EXPECT_EQ(g.FCand[40], 0);
  for (const uint8_t p : kHouses.FPeers[40]) EXPECT_EQ(g.FCand[p], kAllDigitBits & ~Mask("7")) << int(p);
  EXPECT_EQ(g.FCand[0], kAllDigitBits);
}

struct THardPuzzle {
  uint8_t FPuzzle[81], FAnswer[81];
};

std::vector<THardPuzzle> HardSet() {
  std::vector<THardPuzzle> set;
  std::ifstream in(OLVANE_HARD_PUZZLES);
  std::string line;
  while (std::getline(in, line)) {
    THardPuzzle p{};
    for (int q = 0; q < 81; ++q) p.FPuzzle[q] = line[q] >= '1' && line[q] <= '9' ? line[q] - '0' : 0;
    if (CountAnswers(p.FPuzzle, p.FAnswer) == 1) set.push_back(p);
  }
  return set;
}

// Every step agrees with the answer, is the easiest one there is, and the rating is the hardest
// family used; the set needs each family from subsets up.
TEST(StepSolver, StepsOnTheHardSetAreSoundAndEasiestFirst) {
  const std::vector<THardPuzzle> set = HardSet();
  ASSERT_EQ(set.size(), 1000u);
  bool ratingSeen[static_cast<int>(TRating::Search) + 1] = {};
  bool techniqueSeen[kTechniqueCount] = {};
  for (size_t i = 0; i < set.size(); ++i) {
    const THardPuzzle& p = set[i];
    std::vector<TStep> steps;
    const TRating rating = RateByLogic(p.FPuzzle, &steps);
    ratingSeen[static_cast<int>(rating)] = true;
    TLogicGrid g = TLogicGrid::FromSquares(p.FPuzzle);
    TRating hardest = TRating::Single;
    for (const TStep& step : steps) {
      techniqueSeen[static_cast<int>(step.FTechnique)] = true;
      if (FamilyOf(step.FTechnique) > hardest) hardest = FamilyOf(step.FTechnique);
      if (step.FPlaceSquare >= 0)
        ASSERT_EQ(step.FPlaceDigit, p.FAnswer[step.FPlaceSquare]) << DescribeStep(step);
      for (int q = 0; q < 81; ++q)
        ASSERT_FALSE(step.FRemoved[q] & (1u << (p.FAnswer[q] - 1))) << DescribeStep(step);
      // The first hundred puzzles are replayed for easier steps; all of them would be slow.
      if (i < 100)
        for (int t = 0; t < static_cast<int>(step.FTechnique); ++t) {
          TStep easier;
          ASSERT_FALSE(FindStepOf(static_cast<TTechnique>(t), g, easier)) << DescribeStep(easier);
        }
      ApplyStep(g, step);
    }
    EXPECT_EQ(g.Solved(), rating != TRating::Search);
    if (rating != TRating::Search) EXPECT_EQ(rating, hardest);
  }
  for (const TRating r : {TRating::Subset, TRating::Fish, TRating::Wing, TRating::Chain, TRating::Search})
    EXPECT_TRUE(ratingSeen[static_cast<int>(r)]) << RatingName(r);
  for (const TTechnique t :
       {TTechnique::NakedPair, TTechnique::HiddenPair, TTechnique::XWing, TTechnique::XYWing,
        TTechnique::WWing, TTechnique::SimpleColoring, TTechnique::XChain})
    EXPECT_TRUE(techniqueSeen[static_cast<int>(t)]) << TechniqueName(t);
}

TEST(StepSolver, EveryDealtPuzzleRatesSingle) {
  for (int level = 1; level <= 4; ++level)
    for (const bool settingsTable : {false, true}) {
      TBand band{};
      if (settingsTable)
        SettingsTableBand(level, band);
      else
        ButtonTableBand(level, band);
      TPuzzleEngine engine;
      engine.FMinHoles = band.Min;
      engine.FMaxHoles = band.Max;
      engine.SeedState = 1;
      int32_t number = engine.RandomBelow(2147483646);
      for (int k = 0; k < 60; ++k) {
        engine.SeedState = static_cast<uint32_t>(number);
        engine.DealPuzzle();
        uint8_t puzzle[81], answer[81];
        for (int q = 0; q < 81; ++q)
          puzzle[q] = static_cast<uint8_t>(engine.FPuzzle.At(q % 9 + 1, q / 9 + 1).Value);
        ASSERT_EQ(CountAnswers(puzzle, answer), 1) << number;
        for (int q = 0; q < 81; ++q)
          ASSERT_EQ(answer[q], engine.FSolution.At(q % 9 + 1, q / 9 + 1).Value) << number;
        std::vector<TStep> steps;
        ASSERT_EQ(RateByLogic(puzzle, &steps), TRating::Single) << "puzzle " << number << " level " << level;
        number = engine.RandomBelow(2147483646);
      }
    }
}

}  // namespace
