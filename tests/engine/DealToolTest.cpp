#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "DealTool.h"
#include "RatedDeal.h"
#include "SolveCommand.h"
#include "TestBoards.h"

namespace {

struct TRun {
  int Status;
  std::string Out, Err;
};

// Takes Capacity bytes, then fails like a full disk and notes any write tried after that.
class TTestOutput final : public TDealOutput {
 public:
  size_t Capacity = SIZE_MAX;
  std::string Text;
  int TriedAfterFailure = 0;

  bool Write(std::string_view text) override {
    if (FFailed) ++TriedAfterFailure;
    if (FFailed || Text.size() + text.size() > Capacity) return !(FFailed = true);
    Text.append(text);
    return true;
  }
  bool Flush() override {
    if (FFailed) ++TriedAfterFailure;
    return !FFailed;
  }
  std::string Error() const override { return "No space left on device"; }

 private:
  bool FFailed = false;
};

TRun RunTool(std::vector<std::string> args) {
  TTestOutput out;
  std::ostringstream err;
  const int status = RunDealTool(args, out, err);
  return {status, out.Text, err.str()};
}

TEST(DealTool, DefaultsDealTheGamesFirstPuzzle) {
  const TRun r = RunTool({});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, "67387906 45 " + kPuzzle67387906 + "\n");
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(RunTool({"--level", "2", "--table", "button", "--solution"}).Out,
            "67387906 45 " + kPuzzle67387906 + " " + kGrid67387906 + "\n");
}

TEST(DealTool, TablesAndLevelsPickTheBand) {
  struct {
    std::vector<std::string> args;
    std::string prefix;
  } cases[] = {
      {{"--number", "39", "--level", "2"}, "39 36 "},
      {{"--number", "39", "--level", "2", "--table", "settings"}, "39 46 "},
      {{"--level", "1"}, "67387906 27 "},
      {{"--level", "3"}, "67387906 51 "},
      {{"--level", "3", "--table", "settings"}, "67387906 51 "},
      {{"--level", "4"}, "67387906 52 "},
  };
  for (const auto& c : cases) {
    const TRun r = RunTool(c.args);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out.substr(0, c.prefix.size()), c.prefix) << r.Out;
    EXPECT_EQ(r.Out.size(), c.prefix.size() + 82);
  }
}

TEST(DealTool, CountDrawsTheNextNumbersAsTheGameDoes) {
  const TRun r = RunTool({"--count", "2"});
  EXPECT_EQ(r.Status, 0);
  // After dealing 67387906 under 35..45 the game's next number is 1298365818.
  const auto secondLine = r.Out.substr(r.Out.find('\n') + 1);
  EXPECT_EQ(secondLine.substr(0, 11), "1298365818 ");
  EXPECT_EQ(RunTool({"--number", "1298365818"}).Out, secondLine);
}

TEST(DealTool, BadArgumentsExitTwoWithNothingOnStdout) {
  const std::vector<std::string> bad[] = {
      {"--bogus"},          {"--number"},          {"--number", "-1"}, {"--number", "2147483648"},
      {"--number", "$10"},  {"--number", " 5"},    {"--number", "5x"}, {"--number", ""},
      {"--level", "0"},     {"--level", "5"},      {"--count", "0"},   {"--count", "-3"},
      {"--table", "other"}, {"--level", "2", "x"},
      {"--rating"}, {"--rating", "search"}, {"--rating", "Wing"}, {"--technique", "xwing"},
      {"--rating", "wing", "--technique", "x-wing"}, {"--rating", "wing", "--level", "2"},
      {"--table", "settings", "--technique", "x-wing"},
      {"--rating", "wing", "--number", "2147483647", "--count", "2"},
  };
  for (const auto& args : bad) {
    const TRun r = RunTool(args);
    EXPECT_EQ(r.Status, 2) << args[0];
    EXPECT_EQ(r.Out, "") << args[0];
    EXPECT_NE(r.Err.find("olvane-deal: "), std::string::npos);
    EXPECT_NE(r.Err.find("usage: olvane-deal"), std::string::npos);
  }
  EXPECT_NE(RunTool({"--number", "abc"}).Err.find("'abc'"), std::string::npos);  // names the problem
}

// A rated run takes the numbers in a row, each line as the level deal writes it with the puzzle the
// engine deals for the number, and reads back through --solve at its family.
TEST(DealTool, RatedAndPracticeRunsDealNumbersInARow) {
  auto line = [](bool practice, int target, int32_t number, bool withAnswer) {
    TRatedPuzzle p;
    EXPECT_TRUE(practice ? DealPractice(static_cast<TTechnique>(target), number, p)
                         : DealRated(static_cast<TRating>(target), number, p));
    std::string puzzle, answer;
    for (int q = 0; q < 81; ++q) {
      puzzle += p.FPuzzle[q] ? static_cast<char>('0' + p.FPuzzle[q]) : '.';
      answer += static_cast<char>('0' + p.FAnswer[q]);
    }
    const auto holes = std::count(puzzle.begin(), puzzle.end(), '.');
    return std::to_string(number) + " " + std::to_string(holes) + " " + puzzle + (withAnswer ? " " + answer : "") + "\n";
  };
  const int wing = static_cast<int>(TRating::Wing);
  const TRun run = RunTool({"--rating", "wing", "--number", "0", "--count", "2"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, line(false, wing, 0, false) + line(false, wing, 1, false));
  EXPECT_EQ(RunTool({"--rating", "wing"}).Out, line(false, wing, 1, false)) << "numbers start at 1";
  EXPECT_EQ(RunTool({"--technique", "pointing", "--number", "1", "--solution"}).Out,
            line(true, static_cast<int>(TTechnique::Pointing), 1, true));

  std::istringstream lines(RunTool({"--rating", "subset", "--count", "3", "--solution"}).Out);
  std::string number, holes, puzzle, answer;
  for (int k = 1; lines >> number >> holes >> puzzle >> answer; ++k) {
    EXPECT_EQ(number, std::to_string(k));
    EXPECT_EQ(std::stoi(holes), std::count(puzzle.begin(), puzzle.end(), '.'));
    TTestOutput solved;
    std::istringstream in(puzzle + "\n");
    std::ostringstream err;
    ASSERT_EQ(RunSolveCommand({"--solve"}, &in, solved, err, ""), 0) << err.str();
    EXPECT_EQ(solved.Text, "1 " + answer + " subset\n");
  }
}

TEST(DealTool, HelpPrintsUsage) {
  const TRun r = RunTool({"--help"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out.rfind("usage: olvane-deal", 0), 0u);
}

// --help names every family --rating takes, each on its line with its techniques in the solver's
// order; those with no puzzles are named apart.
TEST(DealTool, HelpListsFamiliesWithTheirTechniques) {
  const std::string help = RunTool({"--help"}).Out;
  int families = 0;
  for (int r = 0; IsDealableRating(static_cast<TRating>(r)); ++r, ++families) {
    const auto family = static_cast<TRating>(r);
    SCOPED_TRACE(RatingName(family));
    const size_t at = help.find(std::string("\n  ") + RatingName(family) + " ");
    ASSERT_NE(at, std::string::npos) << help;
    const std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
    const size_t apart = line.find("(no puzzles");
    size_t from = 0;
    for (int t = 0; t < kTechniqueCount; ++t) {
      const auto technique = static_cast<TTechnique>(t);
      if (FamilyOf(technique) != family) continue;
      const size_t where = line.find(std::string(" ") + TechniqueName(technique), from);
      ASSERT_NE(where, std::string::npos) << line;
      if (HasPracticeDeals(technique)) {
        EXPECT_LT(where, apart) << line;
        from = where + 1;
      } else {
        EXPECT_TRUE(apart != std::string::npos && where > apart) << line;
      }
    }
  }
  EXPECT_EQ(families, static_cast<int>(TRating::Search));
  EXPECT_NE(help.find("simple-coloring x-chain xy-chain aic (no puzzles: remote-pair)\n"), std::string::npos)
      << help;
  // A family with nothing at all says it once.
  EXPECT_NE(help.find("\n  nested        (no puzzles: dynamic-forcing-chain nested-forcing-chain)\n"),
            std::string::npos)
      << help;
}

// A target the table has nothing for is said once for the target, lines or book, whatever the number.
TEST(DealTool, TargetWithNoPuzzlesIsSaidForTheTarget) {
  ASSERT_FALSE(HasPracticeDeals(TTechnique::RemotePair))
      << "the table has remote pairs now: test another target";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--technique", "remote-pair"},
        {"--technique", "remote-pair", "--number", "77", "--count", "3"},
        {"--technique", "remote-pair", "--pdf", "/nonexistent/book.pdf"}}) {
    const TRun r = RunTool(args);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "olvane-deal: There are no remote-pair puzzles\n");
  }
}

// A full disk is a failure, said once on stderr, and nothing more is dealt or written after it.
TEST(DealTool, OutputThatCannotBeWrittenEndsTheToolWithAnError) {
  const struct {
    std::vector<std::string> Args;
    size_t Capacity;
  } cases[] = {
      {{"--help"}, 0},
      {{"--count", "3"}, 0},
      {{"--count", "1000"}, 200},  // the first two lines fit
      {{"--count", "1000", "--solution"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.back() + " into " + std::to_string(c.Capacity) + " bytes");
    TTestOutput out;
    out.Capacity = c.Capacity;
    std::ostringstream err;
    EXPECT_EQ(RunDealTool(c.Args, out, err), 1);
    EXPECT_EQ(err.str(), "olvane-deal: cannot write output: No space left on device\n");
    EXPECT_EQ(out.TriedAfterFailure, 0);
    EXPECT_EQ(out.Text, c.Capacity == 0 ? "" : RunTool({"--count", "2"}).Out) << "the lines that fitted";
  }
}

TEST(DealTool, NumberZeroAndTheLargestNumberDeal) {
  for (const char* n : {"0", "2147483647"}) {
    const TRun r = RunTool({"--number", n});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out.rfind(std::string(n) + " ", 0), 0u);
  }
}

}  // namespace
