// What an explained step draws: its links pointing the way the reasoning runs, a chain's candidates
// in two alternating colours with the strong link inside each two-candidate square it turns in, and
// its two ends.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <string>

#include "ExactSolver.h"
#include "ExplainStep.h"
#include "TestBoards.h"

namespace {

bool SameNode(int col, int row, int digit, int col2, int row2, int digit2) {
  return col == col2 && row == row2 && digit == digit2;
}

// The technique a step's sentence names first.
TTechnique TechniqueOf(const TExplainedStep& step) {
  for (int t = 0; t < kTechniqueCount; ++t)
    if (!step.Sentence.Args().empty() && step.Sentence.Args()[0] == TechniqueTitle(TTechnique(t)))
      return TTechnique(t);
  return TTechnique::NakedSingle;
}

// One strong link read as "if the first does not hold, the second does", a weak one as "if the first
// holds, the second does not": the colours along every link say just that.
void ExpectAlternation(const TStepDrawing& d, const std::string& trace) {
  for (const TExplainLink& l : d.Links) {
    const bool fromOn = d.ChainOn.Has(l.FromCol, l.FromRow, l.FromDigit);
    const bool fromOff = d.ChainOff.Has(l.FromCol, l.FromRow, l.FromDigit);
    const bool toOn = d.ChainOn.Has(l.ToCol, l.ToRow, l.ToDigit);
    const bool toOff = d.ChainOff.Has(l.ToCol, l.ToRow, l.ToDigit);
    ASSERT_NE(fromOn, fromOff) << trace;
    ASSERT_NE(toOn, toOff) << trace;
    EXPECT_EQ(fromOn, !l.Strong) << trace;
    EXPECT_EQ(toOn, l.Strong) << trace;
  }
}

}  // namespace

// Every step of the puzzles that need every technique: a chain's links follow on one from the
// next, candidate to candidate, turning within a square only over a strong link between its two
// candidates; its colours alternate as its links say; its ends are the two candidates at either end.
TEST(ExplainDrawing, ChainsRunEndToEndInAlternatingColours) {
  std::map<TTechnique, int> seen;
  for (const TPuzzleAndAnswer& p : kEveryTechnique) {
    TBoard play = BoardFromRows(p.Puzzle, TGivens::EveryDigit);
    const TBoard answer = BoardFromRows(p.Answer, TGivens::None);
    TNoteGrid notes;
    TExplainedStep step;
    for (int n = 0; n < 400 && FindExplainedStep(play, notes, answer, step); ++n) {
      const TTechnique technique = TechniqueOf(step);
      const TStepDrawing& d = step.Drawing;
      const std::string trace = step.Sentence.English();
      switch (technique) {
        case TTechnique::XYWing:
        case TTechnique::WWing:
        case TTechnique::XChain:
        case TTechnique::XYChain:
        case TTechnique::RemotePair:
        case TTechnique::Aic:
        case TTechnique::Skyscraper:
        case TTechnique::TwoStringKite: {
          ++seen[technique];
          ASSERT_GE(d.Links.size(), 2u) << trace;
          for (size_t k = 1; k < d.Links.size(); ++k) {
            const TExplainLink &a = d.Links[k - 1], &b = d.Links[k];
            EXPECT_TRUE(SameNode(a.ToCol, a.ToRow, a.ToDigit, b.FromCol, b.FromRow, b.FromDigit))
                << trace << " link " << k;
            // A link within one square joins its only two candidates, and is strong.
            if (b.FromCol == b.ToCol && b.FromRow == b.ToRow && technique != TTechnique::Aic) {
              EXPECT_TRUE(b.Strong) << trace;
            }
          }
          ExpectAlternation(d, trace);
          const TExplainLink &first = d.Links.front(), &last = d.Links.back();
          EXPECT_TRUE(d.Ends.Has(first.FromCol, first.FromRow, first.FromDigit)) << trace;
          EXPECT_TRUE(d.Ends.Has(last.ToCol, last.ToRow, last.ToDigit)) << trace;
          int ends = 0;
          for (int col = 1; col <= 9; ++col)
            for (int row = 1; row <= 9; ++row) ends += std::popcount(d.Ends.Mask(col, row));
          EXPECT_EQ(ends, 2) << trace;
          // A chain starts where it assumes a candidate false and ends where it proves one true.
          EXPECT_TRUE(d.ChainOff.Has(first.FromCol, first.FromRow, first.FromDigit)) << trace;
          EXPECT_TRUE(d.ChainOn.Has(last.ToCol, last.ToRow, last.ToDigit)) << trace;
          // Chains of pairs end on the digit they remove, in squares of two candidates.
          if (technique == TTechnique::XYWing || technique == TTechnique::XYChain) {
            EXPECT_EQ(first.FromDigit, last.ToDigit) << trace;
            EXPECT_TRUE(first.FromCol == first.ToCol && first.FromRow == first.ToRow) << trace;
            EXPECT_TRUE(last.FromCol == last.ToCol && last.FromRow == last.ToRow) << trace;
          }
          // Only the chain's candidates carry its colours.
          for (int col = 1; col <= 9; ++col)
            for (int row = 1; row <= 9; ++row)
              EXPECT_EQ(d.Pattern.Mask(col, row) & ~(d.ChainOn.Mask(col, row) | d.ChainOff.Mask(col, row)), 0)
                  << trace;
          break;
        }
        case TTechnique::EmptyRectangle:
          ++seen[technique];
          ExpectAlternation(d, trace);
          break;
        case TTechnique::SimpleColoring:
          // Conjugate pairs: each link joins a candidate of either colour.
          ++seen[technique];
          for (const TExplainLink& l : d.Links)
            EXPECT_NE(d.ChainOn.Has(l.FromCol, l.FromRow, l.FromDigit),
                      d.ChainOn.Has(l.ToCol, l.ToRow, l.ToDigit))
                << trace;
          break;
        case TTechnique::CellForcingChain:
        case TTechnique::HouseForcingChain:
        case TTechnique::DigitForcingChain:
          ++seen[technique];
          // Every branch runs from an assumption that holds towards what all of them conclude.
          for (const TExplainLink& l : d.Links)
            EXPECT_TRUE(d.ChainOn.Has(l.FromCol, l.FromRow, l.FromDigit)) << trace;
          EXPECT_FALSE(d.Ends.IsEmpty()) << trace;
          break;
        default:
          EXPECT_TRUE(d.ChainOn.IsEmpty() && d.ChainOff.IsEmpty()) << trace;
          break;
      }
      ApplyExplainedStep(step, play, notes);
    }
  }
  for (const TTechnique t :
       {TTechnique::XYWing, TTechnique::XChain, TTechnique::XYChain, TTechnique::SimpleColoring})
    EXPECT_GT(seen[t], 0) << TechniqueTitle(t).English();
}

// The wing of the window's end-to-end test, drawn: z in r3c2, then x out of it into r4c2, y out of
// r4c2 into r4c9, z in r4c9: each square's two candidates joined by a strong link.
TEST(ExplainDrawing, AnXYWingIsAChainOfItsSixCandidates) {
  const TBoard play =
      BoardFromRows("..8624..5465179328..2853.4...4296.5..967154.225134896754.9.....62.4.15..18.5....4",
                    TGivens::EveryDigit);
  TBoard answer;
  ASSERT_EQ(CountAnswers(play, &answer), 1);
  TExplainedStep step;
  ASSERT_TRUE(FindExplainedStep(play, TNoteGrid{}, answer, step));
  ASSERT_EQ(TechniqueOf(step), TTechnique::XYWing) << step.Sentence.English();
  const std::vector<TExplainLink>& links = step.Drawing.Links;
  ASSERT_EQ(links.size(), 5u);
  int inside = 0;
  for (const TExplainLink& l : links) inside += l.FromCol == l.ToCol && l.FromRow == l.ToRow;
  EXPECT_EQ(inside, 3);
  EXPECT_EQ(links.front().FromDigit, 1);  // the removed digit at both ends
  EXPECT_EQ(links.back().ToDigit, 1);
}

// An alternating chain through a group (the rated table's first practice puzzle for it): the group's
// squares hold the digit where a box meets a line, and every one takes the colour of the chain's
// node there.
TEST(ExplainDrawing, AGroupOfAChainIsDrawnAsOneNode) {
  TBoard play = BoardFromRows(
      "..1..97.....2...41.....4...27........6..832..8...6..9..........7....896.6.4.9..1.", TGivens::EveryDigit);
  TBoard answer;
  ASSERT_EQ(CountAnswers(play, &answer), 1);
  TNoteGrid notes;
  TExplainedStep step;
  bool found = false;
  for (int n = 0; n < 200 && !found && FindExplainedStep(play, notes, answer, step); ++n) {
    found = TechniqueOf(step) == TTechnique::Aic && !step.Drawing.Groups.empty();
    if (!found) ApplyExplainedStep(step, play, notes);
  }
  ASSERT_TRUE(found);
  const TStepDrawing& d = step.Drawing;
  for (const TExplainGroup& g : d.Groups) {
    SCOPED_TRACE(step.Sentence.English());
    EXPECT_TRUE(g.Col1 == g.Col2 || g.Row1 == g.Row2);
    EXPECT_EQ((g.Col1 - 1) / 3 + (g.Row1 - 1) / 3 * 3, (g.Col2 - 1) / 3 + (g.Row2 - 1) / 3 * 3);
    EXPECT_FALSE(g.Col1 == g.Col2 && g.Row1 == g.Row2);
    const bool on = d.ChainOn.Has(g.Col1, g.Row1, g.Digit);
    EXPECT_TRUE(on || d.ChainOff.Has(g.Col1, g.Row1, g.Digit));
    EXPECT_EQ(d.ChainOn.Has(g.Col2, g.Row2, g.Digit), on);
    EXPECT_EQ(d.ChainOff.Has(g.Col2, g.Row2, g.Digit), !on);
  }
}

// AI Escargot played through the teacher up to its first dynamic and first nested forcing chain: each
// draws one way from the assumption (held, and the candidate that goes) to where its branch breaks
// (a candidate gone), link on from link, every candidate it reaches held or gone as its link says.
TEST(ExplainDrawing, ADynamicOrNestedChainRunsFromItsAssumptionToTheBreak) {
  TBoard play = BoardFromRows(
      "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..", TGivens::EveryDigit);
  TBoard answer;
  ASSERT_EQ(CountAnswers(play, &answer), 1);
  TNoteGrid notes;
  TExplainedStep step;
  std::map<TTechnique, int> seen;
  for (int n = 0; n < 400 && FindExplainedStep(play, notes, answer, step); ++n) {
    const TTechnique technique = TechniqueOf(step);
    if (technique == TTechnique::DynamicForcingChain || technique == TTechnique::NestedForcingChain) {
      const TStepDrawing& d = step.Drawing;
      const std::string trace = step.Sentence.English();
      ++seen[technique];
      ASSERT_GE(d.Links.size(), 2u) << trace;
      const TExplainLink &first = d.Links.front(), &last = d.Links.back();
      EXPECT_TRUE(d.Removed.Has(first.FromCol, first.FromRow, first.FromDigit)) << trace;
      EXPECT_TRUE(d.ChainOn.Has(first.FromCol, first.FromRow, first.FromDigit)) << trace;
      EXPECT_FALSE(last.Strong) << trace;
      EXPECT_TRUE(d.ChainOff.Has(last.ToCol, last.ToRow, last.ToDigit)) << trace;
      EXPECT_TRUE(d.Ends.Has(first.FromCol, first.FromRow, first.FromDigit)) << trace;
      EXPECT_TRUE(d.Ends.Has(last.ToCol, last.ToRow, last.ToDigit)) << trace;
      for (size_t k = 0; k < d.Links.size(); ++k) {
        const TExplainLink& l = d.Links[k];
        if (k > 0) {
          const TExplainLink& before = d.Links[k - 1];
          EXPECT_TRUE(SameNode(before.ToCol, before.ToRow, before.ToDigit, l.FromCol, l.FromRow, l.FromDigit))
              << trace << " link " << k;
        }
        EXPECT_EQ(d.ChainOn.Has(l.ToCol, l.ToRow, l.ToDigit), l.Strong) << trace << " link " << k;
        // Every node, placed or taken in the branch, is a candidate the board shows.
        EXPECT_TRUE(d.Shown.Has(l.ToCol, l.ToRow, l.ToDigit)) << trace << " link " << k;
      }
    }
    ApplyExplainedStep(step, play, notes);
  }
  EXPECT_TRUE(IsSolved(play));
  EXPECT_GT(seen[TTechnique::DynamicForcingChain], 0);
  EXPECT_GT(seen[TTechnique::NestedForcingChain], 0);
}
