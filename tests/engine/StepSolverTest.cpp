#include <gtest/gtest.h>

#include <bit>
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
  bool needed = false;                       // no easier technique finds a step in `fires`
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
      // Rows 1 and 5 hold 5 twice each, feet in column 1: r1c4 or r5c6 is 5.
      {TTechnique::Skyscraper,
       {"r1:-5", "r1c1:15", "r1c4:45", "r5:-5", "r5c1:25", "r5c6:56"},
       "r2c6-5 r3c6-5 r4c4-5 r6c4-5",
       {"r1:-5", "r1c1:15", "r1c4:45", "r5:-5", "r5c1:25", "r5c6:56", "r5c8:58"},
       true},
      // Row 1 and column 1 join in box 1: r1c7 or r7c1 is 5.
      {TTechnique::TwoStringKite,
       {"r1:-5", "r1c2:25", "r1c7:57", "c1:-5", "r2c1:45", "r7c1:35"},
       "r7c7-5",
       {"r1:-5", "r1c2:25", "r1c7:57", "c1:-5", "r2c1:45", "r7c1:35", "r5c1:58"},
       true},
      // Box 1 holds 5 only in row 1 and column 1; column 5 holds it in r1c5 and r6c5.
      {TTechnique::EmptyRectangle,
       {"r2c2:12", "r2c3:13", "r3c2:14", "r3c3:16", "c5:-5", "r1c5:57", "r6c5:58"},
       "r6c1-5",
       {"r2c2:12", "r2c3:13", "r3c2:14", "r3c3:56", "c5:-5", "r1c5:57", "r6c5:58"},
       true},
      // Rows 1 and 5 in columns 2 and 7, with a fin at r1c8; the broken one's fin is in another box.
      {TTechnique::FinnedXWing,
       {"r1:-5", "r1c2:25", "r1c7:57", "r1c8:58", "r5:-5", "r5c2:35", "r5c7:45"},
       "r2c7-5 r3c7-5",
       {"r1:-5", "r1c2:25", "r1c7:57", "r1c4:45", "r5:-5", "r5c2:35", "r5c7:45"},
       true},
      // Sashimi: row 1 keeps only r1c2 in the cover, its fins r1c8 and r1c9 in box 3.
      {TTechnique::FinnedXWing,
       {"r1:-5", "r1c2:25", "r1c8:58", "r1c9:59", "r5:-5", "r5c2:35", "r5c7:45"},
       "r2c7-5 r3c7-5",
       {"r1:-5", "r1c2:25", "r1c8:58", "r1c5:56", "r5:-5", "r5c2:35", "r5c7:45"},
       true},
      // Rows 1, 4, 7 in columns 1, 4, 7, fin r7c9; broken by a second fin in another box.
      {TTechnique::FinnedSwordfish,
       {"r1:-5", "r4:-5", "r7:-5", "r1c1:56", "r1c4:57", "r4c4:58", "r4c7:59", "r7c1:45", "r7c7:35", "r7c9:25"},
       "r8c7-5 r9c7-5",
       {"r1:-5", "r4:-5", "r7:-5", "r1c1:56", "r1c4:57", "r4c4:58", "r4c7:59", "r7c1:45", "r7c7:35", "r7c9:25",
        "r7c3:15"},
       true},
      // Type 1: three corners of r1c1, r1c5, r2c1, r2c5 hold only 3 and 7. In one box the four
      // squares make no deadly pattern.
      {TTechnique::UniqueRectangle,
       {"r1:-37", "c1:-37", "b1:-37", "r1c1:37", "r1c5:37", "r2c1:37", "r2c5:1237"},
       "r2c5-37",
       {"r1c1:37", "r1c2:37", "r2c1:37", "r2c2:1237"},
       true},
      // Type 2: r2c1 or r2c5 is 9; broken when the two add different digits.
      {TTechnique::UniqueRectangle,
       {"r1:-37", "r2:-9", "r1c1:37", "r1c5:37", "r2c1:379", "r2c5:379", "r2c8:89"},
       "r2c8-9",
       {"r1:-37", "r2:-9", "r1c1:37", "r1c5:37", "r2c1:379", "r2c5:378", "r2c8:89"},
       true},
      // Type 4: in row 2, 3 fits only r2c1 and r2c5, so neither may be 7; broken by a third 3.
      {TTechnique::UniqueRectangle,
       {"r1:-37", "r2:-3", "c1:-3", "c5:-3", "b1:-3", "b2:-3", "r1c1:37", "r1c5:37", "r2c1:137", "r2c5:378"},
       "r2c1-7 r2c5-7",
       {"r1:-37", "r2:-3", "c1:-3", "c5:-3", "b1:-3", "b2:-3", "r1c1:37", "r1c5:37", "r2c1:137", "r2c5:378",
        "r2c9:39"},
       true},
      // r1c1, r2c2, r2c8, r5c8, r5c5, r4c4: five links, so the ends differ. Four links say nothing.
      // Simple colouring always sees a remote pair first, once naked pairs have cleared its houses.
      {TTechnique::RemotePair,
       {"b1:-37", "r2:-37", "c8:-37", "r5:-37", "b5:-37", "r1c1:37", "r2c2:37", "r2c8:37", "r5c8:37", "r5c5:37",
        "r4c4:37"},
       "r1c4-37 r4c1-37",
       {"b1:-37", "r2:-37", "c8:-37", "r5:-37", "b5:-37", "r1c1:37", "r2c2:37", "r2c8:37", "r5c8:37", "r5c5:37"}},
      // r1c1 not 1 makes r1c5 3, r5c5 4, r5c9 1; broken when the last square ends on 5.
      {TTechnique::XYChain,
       {"r1c1:12", "r1c5:23", "r5c5:34", "r5c9:14"},
       "r1c9-1 r5c1-1",
       {"r1c1:12", "r1c5:23", "r5c5:34", "r5c9:45"},
       true},
      // 1 in r1c1 or r5c1, 2 in r5c1 or r5c9, 3 in r5c9 or r1c9: r1c1 is 1 or r1c9 is 3.
      {TTechnique::Aic,
       {"c1:-1", "r5:-2", "c9:-3", "r1c1:135", "r5c1:129", "r5c9:239", "r1c9:137"},
       "r1c1-3 r1c9-1",
       {"c1:-1", "r5:-2", "c9:-3", "r1c1:135", "r5c1:129", "r5c9:239", "r1c9:137", "r9c9:39"},
       true},
      // r1c1 (12) and r5c1, r5c2, r5c3 (1234) share 1 only in column 1: one of them has 2.
      {TTechnique::AlsXZ,
       {"r1c1:12", "r5c1:134", "r5c2:24", "r5c3:34"},
       "r1c2-2 r2c2-2 r3c2-2 r4c1-2 r6c1-2",
       {"r1c1:12", "r5c1:134", "r5c2:24", "r5c3:345"},
       true},
      // r1c1, r1c2 (1234) with r1c5 (12) in row 1 and r2c1 (34) in box 1: four squares, four digits.
      // Box 1's three squares and r1c5 also make an ALS-XZ, which comes first and removes less.
      {TTechnique::SueDeCoq,
       {"r1c1:1234", "r1c2:1234", "r1c5:12", "r2c1:34"},
       "r1c3-1234 r1c4-12 r1c6-12 r1c7-12 r1c8-12 r1c9-12 r2c2-34 r2c3-34 r3c1-34 r3c2-34 r3c3-34",
       {"r1c1:1234", "r1c2:1234", "r1c5:12", "r2c1:35"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TechniqueName(c.technique));
    TStep step;
    ASSERT_TRUE(FindStepOf(c.technique, Position(c.fires), step));
    EXPECT_EQ(step.FTechnique, c.technique);
    const std::string text = DescribeStep(step);
    EXPECT_EQ(text.substr(text.size() - c.expected.size()), c.expected) << text;
    if (step.FPlaceSquare < 0) EXPECT_EQ(Removals(step), c.expected) << text;
    if (c.needed) {
      ASSERT_TRUE(FindStep(Position(c.fires), step));
      EXPECT_EQ(TechniqueName(step.FTechnique), std::string(TechniqueName(c.technique)))
          << DescribeStep(step);
    }
    EXPECT_FALSE(FindStepOf(c.technique, Position(c.stays), step)) << DescribeStep(step);
  }
}

// Every empty square holds its digit of a solved grid and the next digit round, so every digit
// fits two squares of each house: a pattern with two answers. A third candidate in one square
// must be its digit.
TEST(StepSolver, BugPlusOnePlacesTheDigitThatBreaksTheDeadlyPattern) {
  TLogicGrid g;
  for (int q = 0; q < 81; ++q) {
    const int r = q / 9, c = q % 9, digit = (r * 3 + r / 3 + c) % 9 + 1;
    g.FCand[q] = static_cast<uint16_t>(Mask(std::to_string(digit)) | Mask(std::to_string(digit % 9 + 1)));
  }
  const uint16_t pair = g.FCand[40];
  const uint16_t third = static_cast<uint16_t>(std::bit_floor(unsigned(kAllDigitBits & ~pair)));
  g.FCand[40] |= third;
  TStep step;
  ASSERT_TRUE(FindStep(g, step));
  EXPECT_EQ(step.FTechnique, TTechnique::BugPlusOne) << DescribeStep(step);
  EXPECT_EQ(step.FPlaceSquare, 40);
  EXPECT_EQ(Mask(std::to_string(step.FPlaceDigit)), third);
  // Every digit twice in each column and box, but rows 8 and 9 each hold one digit four times
  // and another nowhere: no deadly pattern.
  TLogicGrid uneven = g;
  ASSERT_EQ(uneven.FCand[78], Mask("67"));
  ASSERT_EQ(uneven.FCand[79], Mask("78"));
  ASSERT_EQ(uneven.FCand[69], Mask("34"));
  ASSERT_EQ(uneven.FCand[70], Mask("45"));
  uneven.FCand[78] = Mask("46");
  uneven.FCand[79] = Mask("48");
  uneven.FCand[69] = Mask("37");
  uneven.FCand[70] = Mask("57");
  EXPECT_FALSE(FindStepOf(TTechnique::BugPlusOne, uneven, step)) << DescribeStep(step);
  // A second square with three candidates: no longer one step from the pattern.
  g.FCand[0] |= static_cast<uint16_t>(std::bit_floor(unsigned(kAllDigitBits & ~g.FCand[0])));
  EXPECT_FALSE(FindStepOf(TTechnique::BugPlusOne, g, step)) << DescribeStep(step);
}

// A position as 81 squares row by row: "=7" a placed digit, "258" an empty square's candidates.
TLogicGrid Grid(const std::string& text) {
  TLogicGrid g;
  std::istringstream words(text);
  std::string word;
  for (int q = 0; q < 81 && words >> word; ++q) {
    if (word[0] == '=')
      g.FValue[q] = static_cast<uint8_t>(word[1] - '0');
    else
      g.FCand[q] = Mask(word);
  }
  return g;
}

// Positions met solving hard puzzles (the first of each kind in the named set), where the
// technique is the easiest step, and what it does there.
TEST(StepSolver, TheLastTechniquesFindTheirStepInRealPositions) {
  // From sgt-solo's extreme 3x3:... puzzles of bench/NamedPuzzles.txt.
  const std::string alsPosition =
      "=7 23 289 35 =6 =1 =4 39 589 346 =5 14 =9 347 =8 367 =2 17 3469 134 189 =2 3457 47 3569 3679 15789 "
      "349 =8 =5 367 347 24679 =1 379 279 =2 =7 149 =8 134 49 39 =5 =6 139 13 =6 357 157 279 =8 =4 279 "
      "14 124 247 67 =8 =3 25679 679 579 =8 =6 27 =4 =9 =5 27 =1 =3 =5 =9 =3 =1 =2 67 67 =8 =4";
  const std::string forcingPosition =
      "=7 23 289 35 =6 =1 =4 39 589 346 =5 14 =9 347 =8 367 =2 17 3469 134 189 =2 3457 47 3569 3679 15789 "
      "349 =8 =5 367 347 24679 =1 379 279 =2 =7 149 =8 134 49 39 =5 =6 139 13 =6 357 157 279 =8 =4 279 "
      "14 124 24 67 =8 =3 59 679 579 =8 =6 =7 =4 =9 =5 =2 =1 =3 =5 =9 =3 =1 =2 67 67 =8 =4";
  const std::string escargotDynamic =
      "=1 2568 2468 458 345 =7 246 =9 346 457 =3 46 1459 =2 159 1467 467 =8 2478 278 =9 =6 134 138 =5 "
      "2347 134 2478 278 =5 =3 167 126 =9 4678 146 479 =1 34 579 =8 569 467 34567 =2 =6 2789 238 12579 "
      "1579 =4 178 3578 135 =3 25689 268 24578 45679 2568 2468 =1 4569 2589 =4 =1 2589 3569 235689 268 "
      "2568 =7 2589 25689 =7 12458 14569 12568 =3 24568 4569";
  // Two steps on: r2c6 has lost 1, r8c4 has lost 2 and 9.
  const std::string escargotNested =
      "=1 2568 2468 458 345 =7 246 =9 346 457 =3 46 1459 =2 59 1467 467 =8 2478 278 =9 =6 134 138 =5 "
      "2347 134 2478 278 =5 =3 167 126 =9 4678 146 479 =1 34 579 =8 569 467 34567 =2 =6 2789 238 12579 "
      "1579 =4 178 3578 135 =3 25689 268 24578 45679 2568 2468 =1 4569 2589 =4 =1 2589 3569 3568 268 "
      "2568 =7 2589 25689 =7 12458 14569 12568 =3 24568 4569";
  const struct {
    TTechnique technique;
    const std::string& position;
    bool easiest;
    std::string expected;
  } cases[] = {
      {TTechnique::AlsXYWing, alsPosition, true, "als-xy-wing 3679 r1c8,r2c7,r7c4,r7c8,r9c7 r7c7-67"},
      {TTechnique::CellForcingChain, forcingPosition, true,
       "cell-forcing-chain 347 r1c4,r1c9,r2c7,r3c6,r3c7,r3c8,r4c5 r4c5-7"},
      // Cell forcing chains come first; these two are asked for alone.
      {TTechnique::HouseForcingChain, forcingPosition, false,
       "house-forcing-chain 3 r1c9,r2c1,r2c5,r2c7,r3c6,r3c7,r3c8,r4c8,r5c6,r6c4,r7c4,r9c6 r2c7-3"},
      {TTechnique::DigitForcingChain, forcingPosition, false, "digit-forcing-chain 7 r3c6,r3c8,r4c5 r4c5-7"},
      // AI Escargot, where the forcing chains whose branches follow singles alone find nothing.
      {TTechnique::DynamicForcingChain, escargotDynamic, true,
       "dynamic-forcing-chain 9 r2c1,r2c6,r4c6,r4c9,r5c6,r7c7,r7c9,r8c1,r8c4,r8c5,r8c6,r9c8 r8c6-9"},
      {TTechnique::NestedForcingChain, escargotNested, true, "nested-forcing-chain 5 r2c1,r2c4,r2c6,r3c6,r6c4,r8c6 r6c4-5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TechniqueName(c.technique));
    const TLogicGrid g = Grid(c.position);
    TStep step;
    ASSERT_TRUE(c.easiest ? FindStep(g, step) : FindStepOf(c.technique, g, step));
    EXPECT_EQ(DescribeStep(step), c.expected);
    // The placed digits have one answer; the step agrees with it.
    uint8_t answer[81];
    ASSERT_EQ(CountAnswers(g.FValue, answer), 1);
    if (step.FPlaceSquare >= 0) EXPECT_EQ(step.FPlaceDigit, answer[step.FPlaceSquare]);
    for (int q = 0; q < 81; ++q) EXPECT_FALSE(step.FRemoved[q] & (1u << (answer[q] - 1))) << q;
  }
  // r1c1 (12) and r5c5 (12) both linked to r1c5 (13) by 1, not by two digits: r5c1 may still be 2.
  TStep step;
  EXPECT_FALSE(FindStepOf(TTechnique::AlsXYWing, Position({"r1c1:12", "r1c5:13", "r5c5:12"}), step))
      << DescribeStep(step);
}

// Two answers: the squares r1c1, r1c2, r4c1, r4c2 of a finished grid hold 1 and 2 either way
// round, so no forcing chain may conclude anything.
TEST(StepSolver, ForcingChainsConcludeNothingWhereBothBranchesHold) {
  const std::string answer =
      "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
  uint8_t squares[81];
  for (int q = 0; q < 81; ++q) squares[q] = static_cast<uint8_t>(answer[q] - '0');
  for (const int q : {0, 1, 27, 28}) squares[q] = 0;
  const TLogicGrid g = TLogicGrid::FromSquares(squares);
  for (const TTechnique t : {TTechnique::CellForcingChain, TTechnique::HouseForcingChain,
                             TTechnique::DigitForcingChain, TTechnique::DynamicForcingChain,
                             TTechnique::NestedForcingChain}) {
    TStep step;
    EXPECT_FALSE(FindStepOf(t, g, step)) << DescribeStep(step);
  }
}

// An empty board: every candidate fits an answer, so no branch of an assumption ever breaks.
TEST(StepSolver, DynamicAndNestedChainsNeedABranchThatBreaks) {
  const uint8_t empty[81] = {};
  const TLogicGrid g = TLogicGrid::FromSquares(empty);
  for (const TTechnique t : {TTechnique::DynamicForcingChain, TTechnique::NestedForcingChain}) {
    TStep step;
    EXPECT_FALSE(FindStepOf(t, g, step)) << DescribeStep(step);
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
  for (const TRating r : {TRating::Subset, TRating::Fish, TRating::Pattern, TRating::Wing, TRating::Uniqueness,
                          TRating::Chain, TRating::Als, TRating::Forcing})
    EXPECT_TRUE(ratingSeen[static_cast<int>(r)]) << RatingName(r);
  for (const TTechnique t :
       {TTechnique::NakedPair, TTechnique::HiddenPair, TTechnique::XWing, TTechnique::Skyscraper,
        TTechnique::TwoStringKite, TTechnique::EmptyRectangle, TTechnique::FinnedXWing, TTechnique::FinnedSwordfish,
        TTechnique::XYWing, TTechnique::WWing, TTechnique::UniqueRectangle, TTechnique::BugPlusOne,
        TTechnique::SimpleColoring, TTechnique::XChain, TTechnique::XYChain, TTechnique::Aic, TTechnique::AlsXZ,
        TTechnique::AlsXYWing, TTechnique::CellForcingChain})
    EXPECT_TRUE(techniqueSeen[static_cast<int>(t)]) << TechniqueName(t);
}

// Three of the hardest puzzles known (bench/HardestPuzzles.txt; the whole list is the solver
// bench's): the named techniques finish each, every step agrees with the answer, and a step of the
// nested family comes only where no easier technique finds one. Its removal is its assumption, the
// last node of its links; a nested step names an inner assumption the answer does not hold either.
TEST(StepSolver, TheHardestPuzzlesFinishWithSoundDynamicAndNestedChains) {
  std::vector<std::string> lines;
  std::ifstream in(OLVANE_HARDEST_PUZZLES);
  for (std::string line; std::getline(in, line);)
    if (line.size() >= 81) lines.push_back(line);
  ASSERT_EQ(lines.size(), 45u);
  int seen[kTechniqueCount] = {};
  for (const size_t index : {size_t{7}, size_t{19}, size_t{35}}) {
    const std::string& line = lines[index];
    SCOPED_TRACE(line);
    uint8_t puzzle[81], answer[81];
    for (int q = 0; q < 81; ++q) puzzle[q] = line[q] >= '1' && line[q] <= '9' ? line[q] - '0' : 0;
    ASSERT_EQ(CountAnswers(puzzle, answer), 1);
    std::vector<TStep> steps;
    EXPECT_EQ(RateByLogic(puzzle, &steps), TRating::Nested);
    TLogicGrid g = TLogicGrid::FromSquares(puzzle);
    for (const TStep& step : steps) {
      if (step.FPlaceSquare >= 0)
        ASSERT_EQ(step.FPlaceDigit, answer[step.FPlaceSquare]) << DescribeStep(step);
      for (int q = 0; q < 81; ++q)
        ASSERT_FALSE(step.FRemoved[q] & (1u << (answer[q] - 1))) << DescribeStep(step);
      if (FamilyOf(step.FTechnique) == TRating::Nested) {
        ++seen[static_cast<int>(step.FTechnique)];
        for (int t = 0; t < static_cast<int>(step.FTechnique); ++t) {
          TStep easier;
          ASSERT_FALSE(FindStepOf(static_cast<TTechnique>(t), g, easier)) << DescribeStep(easier);
        }
        ASSERT_GT(step.FLinkCount, 0);
        const TStepLink& last = step.FLinks[step.FLinkCount - 1];
        EXPECT_EQ(step.FRemoved[last.FTo], 1u << (last.FToDigit - 1)) << DescribeStep(step);
        EXPECT_EQ(step.FInnerSquare >= 0, step.FTechnique == TTechnique::NestedForcingChain)
            << DescribeStep(step);
        if (step.FInnerSquare >= 0) {
          EXPECT_NE(answer[step.FInnerSquare], step.FInnerDigit) << DescribeStep(step);
          EXPECT_TRUE(g.FCand[step.FInnerSquare] & (1u << (step.FInnerDigit - 1))) << DescribeStep(step);
        }
      }
      ApplyStep(g, step);
    }
    EXPECT_TRUE(g.Solved());
  }
  EXPECT_GT(seen[static_cast<int>(TTechnique::DynamicForcingChain)], 0);
  EXPECT_GT(seen[static_cast<int>(TTechnique::NestedForcingChain)], 0);
}

// sgt-solo's extreme and unreasonable puzzles, every fourth: no step places a wrong digit or takes
// an answer's digit away, and where the techniques finish, the grid is the answer.
TEST(StepSolver, StepsOnTheNamedSetAgreeWithTheAnswer) {
  std::ifstream in(OLVANE_NAMED_PUZZLES);
  std::string kind, line;
  int replayed = 0;
  for (int n = 0; in >> kind >> line; ++n) {
    if (n % 4) continue;
    SCOPED_TRACE(line);
    uint8_t puzzle[81], answer[81];
    for (int q = 0; q < 81; ++q) puzzle[q] = line[q] >= '1' && line[q] <= '9' ? line[q] - '0' : 0;
    ASSERT_EQ(CountAnswers(puzzle, answer), 1);
    std::vector<TStep> steps;
    RateByLogic(puzzle, &steps);
    TLogicGrid g = TLogicGrid::FromSquares(puzzle);
    for (const TStep& step : steps) {
      if (step.FPlaceSquare >= 0)
        ASSERT_EQ(step.FPlaceDigit, answer[step.FPlaceSquare]) << DescribeStep(step);
      for (int q = 0; q < 81; ++q)
        ASSERT_FALSE(step.FRemoved[q] & (1u << (answer[q] - 1))) << DescribeStep(step);
      ApplyStep(g, step);
    }
    for (int q = 0; q < 81; ++q)
      if (g.FValue[q]) ASSERT_EQ(g.FValue[q], answer[q]);
    ++replayed;
  }
  EXPECT_GE(replayed, 300);  // the file is there and read whole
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
