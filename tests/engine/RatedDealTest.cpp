#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ExactSolver.h"
#include "PuzzleSymmetry.h"
#include "RatedDeal.h"
#include "RatedPuzzles.h"
#include "RatedTable.h"
#include "StepSolver.h"

namespace {

std::string Text(const uint8_t squares[81]) {
  std::string s;
  for (int q = 0; q < 81; ++q) s += squares[q] ? static_cast<char>('0' + squares[q]) : '.';
  return s;
}

constexpr int kFamilies = static_cast<int>(TRating::Search);

// Whether a puzzle keeps a target's rule: a family's puzzle rates exactly the family; a practice
// puzzle's solve uses the technique and nothing of a harder family. "" when it does, else what is wrong.
std::string Breaks(const uint8_t puzzle[81], bool practice, int target) {
  uint8_t answer[81];
  if (CountAnswers(puzzle, answer) != 1) return "not one answer";
  std::vector<TStep> steps;
  const TRating rating = RateByLogic(puzzle, &steps);
  if (!practice)
    return static_cast<int>(rating) == target ? "" : std::string("rates ") + RatingName(rating);
  const auto technique = static_cast<TTechnique>(target);
  if (rating > FamilyOf(technique)) return std::string("rates ") + RatingName(rating);
  for (const TStep& s : steps)
    if (s.FTechnique == technique) return "";
  return "no step uses it";
}

// Every dealt puzzle has one answer, the answer it comes with, and its target's rule.
void ExpectDealt(const TRatedPuzzle& p, bool practice, int target) {
  uint8_t answer[81];
  ASSERT_EQ(CountAnswers(p.FPuzzle, answer), 1) << Text(p.FPuzzle);
  EXPECT_EQ(Text(answer), Text(p.FAnswer));
  for (int q = 0; q < 81; ++q)
    if (p.FPuzzle[q]) EXPECT_EQ(p.FPuzzle[q], p.FAnswer[q]);
  EXPECT_EQ(Breaks(p.FPuzzle, practice, target), "") << Text(p.FPuzzle);
}

// A change to the solver can move a puzzle to another family; this says so for the whole table.
TEST(RatedTable, EveryBasePuzzleHoldsItsRating) {
  for (const TRatedBase& base : RatedBases()) {
    SCOPED_TRACE(std::string(base.FTarget) + " " + base.FPuzzle);
    TRating family{};
    TTechnique technique{};
    const bool known = base.FPractice ? TechniqueFromName(base.FTarget, technique)
                                      : RatingFromName(base.FTarget, family) && IsDealableRating(family);
    ASSERT_TRUE(known) << "the table names what the solver does not know: run tools/rated-table/regenerate.sh";
    ASSERT_EQ(std::string(base.FPuzzle).size(), 81u);
    uint8_t puzzle[81];
    for (int q = 0; q < 81; ++q) puzzle[q] = base.FPuzzle[q] == '.' ? 0 : static_cast<uint8_t>(base.FPuzzle[q] - '0');
    EXPECT_EQ(Breaks(puzzle, base.FPractice, base.FPractice ? static_cast<int>(technique) : static_cast<int>(family)), "")
        << "the solver rates this base puzzle otherwise now: run tools/rated-table/regenerate.sh";
  }
}

// The numbering rule on a fixed base, whatever the table holds: integer draws only, so a number turns
// a base the same way on every machine, for good.
TEST(RatedDeal, NumberTurnsABaseByThePinnedSymmetry) {
  // Any 81 squares turn; this pattern shows where each row, column and digit goes.
  const char* base = "1.......2.3.....4...5...6.....7.8.....9.1.....2.3...4.5.....6.7.....8.9.......1.";
  struct TPin {
    bool Practice;
    const char* Target;
    int32_t Number, Attempt;
    const char* Turned;
  };
  const TPin pins[] = {
      {false, "fish", 0, 0, "....63......1..........44..1.......7.7.8.......6.2....2.......3..5.5.8...9.....19"},
      {false, "fish", 1, 0, "...1...3......2..5....6.4.....5.....9...7.......1.8..3..4.6.2..9.8.......5.....7."},
      {false, "fish", 0, 1, "8.......1.7.8.......5....3.9..9.7....3.6.......2.1..2.......65.........7....4.4.."},
      {true, "x-wing", 0, 0, "...5.8..5.3..6..3....4..1....8......2...2....49..........7..8...1.....9...6.....7"},
      {false, "chain", kRatedNumberMax, 63, "4.....72......5..6......3...6.3.........25.....1.9...8.4....7..3......1...9.....8"},
  };
  std::set<std::string> seen;
  for (const TPin& pin : pins) {
    uint8_t out[81];
    TurnRatedBase(base, pin.Practice, pin.Target, pin.Number, pin.Attempt, out);
    EXPECT_EQ(Text(out), pin.Turned) << pin.Target << " " << pin.Number << " " << pin.Attempt;
    seen.insert(Text(out));
  }
  EXPECT_EQ(seen.size(), std::size(pins)) << "targets, numbers and attempts draw their own symmetries";
}

// A symmetry keeps a full grid a full grid: every row, column and box still holds each digit once.
// Enough numbers that every kind of draw (transposed or not, each band first) comes up.
TEST(RatedDeal, TurnedAnswerIsStillAGrid) {
  const char* grid = "123456789456789123789123456231564897564897231897231564312645978645978312978312645";
  for (int32_t number = 0; number < 64; ++number) {
    uint8_t out[81];
    TurnRatedBase(grid, true, "pointing", number, 0, out);
    EXPECT_EQ(CountAnswers(out, nullptr), 1) << Text(out);
    EXPECT_EQ(std::count(out, out + 81, 0), 0);
  }
}

// Every family and technique the table has: numbers at both ends and between deal puzzles that keep
// the rule, the same puzzle again for the same number, and for the next number another puzzle, not the
// same one turned.
TEST(RatedDeal, EveryTargetDealsPuzzlesThatKeepItsRule) {
  int dealtTargets = 0;
  for (int slot = 0; slot < kFamilies + kTechniqueCount; ++slot) {
    const bool practice = slot >= kFamilies;
    const int target = practice ? slot - kFamilies : slot;
    const auto technique = static_cast<TTechnique>(target);
    const auto family = static_cast<TRating>(target);
    const bool has = practice ? HasPracticeDeals(technique) : HasRatedDeals(family);
    auto deal = [&](int32_t number, TRatedPuzzle& p) {
      return practice ? DealPractice(technique, number, p) : DealRated(family, number, p);
    };
    SCOPED_TRACE(practice ? TechniqueName(technique) : RatingName(family));
    TRatedPuzzle p;
    if (!has) {
      EXPECT_FALSE(deal(0, p)) << "a target with no puzzle deals nothing";
      continue;
    }
    ++dealtTargets;
    for (const int32_t number : {0, 1, 2, 99, 100, 999, 1000, 123456, kRatedNumberMax}) {
      SCOPED_TRACE(number);
      ASSERT_TRUE(deal(number, p));
      ExpectDealt(p, practice, target);
      TRatedPuzzle again, next;
      ASSERT_TRUE(deal(number, again));
      EXPECT_EQ(Text(again.FPuzzle), Text(p.FPuzzle));
      if (number < kRatedNumberMax) {
        ASSERT_TRUE(deal(number + 1, next));
        EXPECT_NE(CanonicalForm(next.FPuzzle), CanonicalForm(p.FPuzzle));
      }
    }
  }
  EXPECT_GT(dealtTargets, 0) << "the table is empty";
}

// The walked table: every entry spells 81 squares (the deal skips one that does not, and the count
// says so), names a target the solver knows, and a sample of each target's puzzles keeps its rule
// as stored. A change to the solver's techniques shows here first.
TEST(RatedPuzzles, TableIsWholeAndKeepsItsRules) {
  for (const TRatedPuzzles& row : RatedPuzzleTable()) {
    SCOPED_TRACE(row.FTarget);
    TRating family{};
    TTechnique technique{};
    const bool known = row.FPractice ? TechniqueFromName(row.FTarget, technique)
                                     : RatingFromName(row.FTarget, family) && IsDealableRating(family);
    ASSERT_TRUE(known)
        << "the table names what the solver does not know: run tools/rated-table/regenerate.sh";
    const std::string packed = row.FPacked;
    const auto entries = std::count(packed.begin(), packed.end(), '/');
    EXPECT_EQ(entries, row.FPractice ? PracticePuzzleCount(technique) : RatedPuzzleCount(family));
    size_t start = 0;
    for (long k = 0; k < entries; ++k) {
      const size_t end = packed.find('/', start);
      const std::string one = packed.substr(start, end - start);
      start = end + 1;
      if (k % 37 != 0 && k != entries - 1) continue;
      std::string squares;
      for (const char c : one)
        squares +=
            c >= 'a' && c <= 'z' ? std::string(static_cast<size_t>(c - 'a' + 1), '.') : std::string(1, c);
      ASSERT_EQ(squares.size(), 81u) << one;
      uint8_t puzzle[81];
      for (int q = 0; q < 81; ++q) puzzle[q] = squares[q] == '.' ? 0 : static_cast<uint8_t>(squares[q] - '0');
      EXPECT_EQ(Breaks(puzzle, row.FPractice,
                       row.FPractice ? static_cast<int>(technique) : static_cast<int>(family)),
                "")
          << squares << ": the solver rates it otherwise now: run tools/rated-table/regenerate.sh";
    }
  }
}

// The techniques random carving almost never reaches are in the table all the same.
TEST(RatedTable, HasTheRareTechniques) {
  for (const TTechnique technique : {TTechnique::HiddenTriple, TTechnique::NakedQuad, TTechnique::HiddenQuad,
                                     TTechnique::Swordfish, TTechnique::Jellyfish})
    EXPECT_TRUE(HasPracticeDeals(technique)) << TechniqueName(technique);
}

TEST(RatedDeal, RefusesWhatCannotBeDealt) {
  TRatedPuzzle p;
  EXPECT_FALSE(DealRated(TRating::Search, 1, p));
  EXPECT_FALSE(HasRatedDeals(TRating::Search));
  EXPECT_FALSE(DealRated(TRating::Single, -1, p));
  EXPECT_FALSE(DealPractice(TTechnique::NakedSingle, -1, p));
  EXPECT_FALSE(DealPractice(static_cast<TTechnique>(kTechniqueCount), 1, p));
  EXPECT_FALSE(HasPracticeDeals(static_cast<TTechnique>(kTechniqueCount)));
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
