/*
 * Parses the tool's arguments and picks one of three runs: --solve (or --steps, --no-rating) hands
 * the whole list to RunSolveCommand; --rating or --technique deals rated or practice puzzles by
 * number; otherwise the level deal replays the game's engine from its starting seed. The last two
 * write either text lines to out or, with --pdf, a book. Bad calls return 2 with the usage text; a
 * failed deal or write returns 1. TFdOutput buffers lines for a descriptor and keeps the first
 * errno, so every write after a failure fails at once.
 */
#include "DealTool.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>

#include "BookCommand.h"
#include "DifficultyTables.h"
#include "PuzzleEngine.h"
#include "RatedDeal.h"
#include "SolveCommand.h"

namespace {

constexpr const char* kUsage =
    "usage: olvane-deal [--number N] [--level 1..4] [--table button|settings] [--count K] [--solution]\n"
    "       olvane-deal --pdf FILE [--number N] [--level 1..4] [--table button|settings] [--count K]"
    " [--per-page 1|2|4|6] [--answers] [--paper a4|letter]\n"
    "       olvane-deal (--rating FAMILY | --technique NAME) [--number N] [--count K] [--solution | --pdf FILE ...]\n"
    "       olvane-deal --solve [FILE] [--steps | --no-rating]\n"
    "  --number N   first puzzle number, 0..2147483647 (default: the first number the game draws, 67387906)\n"
    "  --level L    difficulty level 1..4 (default 2)\n"
    "  --table T    band table: button (the difficulty buttons, default) or settings (the stored level)\n"
    "  --count K    puzzles in a row, each next number drawn as the game draws it (default 1)\n"
    "  --solution   append the answer grid to each line\n"
    "  --rating F   rated puzzles that need the family F (as --solve prints it) and nothing harder;"
    " numbers N, N+1, ... (default N 1)\n"
    "  --technique T practice puzzles whose solve uses the technique T (as --steps names it) and nothing of a"
    " harder family; numbers N, N+1, ... (default N 1)\n"
    "  --pdf FILE   write the puzzles as a PDF book to FILE instead of printing lines\n"
    "  --per-page P puzzles a page in the book: 1, 2, 4 or 6 (default 1)\n"
    "  --answers    add the answers at the back of the book, 20 a page\n"
    "  --paper S    the book's paper: a4 (default) or letter\n"
    "  --solve [FILE] answer the puzzles of FILE (default: standard input), one a line: COUNT ANSWER RATING\n"
    "  --steps      with --solve, list each solve's steps below its line\n"
    "  --no-rating  with --solve, print only COUNT ANSWER: no step-by-step solve, as fast as the count\n"
    "  -h, --help   print this text and exit\n";
constexpr const char* kLineForm =
    "Each line: number, hole count, the puzzle as 81 characters row by row ('.' empty)[, the answer].\n";

// The usage text and, from the engine's own table, every family --rating takes with the techniques
// of it that --technique takes, so the list follows the solver; the line form last, as the manual
// page has it.
const std::string& Usage() {
  // Built once on first use and kept for the program's life, so the returned reference, and its
  // c_str() handed to RunSolveCommand, stay valid.
  static const std::string text = [] {
    std::string s =
        std::string(kUsage) + "Families (--rating) and their techniques (--technique), easiest first:\n";
    // Families are walked from 0 while IsDealableRating holds, so the list stops at the first
    // family that is not dealable.
    for (int r = 0; IsDealableRating(static_cast<TRating>(r)); ++r) {
      const auto family = static_cast<TRating>(r);
      std::string head = std::string("  ") + RatingName(family), some, none;
      // Pads the head to 16 columns, with at least one blank after the name; a name longer than
      // that gets a single blank.
      head.resize(std::max<size_t>(head.size() + 1, 16), ' ');
      for (int t = 0; t < kTechniqueCount; ++t) {
        const auto technique = static_cast<TTechnique>(t);
        if (FamilyOf(technique) != family) continue;
        // Techniques with practice deals go to some, the rest to none, each list separated by
        // single spaces.
        std::string& to = HasPracticeDeals(technique) ? some : none;
        to += std::string(to.empty() ? "" : " ") + TechniqueName(technique);
      }
      // A family with nothing to deal says so once, for itself and its techniques.
      if (!HasRatedDeals(family) && some.empty())
        s += head + "(no puzzles: " + none + ")\n";
      else
        s += head + (HasRatedDeals(family) ? "" : "(no puzzles) ") + some +
             (none.empty() ? "" : " (no puzzles: " + none + ")") + "\n";
    }
    return s + kLineForm;
  }();
  return text;
}

// Plain decimal digits only: no sign, no blanks, no hexadecimal.
std::optional<int64_t> PlainDecimal(const std::string& text, int64_t lo, int64_t hi) {
  // Over 18 digits is turned away before parsing; 18 digits always fit int64_t, so from_chars
  // never overflows here.
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading minus, so "-0" would parse as 0 inside the range; the
  // first-character test rejects it. Text such as "12x" leaves end short of the text's end.
  if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-' || value < lo || value > hi)
    return std::nullopt;
  return value;
}

std::string Squares(const TBoard& board) {
  std::string s;
  s.reserve(81);
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col) {
      // At takes column, then row, both from 1; a value of 0 is an empty square, shown as '.'.
      const int v = board.At(col, row).Value;
      s += v == 0 ? '.' : static_cast<char>('0' + v);
    }
  return s;
}

// Standard input read in large blocks: std::cin, kept in step with C stdio, reads a byte at a time,
// and passing over a long line that way takes minutes.
class TStandardInput final : public std::streambuf {
 protected:
  // Called when the buffer is used up: one read of up to 64 KiB, retried when a signal interrupts
  // it.
  int_type underflow() override {
    ssize_t got;
    do got = read(STDIN_FILENO, FBlock, sizeof FBlock);
    while (got < 0 && errno == EINTR);
    if (got < 0) throw std::ios_base::failure(std::strerror(errno));  // the stream turns it into badbit
    // A read of 0 bytes is the end of the input.
    if (got == 0) return traits_type::eof();
    setg(FBlock, FBlock, FBlock + got);
    return traits_type::to_int_type(FBlock[0]);
  }

 private:
  char FBlock[1 << 16];
};

// The same text as the board form above, from 81 squares in row order; 0 stays '.'.
std::string Squares(const uint8_t squares[81]) {
  std::string s(81, '.');
  for (int q = 0; q < 81; ++q)
    if (squares[q]) s[static_cast<size_t>(q)] = static_cast<char>('0' + squares[q]);
  return s;
}

// Exit status 2 for a bad call, always followed by the whole usage text.
int Fail(std::ostream& err, const std::string& problem) {
  err << "olvane-deal: " << problem << "\n" << Usage();
  return 2;
}

// Output that cannot be written is a failure of the tool, not a quiet success: a full disk or a
// closed pipe would otherwise pass for puzzles dealt.
int OutputFailed(std::ostream& err, const TDealOutput& out) {
  err << "olvane-deal: cannot write output: " << out.Error() << "\n";
  err.flush();
  return 1;
}

// Write flushes once the buffer reaches this size, so output goes out in blocks of at least 64
// KiB.
constexpr size_t kOutputBuffer = 1 << 16;

// The lines of a rated or practice run: numbers first, first + 1, ..., in the level deal's line format
// (number, hole count, puzzle[, answer]) so --solve and the game's paste read them as they are.
int DealRatedLines(std::optional<TRating> rating, std::optional<TTechnique> technique, int64_t first, int64_t count,
                   bool withSolution, TDealOutput& out, std::ostream& err) {
  for (int64_t k = 0; k < count; ++k) {
    // The caller checks first + count - 1 against kRatedNumberMax before any line is dealt.
    const auto number = static_cast<int32_t>(first + k);
    TRatedPuzzle dealt;
    const bool ok = rating ? DealRated(*rating, number, dealt) : DealPractice(*technique, number, dealt);
    if (!ok) {
      // Lines already dealt are flushed before the message, so out holds every good line up to the
      // failing number.
      out.Flush();
      err << "olvane-deal: no " << (rating ? RatingName(*rating) : TechniqueName(*technique))
          << " puzzle was found for number " << number << "\n";
      err.flush();
      return 1;
    }
    int holes = 0;
    // The hole count is the number of zero squares in the dealt puzzle.
    for (const uint8_t v : dealt.FPuzzle) holes += v == 0;
    std::string line = std::to_string(number) + ' ' + std::to_string(holes) + ' ' + Squares(dealt.FPuzzle);
    if (withSolution) line += ' ' + Squares(dealt.FAnswer);
    line += '\n';
    if (!out.Write(line)) return OutputFailed(err, out);
  }
  // The final flush; its failure turns a complete run into status 1.
  return out.Flush() ? 0 : OutputFailed(err, out);
}

}  // namespace

bool TFdOutput::Write(std::string_view text) {
  // After the first failure nothing more is buffered, so no later text reaches the descriptor
  // after a gap.
  if (FErrno != 0) return false;
  FBuffer.append(text);
  // Text waits while the buffer is below the limit; at or above it everything is written now.
  // Example: a 100-byte line onto 65,500 buffered bytes makes 65,600 and flushes.
  return FBuffer.size() < kOutputBuffer || Flush();
}

bool TFdOutput::Flush() {
  size_t done = 0;
  while (FErrno == 0 && done < FBuffer.size()) {
    // write may take fewer bytes than asked; the loop goes on from done until every byte is out.
    const ssize_t n = ::write(FFd, FBuffer.data() + done, FBuffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes makes no progress; it is recorded as EIO so the loop ends and Error has
      // a reason to give.
      FErrno = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // The buffer is emptied even after a failure: what could not be written is dropped, and FErrno
  // keeps the failure.
  FBuffer.clear();
  return FErrno == 0;
}

std::string TFdOutput::Error() const {
  return std::strerror(FErrno);
}

int RunDealTool(const std::vector<std::string>& args, TDealOutput& out, std::ostream& err) {
  // Empty when --number is absent: the level deal then takes the engine's first draw, and the
  // rated deal starts at 1.
  std::optional<int64_t> number;
  int64_t level = 2, count = 1;
  bool settingsTable = false, withSolution = false;
  TBookCall book;
  std::optional<TRating> rating;
  std::optional<TTechnique> technique;
  std::string levelOption;  // the first of --level and --table given, which a rated deal has no use for

  // Options are read in order and the last value of a repeated option wins; --help and the solve
  // options end the reading at once, so nothing after them is checked here.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help goes to out, not err; if it cannot be written the status is 1.
    if (arg == "--help" || arg == "-h") return out.Write(Usage()) && out.Flush() ? 0 : OutputFailed(err, out);
    if (arg == "--solve" || arg == "--steps" || arg == "--no-rating") {
      // --steps and --no-rating land here too, so RunSolveCommand can say they need --solve; it
      // rereads every argument, those before this one included.
      TStandardInput input;
      std::istream in(&input);
      // F_GETFD fails when descriptor 0 is not open; then no stream is passed, which
      // RunSolveCommand reports as closed standard input.
      return RunSolveCommand(args, fcntl(STDIN_FILENO, F_GETFD) != -1 ? &in : nullptr, out, err,
                             Usage().c_str());
    }
    if (arg == "--solution") {
      withSolution = true;
      continue;
    }
    // Nothing back: not a book option. An empty string: taken, with i possibly moved past its
    // value. Otherwise the reason to fail.
    if (const auto taken = TakeBookOption(args, i, book)) {
      if (!taken->empty()) return Fail(err, *taken);
      continue;
    }
    if (arg != "--number" && arg != "--level" && arg != "--table" && arg != "--count" && arg != "--rating" &&
        arg != "--technique")
      return Fail(err, "unknown option '" + arg + "'");
    if (i + 1 >= args.size()) return Fail(err, "missing value after " + arg);
    const std::string& value = args[++i];
    // Only the first of --level and --table is kept, so the later error names the one given first.
    if ((arg == "--level" || arg == "--table") && levelOption.empty()) levelOption = arg;
    if (arg == "--rating") {
      TRating parsed{};
      if (!RatingFromName(value.c_str(), parsed) || !IsDealableRating(parsed)) {
        std::string names;
        for (int r = 0; IsDealableRating(static_cast<TRating>(r)); ++r)
          names += std::string(r ? ", " : "") + RatingName(static_cast<TRating>(r));
        return Fail(err, "--rating takes one of " + names + ", not '" + value + "'");
      }
      rating = parsed;
    } else if (arg == "--technique") {
      TTechnique parsed{};
      if (!TechniqueFromName(value.c_str(), parsed))
        return Fail(err, "--technique takes a technique's name as --steps prints it, not '" + value + "'");
      technique = parsed;
    } else if (arg == "--table") {
      if (value != "button" && value != "settings")
        return Fail(err, "--table takes button or settings, not '" + value + "'");
      settingsTable = value == "settings";
    } else if (arg == "--number") {
      // The range is int32_t's non-negative range, so the later casts to int32_t keep the value.
      number = PlainDecimal(value, 0, 2147483647);
      if (!number) return Fail(err, "--number takes a decimal number 0..2147483647, not '" + value + "'");
    } else if (arg == "--level") {
      const auto parsed = PlainDecimal(value, 1, 4);
      if (!parsed) return Fail(err, "--level takes 1, 2, 3 or 4, not '" + value + "'");
      level = *parsed;
    } else {
      const auto parsed = PlainDecimal(value, 1, 2147483647);
      if (!parsed) return Fail(err, "--count takes a decimal number of at least 1, not '" + value + "'");
      count = *parsed;
    }
  }

  // The book's checks come first, so a --pdf problem is reported even when --rating and
  // --technique are both given.
  if (const std::string problem = BookCallProblem(book, count, withSolution); !problem.empty())
    return Fail(err, problem);
  if (rating && technique) return Fail(err, "--rating and --technique cannot be given together");
  if (rating || technique) {
    if (!levelOption.empty()) return Fail(err, levelOption + " is for the level deal, not with --rating or --technique");
    // Said for the target, not for a number: no number of it deals anything.
    if (rating ? !HasRatedDeals(*rating) : !HasPracticeDeals(*technique)) {
      err << "olvane-deal: There are no " << (rating ? RatingName(*rating) : TechniqueName(*technique))
          << " puzzles\n";
      // Status 1 without the usage text: the call is well formed, only its target has nothing to
      // deal.
      return 1;
    }
    // first and count are both at most 2147483647, so first + count - 1 cannot overflow int64_t.
    const int64_t first = number.value_or(1);
    if (first + count - 1 > kRatedNumberMax)
      return Fail(err, "--count goes past the last puzzle number " + std::to_string(kRatedNumberMax));
    // The target goes to the book as a plain int32_t, told apart by the TBookDeal kind.
    if (book.Pdf)
      return RunRatedBookCommand(book, static_cast<int32_t>(first), rating ? TBookDeal::Rating : TBookDeal::Technique,
                                 rating ? static_cast<int32_t>(*rating) : static_cast<int32_t>(*technique), count, err);
    return DealRatedLines(rating, technique, first, count, withSolution, out, err);
  }

  // The level picks the band of hole counts from one of two tables, chosen by --table.
  TBand band{};
  if (settingsTable)
    SettingsTableBand(static_cast<int32_t>(level), band);
  else
    ButtonTableBand(static_cast<int32_t>(level), band);

  TPuzzleEngine engine;
  engine.SeedState = 1;  // as at the game's start
  engine.FMinHoles = band.Min;
  engine.FMaxHoles = band.Max;
  // Without --number the run starts at the engine's first draw from seed 1; either way, later
  // numbers come from the engine's own draws.
  int32_t next = number ? static_cast<int32_t>(*number) : engine.NextPuzzleNumber();
  // Only the first number and the level reach the book; the engine above serves here just to draw
  // that number.
  if (book.Pdf) return RunBookCommand(book, next, static_cast<int32_t>(level), settingsTable, count, err);
  std::string line;
  for (int64_t k = 0; k < count; ++k) {
    // DealNumber fills FPuzzle, FSolution and FHoleCount for next; the following NextPuzzleNumber
    // draws the number after it, so the order of the two calls fixes the sequence.
    engine.DealNumber(next);
    line = std::to_string(next) + ' ' + std::to_string(engine.FHoleCount) + ' ' + Squares(engine.FPuzzle);
    if (withSolution) line += ' ' + Squares(engine.FSolution);
    line += '\n';
    if (!out.Write(line)) return OutputFailed(err, out);  // no more dealing into a full disk
    next = engine.NextPuzzleNumber();
  }
  return out.Flush() ? 0 : OutputFailed(err, out);
}
