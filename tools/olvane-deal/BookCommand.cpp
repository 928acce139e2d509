/*
 * Reads the book's options out of the tool's arguments into a TBookCall, checks the whole call
 * once every option is read, and turns it into TBookOptions for WritePuzzleBook. TakeBookOption
 * runs inside the caller's argument loop and records the first option only a book takes, so
 * BookCallProblem, called after the loop, can name it when --pdf is missing. RunBookCommand and
 * RunRatedBookCommand share CallOptions and WriteBook; the rated one also shows progress on err.
 */
#include "BookCommand.h"

#include <chrono>

std::optional<std::string> TakeBookOption(const std::vector<std::string>& args, size_t& i, TBookCall& call) {
  const std::string& arg = args[i];
  if (arg == "--answers") {
    call.Answers = true;
    // --answers takes no value, so i is not moved; like --per-page and --paper it counts as
    // book-only, which --pdf itself never does.
    if (call.FirstBookOnly.empty()) call.FirstBookOnly = arg;
    return "";
  }
  if (arg != "--pdf" && arg != "--per-page" && arg != "--paper") return std::nullopt;
  // The check comes before ++i, so a value-taking option given last never reads past the end of
  // args.
  if (i + 1 >= args.size()) return "missing value after " + arg;
  const std::string& value = args[++i];
  if (arg == "--pdf") {
    if (value.empty()) return std::string("--pdf takes a file name");
    call.Pdf = value;
    return "";
  }
  if (call.FirstBookOnly.empty()) call.FirstBookOnly = arg;
  if (arg == "--per-page") {
    if (value != "1" && value != "2" && value != "4" && value != "6")
      return "--per-page takes 1, 2, 4 or 6, not '" + value + "'";
    // Each allowed value is one digit, so its first character gives the number: "6" becomes 6.
    call.PerPage = value[0] - '0';
    return "";
  }
  if (value != "a4" && value != "letter") return "--paper takes a4 or letter, not '" + value + "'";
  call.Paper = value == "letter" ? TPaper::Letter : TPaper::A4;
  return "";
}

std::string BookCallProblem(const TBookCall& call, int64_t count, bool withSolution) {
  // Without --pdf the call is sound unless a book-only option was given; with it, --solution is
  // refused before the count is checked.
  if (!call.Pdf) return call.FirstBookOnly.empty() ? "" : call.FirstBookOnly + " needs --pdf FILE";
  if (withSolution) return "--solution prints text lines; a book takes --answers";
  if (count > kBookMaxPuzzles)
    return "--count with --pdf takes at most " + std::to_string(kBookMaxPuzzles) + " puzzles";
  return "";
}

namespace {

// Exit status 0 when the book was written, else 1 with the book's own message on err.
int WriteBook(const TBookOptions& options, std::ostream& err) {
  const TBookResult result = WritePuzzleBook(options);
  if (result.Ok) return 0;
  err << "olvane-deal: " << result.Message << "\n";
  err.flush();
  return 1;
}

// What every book takes from the call: the file, the numbers, the page.
TBookOptions CallOptions(const TBookCall& call, int32_t first, int64_t count) {
  TBookOptions options;
  options.FileName = *call.Pdf;
  options.FirstNumber = first;
  // The cast relies on count having been capped at kBookMaxPuzzles by BookCallProblem, which
  // RunDealTool calls first.
  options.Count = static_cast<int32_t>(count);
  options.PerPage = call.PerPage;
  options.Answers = call.Answers;
  options.Paper = call.Paper;
  return options;
}

}  // namespace

int RunRatedBookCommand(const TBookCall& call, int32_t first, TBookDeal deal, int32_t target, int64_t count,
                        std::ostream& err) {
  TBookOptions options = CallOptions(call, first, count);
  options.Deal = deal;
  options.Target = target;
  const auto start = std::chrono::steady_clock::now();
  bool shown = false;
  options.Progress = [&](int32_t dealt, int32_t total) {
    // Nothing is printed until a second has passed, so short deals stay silent; once shown, every
    // later call prints.
    if (!shown && std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) return;
    shown = true;
    // The carriage return rewrites one line each time; the line break comes only when dealt ==
    // total, leaving the final count on screen.
    err << "\rolvane-deal: dealt " << dealt << " of " << total << " puzzles" << (dealt == total ? "\n" : "");
    err.flush();
  };
  return WriteBook(options, err);
}

int RunBookCommand(const TBookCall& call, int32_t first, int32_t level, bool settingsTable, int64_t count,
                   std::ostream& err) {
  TBookOptions options = CallOptions(call, first, count);
  options.Level = level;
  options.SettingsTable = settingsTable;
  return WriteBook(options, err);
}
