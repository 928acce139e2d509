// The sentences the game composes, as patterns and arguments: their English is the game's own
// wording, and every word in them can be translated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExplainStep.h"
#include "GameSupport.h"
#include "GameText.h"

namespace {

std::vector<TText> Numbers(std::initializer_list<int> items) {
  std::vector<TText> texts;
  for (const int item : items) texts.push_back(TText::Number(item));
  return texts;
}

// Literals are never translated, so one holding a word would stay English in every language;
// square names ("r4c7") are the only letters allowed there.
void CollectWordyLiterals(const TText& text, std::vector<std::string>& found) {
  if (text.Literal()) {
    const std::string& s = text.Pattern();
    const bool squareName = s.size() == 4 && s[0] == 'r' && s[2] == 'c';
    for (const char c : s)
      if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && !squareName) {
        found.push_back(s);
        break;
      }
  }
  for (const TText& arg : text.Args()) CollectWordyLiterals(arg, found);
}

TEST(GameText, EnglishSubstitutesEachPlaceholderOnce) {
  const TText box2 = TText::Of("box %1", {TText::Number(2)});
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Text.English(), c.English);
    EXPECT_EQ(c.Text, c.English);
    EXPECT_EQ(c.Text.Empty(), c.English.empty());
  }
}

TEST(GameText, TextsAreEqualWhenEveryLanguageReadsThemAlike) {
  const TText pattern = TText::Of("row %1", {TText::Number(3)});
  EXPECT_EQ(pattern, TText::Of("row %1", {TText::Plain("3")}));
  // Same English, but a literal "row 3" would not be translated.
  EXPECT_NE(pattern, TText::Plain("row 3"));
  EXPECT_NE(pattern, TText::Of("row %1", {TText::Number(4)}));
  EXPECT_NE(TText::Of("%1"), TText::Plain("%1"));
}

TEST(GameText, AWriteFailureNamesItsPathAsAnUntranslatedLiteral) {
  TTempFolder folder;
  const std::string sav = folder.Path("no %1 folder/olvane9x9.sav");
  TGame game(Places(folder.Path("no %1 folder/olvane9x9.ini"), sav));
  game.DealLevel(1);
  const TText error = game.SaveGame().Error;
  EXPECT_EQ(error, "Unable to write to " + sav);
  EXPECT_EQ(error.Pattern(), "Unable to write to %1");
  ASSERT_EQ(error.Args().size(), 1u);
  EXPECT_EQ(error.Args()[0], TText::Plain(sav));
}

// Every step of four puzzles that need every technique: no word stands in a literal, and the chain
// steps count the squares they narrow in the right number.
TEST(GameText, ExplainedStepsAreTranslatableAndCountTheirSquares) {
  int singular = 0, plural = 0;
  for (const TPuzzleAndAnswer& p : kEveryTechnique) {
    SCOPED_TRACE(p.Puzzle);
    TBoard play = BoardFromRows(p.Puzzle, TGivens::EveryDigit);
    const TBoard answer = BoardFromRows(p.Answer, TGivens::None);
    TNoteGrid notes;
    TExplainedStep step;
    for (int n = 0; n < 400 && FindExplainedStep(play, notes, answer, step); ++n) {
      const std::string english = step.Sentence.English();
      std::vector<std::string> wordy;
      CollectWordyLiterals(step.Sentence, wordy);
      EXPECT_TRUE(wordy.empty()) << english << ": " << testing::PrintToString(wordy);
      if (english.find(": either way ") != std::string::npos) {
        const size_t narrowed = step.Narrowed.count();
        const std::string ending =
            narrowed == 1 ? ", 1 square loses it" : ", " + std::to_string(narrowed) + " squares lose it";
        EXPECT_TRUE(english.ends_with(ending)) << english;
        ++(narrowed == 1 ? singular : plural);
      }
      ApplyExplainedStep(step, play, notes);
    }
  }
  // Both forms occur in these puzzles.
  EXPECT_GT(singular, 0);
  EXPECT_GT(plural, 0);
}

}  // namespace
