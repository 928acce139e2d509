// The sentences the game composes, as patterns and arguments: their English is the game's own
// wording, and every word in them can be translated.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ExplainStep.h"
#include "GameSupport.h"
#include "GameText.h"
#include "StepSolver.h"

namespace {

// Wraps each integer as a number text in the given order, so {2, 5, 7} becomes three number items
// that AndList renders as "2, 5 and 7".
std::vector<TText> Numbers(std::initializer_list<int> items) {
  std::vector<TText> texts;
  for (const int item : items) texts.push_back(TText::Number(item));
  return texts;
}

// Literals are never translated, so one holding a word would stay English in every language;
// square names ("r4c7") are the only letters allowed there.
void CollectWordyLiterals(const TText& text, std::vector<std::string>& found) {
  // Only literal nodes are checked for letters, because pattern wording is what gets translated
  // and literal wording never is.
  if (text.Literal()) {
    const std::string& s = text.Pattern();
    // A square name is exactly four characters with 'r' first and 'c' third, so "r4c7" passes.
    // "row 3" fails the length test and counts as wordy.
    const bool squareName = s.size() == 4 && s[0] == 'r' && s[2] == 'c';
    for (const char c : s)
      if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && !squareName) {
        // The break records each wordy literal once, however many letters it holds.
        found.push_back(s);
        break;
      }
  }
  // Every argument is visited at any depth, so a literal nested inside a pattern inside a list is
  // still caught.
  for (const TText& arg : text.Args()) CollectWordyLiterals(arg, found);
}

TEST(GameText, EnglishSubstitutesEachPlaceholderOnce) {
  // Kept aside for the nested case, where a pattern is itself an argument of another pattern.
  const TText box2 = TText::Of("box %1", {TText::Number(2)});
  // Each placeholder is substituted once and the substituted text is never rescanned. The path
  // argument's own "%1" and "%2" stay as written. A placeholder without an argument ("%2" with one
  // argument) stays. A percent sign not followed by 1 to 9 stays, so "100% of %1%" with 9 reads
  // "100% of 9%", and "%0" is left alone.
  const struct {
    const char* Name;
    TText Text;
    std::string English;
  } cases[] = {
      {"no items", AndList({}), ""},
      {"one digit", AndList(Numbers({7})), "7"},
      {"two digits", AndList(Numbers({2, 7})), "2 and 7"},
      {"three digits", AndList(Numbers({2, 5, 7})), "2, 5 and 7"},
      {"four digits", AndList(Numbers({2, 5, 7, 9})), "2, 5, 7 and 9"},
      {"lines without and", CommaList(Numbers({2, 6, 7})), "2, 6, 7"},
      {"a house named twice",
       TText::Of("%1: in %2, %3 fits only %4, so the rest of %4 loses it",
                 {TText::Of("Pointing"), TText::Of("box %1", {TText::Number(7)}), TText::Number(8),
                  TText::Of("column %1", {TText::Number(2)})}),
       "Pointing: in box 7, 8 fits only column 2, so the rest of column 2 loses it"},
      {"nested two deep", TText::Of("%1 fits %2", {AndList(Numbers({3, 4})), box2}), "3 and 4 fits box 2"},
      {"a path holding placeholders",
       TText::Of("Unable to write to %1", {TText::Plain("/home/p%1/%2 and %1%/x.sav")}),
       "Unable to write to /home/p%1/%2 and %1%/x.sav"},
      {"a placeholder with no argument stays", TText::Of("%1 and %2", {TText::Number(1)}), "1 and %2"},
      {"percent signs that are no placeholders", TText::Of("100% of %1%", {TText::Number(9)}), "100% of 9%"},
      {"%0 is no placeholder", TText::Of("%0%1", {TText::Plain("a")}), "%0a"},
      {"a literal is never a pattern", TText::Plain("%1"), "%1"},
  };
  // Each case is checked three ways: English(), direct comparison against the string, and Empty()
  // agreeing with an empty English.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Text.English(), c.English);
    EXPECT_EQ(c.Text, c.English);
    // Only the "no items" list reads as an empty string here, so it is the one case where Empty()
    // must be true.
    EXPECT_EQ(c.Text.Empty(), c.English.empty());
  }
}

TEST(GameText, TextsAreEqualWhenEveryLanguageReadsThemAlike) {
  const TText pattern = TText::Of("row %1", {TText::Number(3)});
  // Equality looks at the pattern and its arguments as every language would read them, so a number
  // 3 and a plain "3" as the argument compare equal.
  EXPECT_EQ(pattern, TText::Of("row %1", {TText::Plain("3")}));
  // Same English, but a literal "row 3" would not be translated.
  EXPECT_NE(pattern, TText::Plain("row 3"));
  EXPECT_NE(pattern, TText::Of("row %1", {TText::Number(4)}));
  // Both read "%1" in English, but one is a pattern that a translation may change and the other a
  // literal, so they differ.
  EXPECT_NE(TText::Of("%1"), TText::Plain("%1"));
}

TEST(GameText, AWriteFailureNamesItsPathAsAnUntranslatedLiteral) {
  TTempFolder folder;
  // The path itself holds "%1", so the check also shows the path is passed through and never
  // substituted into.
  const std::string sav = folder.Path("no %1 folder/olvane9x9.sav");
  TGame game(Places(folder.Path("no %1 folder/olvane9x9.ini"), sav));
  game.DealLevel(1);
  const TText error = game.SaveGame().Error;
  EXPECT_EQ(error, "Unable to write to " + sav);
  // The error keeps the translatable wording as its pattern and the whole path as its single plain
  // argument, so a translation can reword the sentence without touching the path.
  EXPECT_EQ(error.Pattern(), "Unable to write to %1");
  ASSERT_EQ(error.Args().size(), 1u);
  EXPECT_EQ(error.Args()[0], TText::Plain(sav));
}

// Every step of the puzzles that need every technique: no word stands in a literal, and every
// sentence names the squares that lose digits, the first two and an ellipsis past them.
TEST(GameText, ExplainedStepsAreTranslatableAndNameTheSquaresTheyNarrow) {
  // "named" counts steps where every narrowed square loses the same mask and there are at most two
  // such squares. "cut" counts steps with more than two narrowed squares. A step with one or two
  // squares and differing masks counts in neither.
  int named = 0, cut = 0;
  for (const TPuzzleAndAnswer& p : kEveryTechnique) {
    SCOPED_TRACE(p.Puzzle);
    TBoard play = BoardFromRows(p.Puzzle, TGivens::EveryDigit);
    const TBoard answer = BoardFromRows(p.Answer, TGivens::None);
    TNoteGrid notes;
    TExplainedStep step;
    // Each pass finds a step, checks its sentence, and applies it. The cap of 400 bounds the walk,
    // and FindExplainedStep returning false ends it early.
    for (int n = 0; n < 400 && FindExplainedStep(play, notes, answer, step); ++n) {
      const std::string english = step.Sentence.English();
      std::vector<std::string> wordy;
      CollectWordyLiterals(step.Sentence, wordy);
      EXPECT_TRUE(wordy.empty()) << english << ": " << testing::PrintToString(wordy);
      // The distinct masks the narrowed squares lose: one entry means every narrowed square loses
      // the same digits.
      std::set<TNoteMask> lost;
      for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row)
          if (step.Narrowed[size_t((col - 1) * 9 + row - 1)]) lost.insert(step.Drawing.Removed.Mask(col, row));
      if (lost.size() == 1 && step.Narrowed.count() <= 2) {
        for (int col = 1; col <= 9; ++col)
          for (int row = 1; row <= 9; ++row)
            if (step.Narrowed[size_t((col - 1) * 9 + row - 1)])
              EXPECT_NE(english.find("r" + std::to_string(row) + "c" + std::to_string(col)), std::string::npos)
                  << english;
        ++named;
      } else if (step.Narrowed.count() > 2) {
        // Past two squares the sentence names the first two and then an ellipsis. The search is
        // byte-wise, so the multi-byte "…" is found as one substring.
        EXPECT_NE(english.find("…"), std::string::npos) << english;
        ++cut;
      }
      // Applying the step moves play and notes on, so the next search sees the narrowed position
      // rather than finding the same step again.
      ApplyExplainedStep(step, play, notes);
    }
  }
  // Both kinds occur in these puzzles.
  EXPECT_GT(named, 0);
  // Both counters must be positive, so each branch of the check actually ran on these puzzles.
  EXPECT_GT(cut, 0);
}

// The first step of each technique in those puzzles, in words: which squares lose which digits
// and why, the chain's ends as ends and the W-wing's linking digit named.
TEST(GameText, EachTechniqueSaysWhoLosesWhatAndWhy) {
  // Holds the English of only the first step found for each technique, across all the puzzles
  // taken in order.
  std::map<TTechnique, std::string> said;
  for (const TPuzzleAndAnswer& p : kEveryTechnique) {
    uint8_t squares[81] = {};
    // Each puzzle character '1' to '9' becomes that digit and anything else an empty square; the
    // first 81 characters are read.
    for (int q = 0; q < 81; ++q) squares[q] = p.Puzzle[q] >= '1' && p.Puzzle[q] <= '9' ? p.Puzzle[q] - '0' : 0;
    std::vector<TStep> steps;
    RateByLogic(squares, &steps);
    for (const TStep& step : steps)
      if (!said.contains(step.FTechnique)) said[step.FTechnique] = StepSentence(step).English();
  }
  const struct {
    TTechnique Technique;
    const char* Sentence;
  } cases[] = {
      {TTechnique::NakedSingle, "Naked single: 3 is the only digit left for row 7, column 2"},
      {TTechnique::HiddenSingle, "Hidden single: 9 fits only r2c1 in box 1"},
      {TTechnique::Pointing, "Pointing: in box 1, 6 fits only row 3, so r3c4, r3c5, … lose 6"},
      {TTechnique::Claiming, "Claiming: in row 6, 6 fits only box 5, so r4c4, r4c5, … lose 6"},
      {TTechnique::NakedPair, "Naked pair: 1 and 8 fill two squares of column 8; r4c8 and r5c8 lose them"},
      {TTechnique::HiddenPair, "Hidden pair: in box 2, 7 and 8 fit only r3c5 and r2c4; they lose the rest"},
      {TTechnique::NakedTriple, "Naked triple: 5, 7 and 8 fill three squares of row 7; r7c2, r7c4, … lose them"},
      {TTechnique::HiddenTriple, "Hidden triple: in row 4, 4, 7 and 9 fit only r4c4, r4c5, …; they lose the rest"},
      {TTechnique::NakedQuad, "Naked quad: 1, 6, 7 and 8 fill four squares of row 3; r3c3, r3c4, … lose them"},
      {TTechnique::HiddenQuad, "Hidden quad: in box 7, 1, 3, 6 and 7 fit only r7c1, r8c1, …; they lose the rest"},
      {TTechnique::XWing, "X-wing: 8 in columns 2, 8 lies in rows 3, 8; r3c9, r8c4, … lose 8"},
      {TTechnique::Swordfish, "Swordfish: 6 in rows 4, 6, 7 lies in columns 2, 6, 7; r2c6, r2c7, … lose 6"},
      {TTechnique::Jellyfish, "Jellyfish: 8 in rows 2, 4, 5, 7 lies in columns 4, 6, 7, 8; r1c7, r3c6, … lose 8"},
      {TTechnique::XYWing, "XY-wing: whatever r5c4 holds, r2c4 or r5c9 is 6, so r2c9 loses 6"},
      {TTechnique::Skyscraper, "Skyscraper: joined in column 7, r6c4 or r7c6 is 7, so r4c6 loses 7"},
      {TTechnique::TwoStringKite, "Two-string kite: joined in box 9, r7c1 or r3c8 is 8, so r3c1 loses 8"},
      {TTechnique::EmptyRectangle, "Empty rectangle: with 2 at r6c7, r3c2 is 2 and box 3 has none; r6c7 loses 2"},
      {TTechnique::FinnedXWing, "Finned X-wing: rows 1, 5 hold 9 in columns 6, 9 or box 5; r4c6 loses 9"},
      {TTechnique::FinnedSwordfish,
       "Finned swordfish: rows 2, 4, 7 hold 7 in columns 6, 7, 9 or box 2; r3c6 loses 7"},
      {TTechnique::XYZWing, "XYZ-wing: one of r9c9, r8c9 and r9c3 is 9, so r9c7 loses 9"},
      {TTechnique::WWing, "W-wing: r4c9, r8c8 are 8 or 1; linked by 1 in row 3, one is 8: r7c9 loses 8"},
      {TTechnique::UniqueRectangle, "Unique rectangle: 5 is in r8c9 or r9c9; both lose 2, else two answers"},
      {TTechnique::BugPlusOne, "BUG+1: only r5c4 has three candidates; it must be 9, else two answers"},
      {TTechnique::SimpleColoring, "Simple colouring: one colour holds 5; seeing both, r6c7 loses 5"},
      {TTechnique::XChain, "X-chain: 4 is in r7c7 or in r8c1, the chain's ends, so r7c1 loses 4"},
      {TTechnique::XYChain, "XY-chain: 2 is in r3c2 or in r3c8, the chain's ends, so r3c6 loses 2"},
  };
  // The [] lookup inserts an empty sentence for a technique never met, so a missing technique
  // fails as a mismatch with an empty actual value.
  for (const auto& c : cases) EXPECT_EQ(said[c.Technique], c.Sentence) << TechniqueName(c.Technique);
}

// A position as 81 squares row by row: "=7" a placed digit, "258" an empty square's candidates.
TLogicGrid Grid(const std::string& text) {
  // Words are split on whitespace and read until 81 squares are filled or the text ends; squares
  // never reached keep the grid's defaults.
  TLogicGrid g;
  std::istringstream words(text);
  std::string word;
  for (int q = 0; q < 81 && words >> word; ++q) {
    if (word[0] == '=') {
      // "=7" places digit 7, taking only the character after '='; the square gets no candidate
      // bits.
      g.FValue[q] = static_cast<uint8_t>(word[1] - '0');
      continue;
    }
    // Candidate digit d sets bit d - 1, so "258" sets bits 1, 4 and 7, giving a mask of 146.
    for (const char ch : word) g.FCand[q] |= static_cast<uint16_t>(1u << (ch - '1'));
  }
  return g;
}

// The chains, sets and forcing chains that hard puzzles need, in words that fit the help line: the
// chain's two ends each with its digit, the digit that links two sets, what every branch comes to.
TEST(GameText, TheLastTechniquesSayWhoLosesWhatAndWhy) {
  const std::string aic =
      "=2 =5 38 48 34 =6 =1 =7 =9 18 =4 189 78 79 =2 =5 =3 =6 =7 =6 39 =1 =5 39 =8 =4 =2 "
      "158 =9 =6 =3 78 17 =4 =2 157 1458 =3 18 =2 4789 179 679 56 157 14 =2 =7 46 469 =5 39 =8 13 "
      "=9 =8 =2 67 =1 =4 367 56 357 =3 =7 =5 =9 26 =8 26 =1 =4 =6 =1 =4 =5 23 37 27 =9 =8";
  const std::string als =
      "=7 23 289 35 =6 =1 =4 39 589 346 =5 14 =9 347 =8 367 =2 17 3469 134 189 =2 3457 47 3569 3679 15789 "
      "349 =8 =5 367 347 24679 =1 379 279 =2 =7 149 =8 134 49 39 =5 =6 139 13 =6 357 157 279 =8 =4 279 "
      "14 124 247 67 =8 =3 25679 679 579 =8 =6 27 =4 =9 =5 27 =1 =3 =5 =9 =3 =1 =2 67 67 =8 =4";
  // One square apart from the next one: r3c7 still has 7, which ALS-XZ takes.
  const std::string alsXz =
      "=7 23 289 35 =6 =1 =4 39 589 346 =5 14 =9 347 =8 367 =2 17 3469 134 189 =2 3457 47 35679 3679 15789 "
      "349 =8 =5 367 347 24679 =1 379 279 =2 =7 149 =8 134 49 39 =5 =6 139 13 =6 357 157 279 =8 =4 279 "
      "14 124 247 67 =8 =3 25679 679 579 =8 =6 27 =4 =9 =5 27 =1 =3 =5 =9 =3 =1 =2 67 67 =8 =4";
  const std::string forcing =
      "=7 23 289 35 =6 =1 =4 39 589 346 =5 14 =9 347 =8 367 =2 17 3469 134 189 =2 3457 47 3569 3679 15789 "
      "349 =8 =5 367 347 24679 =1 379 279 =2 =7 149 =8 134 49 39 =5 =6 139 13 =6 357 157 279 =8 =4 279 "
      "14 124 24 67 =8 =3 59 679 579 =8 =6 =7 =4 =9 =5 =2 =1 =3 =5 =9 =3 =1 =2 67 67 =8 =4";
  // Both digits of r3c8 lead to r8c9 losing 3.
  const std::string bothWays =
      "=6 =7 12 =8 =4 =9 25 =3 125 89 89 125 12 25 =3 =7 =6 =4 35 24 12345 127 =6 1257 =9 12 =8 357 46 3457 "
      "23479 2357 24567 =1 =8 23569 =2 468 345 13469 358 "
      "1456 3456 49 =7 3578 =1 =9 23467 23578 24567 23456 24 2356 =1 =5 =6 234 =9 247 =8 247 23 =4 29 =8 =5 "
      "37 267 236 1279 1369 79 =3 27 246 =1 =8 46 =5 269";
  // AI Escargot: a dynamic chain's branch ends in a square, a nested one's two steps on in a house.
  const std::string escargotDynamic =
      "=1 2568 2468 458 345 =7 246 =9 346 457 =3 46 1459 =2 159 1467 467 =8 2478 278 =9 =6 134 138 =5 2347 134 "
      "2478 278 =5 =3 167 126 =9 4678 146 479 =1 34 579 =8 569 467 34567 =2 =6 2789 238 12579 1579 =4 178 3578 "
      "135 =3 25689 268 24578 45679 2568 2468 =1 4569 2589 =4 =1 2589 3569 235689 268 2568 =7 2589 25689 =7 "
      "12458 14569 12568 =3 24568 4569";
  const std::string escargotNested =
      "=1 2568 2468 458 345 =7 246 =9 346 457 =3 46 1459 =2 59 1467 467 =8 2478 278 =9 =6 134 138 =5 2347 134 "
      "2478 278 =5 =3 167 126 =9 4678 146 479 =1 34 579 =8 569 467 34567 =2 =6 2789 238 12579 1579 =4 178 3578 "
      "135 =3 25689 268 24578 45679 2568 2468 =1 4569 2589 =4 =1 2589 3569 3568 268 2568 =7 2589 25689 =7 "
      "12458 14569 12568 =3 24568 4569";
  // r1c1, r1c2 (1234) with r1c5 (12) and r2c1 (34); every other square keeps all nine digits.
  std::string sueDeCoq;
  // Squares are numbered row by row, so q 0 and 1 are r1c1 and r1c2, q 4 is r1c5, and q 9 is r2c1,
  // the first square of row 2.
  for (int q = 0; q < 81; ++q)
    sueDeCoq += q < 2 ? "1234 " : q == 4 ? "12 " : q == 9 ? "34 " : "123456789 ";
  const struct {
    TTechnique Technique;
    // A reference to one of the local position strings, all of which outlive the cases array.
    const std::string& Position;
    const char* Sentence;
  } cases[] = {
      {TTechnique::Aic, aic, "Alternating chain: r4c1 is 5 or r4c5 is 8, so r4c1 loses 8"},
      {TTechnique::AlsXZ, alsXz, "ALS-XZ: two sets linked by 9, so one holds 7; r3c7 loses 7"},
      {TTechnique::AlsXYWing, als,
       "ALS-XY-wing: sets linked by 9, 3; an end has 6 and 7: r7c7 loses 6 and 7"},
      {TTechnique::SueDeCoq, sueDeCoq,
       "Sue de Coq: 1, 2, 3 and 4 split between row 1 and box 1; r1c3 loses 1, 2, 3 and 4; …"},
      {TTechnique::CellForcingChain, forcing,
       "Cell forcing chain: r4c5 as 7 breaks the position, so r4c5 loses 7"},
      {TTechnique::CellForcingChain, bothWays, "Cell forcing chain: whatever r3c8 holds, r8c9 loses 3"},
      {TTechnique::HouseForcingChain, forcing,
       "House forcing chain: r2c7 as 3 breaks the position, so r2c7 loses 3"},
      {TTechnique::DigitForcingChain, forcing,
       "Digit forcing chain: r4c5 as 7 breaks the position, so r4c5 loses 7"},
      {TTechnique::DynamicForcingChain, escargotDynamic,
       "Dynamic forcing chain: with r8c6 = 9, r9c8 has no digit left; r8c6 loses 9"},
      {TTechnique::NestedForcingChain, escargotNested,
       "Nested forcing chain: with r6c4 = 5, r2c4 ≠ 9 and row 3 has no 1; r6c4 loses 5"},
  };
  for (const auto& c : cases) {
    TStep step;
    // Only a step of the named technique is sought. When none is found the case fails on its own
    // and the loop goes on, so the other techniques are still checked.
    if (!FindStepOf(c.Technique, Grid(c.Position), step)) {
      ADD_FAILURE() << TechniqueName(c.Technique) << " finds nothing";
      continue;
    }
    // Both the English wording and the absence of wordy literals are checked for each step.
    const TText sentence = StepSentence(step);
    EXPECT_EQ(sentence.English(), c.Sentence) << TechniqueName(c.Technique);
    std::vector<std::string> wordy;
    CollectWordyLiterals(sentence, wordy);
    EXPECT_TRUE(wordy.empty()) << testing::PrintToString(wordy);
  }
}

}  // namespace

namespace {

// The game's row of each technique and family: a title of its own for every technique, and each
// family named both as a title and inside a sentence, in the same words.
TEST(GameText, EveryTechniqueAndFamilyHasItsOwnNames) {
  std::set<std::string> titles;
  // Technique values are taken as every integer from 0 up to kTechniqueCount. Each title must be
  // non-empty, and inserting into the set fails on a title shared with an earlier technique.
  for (int t = 0; t < kTechniqueCount; ++t) {
    const std::string title = TechniqueTitle(static_cast<TTechnique>(t)).English();
    EXPECT_FALSE(title.empty()) << TechniqueName(static_cast<TTechnique>(t));
    EXPECT_TRUE(titles.insert(title).second) << title;
  }
  // Families run from value 0 through TRating::Search inclusive.
  for (int f = 0; f <= static_cast<int>(TRating::Search); ++f) {
    const std::string title = FamilyTitle(static_cast<TRating>(f)).English();
    std::string lower = title;
    // Only ASCII capitals are lowered, so the family's in-sentence word must equal its title with
    // just its capitals made small.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_EQ(FamilyWord(static_cast<TRating>(f)).English(), lower) << RatingName(static_cast<TRating>(f));
  }
}

}  // namespace
