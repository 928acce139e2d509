/*
 * Drives the solve command end to end: each test feeds text through an in-memory stream to
 * RunSolveCommand or RunDealTool and collects the answers in a TTextOutput and the diagnostics in
 * a string stream. Every puzzle line is answered with a count of answers, the grid or '-', and a
 * rating unless --no-rating is given, and --steps adds the technique lines after it. The tests
 * cover malformed and overlong lines, a 512 MB line read under an address-space limit in a forked
 * child, rejected argument sets, a closed standard input, file input through the deal tool, and
 * output that runs out of room.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "DealTool.h"
#include "SolveCommand.h"
#include "TestBoards.h"

namespace {

// Output sink with an optional byte capacity: once a write would pass it, the sink stays full,
// refuses every later write and makes Flush fail, and Error supplies the text the command prints
// after "cannot write output:".
class TTextOutput final : public TDealOutput {
 public:
  size_t Capacity = SIZE_MAX;
  std::string Text;
  bool Write(std::string_view text) override {
    // A write that does not fit appends nothing at all. The assignment inside the negation marks
    // the sink full and returns false in one expression.
    if (FFull || Text.size() + text.size() > Capacity) return !(FFull = true);
    Text.append(text);
    return true;
  }
  bool Flush() override { return !FFull; }
  std::string Error() const override { return "No space left on device"; }

 private:
  bool FFull = false;
};

struct TRun {
  int Status;
  std::string Out, Err;
};

// Runs the command once on the whole input and returns its status, output and diagnostics. The
// usage text passed here is what the bad-call tests search for in the diagnostics.
TRun Solve(const std::string& input, std::vector<std::string> args = {"--solve"},
           size_t capacity = SIZE_MAX) {
  std::istringstream in(input);
  TTextOutput out;
  out.Capacity = capacity;
  std::ostringstream err;
  const int status = RunSolveCommand(args, &in, out, err, "usage: olvane-deal ...\n");
  return {status, out.Text, err.str()};
}

const std::string kHard = "....24....65...3.8..2....4...4..6.5..96.1...2.5134.96...............15...8.5.....";
const std::string kHardGrid =
    "938624715465179328712853649374296851896715432251348967547932186629481573183567294";
// "AI Escargot": the named techniques finish it with nested forcing chains.
const std::string kEscargot =
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..";
const std::string kEscargotGrid =
    "162857493534129678789643521475312986913586742628794135356478219241935867897261354";

TEST(SolveCommand, AnswersEachLine) {
  std::string zeros = kPuzzle67387906;
  for (char& ch : zeros)
    if (ch == '.') ch = '0';
  // Changing the second square gives a puzzle with no answer, so the expected count is 0.
  std::string clash = kPuzzle67387906;
  clash[1] = '3';
  struct {
    std::string line, expected;
  } cases[] = {
      {kPuzzle67387906, "1 " + kGrid67387906 + " single"},
      {zeros, "1 " + kGrid67387906 + " single"},
      {"67387906 45 " + kPuzzle67387906 + " " + kGrid67387906,
       "1 " + kGrid67387906 + " single"},  // as olvane-deal prints
      {"  " + kPuzzle67387906 + " \r", "1 " + kGrid67387906 + " single"},
      {clash, "0 - -"},
      {std::string(81, '.'), "2 - -"},
      {std::string(81, '0'), "2 - -"},
      {kHard, "1 " + kHardGrid + " chain"},
      {kEscargot, "1 " + kEscargotGrid + " nested"},
  };
  for (const auto& c : cases) {
    const TRun r = Solve(c.line + "\n");
    EXPECT_EQ(r.Status, 0) << c.line;
    EXPECT_EQ(r.Out, c.expected + "\n") << c.line;
    EXPECT_EQ(r.Err, "");
    // Without the rating: the same count and answer, and nothing after them.
    const TRun count = Solve(c.line + "\n", {"--no-rating", "--solve"});
    EXPECT_EQ(count.Status, 0) << c.line;
    // Cutting at the last space drops the rating, so "0 - -" becomes "0 -" and a solved line keeps
    // its count and grid.
    EXPECT_EQ(count.Out, c.expected.substr(0, c.expected.rfind(' ')) + "\n") << c.line;
    EXPECT_EQ(count.Err, "");
  }
}

TEST(SolveCommand, LinesThatAreNoPuzzleAreToldAndTheRestAnswered) {
  const std::string bad80 = kPuzzle67387906.substr(0, 80), badChar = "q" + kPuzzle67387906.substr(1);
  const TRun r =
      Solve("hello\n" + kPuzzle67387906 + "\n\n   \n" + bad80 + "\n" + badChar + "\n" + std::string(81, '.'));
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Out, "1 " + kGrid67387906 + " single\n2 - -\n");
  EXPECT_EQ(r.Err,
            "olvane-deal: line 1: no puzzle (81 squares of 1-9, '.' or '0')\n"
            "olvane-deal: line 5: no puzzle (81 squares of 1-9, '.' or '0')\n"
            "olvane-deal: line 6: no puzzle (81 squares of 1-9, '.' or '0')\n");
}

TEST(SolveCommand, TheReaderOfThePasteReadsEachLine) {
  std::string more = kPuzzle67387906;  // another puzzle: one more given
  more[1] = '1';
  const std::string exact = kPuzzle67387906 + std::string(kSolveLineLimit - 81, ' ');  // at the limit
  const TRun r = Solve("\xEF\xBB\xBF" + kPuzzle67387906 + "\n" +                       // a byte-order mark
                       kPuzzle67387906 + " " + more + "\n" +                           // two puzzles
                       kPuzzle67387906 + std::string(kSolveLineLimit, ' ') + "\n" +    // too long
                       exact + "\n" + std::string(3 * kSolveLineLimit, '1') + "\n" + more + "\n" +
                       std::string(kSolveLineLimit + 1, ' '));  // too long, at the end of the input
  EXPECT_EQ(r.Status, 1);
  const std::string answered = "1 " + kGrid67387906 + " single\n";
  EXPECT_EQ(r.Out, answered + answered + answered);
  EXPECT_EQ(r.Err,
            "olvane-deal: line 2: no puzzle (more than one puzzle on the line)\n"
            "olvane-deal: line 3: no puzzle (longer than 4096 characters)\n"
            "olvane-deal: line 5: no puzzle (longer than 4096 characters)\n"
            "olvane-deal: line 7: no puzzle (longer than 4096 characters)\n");
}

// An endless stream: a line of `length` '1's, then the rest, made as it is read and never held.
class TLongInput final : public std::streambuf {
 public:
  // The same 64 KiB chunk of '1's is served again and again, so the stream holds only that chunk
  // and the tail, however long the line is.
  TLongInput(size_t length, std::string rest) : FLeft(length), FRest(std::move(rest)), FChunk(1 << 16, '1') {}

 protected:
  // Each call hands out the next chunk until the count of '1's is spent, then hands out the tail
  // once. After the tail has been read, gptr sits at its end, so the next call returns end of
  // file; an empty tail gives end of file at once.
  int_type underflow() override {
    if (FLeft > 0) {
      const size_t n = std::min(FLeft, FChunk.size());
      FLeft -= n;
      setg(FChunk.data(), FChunk.data(), FChunk.data() + n);
    } else if (!FRest.empty() && gptr() != FRest.data() + FRest.size()) {
      setg(FRest.data(), FRest.data(), FRest.data() + FRest.size());
    } else {
      return traits_type::eof();
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  size_t FLeft;
  std::string FRest, FChunk;
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Set under Clang's __has_feature check or GCC's __SANITIZE_ADDRESS__, so both compilers skip the
// memory test.
#define OLVANE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define OLVANE_ASAN 1
#endif

// A line of 512 MB is read in a child whose address space has 64 MB to spare: holding the line
// would end it.
TEST(SolveCommand, ALongLineNeedsNoMoreMemory) {
#ifdef OLVANE_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, so a limit on it cannot work";
#else
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first field of /proc/self/statm is the process's total virtual size in pages. The limit
    // is that size plus 64 MiB; for example, 10000 pages of 4096 bytes give 40960000 + 67108864
    // bytes.
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64u << 20);
    const rlimit bound{limit, limit};
    // Status 3 tells the parent that no limit was set, so it does not mistake that for a wrong
    // answer.
    if (pages == 0 || setrlimit(RLIMIT_AS, &bound) != 0) _exit(3);
    TLongInput input(size_t{512} << 20, "\n" + kPuzzle67387906 + "\n");
    std::istream in(&input);
    TTextOutput out;
    std::ostringstream err;
    const int status = RunSolveCommand({"--solve"}, &in, out, err, "usage\n");
    // _exit leaves the forked copy without running static destructors or exit handlers. Status 0
    // only when the overlong line is reported and the puzzle after it is still answered.
    _exit(status == 1 && out.Text == "1 " + kGrid67387906 + " single\n" &&
                  err.str() == "olvane-deal: line 1: no puzzle (longer than 4096 characters)\n"
              ? 0
              : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: no limit could be set; 4: wrong answer; else the memory ran out";
#endif
}

// The placements of the listed steps fill exactly the empty squares with the answer.
void ExpectStepsFillTheAnswer(const std::string& out, const std::string& puzzle, const std::string& answer,
                              const std::string& rating, const std::string& lastTechnique) {
  // The first line must be the answer line, and each later line starts with two spaces. The first
  // word of a step line is its technique, and a six-character word with '=' at index 4 is a
  // placement "rRcC=D" at index (R-1)*9 + C-1, so r5c6=3 fills square 41.
  std::istringstream lines(out);
  std::string line, last;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "1 " + answer + " " + rating);
  std::string filled = puzzle;
  while (std::getline(lines, line)) {
    ASSERT_EQ(line.substr(0, 2), "  ");
    std::istringstream words(line);
    std::string word;
    words >> last;
    while (words >> word)
      if (word.size() == 6 && word[4] == '=') {
        const int q = (word[1] - '1') * 9 + word[3] - '1';
        // Each placement must land on a square that is still empty, so no square is placed twice
        // and no given is overwritten.
        EXPECT_EQ(filled[q], '.') << line;
        filled[q] = word[5];
      }
  }
  EXPECT_EQ(filled, answer);
  // After the loop, last holds the technique that starts the final step line.
  EXPECT_EQ(last, lastTechnique);
}

TEST(SolveCommand, StepsFollowTheirPuzzle) {
  const TRun single = Solve(kPuzzle67387906 + "\n", {"--steps", "--solve"});
  EXPECT_EQ(single.Status, 0);
  ExpectStepsFillTheAnswer(single.Out, kPuzzle67387906, kGrid67387906, "single", "naked-single");
  // Here "-" is the file argument and the options come in another order; the command still reads
  // the given stream.
  const TRun nested = Solve(kEscargot + "\n", {"--solve", "-", "--steps"});
  ExpectStepsFillTheAnswer(nested.Out, kEscargot, kEscargotGrid, "nested", "naked-single");
  EXPECT_NE(nested.Out.find("\n  nested-forcing-chain "), std::string::npos);
  // No answer, no steps.
  EXPECT_EQ(Solve(std::string(81, '.') + "\n", {"--solve", "--steps"}).Out, "2 - -\n");
}

// Each argument set is refused with status 2, no output and the usage text: --steps or --no-rating
// without --solve, --steps together with --no-rating, two files, --level, a missing file, and a
// directory.
TEST(SolveCommand, BadCallsAndUnreadableFiles) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--steps"},
                                               {"--no-rating"},
                                               {"--solve", "--steps", "--no-rating"},
                                               {"--solve", "a", "b"},
                                               {"--solve", "--level", "3"},
                                               {"--solve", "/nonexistent/puzzles.txt"},
                                               {"--solve", "/tmp"}}) {
    const TRun r = Solve(kPuzzle67387906 + "\n", args);
    EXPECT_EQ(r.Status, 2) << args.back();
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("usage: olvane-deal"), std::string::npos) << r.Err;
  }
}

TEST(SolveCommand, ClosedStandardInputIsABadCall) {
  TTextOutput out;
  std::ostringstream err;
  // A null stream stands for a closed standard input, and the command treats it as a bad call.
  EXPECT_EQ(RunSolveCommand({"--solve"}, nullptr, out, err, "usage\n"), 2);
  EXPECT_EQ(err.str(), "olvane-deal: cannot read standard input: it is closed\nusage\n");
  EXPECT_EQ(out.Text, "");
}

TEST(SolveCommand, TheDealToolHandsOverAndReadsAFile) {
  char path[] = "/tmp/olvane-solve-XXXXXX";
  // mkstemp creates the file and fills in the X's; the descriptor is closed because the ofstream
  // reopens the file by name.
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::ofstream(path) << kPuzzle67387906 << "\n" << kHard << "\n";
  TTextOutput out;
  std::ostringstream err;
  EXPECT_EQ(RunDealTool({"--solve", path}, out, err), 0);
  EXPECT_EQ(out.Text, "1 " + kGrid67387906 + " single\n1 " + kHardGrid + " chain\n");
  TTextOutput counted;
  EXPECT_EQ(RunDealTool({"--no-rating", "--solve", path}, counted, err), 0);
  EXPECT_EQ(counted.Text, "1 " + kGrid67387906 + "\n1 " + kHardGrid + "\n");
  TTextOutput bad;
  // The deal tool passes --solve on even when other options come first, but refuses --level
  // alongside it.
  EXPECT_EQ(RunDealTool({"--level", "3", "--solve", path}, bad, err), 2);
  EXPECT_EQ(bad.Text, "");
  std::remove(path);
}

TEST(SolveCommand, OutputThatCannotBeWrittenEndsWithStatus1) {
  // One answer line is 2 + 81 + 7 + 1 = 91 bytes, so the first fits in 100 and the second, at 182,
  // does not.
  const TRun r = Solve(kPuzzle67387906 + "\n" + kPuzzle67387906 + "\n", {"--solve"}, 100);
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "olvane-deal: cannot write output: No space left on device\n");
}

}  // namespace
