// The 选局 helpers from the command side: candidates filled in, today's puzzle, and the next step
// explained a call at a time.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DailyPuzzle.h"
#include "Game.h"
#include "GameSupport.h"
#include "NoteRules.h"
#include "TempFolder.h"

namespace {

class PlayHelpTest : public TGameFixture {
 public:
  // The givens of kHardPuzzle with the player's digits of position over them, nothing to undo.
  void SetPosition(const std::string& position) {
    FGame.GoToPuzzle("1");  // a game on the board, so its commands are on
    TBoard play = BoardFromRows(kHardPuzzle, TGivens::EveryDigit);
    const TBoard player = BoardFromRows(position, TGivens::None);
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        if (play.At(col, row).Value == 0) play.At(col, row) = player.At(col, row);
    FGame.SetPlayForTest(play);
    FGame.SetSolutionForTest(BoardFromRows(kHardAnswer, TGivens::None));
    FGame.SetNotesForTest({});
    FGame.ClearHistoryForTest();
  }

  int MarkCount() const {
    int n = 0;
    const TSquareSet marks = FGame.ExplainMarks();
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) n += marks.Contains(col, row);
    return n;
  }
};

TEST_F(PlayHelpTest, FillCandidatesNotesWhatEachEmptySquareAllowsAsOneStep) {
  SetPosition(kHardPuzzle);
  // [1, 1] sees 1 in its row, 6 and 5 in its box, 6, 8, 1 and 7 in its column: a player's 9 and 1
  // there keep the 9 and lose the 1; the squares without notes get every digit allowed.
  FGame.SetNoteMaskForTest(1, 1, NoteBit(9) | NoteBit(1));
  const TNoteGrid before = FGame.Notes();
  const TGameResult filled = FGame.NoteCandidates();
  EXPECT_TRUE(filled.BoardChanged);
  EXPECT_EQ(FGame.Notes().Mask(1, 1), NoteBit(9));
  EXPECT_EQ(FGame.Notes().Mask(7, 1), 0);  // a given
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (col != 1 || row != 1) EXPECT_EQ(FGame.Notes().Mask(col, row), AllowedNotes(FGame.Play(), col, row));
  FGame.Undo();
  EXPECT_EQ(FGame.Notes(), before);
  EXPECT_FALSE(FGame.CanUndo());
}

TEST_F(PlayHelpTest, TodaysPuzzleComesFromTheDateAlone) {
  const struct {
    TDate Date;
    TDailyPuzzle Puzzle;
  } days[] = {
      {{2026, 12, 14}, {1773378553, 1}},  // Monday
      {{2026, 12, 16}, {61201031, 2}},    // Wednesday
      {{2024, 2, 29}, {947837336, 2}},    // Thursday
      {{2026, 12, 18}, {496507156, 3}},   // Friday
      {{2000, 1, 1}, {1810246022, 4}},    // Saturday
      {{2026, 12, 13}, {481983667, 4}},   // Sunday
  };
  for (const auto& day : days) {
    SCOPED_TRACE(day.Date.Year * 10000 + day.Date.Month * 100 + day.Date.Day);
    EXPECT_EQ(DailyPuzzleFor(day.Date), day.Puzzle);
    FGame.SetTodaySource([&] { return day.Date; });
    const TGameResult dealt = FGame.DealToday();
    EXPECT_EQ(FGame.PuzzleNumber(), day.Puzzle.Number);
    EXPECT_EQ(FGame.Difficulty(), day.Puzzle.Level);
    EXPECT_TRUE(FGame.GameInProgress());
    ASSERT_TRUE(dealt.Help);
    EXPECT_NE(dealt.Help->English().find("level " + std::to_string(day.Puzzle.Level)), std::string::npos);
    // Dealt again the same day, or by its number at its level: the same puzzle.
    const TBoard first = FGame.Puzzle();
    FGame.NewGame();
    FGame.DealToday();
    EXPECT_EQ(FGame.Puzzle(), first);
  }
}

TEST_F(PlayHelpTest, TheThirdCallPlacesAHiddenSingleAsOneStep) {
  SetPosition(kHardPuzzle);
  const TBoard before = FGame.Play();
  const TGameResult marked = FGame.Explain();
  EXPECT_EQ(marked.Help, "The next step lies in the marked squares");
  EXPECT_TRUE(marked.BoardChanged);
  EXPECT_EQ(MarkCount(), 9);
  for (int col = 4; col <= 6; ++col)
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(FGame.ExplainMarks().Contains(col, row));

  const TGameResult named = FGame.Explain();
  EXPECT_EQ(named.Help, "Hidden single: 5 fits only r1c4 in box 2");
  EXPECT_EQ(FGame.Play(), before);  // naming changes nothing
  EXPECT_EQ(MarkCount(), 9);

  const TGameResult made = FGame.Explain();
  EXPECT_TRUE(made.BoardChanged && made.Progress);
  EXPECT_EQ(FGame.Play().At(4, 1), (TCell{5, false}));
  EXPECT_EQ(MarkCount(), 0);
  FGame.Undo();
  EXPECT_EQ(FGame.Play(), before);
  EXPECT_FALSE(FGame.CanUndo());
  FGame.Redo();
  EXPECT_EQ(FGame.Play().At(4, 1).Value, 5);
}

TEST_F(PlayHelpTest, APointingStepTakesItsDigitOutOfTheNotesThePlayerCanTrust) {
  const char* const kPointing = "Pointing: in box 7, 8 fits only column 2, so r1c2 loses 8";
  const struct {
    const char* Name;
    TNoteMask Notes;  // the player's notes at [2, 1], whose answer is 4; the board allows 3, 4, 8
    const char* Sentence;
    TNoteMask After;
  } cases[] = {
      {"no notes: the square gets what the step leaves", 0, kPointing, NoteBit(3) | NoteBit(4)},
      {"notes that lost the answer are not trusted", NoteBit(3) | NoteBit(8), kPointing,
       NoteBit(3) | NoteBit(4)},
      // Without 3 there, 3 fits only one square of box 1: the notes lead to an easier step.
      {"notes that keep the answer narrow the square", NoteBit(4) | NoteBit(8),
       "Hidden single: 3 fits only r2c1 in box 1", NoteBit(4) | NoteBit(8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetPosition(kHardPointingPosition);
    FGame.SetNoteMaskForTest(2, 1, c.Notes);
    const TBoard before = FGame.Play();
    const bool pointing = c.Sentence == kPointing;
    FGame.Explain();
    EXPECT_EQ(MarkCount(), pointing ? 2 : 9);
    EXPECT_TRUE(FGame.ExplainMarks().Contains(2, pointing ? 7 : 1));
    EXPECT_EQ(FGame.Explain().Help, c.Sentence);
    FGame.Explain();
    EXPECT_EQ(FGame.Play() == before, pointing);
    EXPECT_EQ(FGame.Notes().Mask(2, 1), c.After);
    FGame.Undo();
    EXPECT_EQ(FGame.Play(), before);
    EXPECT_EQ(FGame.Notes().Mask(2, 1), c.Notes);
  }
}

// Hard puzzles that between them need every technique, explained and made step by step to the
// end: every step is sound (no wrong digit, no note without its square's answer) and named.
TEST_F(PlayHelpTest, EveryTechniqueIsNamedAndMadeSoundlyToTheEnd) {
  std::set<std::string> named;
  for (const TPuzzleAndAnswer& p : kEveryTechnique) {
    SCOPED_TRACE(p.Puzzle);
    FGame.GoToPuzzle("1");
    FGame.SetPlayForTest(BoardFromRows(p.Puzzle, TGivens::EveryDigit));
    const TBoard answer = BoardFromRows(p.Answer, TGivens::None);
    FGame.SetSolutionForTest(answer);
    FGame.SetNotesForTest({});
    for (int step = 0; step < 400 && FGame.GameInProgress(); ++step) {
      ASSERT_EQ(FGame.Explain().Help, "The next step lies in the marked squares");
      const std::string sentence = FGame.Explain().Help.value_or(TText{}).English();
      named.insert(sentence.substr(0, sentence.find(':')));
      FGame.Explain();
      ASSERT_EQ(FGame.Check().Help, "Ok so far...") << sentence;
      for (int col = 1; col <= 9; ++col)
        for (int row = 1; row <= 9; ++row) {
          const TNoteMask notes = FGame.Notes().Mask(col, row);
          ASSERT_TRUE(notes == 0 || (notes & NoteBit(answer.At(col, row).Value))) << sentence;
        }
    }
    EXPECT_EQ(RowsOf(FGame.Play()), RowsOf(answer));
  }
  EXPECT_EQ(named, (std::set<std::string>{"Naked single",     "Hidden single",   "Pointing",         "Claiming",
                                          "Naked pair",       "Hidden pair",     "Naked triple",     "Hidden triple",
                                          "Naked quad",       "Hidden quad",     "X-wing",           "Swordfish",
                                          "Jellyfish",        "Skyscraper",      "Two-string kite",  "Empty rectangle",
                                          "Finned X-wing",    "Finned swordfish", "XY-wing",         "XYZ-wing",
                                          "W-wing",           "Unique rectangle", "BUG+1",           "Simple colouring",
                                          "X-chain",          "XY-chain"}));
}

TEST_F(PlayHelpTest, AnyOtherChangeStartsTheExplanationAgain) {
  SetPosition(kHardPuzzle);
  FGame.Explain();
  FGame.Explain();
  FGame.Enter(1, 1, 2);  // right, but a change all the same
  EXPECT_EQ(MarkCount(), 0);
  EXPECT_EQ(FGame.Explain().Help, "The next step lies in the marked squares");
  EXPECT_EQ(FGame.Play().At(4, 1).Value, 0);
  FGame.ToggleNote(3, 1, 4);
  EXPECT_EQ(FGame.Explain().Help, "The next step lies in the marked squares");
  FGame.Undo();
  EXPECT_EQ(MarkCount(), 0);
}

TEST_F(PlayHelpTest, AWrongDigitOrNoStepIsSaidInstead) {
  SetPosition(kHardPuzzle);
  FGame.Enter(1, 1, 3);  // the answer is 2
  TGameResult said = FGame.Explain();
  EXPECT_EQ(said.Help, "A number on the board is wrong, so no step can be worked out from it");
  EXPECT_EQ(MarkCount(), 0);

  // Rows 2 and 3 hold 2 and 8 crosswise in columns 6 and 7: emptied, either way fits and no
  // technique can tell them apart.
  TBoard open = BoardFromRows(kHardAnswer, TGivens::EveryDigit);
  for (const auto& [col, row] : {std::pair{6, 2}, {7, 2}, {6, 3}, {7, 3}}) open.At(col, row) = {};
  FGame.SetPlayForTest(open);
  said = FGame.Explain();
  EXPECT_EQ(said.Help, "No step can be found with the techniques this game knows");
  EXPECT_EQ(MarkCount(), 0);
}

}  // namespace
