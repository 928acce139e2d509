// The parts the technique finders share, and the table of techniques they stand in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StepSolver.h"
#include "techniques/StepParts.h"

namespace {

// Squares 63 and 64 sit on either side of the split between the two words, so the walk must cross
// from the first word to the second in ascending order. First gives -1 on an empty set.
TEST(SquareSet, WalksItsSquaresLowestFirstAcrossBothWords) {
  TSquareSet set;
  for (const int q : {80, 0, 63, 64, 17}) set.Add(q);
  std::vector<int> walked;
  for (const int q : set) walked.push_back(q);
  EXPECT_EQ(walked, (std::vector<int>{0, 17, 63, 64, 80}));
  EXPECT_EQ(set.Count(), 5);
  EXPECT_EQ(set.First(), 0);
  set.Remove(0);
  EXPECT_EQ(set.First(), 17);
  EXPECT_EQ(TSquareSet().First(), -1);
  EXPECT_EQ(TSquareSet::All().Count(), 81);
}

TEST(SquareSet, MeetsJoinsAndOrdersAsNumbers) {
  TSquareSet low, high;
  low.Add(3);
  high.Add(70);
  EXPECT_FALSE(low.Meets(high));
  EXPECT_TRUE((low | high).Meets(high));
  EXPECT_EQ((low | high) - high, low);
  EXPECT_TRUE((low & high).IsEmpty());
  // Sets compare as the numbers their bits form, so square 3 alone ranks below square 70 alone.
  EXPECT_TRUE(low < high);
  EXPECT_FALSE(high < low);
  EXPECT_EQ(TSquareSet::All() - TSquareSet::All(), TSquareSet());
}

// Every size from none to all nine, in lexicographic order, and the first true visit ends it.
TEST(StepParts, ChoosesEverySubsetOfAnySizeInOrder) {
  for (int n = 0; n <= 9; ++n) {
    std::vector<std::vector<int>> seen;
    EXPECT_FALSE(steps::ForEachChoice(9, n, [&](const int* chosen) {
      seen.emplace_back(chosen, chosen + n);
      return false;
    }));
    int expected = 1;
    // The binomial coefficient C(9, n) is built step by step, multiplying before dividing to keep
    // every step whole; for n = 3 it runs 9, 36, 84.
    for (int k = 0; k < n; ++k) expected = expected * (9 - k) / (k + 1);
    EXPECT_EQ(static_cast<int>(seen.size()), expected) << n;
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
  }
  int visits = 0;
  // Choosing 5 of 6 would give 6 visits, but the third returns true, which stops the walk and
  // makes the call return true.
  EXPECT_TRUE(steps::ForEachChoice(6, 5, [&](const int*) { return ++visits == 3; }));
  EXPECT_EQ(visits, 3);
  // Four cannot be chosen from three, so the visitor never runs and the result is false.
  EXPECT_FALSE(steps::ForEachChoice(3, 4, [](const int*) { return true; }));
}

TEST(StepParts, ChainSearchWalksBackFromWhereItReached) {
  steps::TChainSearch<8> search;
  search.Start(0, 8);
  EXPECT_TRUE(search.Reach(0, 3));
  EXPECT_TRUE(search.Reach(3, 5));
  // A second Reach of square 5 returns false and keeps 3, its first way in, which is why the walk
  // back passes through 3.
  EXPECT_FALSE(search.Reach(0, 5));  // reached before, by its first way
  std::vector<int> order;
  // Next yields the start first, then each square in the order it was reached.
  for (int s; search.Next(s);) order.push_back(s);
  EXPECT_EQ(order, (std::vector<int>{0, 3, 5}));
  EXPECT_EQ(search.Length(5), 2);
  std::vector<std::pair<int, int>> links;
  search.WalkBack(5, [&](int s, int from) { links.emplace_back(s, from); });
  EXPECT_EQ(links, (std::vector<std::pair<int, int>>{{5, 3}, {3, 0}}));
}

// One row a technique: its own name, and the families from the easiest, each with a technique.
TEST(TechniqueTable, NamesEveryTechniqueOnceWithFamiliesInOrder) {
  std::set<std::string> names;
  std::set<TRating> families;
  for (int t = 0; t < kTechniqueCount; ++t) {
    const auto technique = static_cast<TTechnique>(t);
    EXPECT_TRUE(names.insert(TechniqueName(technique)).second) << TechniqueName(technique);
    // Families never decrease along the technique order, so the table runs from the easiest family
    // to the hardest.
    if (t > 0) EXPECT_LE(FamilyOf(static_cast<TTechnique>(t - 1)), FamilyOf(technique));
    families.insert(FamilyOf(technique));
  }
  // The count of distinct families must equal the numeric value of TRating::Search.
  EXPECT_EQ(families.size(), static_cast<size_t>(TRating::Search));
  // The value one past the last technique falls in the Search family, and FindStepOf finds no step
  // for it.
  EXPECT_EQ(FamilyOf(static_cast<TTechnique>(kTechniqueCount)), TRating::Search);
  TStep step;
  EXPECT_FALSE(FindStepOf(static_cast<TTechnique>(kTechniqueCount), TLogicGrid{}, step));
  EXPECT_STREQ(RatingName(TRating::Single), "single");
  EXPECT_STREQ(RatingName(TRating::Search), "search");
}

}  // namespace
