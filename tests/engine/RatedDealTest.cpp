#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExactSolver.h"
#include "RatedDeal.h"
#include "StepSolver.h"

namespace {

std::string Text(const uint8_t squares[81]) {
  std::string s;
  for (int q = 0; q < 81; ++q) s += squares[q] ? static_cast<char>('0' + squares[q]) : '.';
  return s;
}

// The hardest family the steps use, and whether technique is one of them.
struct TSolveFacts {
  TRating Rating;
  std::vector<TTechnique> Used;
};

TSolveFacts Facts(const TRatedPuzzle& p) {
  std::vector<TStep> steps;
  TSolveFacts facts{RateByLogic(p.FPuzzle, &steps), {}};
  for (const TStep& s : steps) facts.Used.push_back(s.FTechnique);
  return facts;
}

// One answer, and it is the answer the deal gives with the puzzle.
void ExpectOneAnswer(const TRatedPuzzle& p) {
  uint8_t answer[81];
  ASSERT_EQ(CountAnswers(p.FPuzzle, answer), 1) << Text(p.FPuzzle);
  EXPECT_EQ(Text(answer), Text(p.FAnswer));
  for (int q = 0; q < 81; ++q)
    if (p.FPuzzle[q]) EXPECT_EQ(p.FPuzzle[q], p.FAnswer[q]);
}

// Dealt once and written down: a number must name these puzzles on every machine, for good. The numbers
// are ones that take few grids, so the table stays quick.
struct TPin {
  TRating Family;
  int32_t Number;
  const char* Puzzle;
};

constexpr TPin kFamilyPins[] = {
    {TRating::Single, 0, "19.7...8.4......7.5.......3....3..12.69.1.8....4..2....589.3..7..............4.59"},
    {TRating::Intersection, 1, "29..8...3.643....1....6..4...9....6.34.2.6.........19....1.2..7...........58....."},
    {TRating::Intersection, 0, "6.......57.58......8.9...2.8..5.16.9.5..7......1...7...6.43....1....2........94.6"},
    {TRating::Subset, 1, ".9..5.8..14.8..9....57.......1...3.....62...7.8.4...6.......7.3.53....2.......6.1"},
    {TRating::Fish, 4, ".6..9.7....8.2.......381.9.....4.9..62....1.4...2...8.4.967....1....5........94.."},
    {TRating::Wing, 1, "21...8...8...2.......59....3...1..7...59..1.3.8..5.4...2..6...1.9....35...4....9."},
    {TRating::Wing, 0, ".4..8...9..79.1.3..6.............5....6..7.24..536.7..3.9....85............7.92.."},
    {TRating::Chain, 1, "...35..6.5.41..2......7...8.7..3...5.9.8...3...6..4.......1....1.....82..8.6..7.."},
};

TEST(RatedDeal, NumberNamesThePinnedPuzzleWithOneAnswerAtItsFamily) {
  for (const TPin& pin : kFamilyPins) {
    SCOPED_TRACE(std::string(RatingName(pin.Family)) + " " + std::to_string(pin.Number));
    TRatedPuzzle p;
    ASSERT_TRUE(DealRated(pin.Family, pin.Number, p));
    EXPECT_EQ(Text(p.FPuzzle), pin.Puzzle);
    ExpectOneAnswer(p);
    EXPECT_STREQ(RatingName(Facts(p).Rating), RatingName(pin.Family));
    TRatedPuzzle again;
    ASSERT_TRUE(DealRated(pin.Family, pin.Number, again));
    EXPECT_EQ(Text(again.FPuzzle), Text(p.FPuzzle));
  }
}

// Numbers no pin names, and the largest there is: every deal rates exactly its family. Fish takes
// hundreds of grids a number, so it is left to its pin here.
TEST(RatedDeal, EveryDealHasOneAnswerAndRatesExactlyItsFamily) {
  const TRating families[] = {TRating::Single, TRating::Intersection, TRating::Subset, TRating::Wing,
                              TRating::Chain};
  for (const TRating family : families)
    for (const int32_t number : {5, 6, 7, kRatedNumberMax}) {
      SCOPED_TRACE(std::string(RatingName(family)) + " " + std::to_string(number));
      TRatedPuzzle p;
      ASSERT_TRUE(DealRated(family, number, p));
      ExpectOneAnswer(p);
      EXPECT_STREQ(RatingName(Facts(p).Rating), RatingName(family));
    }
}

TEST(RatedDeal, FamiliesAndNumbersDealDifferentPuzzles) {
  TRatedPuzzle a, b, c;
  ASSERT_TRUE(DealRated(TRating::Subset, 20, a));
  ASSERT_TRUE(DealRated(TRating::Subset, 21, b));
  ASSERT_TRUE(DealRated(TRating::Wing, 20, c));
  EXPECT_NE(Text(a.FPuzzle), Text(b.FPuzzle));
  EXPECT_NE(Text(a.FPuzzle), Text(c.FPuzzle));
}

TEST(RatedDeal, RefusesWhatCannotBeDealt) {
  TRatedPuzzle p;
  EXPECT_FALSE(DealRated(TRating::Search, 1, p));
  EXPECT_FALSE(DealRated(TRating::Wing, -1, p));
  EXPECT_FALSE(DealPractice(TTechnique::XYWing, -1, p));
  EXPECT_FALSE(DealPractice(static_cast<TTechnique>(kTechniqueCount), 1, p));
}

struct TPracticePin {
  TTechnique Technique;
  int32_t Number;
  const char* Puzzle;  // "" when only the technique is checked
};

constexpr TPracticePin kPracticePins[] = {
    {TTechnique::Pointing, 1, ".65....7.17.......9...6..4.........16..391..4..4..8......97.36.3...4..5......5..."},
    {TTechnique::NakedPair, 1, "..65.......7..8..58..4719.......6.1..28......6...9.4......37.....9.......32.84.7."},
    {TTechnique::WWing, 1, "...4.9.3.31.........87.52.627.6..5..4......7...63....8...896.........7...3...4..."},
    {TTechnique::NakedSingle, 3, ""},
    {TTechnique::HiddenSingle, 3, ""},
    {TTechnique::Claiming, 0, ""},
    {TTechnique::XYWing, 1, ""},
    {TTechnique::SimpleColoring, 0, ""},
    {TTechnique::XChain, 1, ""},
};

TEST(PracticeDeal, UsesItsTechniqueAndNothingOfAHarderFamily) {
  for (const TPracticePin& pin : kPracticePins) {
    SCOPED_TRACE(std::string(TechniqueName(pin.Technique)) + " " + std::to_string(pin.Number));
    TRatedPuzzle p;
    ASSERT_TRUE(DealPractice(pin.Technique, pin.Number, p));
    if (*pin.Puzzle) EXPECT_EQ(Text(p.FPuzzle), pin.Puzzle);
    ExpectOneAnswer(p);
    const TSolveFacts facts = Facts(p);
    EXPECT_LE(facts.Rating, FamilyOf(pin.Technique));
    EXPECT_TRUE(std::find(facts.Used.begin(), facts.Used.end(), pin.Technique) != facts.Used.end())
        << "no step uses " << TechniqueName(pin.Technique);
  }
}

TEST(RatedDeal, NamesReadBack) {
  for (int r = 0; r <= static_cast<int>(TRating::Search); ++r) {
    TRating back{};
    ASSERT_TRUE(RatingFromName(RatingName(static_cast<TRating>(r)), back));
    EXPECT_EQ(static_cast<int>(back), r);
  }
  for (int t = 0; t < kTechniqueCount; ++t) {
    TTechnique back{};
    ASSERT_TRUE(TechniqueFromName(TechniqueName(static_cast<TTechnique>(t)), back));
    EXPECT_EQ(static_cast<int>(back), t);
  }
  TRating rating{};
  TTechnique technique{};
  EXPECT_FALSE(RatingFromName("Wing", rating));
  EXPECT_FALSE(TechniqueFromName("xwing", technique));
}

}  // namespace
