/*
 * Answers puzzles read one a line from a file or standard input: CountAnswers counts each line's
 * answers, RateByLogic rates it when there is exactly one, and out gets COUNT ANSWER [RATING],
 * then the steps with --steps. Arguments are checked first, then the source is opened and probed,
 * then lines are read through a fixed buffer so no more than kSolveLineLimit characters of a line
 * are held. A bad line is said on err and sets status 1 while the rest go on; a read error, a
 * failed write or the end of input stops the loop.
 */
#include "SolveCommand.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>

#include "ExactSolver.h"
#include "StepSolver.h"

namespace {

// Blanks other than the line break, which getline has already taken off.
bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Each square as its digit; called only with the unique answer.
std::string Digits(const uint8_t squares[81]) {
  std::string s(81, '0');
  for (int q = 0; q < 81; ++q) s[q] = static_cast<char>('0' + squares[q]);
  return s;
}

std::string SquareName(int q) {
  // Rows and columns from 1: square 10 is r2c2.
  return {'r', static_cast<char>('1' + q / 9), 'c', static_cast<char>('1' + q % 9)};
}

// What is left when the techniques stop: the rest of the answer, as one step of the search.
std::string SearchStep(const std::vector<TStep>& steps, const uint8_t puzzle[81], const uint8_t answer[81]) {
  // Replays the rated steps on the puzzle to find the squares the techniques left open.
  TLogicGrid grid = TLogicGrid::FromSquares(puzzle);
  for (const TStep& step : steps) ApplyStep(grid, step);
  uint16_t digits = 0;
  std::string looked, placed;
  for (int q = 0; q < 81; ++q) {
    if (grid.FValue[q]) continue;
    // The open squares' answer digits as a mask, digit d at bit d-1, so the line names each digit
    // once, in order.
    digits |= static_cast<uint16_t>(1u << (answer[q] - 1));
    looked += (looked.empty() ? "" : ",") + SquareName(q);
    placed += ' ' + SquareName(q) + '=' + static_cast<char>('0' + answer[q]);
  }
  std::string line = "search ";
  for (int d = 1; d <= 9; ++d)
    if (digits & (1u << (d - 1))) line += static_cast<char>('0' + d);
  // Example: open squares r1c1 holding 3 and r2c4 holding 7 give "search 37 r1c1,r2c4 r1c1=3
  // r2c4=7".
  return line + ' ' + looked + placed;
}

// Status 2 and the usage text, as for the tool's own bad calls.
int BadCall(std::ostream& err, const std::string& problem, const char* usage) {
  err << "olvane-deal: " << problem << "\n" << usage;
  return 2;
}

}  // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::istream* in, TDealOutput& out,
                    std::ostream& err, const char* usage) {
  bool withSteps = false, solve = false, withRating = true;
  const std::string* file = nullptr;
  // The whole argument list arrives here, so every argument is checked; a lone "-" is not an
  // option and is taken as the file.
  for (const std::string& arg : args) {
    if (arg == "--solve")
      solve = true;
    else if (arg == "--steps")
      withSteps = true;
    else if (arg == "--no-rating")
      withRating = false;
    else if (arg == "--help" || arg == "-h")
      return out.Write(usage) && out.Flush()
                 ? 0
                 : (err << "olvane-deal: cannot write output: " << out.Error() << "\n", 1);
    else if (arg.size() > 1 && arg[0] == '-')
      return BadCall(err, "--solve takes only --steps or --no-rating and a file, not '" + arg + "'", usage);
    else if (file)
      return BadCall(err, "--solve reads one file, not also '" + arg + "'", usage);
    else
      file = &arg;
  }
  // Reached without --solve only when --steps or --no-rating sent the call here.
  if (!solve)
    return BadCall(err, (withSteps ? "--steps" : "--no-rating") + std::string(" goes with --solve"), usage);
  if (withSteps && !withRating)
    return BadCall(err, "--steps lists the rated solve: not with --no-rating", usage);

  std::ifstream opened;
  // "-" names standard input, as no file does.
  const bool fromFile = file && *file != "-";
  if (fromFile) {
    opened.open(*file, std::ios::binary);
    // A directory opens but cannot be read: look at the first character before answering anything.
    errno = 0;
    if (opened) opened.peek();
    if (!opened || opened.bad())
      return BadCall(err, "cannot read '" + *file + "': " + std::strerror(errno ? errno : EIO), usage);
  } else if (!in) {
    return BadCall(err, "cannot read standard input: it is closed", usage);
  }
  std::istream& source = fromFile ? static_cast<std::istream&>(opened) : *in;

  int status = 0;
  std::string text;
  // One more than the limit for the terminating null: getline stores at most kSolveLineLimit
  // characters.
  std::vector<char> line(kSolveLineLimit + 1);
  std::vector<TStep> steps;
  // number counts every line read, blank ones too, so messages name the line as it stands in the
  // input.
  for (long number = 1;; ++number) {
    // At most the limit is kept; the rest of a longer line is passed over, never held.
    source.getline(line.data(), kSolveLineLimit + 1);
    // gcount includes the line break getline consumed, which is not stored.
    std::streamsize kept = source.gcount();
    bool tooLong = false;
    if (source.bad()) break;
    if (source.fail()) {
      if (kept == 0) break;  // the end of the input
      tooLong = true;        // the limit was reached before the end of the line
      source.clear();
      // Passes over the rest of the long line without storing it.
      source.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    } else if (!source.eof()) {
      --kept;  // the line break, counted but not kept
    }
    const std::string_view keptText(line.data(), static_cast<size_t>(kept));
    // A too-long line is never blank, even when its kept part is all blanks, so it is reported,
    // not skipped.
    bool blank = !tooLong;
    for (const char ch : keptText) blank = blank && IsBlank(ch);
    if (blank) continue;
    uint8_t puzzle[81], answer[81];
    // A too-long line is not parsed at all, so a puzzle in its first part is not answered.
    const TPuzzleRead read = tooLong ? TPuzzleRead::NoPuzzle : ReadPuzzleText(keptText, puzzle);
    if (read != TPuzzleRead::Puzzle) {
      err << "olvane-deal: line " << number << ": no puzzle ("
          << (tooLong ? "longer than " + std::to_string(kSolveLineLimit) + " characters"
              : read == TPuzzleRead::TwoPuzzles ? std::string("more than one puzzle on the line")
                                                : std::string("81 squares of 1-9, '.' or '0'"))
          << ")\n";
      // The bad line sets the exit status but the lines after it are still answered.
      status = 1;
      continue;
    }
    const int count = CountAnswers(puzzle, answer);
    // Any count other than 1 prints '-' in place of the answer.
    text = std::to_string(count) + ' ' + (count == 1 ? Digits(answer) : "-");
    // Without the rating a line costs only the count: the step-by-step solve is far slower.
    steps.clear();
    // Search stays the rating when the count is not 1, but the rating column then shows '-'.
    TRating rating = TRating::Search;
    if (withRating) {
      if (count == 1) rating = RateByLogic(puzzle, withSteps ? &steps : nullptr);
      text += ' ';
      text += count == 1 ? RatingName(rating) : "-";
    }
    text += '\n';
    if (withSteps && count == 1) {
      for (const TStep& step : steps) text += "  " + DescribeStep(step) + '\n';
      // When the techniques stop short, the rest of the answer follows the listed steps as one
      // search step.
      if (rating == TRating::Search) text += "  " + SearchStep(steps, puzzle, answer) + '\n';
    }
    // A failed write ends the loop; the flush below reports it with status 1.
    if (!out.Write(text)) break;
  }
  if (source.bad()) {
    err << "olvane-deal: cannot read input: " << std::strerror(errno) << "\n";
    status = 1;
  }
  // Comes after the read-error message, so both problems reach err and a write failure returns 1.
  if (!out.Flush()) {
    err << "olvane-deal: cannot write output: " << out.Error() << "\n";
    return 1;
  }
  return status;
}
