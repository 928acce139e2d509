// The puzzle book, written through olvane-deal --pdf and read back with poppler: the same puzzles as the
// tool's text lines, laid out 1, 2, 4 or 6 a page, with the answers at the back.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "BookCommand.h"
#include "DealTool.h"
#include "FileSizeLimit.h"
#include "PdfReadBack.h"
#include "PuzzleBook.h"
#include "RunAsNobody.h"

namespace fs = std::filesystem;

namespace {

class TStringOutput final : public TDealOutput {
 public:
  std::string Text;
  bool Write(std::string_view text) override {
    Text.append(text);
    return true;
  }
  bool Flush() override { return true; }
  std::string Error() const override { return {}; }
};

struct TRun {
  int Status;
  std::string Out, Err;
};

TRun Deal(const std::vector<std::string>& args) {
  TStringOutput out;
  std::ostringstream err;
  const int status = RunDealTool(args, out, err);
  return {status, out.Text, err.str()};
}

struct TDealt {
  std::string Number, Puzzle, Solution;
};

// olvane-deal's own text lines for these options.
std::vector<TDealt> DealtLines(std::vector<std::string> args) {
  args.push_back("--solution");
  const TRun r = Deal(args);
  EXPECT_EQ(r.Status, 0) << r.Err;
  std::istringstream in(r.Out);
  std::vector<TDealt> lines;
  std::string number, holes, puzzle, solution;
  while (in >> number >> holes >> puzzle >> solution) lines.push_back({number, puzzle, solution});
  return lines;
}

struct TPdfInfo {
  int Pages = 0;
  double Width = 0, Height = 0;
};

TPdfInfo ReadInfo(const std::string& pdf) {
  const TCommandResult r = RunCommand({"pdfinfo", pdf});
  TPdfInfo info;
  std::smatch m;
  static const std::regex pages(R"(Pages:\s+(\d+))"), size(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)");
  if (std::regex_search(r.Output, m, pages)) info.Pages = std::stoi(m[1].str());
  if (std::regex_search(r.Output, m, size))
    info.Width = std::stod(m[1].str()), info.Height = std::stod(m[2].str());
  return info;
}

bool IsDigitWord(const TWordBox& w) {
  return w.Text.size() == 1 && w.Text[0] >= '1' && w.Text[0] <= '9';
}

// The word before what a book was dealt by, right of each puzzle's number: "Level 3", "Rating wing".
bool IsDealWord(const std::string& word) {
  return word == "Level" || word == "Rating" || word == "Practice";
}

// One grid read back from the text layer: the number in its label, its squares row by row ('.' empty, '?'
// where a digit fell outside the grid or on another digit) and its place in points.
struct TGridRead {
  std::string Number, Squares;
  double Left = 0, Top = 0, Side = 0, DigitHeight = 0;
  std::vector<TWordBox> Boxes = std::vector<TWordBox>(81);  // each square's digit, where it was read
};

// The labelled grids of one page in reading order. A digit belongs to the nearest label above it in its
// column. A puzzle's grid spans from its label's left edge to the right edge of its level; an answer grid is
// full, so its squares follow from where its outer digits lie.
std::vector<TGridRead> ReadGrids(const std::vector<TWordBox>& words, double footerTop, bool answers) {
  struct TLabel {
    const TWordBox* Word;
    std::string Number;
    double Right = 0;
  };
  std::vector<TLabel> labels;
  for (size_t k = 0; k + 1 < words.size(); ++k)
    if (words[k].Text == "Puzzle" && std::abs(words[k + 1].YMin - words[k].YMin) < 1)
      labels.push_back({&words[k], words[k + 1].Text, 0});
  std::sort(labels.begin(), labels.end(), [](const TLabel& a, const TLabel& b) {
    return std::abs(a.Word->YMin - b.Word->YMin) > 1 ? a.Word->YMin < b.Word->YMin
                                                     : a.Word->XMin < b.Word->XMin;
  });
  for (TLabel& label : labels)  // the nearest level to the right on the label's line
    for (size_t k = 0; k + 1 < words.size(); ++k)
      if (IsDealWord(words[k].Text) && std::abs(words[k].YMin - label.Word->YMin) < 1 &&
          words[k].XMin > label.Word->XMin && (label.Right == 0 || words[k + 1].XMax < label.Right))
        label.Right = words[k + 1].XMax;

  std::vector<std::vector<const TWordBox*>> digits(labels.size());
  for (const TWordBox& w : words) {
    if (!IsDigitWord(w) || w.YMin >= footerTop) continue;
    if (std::any_of(labels.begin(), labels.end(),
                    [&](const TLabel& l) { return std::abs(l.Word->YMin - w.YMin) < 1; }))
      continue;  // a level, not a square
    int best = -1;
    for (size_t k = 0; k < labels.size(); ++k) {
      const TWordBox& l = *labels[k].Word;
      if (l.XMin > w.XMin || l.YMax > w.YMin) continue;
      const TWordBox* b = best < 0 ? nullptr : labels[static_cast<size_t>(best)].Word;
      if (!b || l.XMin > b->XMin + 1 || (std::abs(l.XMin - b->XMin) <= 1 && l.YMin > b->YMin))
        best = static_cast<int>(k);
    }
    if (best >= 0) digits[static_cast<size_t>(best)].push_back(&w);
  }

  std::vector<TGridRead> grids;
  for (size_t k = 0; k < labels.size(); ++k) {
    TGridRead grid;
    grid.Number = labels[k].Number;
    grid.Squares.assign(81, '.');
    const auto cx = [](const TWordBox* w) { return (w->XMin + w->XMax) / 2; };
    const auto cy = [](const TWordBox* w) { return (w->YMin + w->YMax) / 2; };
    if (answers && !digits[k].empty()) {
      double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
      for (const TWordBox* w : digits[k])
        minX = std::min(minX, cx(w)), maxX = std::max(maxX, cx(w)), minY = std::min(minY, cy(w)),
        maxY = std::max(maxY, cy(w));
      const double cell = (maxX - minX) / 8;
      grid.Left = minX - cell / 2, grid.Top = minY - cell / 2, grid.Side = 9 * cell;
    } else {
      grid.Left = labels[k].Word->XMin, grid.Top = labels[k].Word->YMax;
      grid.Side = labels[k].Right - grid.Left;
    }
    const double cell = grid.Side / 9;
    for (const TWordBox* w : digits[k]) {
      const int col = static_cast<int>(std::floor((cx(w) - grid.Left) / cell));
      const int row = static_cast<int>(std::floor((cy(w) - grid.Top) / cell));
      grid.DigitHeight = std::max(grid.DigitHeight, w->YMax - w->YMin);
      if (col < 0 || col > 8 || row < 0 || row > 8 ||
          grid.Squares[static_cast<size_t>(row * 9 + col)] != '.') {
        grid.Squares += '?';
        continue;
      }
      grid.Squares[static_cast<size_t>(row * 9 + col)] = w->Text[0];
      grid.Boxes[static_cast<size_t>(row * 9 + col)] = *w;
    }
    grids.push_back(grid);
  }
  return grids;
}

std::string PageText(const std::vector<TWordBox>& words, double fromTop) {
  std::string text;
  for (const TWordBox& w : words)
    if (w.YMin >= fromTop) text += (text.empty() ? "" : " ") + w.Text;
  return text;
}

// Every case writes the book through the tool and reads every page back against the tool's text lines.
TEST(PuzzleBook, HoldsExactlyTheToolsPuzzlesInOrderOnEveryLayout) {
  const struct {
    std::vector<std::string> Deal;  // the options the text lines and the book share
    int PerPage;
    bool Answers;
    bool Letter;
    double MinSide;  // a grid fills its share of the page
  } cases[] = {
      {{"--count", "3"}, 1, true, false, 440},
      {{"--number", "39", "--level", "1", "--count", "5"}, 2, false, true, 300},
      {{"--level", "3", "--table", "settings", "--count", "9"}, 4, true, false, 200},
      {{"--number", "1000", "--level", "4", "--count", "25"}, 6, true, true, 180},
  };
  for (const auto& c : cases) {
    std::string call;
    for (const std::string& arg : c.Deal) call += arg + " ";
    SCOPED_TRACE(call + "--per-page " + std::to_string(c.PerPage) + (c.Answers ? " --answers" : "") +
                 (c.Letter ? " --paper letter" : ""));
    TScratchFolder folder;
    const std::vector<TDealt> lines = DealtLines(c.Deal);
    std::vector<std::string> args = c.Deal;
    args.insert(args.end(), {"--pdf", "book.pdf", "--per-page", std::to_string(c.PerPage)});
    if (c.Answers) args.push_back("--answers");
    if (c.Letter) args.insert(args.end(), {"--paper", "letter"});
    const TRun run = Deal(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"book.pdf"});

    const int count = static_cast<int>(lines.size());
    const int puzzlePages = (count + c.PerPage - 1) / c.PerPage,
              answerPages = c.Answers ? (count + 19) / 20 : 0;
    const TPdfInfo info = ReadInfo("book.pdf");
    ASSERT_EQ(info.Pages, puzzlePages + answerPages);
    EXPECT_NEAR(info.Width, c.Letter ? 612 : 595.276, 0.01);
    EXPECT_NEAR(info.Height, c.Letter ? 792 : 841.89, 0.01);
    const double footerTop = info.Height - 36;

    double puzzleDigitHeight = 0;
    for (int page = 1; page <= info.Pages; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      const std::vector<TWordBox> words = ReadWords("book.pdf", page);
      EXPECT_EQ(PageText(words, footerTop),
                "page " + std::to_string(page) + " of " + std::to_string(info.Pages));
      const bool answers = page > puzzlePages;
      const int first = answers ? (page - puzzlePages - 1) * 20 : (page - 1) * c.PerPage;
      const int onPage = std::min(answers ? 20 : c.PerPage, count - first);
      const std::vector<TGridRead> grids = ReadGrids(words, footerTop, answers);
      ASSERT_EQ(static_cast<int>(grids.size()), onPage);
      if (answers) EXPECT_EQ(words.front().Text, "Answers");
      for (int k = 0; k < onPage; ++k) {
        const TGridRead& grid = grids[static_cast<size_t>(k)];
        const TDealt& line = lines[static_cast<size_t>(first + k)];
        EXPECT_EQ(grid.Number, line.Number);
        EXPECT_EQ(grid.Squares, answers ? line.Solution : line.Puzzle) << "puzzle " << line.Number;
        EXPECT_GE(grid.Left, 20);
        EXPECT_LE(grid.Left + grid.Side, info.Width - 20);
        EXPECT_GE(grid.Top, 20);
        EXPECT_LE(grid.Top + grid.Side, footerTop);
        if (!answers) EXPECT_GE(grid.Side, c.MinSide);
        if (!answers) puzzleDigitHeight = std::max(puzzleDigitHeight, grid.DigitHeight);
        if (answers) EXPECT_LT(grid.DigitHeight, puzzleDigitHeight * 0.75) << "answers are smaller";
        for (int j = 0; j < k; ++j) {
          const TGridRead& o = grids[static_cast<size_t>(j)];
          EXPECT_TRUE(grid.Left >= o.Left + o.Side || o.Left >= grid.Left + grid.Side ||
                      grid.Top >= o.Top + o.Side || o.Top >= grid.Top + grid.Side)
              << "puzzles " << o.Number << " and " << grid.Number << " overlap";
        }
      }
      if (!answers)  // the level sits on every puzzle's label line
        EXPECT_EQ(
            std::count_if(words.begin(), words.end(), [](const TWordBox& w) { return w.Text == "Level"; }),
            onPage);
    }
  }
}

// A club's book: every number printed on its pages deals that page's puzzle again, and the answers at the
// back are those puzzles' answers. The label names what the book was dealt by.
TEST(PuzzleBook, RatedAndPracticeBooksPrintNumbersThatDealTheirPuzzlesAgain) {
  const struct {
    std::vector<std::string> Deal;
    std::string Label;
  } cases[] = {
      {{"--rating", "wing", "--number", "30", "--count", "5"}, "Rating wing"},
      {{"--technique", "naked-pair", "--number", "7", "--count", "2"}, "Practice naked-pair"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    TScratchFolder folder;
    std::vector<std::string> args = c.Deal;
    args.insert(args.end(), {"--pdf", "book.pdf", "--per-page", "4", "--answers"});
    const TRun run = Deal(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const TPdfInfo info = ReadInfo("book.pdf");
    const int count = std::stoi(c.Deal.back());
    ASSERT_EQ(info.Pages, (count + 3) / 4 + 1);
    std::vector<TGridRead> puzzles, answers;
    for (int page = 1; page <= info.Pages; ++page) {
      const std::vector<TWordBox> words = ReadWords("book.pdf", page);
      const std::vector<TGridRead> grids = ReadGrids(words, info.Height - 36, page == info.Pages);
      (page == info.Pages ? answers : puzzles).insert((page == info.Pages ? answers : puzzles).end(), grids.begin(),
                                                      grids.end());
      if (page < info.Pages) EXPECT_NE(PageText(words, 0).find(c.Label), std::string::npos);
    }
    ASSERT_EQ(puzzles.size(), static_cast<size_t>(count));
    ASSERT_EQ(answers.size(), static_cast<size_t>(count));
    for (size_t k = 0; k < puzzles.size(); ++k) {
      // The number as printed, dealt again on its own.
      std::vector<std::string> again = c.Deal;
      again[again.size() - 3] = puzzles[k].Number;
      again.back() = "1";
      const std::vector<TDealt> dealt = DealtLines(again);
      ASSERT_EQ(dealt.size(), 1u);
      EXPECT_EQ(puzzles[k].Squares, dealt[0].Puzzle) << "puzzle " << puzzles[k].Number;
      EXPECT_EQ(answers[k].Number, puzzles[k].Number);
      EXPECT_EQ(answers[k].Squares, dealt[0].Solution) << "answer " << answers[k].Number;
    }
    EXPECT_NE(puzzles.front().Number, puzzles.back().Number);
  }
}

// The ink of a digit on a page rendered without antialiasing at 4 pixels a point: 'b' when every inked pixel
// in its box is black, 'g' when every one is the grey of 0.55, '?' for a mixture or no ink at all.
char InkAt(const TRgbImage& page, const TWordBox& box) {
  int darkest = 255, lightest = 0;
  for (int y = static_cast<int>(box.YMin * 4); y < static_cast<int>(box.YMax * 4); ++y)
    for (int x = static_cast<int>(box.XMin * 4); x < static_cast<int>(box.XMax * 4); ++x) {
      const uint8_t* p = &page.Pixels[(static_cast<size_t>(y) * page.Width + x) * 3];
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
      darkest = std::min<int>(darkest, p[0]);
      lightest = std::max<int>(lightest, p[0]);
    }
  if (lightest < 40) return 'b';
  if (darkest > 100 && lightest < 180) return 'g';
  return '?';
}

// The answers set the puzzle's own givens in grey and the digits the reader had to find in black, so a
// reader checks the found ones at a glance; the puzzle pages are all black.
TEST(PuzzleBook, AnswersPrintTheGivensGreyAndTheFoundDigitsBlack) {
  TScratchFolder folder;
  const std::vector<TDealt> lines = DealtLines({"--count", "2"});
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(Deal({"--pdf", "book.pdf", "--count", "2", "--per-page", "2", "--answers"}).Status, 0);
  for (const int page : {1, 2}) {
    const bool answers = page == 2;
    SCOPED_TRACE(answers ? "answer page" : "puzzle page");
    const std::string number = std::to_string(page);
    ASSERT_EQ(RunCommand({"pdftoppm", "-r", "288", "-aa", "no", "-aaVector", "no", "-f", number, "-l", number,
                          "-singlefile", "book.pdf", "page"})
                  .ExitCode,
              0);
    const TRgbImage image = ReadPpm("page.ppm");
    const std::vector<TGridRead> grids =
        ReadGrids(ReadWords("book.pdf", page), image.Height / 4.0 - 36, answers);
    ASSERT_EQ(grids.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
      const std::string& givens = lines[k].Puzzle;
      ASSERT_EQ(grids[k].Squares, answers ? lines[k].Solution : givens);
      std::string ink, expected;
      for (size_t q = 0; q < 81; ++q) {
        if (grids[k].Squares[q] == '.') continue;
        ink += InkAt(image, grids[k].Boxes[q]);
        expected += answers && givens[q] != '.' ? 'g' : 'b';
      }
      EXPECT_EQ(ink, expected) << "puzzle " << lines[k].Number << ", square by square (g grey, b black)";
    }
  }
}

// The digits are text in standard (or embedded) fonts and the grid is lines, not a picture; the same options
// make the same bytes, so a book can be made again and checked against its first printing.
TEST(PuzzleBook, IsTextAndLinesAndRepeatsByteForByte) {
  TScratchFolder folder;
  ASSERT_EQ(Deal({"--pdf", "a.pdf", "--count", "7", "--per-page", "4", "--answers"}).Status, 0);
  ASSERT_EQ(Deal({"--pdf", "b.pdf", "--count", "7", "--per-page", "4", "--answers"}).Status, 0);
  ASSERT_EQ(Deal({"--pdf", "c.pdf", "--count", "7", "--per-page", "4", "--answers", "--number", "5"}).Status,
            0);
  EXPECT_EQ(ReadFile("a.pdf"), ReadFile("b.pdf"));
  EXPECT_NE(ReadFile("a.pdf"), ReadFile("c.pdf"));

  const std::string images = RunCommand({"pdfimages", "-list", "a.pdf"}).Output;
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;  // the header lines alone

  const std::set<std::string> standard = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Times-Roman",
                                          "Courier",   "Symbol",         "ZapfDingbats"};
  std::istringstream fonts(RunCommand({"pdffonts", "a.pdf"}).Output);
  std::string line;
  int listed = 0;
  for (int k = 0; std::getline(fonts, line); ++k) {
    if (k < 2) continue;
    std::istringstream fields(line);
    std::string name, type, encoding, embedded;
    fields >> name;
    ++listed;
    // name, type (two words for Type 1), encoding, emb
    std::string word;
    std::vector<std::string> rest;
    while (fields >> word) rest.push_back(word);
    ASSERT_GE(rest.size(), 5u) << line;
    embedded = rest[rest.size() - 5];
    EXPECT_TRUE(embedded == "yes" || standard.count(name)) << line;
  }
  EXPECT_GE(listed, 1);
}

TEST(PuzzleBookFailure, BadCallsExitWithTwoAndWriteNothing) {
  const std::vector<std::vector<std::string>> calls = {
      {"--pdf"},
      {"--pdf", ""},
      {"--pdf", "book.pdf", "--per-page", "3"},
      {"--pdf", "book.pdf", "--per-page", "06"},
      {"--pdf", "book.pdf", "--paper", "a5"},
      {"--pdf", "book.pdf", "--paper"},
      {"--pdf", "book.pdf", "--solution"},
      {"--pdf", "book.pdf", "--count", "10001"},
      {"--pdf", "book.pdf", "--level", "5"},
      {"--pdf", "book.pdf", "--number", "-1"},
      {"--per-page", "2"},
      {"--answers", "--count", "2"},
      {"--count", "2", "--paper", "letter"},
  };
  for (const auto& args : calls) {
    std::string call;
    for (const std::string& arg : args) call += arg + " ";
    SCOPED_TRACE(call);
    TScratchFolder folder;
    const TRun r = Deal(args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err.rfind("olvane-deal: ", 0), 0u) << r.Err;
    EXPECT_NE(r.Err.find("\nusage: olvane-deal"), std::string::npos) << r.Err;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
  }
  // The largest book is still a good call.
  TBookCall book;
  book.Pdf = "book.pdf";
  EXPECT_EQ(BookCallProblem(book, kBookMaxPuzzles, false), "");
}

// The entry point the window calls checks its options itself and says what is wrong.
TEST(PuzzleBookFailure, OptionsOutOfRangeComeBackAsAMessage) {
  const struct {
    const char* Name;
    void (*Change)(TBookOptions&);
  } cases[] = {
      {"no file name", [](TBookOptions& o) { o.FileName.clear(); }},
      {"negative number", [](TBookOptions& o) { o.FirstNumber = -1; }},
      {"level 0", [](TBookOptions& o) { o.Level = 0; }},
      {"level 5", [](TBookOptions& o) { o.Level = 5; }},
      {"no puzzles", [](TBookOptions& o) { o.Count = 0; }},
      {"too many puzzles", [](TBookOptions& o) { o.Count = kBookMaxPuzzles + 1; }},
      {"3 a page", [](TBookOptions& o) { o.PerPage = 3; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScratchFolder folder;
    TBookOptions options;
    c.Change(options);
    const TBookResult result = WritePuzzleBook(options);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message, "");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
  }
  TScratchFolder folder;
  TBookOptions options;
  options.FirstNumber = 2147483647;
  options.Count = 120;
  options.PerPage = 6;
  options.Answers = true;
  const TBookResult result = WritePuzzleBook(options);
  EXPECT_TRUE(result.Ok) << result.Message;
  EXPECT_EQ(result.Message, "");
  EXPECT_EQ(result.Path, (folder.Path() / "PuzzleBook.pdf").string());
  EXPECT_EQ(result.Pages, 20 + 6);
  EXPECT_EQ(ReadInfo("PuzzleBook.pdf").Pages, 26);
}

// A book that cannot be written ends with status 1 and the system's reason; an older book stays whole and no
// temporary file is left.
TEST(PuzzleBookFailure, UnwritablePlacesExitWithOneAndLeaveNoPartialFile) {
  {
    SCOPED_TRACE("missing folder, a folder in the book's place");
    TScratchFolder folder;
    fs::create_directory("book.pdf");
    const struct {
      const char* File;
      const char* Reason;
    } cases[] = {{"missing/book.pdf", "No such file or directory"}, {"book.pdf", "Is a directory"}};
    for (const auto& c : cases) {
      const TRun r = Deal({"--pdf", c.File, "--count", "2"});
      EXPECT_EQ(r.Status, 1);
      EXPECT_EQ(r.Out, "");
      EXPECT_EQ(r.Err, std::string("olvane-deal: The puzzle book ") + c.File +
                           " could not be created: " + c.Reason + "\n");
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"book.pdf"});
    EXPECT_TRUE(fs::is_directory("book.pdf"));
  }
  {
    SCOPED_TRACE("read-only folder");
    TScratchFolder folder;
    RunAsNobody(folder.Path(), [&] {
      WriteFile("book.pdf", "older book");
      chmod(folder.Path().c_str(), 0555);
      const TRun r = Deal({"--pdf", "book.pdf", "--count", "2"});
      EXPECT_EQ(r.Status, 1);
      EXPECT_EQ(r.Err, "olvane-deal: The puzzle book book.pdf could not be created: Permission denied\n");
      EXPECT_EQ(ReadFile("book.pdf"), "older book");
      EXPECT_EQ(folder.Entries(), std::vector<std::string>{"book.pdf"});
    });
  }
  {
    SCOPED_TRACE("full disk");
    TScratchFolder folder;
    ASSERT_EQ(Deal({"--pdf", "book.pdf", "--count", "30", "--answers"}).Status, 0);
    const std::string whole = ReadFile("book.pdf");
    for (const size_t limit : {size_t{0}, size_t{100}, whole.size() / 2, whole.size() - 1}) {
      TRun r;
      {
        TFileSizeLimit full(limit);
        r = Deal({"--pdf", "book.pdf", "--count", "31", "--answers"});
      }
      EXPECT_EQ(r.Status, 1) << limit;
      EXPECT_EQ(r.Err, "olvane-deal: The puzzle book book.pdf could not be written: File too large\n")
          << limit;
      EXPECT_EQ(ReadFile("book.pdf"), whole) << limit;
      EXPECT_EQ(folder.Entries(), std::vector<std::string>{"book.pdf"}) << limit;
    }
  }
}

}  // namespace
