/*
 * Writes a puzzle book as a PDF. WritePuzzleBook checks the options and starts the file
 * replacement before any dealing. DealRun then fills a run of TPuzzleOnPaper records, and
 * TBookWriter lays out the puzzle pages and the optional answer pages in a libharu document.
 * CopyDocument streams the finished document through checked writes, and Commit replaces the old
 * file. Every libharu call reports through NoteError into one TLibharuError, which the writer
 * reads after each page and WritePuzzleBook reads at the end.
 */
#include "PuzzleBook.h"

#include <hpdf.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

#include "DifficultyTables.h"
#include "FileIo.h"
#include "PuzzleEngine.h"
#include "RatedDeal.h"

namespace {

// Everything below is in PDF points with y downward from the page's top edge; Put* turn it around.
constexpr double kMargin = 40;
constexpr double kFooterSize = 8;
constexpr double kLabelSize = 10, kLargeLabelSize = 12;  // the larger over one or two puzzles a page
constexpr double kAnswerLabelSize = 7;
constexpr double kHeadingSize = 14;
constexpr double kHeadingBlock = 30;  // the heading line over the answer pages and the space below it
// Caps a lone puzzle: on A4 the printable width is 595.276 - 80 = 515.276 points, which less the
// 28-point gutter is 487.276, so the side stops at 460.
constexpr double kMaxPuzzleSide = 460;
// Twenty answers a page.
constexpr int kAnswerCols = 4, kAnswerRows = 5;
constexpr const char* kEncoding = "WinAnsiEncoding";

// One printed puzzle: its number, the givens board and the solution board.
struct TPuzzleOnPaper {
  int32_t Number = 0;
  TBoard Puzzle{}, Solution{};
};

struct TLibharuError {
  HPDF_STATUS Code = HPDF_OK;
};

// Only the first code is kept, so a later error cannot hide the one that started the failure.
void NoteError(HPDF_STATUS code, HPDF_STATUS /*detail*/, void* userData) {
  auto* error = static_cast<TLibharuError*>(userData);
  if (error->Code == HPDF_OK) error->Code = code;
}

// Joins a relative name to the working folder; it returns empty when getcwd fails, and the caller
// then reports errno.
std::string AbsolutePath(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  char folder[PATH_MAX];
  if (!getcwd(folder, sizeof folder)) return {};
  return std::string(folder) + "/" + name;
}

// Rated and practice numbers follow one another; "" when every one was dealt, else why not.
std::string DealRatedRun(const TBookOptions& options, std::vector<TPuzzleOnPaper>& run) {
  // Numbers run FirstNumber + k, so FirstNumber 100 and Count 3 give 100, 101 and 102;
  // CheckOptions keeps the last one within kRatedNumberMax.
  run.resize(static_cast<size_t>(options.Count));
  for (int32_t k = 0; k < options.Count; ++k) {
    const int32_t number = options.FirstNumber + k;
    TRatedPuzzle dealt;
    const bool ok = options.Deal == TBookDeal::Rating
                        ? DealRated(static_cast<TRating>(options.Target), number, dealt)
                        : DealPractice(static_cast<TTechnique>(options.Target), number, dealt);
    // The first number that cannot be dealt ends the run with this message.
    if (!ok) return "No puzzle was found for number " + std::to_string(number);
    run[static_cast<size_t>(k)] = {number, PuzzleBoard(dealt), AnswerBoard(dealt)};
    // Progress gets k + 1, so the last call reports Count of Count.
    if (options.Progress) options.Progress(k + 1, options.Count);
  }
  return {};
}

// Exactly the run olvane-deal prints: deal the number, then draw the next from where the deal left the
// sequence.
std::string DealRun(const TBookOptions& options, std::vector<TPuzzleOnPaper>& run) {
  // Level books take the hole range from the stored-settings table or from the buttons' table.
  if (options.Deal != TBookDeal::Level) return DealRatedRun(options, run);
  TBand band{};
  if (options.SettingsTable)
    SettingsTableBand(options.Level, band);
  else
    ButtonTableBand(options.Level, band);
  TPuzzleEngine engine;
  engine.FMinHoles = band.Min;
  engine.FMaxHoles = band.Max;
  run.resize(static_cast<size_t>(options.Count));
  int32_t next = options.FirstNumber;
  for (TPuzzleOnPaper& puzzle : run) {
    engine.DealNumber(next);
    puzzle = {next, engine.FPuzzle, engine.FSolution};
    // The following number comes from the engine, so level books need not number their puzzles in
    // a row.
    next = engine.NextPuzzleNumber();
    // The slot's index is its distance from the start of the run.
    if (options.Progress) options.Progress(static_cast<int32_t>(&puzzle - run.data()) + 1, options.Count);
  }
  return {};
}

// The words right of each puzzle's number: what the book was dealt by.
std::string DealLabel(const TBookOptions& options) {
  switch (options.Deal) {
    case TBookDeal::Rating:
      return std::string("Rating ") + RatingName(static_cast<TRating>(options.Target));
    case TBookDeal::Technique:
      return std::string("Practice ") + TechniqueName(static_cast<TTechnique>(options.Target));
    // Level breaks out to the shared return below the switch.
    case TBookDeal::Level:
      break;
  }
  return "Level " + std::to_string(options.Level);
}

struct TSlots {
  int Cols = 1, Rows = 1;
};

// Columns by rows in a page's grid of slots; only 1 reaches the default, because CheckOptions
// allows 1, 2, 4 and 6 alone.
TSlots PuzzleSlots(int32_t perPage) {
  switch (perPage) {
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    case 6:
      return {2, 3};
    default:
      return {1, 1};
  }
}

class TBookWriter {
 public:
  TBookWriter(const TBookOptions& options, TLibharuError& error, HPDF_Doc doc)
      : FOptions(options), FError(error), FDoc(doc) {}

  bool Write(const std::vector<TPuzzleOnPaper>& run) {
    // Letter is 612 x 792 points and A4 is 595.276 x 841.89.
    FPageWidth = FOptions.Paper == TPaper::Letter ? 612 : 595.276;
    FPageHeight = FOptions.Paper == TPaper::Letter ? 792 : 841.89;
    FRegular = HPDF_GetFont(FDoc, "Helvetica", kEncoding);
    FBold = HPDF_GetFont(FDoc, "Helvetica-Bold", kEncoding);
    if (!FRegular || !FBold) return false;
    // The cap height as a fraction of the font size, taken from the font in place of the 0.718
    // default.
    FCapHeight = HPDF_Font_GetCapHeight(FRegular) / 1000.0;

    const int32_t count = static_cast<int32_t>(run.size());
    const int32_t perAnswerPage = kAnswerCols * kAnswerRows;
    // These are ceiling divisions: 7 puzzles at 4 a page give (7 + 3) / 4 = 2 pages, and 21
    // answers give (21 + 19) / 20 = 2 pages.
    const int32_t puzzlePages = (count + FOptions.PerPage - 1) / FOptions.PerPage;
    const int32_t answerPages = FOptions.Answers ? (count + perAnswerPage - 1) / perAnswerPage : 0;
    // The total has to be known before the first page, because every footer shows "page n of N".
    FPageCount = puzzlePages + answerPages;

    const TSlots slots = PuzzleSlots(FOptions.PerPage);
    for (int32_t first = 0; first < count; first += FOptions.PerPage) {
      if (!StartPage()) return false;
      for (int32_t k = first; k < std::min(count, first + FOptions.PerPage); ++k)
        PutPuzzle(run[static_cast<size_t>(k)], slots, k - first);
      // The drawing calls check nothing themselves, so the shared error is read once per page.
      if (FError.Code != HPDF_OK) return false;
    }
    for (int32_t first = 0; first < count && FOptions.Answers; first += perAnswerPage) {
      if (!StartPage()) return false;
      PutCentred(FBold, kHeadingSize, kMargin, "Answers");
      for (int32_t k = first; k < std::min(count, first + perAnswerPage); ++k)
        PutAnswer(run[static_cast<size_t>(k)], k - first);
      if (FError.Code != HPDF_OK) return false;
    }
    return FError.Code == HPDF_OK;
  }

  int32_t PageCount() const { return FPageCount; }

 private:
  bool StartPage() {
    FPage = HPDF_AddPage(FDoc);
    if (!FPage) return false;
    HPDF_Page_SetWidth(FPage, static_cast<HPDF_REAL>(FPageWidth));
    HPDF_Page_SetHeight(FPage, static_cast<HPDF_REAL>(FPageHeight));
    ++FPageNumber;
    const std::string footer = "page " + std::to_string(FPageNumber) + " of " + std::to_string(FPageCount);
    // The footer's top sits 28 points above the bottom edge, which is 813.89 points down on A4.
    PutCentred(FRegular, kFooterSize, FPageHeight - kMargin / 2 - kFooterSize, footer);
    return FError.Code == HPDF_OK;
  }

  double Width(HPDF_Font font, double size, const std::string& text) const {
    const HPDF_TextWidth width =
        HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(text.data()), text.size());
    return width.width * size / 1000.0;
  }

  // top: the top of the capital letters.
  void PutText(HPDF_Font font, double size, double x, double top, const std::string& text) {
    HPDF_Page_BeginText(FPage);
    HPDF_Page_SetFontAndSize(FPage, font, static_cast<HPDF_REAL>(size));
    // The baseline lies one cap height below top, so at 10 points with 0.718 it falls 7.18 points
    // lower.
    HPDF_Page_TextOut(FPage, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(Flip(top + FCapHeight * size)),
                      text.c_str());
    HPDF_Page_EndText(FPage);
  }

  void PutCentred(HPDF_Font font, double size, double top, const std::string& text) {
    // Centring uses the measured width, so the text must be in the font's encoding.
    PutText(font, size, (FPageWidth - Width(font, size, text)) / 2, top, text);
  }

  double Flip(double y) const { return FPageHeight - y; }

  void Line(double x0, double y0, double x1, double y1) {
    HPDF_Page_MoveTo(FPage, static_cast<HPDF_REAL>(x0), static_cast<HPDF_REAL>(Flip(y0)));
    HPDF_Page_LineTo(FPage, static_cast<HPDF_REAL>(x1), static_cast<HPDF_REAL>(Flip(y1)));
  }

  // The grid: thin lines between squares, thick ones between boxes and around the board.
  void PutGrid(double left, double top, double side, double thin, double thick) {
    const double cell = side / 9;
    HPDF_Page_SetGrayStroke(FPage, 0);
    HPDF_Page_SetLineWidth(FPage, static_cast<HPDF_REAL>(thin));
    for (int k = 1; k < 9; ++k) {
      // Box borders are skipped here and drawn thick in the second pass.
      if (k % 3 == 0) continue;
      Line(left + k * cell, top, left + k * cell, top + side);
      Line(left, top + k * cell, left + side, top + k * cell);
    }
    HPDF_Page_Stroke(FPage);
    HPDF_Page_SetLineWidth(FPage, static_cast<HPDF_REAL>(thick));
    // Projecting ends let the thick lines meet fully at the board's corners; the cap goes back to
    // butt ends afterwards.
    HPDF_Page_SetLineCap(FPage, HPDF_PROJECTING_SCUARE_END);
    for (int k = 0; k <= 9; k += 3) {
      Line(left + k * cell, top, left + k * cell, top + side);
      Line(left, top + k * cell, left + side, top + k * cell);
    }
    HPDF_Page_Stroke(FPage);
    HPDF_Page_SetLineCap(FPage, HPDF_BUTT_END);
  }

  // Digits centred in their squares; the shown ones black, the others (the answer's givens) grey.
  void PutDigits(double left, double top, double side, HPDF_Font font, const TBoard& board,
                 const TBoard* shownBlack) {
    const double cell = side / 9, size = cell * 0.6;
    HPDF_Page_BeginText(FPage);
    HPDF_Page_SetFontAndSize(FPage, font, static_cast<HPDF_REAL>(size));
    // Starting at -1 forces the first fill to be set, and after that the fill changes only when
    // the wanted grey differs.
    double gray = -1;
    for (int row = 1; row <= 9; ++row)
      for (int col = 1; col <= 9; ++col) {
        const int32_t value = board.At(col, row).Value;
        if (value < 1 || value > 9) continue;
        // A square given in the puzzle prints 0.55 grey, and a square filled only in the answer
        // prints black.
        const double wanted = shownBlack && shownBlack->At(col, row).Value != 0 ? 0.55 : 0;
        if (wanted != gray) HPDF_Page_SetGrayFill(FPage, static_cast<HPDF_REAL>(gray = wanted));
        const char digit[2] = {static_cast<char>('0' + value), 0};
        const double x = left + (col - 1) * cell + (cell - Width(font, size, digit)) / 2;
        // The cap height is centred in the square: a 50-point cell with 30-point text gives a
        // baseline (50 + 21.54) / 2 = 35.77 below the square's top.
        const double baseline = top + (row - 1) * cell + (cell + FCapHeight * size) / 2;
        HPDF_Page_TextOut(FPage, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(Flip(baseline)), digit);
      }
    HPDF_Page_EndText(FPage);
    HPDF_Page_SetGrayFill(FPage, 0);
  }

  void PutPuzzle(const TPuzzleOnPaper& puzzle, TSlots slots, int32_t slot) {
    const double areaWidth = FPageWidth - 2 * kMargin, areaHeight = FPageHeight - 2 * kMargin;
    const double slotWidth = areaWidth / slots.Cols, slotHeight = areaHeight / slots.Rows;
    const double labelSize = FOptions.PerPage <= 2 ? kLargeLabelSize : kLabelSize, labelBlock = labelSize * 2;
    // For 4 a page on A4 the slots are 257.638 x 380.945 and the label block is 20, so the side is
    // min(229.638, 332.945, 460) = 229.638.
    const double side = std::min({slotWidth - 28, slotHeight - labelBlock - 28, kMaxPuzzleSide});
    const double slotLeft = kMargin + (slot % slots.Cols) * slotWidth;
    const double slotTop = kMargin + (slot / slots.Cols) * slotHeight;
    const double left = slotLeft + (slotWidth - side) / 2;
    // The board and its label block are centred together in the slot, with the label block above
    // the board.
    const double top = slotTop + (slotHeight - side - labelBlock) / 2 + labelBlock;

    const std::string number = "Puzzle " + std::to_string(puzzle.Number);
    const std::string level = DealLabel(FOptions);
    PutText(FBold, labelSize, left, top - labelBlock + 2, number);
    PutText(FRegular, labelSize, left + side - Width(FRegular, labelSize, level), top - labelBlock + 2,
            level);
    // Line widths scale with the board: a 460-point side gives 0.77 thin and 3.07 thick.
    PutGrid(left, top, side, side / 600, side / 150);
    PutDigits(left, top, side, FRegular, puzzle.Puzzle, nullptr);
  }

  void PutAnswer(const TPuzzleOnPaper& puzzle, int32_t slot) {
    const double areaTop = kMargin + kHeadingBlock;
    const double areaWidth = FPageWidth - 2 * kMargin, areaHeight = FPageHeight - kMargin - areaTop;
    const double slotWidth = areaWidth / kAnswerCols, slotHeight = areaHeight / kAnswerRows;
    const double labelBlock = kAnswerLabelSize * 2;
    // On A4 the answer slots are 128.819 x 146.378 under a 70-point top, so the side is
    // min(110.819, 114.378) = 110.819.
    const double side = std::min(slotWidth - 18, slotHeight - labelBlock - 18);
    const double left = kMargin + (slot % kAnswerCols) * slotWidth + (slotWidth - side) / 2;
    const double top =
        areaTop + (slot / kAnswerCols) * slotHeight + (slotHeight - side - labelBlock) / 2 + labelBlock;

    PutText(FBold, kAnswerLabelSize, left, top - labelBlock + 2, "Puzzle " + std::to_string(puzzle.Number));
    PutGrid(left, top, side, 0.3, 1);
    // Passing the puzzle as the black-or-grey guide greys the givens within the solution.
    PutDigits(left, top, side, FRegular, puzzle.Solution, &puzzle.Puzzle);
  }

  const TBookOptions& FOptions;
  TLibharuError& FError;
  HPDF_Doc FDoc;
  HPDF_Page FPage = nullptr;
  HPDF_Font FRegular = nullptr, FBold = nullptr;
  double FPageWidth = 0, FPageHeight = 0, FCapHeight = 0.718;
  int32_t FPageNumber = 0, FPageCount = 0;
};

std::string CheckOptions(const TBookOptions& o) {
  if (o.FileName.empty()) return "The puzzle book needs a file name";
  if (o.FirstNumber < 0) return "The first puzzle number must be 0 or more";
  if (o.Deal == TBookDeal::Level && (o.Level < 1 || o.Level > 4)) return "The level must be 1, 2, 3 or 4";
  if (o.Deal == TBookDeal::Rating && !IsDealableRating(static_cast<TRating>(o.Target)))
    return "The rating must be a family from single to chain";
  if (o.Deal == TBookDeal::Technique && (o.Target < 0 || o.Target >= kTechniqueCount))
    return "The technique must be one the solver knows";
  if (o.Count < 1 || o.Count > kBookMaxPuzzles)
    return "A puzzle book holds 1 to " + std::to_string(kBookMaxPuzzles) + " puzzles";
  // The limit is subtracted rather than FirstNumber added to Count, so the test cannot overflow
  // int32_t near 2147483647.
  if (o.Deal != TBookDeal::Level && o.FirstNumber > kRatedNumberMax - (o.Count - 1))
    return "The puzzle numbers must end at " + std::to_string(kRatedNumberMax) + " or before";
  if (o.PerPage != 1 && o.PerPage != 2 && o.PerPage != 4 && o.PerPage != 6)
    return "Puzzles a page must be 1, 2, 4 or 6";
  return {};
}

// libharu's own file output does not check its last flush; the document goes through our checked writes.
bool CopyDocument(HPDF_Doc doc, TByteSink& sink) {
  // Saves to libharu's memory stream, rewinds it, then reads it out in 64 KiB chunks.
  if (HPDF_SaveToStream(doc) != HPDF_OK || HPDF_ResetStream(doc) != HPDF_OK) return false;
  const HPDF_UINT32 expected = HPDF_GetStreamSize(doc);
  HPDF_UINT32 total = 0;
  for (;;) {
    HPDF_BYTE chunk[65536];
    HPDF_UINT32 got = sizeof chunk;
    const HPDF_STATUS status = HPDF_ReadFromStream(doc, chunk, &got);
    // The chunk is written before the status is checked, because the read that reports the end can
    // still carry the last bytes.
    sink.Write(std::string_view(reinterpret_cast<const char*>(chunk), got));
    total += got;
    if (status == HPDF_STREAM_EOF) break;
    if (status != HPDF_OK || got == 0) return false;
  }
  // A short total means the stream was not read out in full.
  return total == expected;
}

}  // namespace

TBookResult WritePuzzleBook(const TBookOptions& options) {
  TBookResult result;
  result.Message = CheckOptions(options);
  if (!result.Message.empty()) return result;

  const std::string path = AbsolutePath(options.FileName);
  // Whether the file can be made is known before any dealing: an unwritable folder fails at once.
  TFileReplacement output;
  // The file is started before the dealing, so a bad folder fails before a long run is dealt.
  if (path.empty() || !output.Begin(path)) {
    result.Message = "The puzzle book " + options.FileName +
                     " could not be created: " + std::strerror(path.empty() ? errno : output.Error());
    return result;
  }

  TLibharuError error;
  HPDF_Doc doc = HPDF_New(NoteError, &error);
  if (!doc) {
    result.Message = "Not enough memory to make the puzzle book";
    return result;
  }
  // These results go unchecked here; any error lands in the shared code, which Write reads, and
  // then no book is made.
  HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, "Olvane 9x9 Puzzle book");
  HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, "Olvane 9x9 Puzzle");
  std::vector<TPuzzleOnPaper> run;
  result.Message = DealRun(options, run);
  if (!result.Message.empty()) {
    HPDF_Free(doc);
    return result;
  }
  TBookWriter writer(options, error, doc);
  // The copy runs only after a clean layout.
  const bool made = writer.Write(run) && CopyDocument(doc, output.Sink());
  // The document is freed before Commit, since the replacement's file already holds every byte.
  HPDF_Free(doc);
  if (!made) {
    result.Message = error.Code == HPDF_FAILD_TO_ALLOC_MEM ? "Not enough memory to make the puzzle book"
                                                           : "The puzzle book could not be made";
    return result;  // the replacement's destructor drops the temporary
  }
  if (!output.Commit()) {
    result.Message =
        "The puzzle book " + options.FileName + " could not be written: " + std::strerror(output.Error());
    return result;
  }
  result.Ok = true;
  result.Path = path;
  // Pages is the count worked out before drawing, which matches the pages made once Write
  // succeeds.
  result.Pages = writer.PageCount();
  return result;
}
