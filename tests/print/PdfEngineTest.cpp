// The sheet writer, checked by reading what it wrote back with poppler.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <regex>

#include "FileSizeLimit.h"
#include "PdfEngine.h"
#include "PuzzleSheet.h"
#include "PdfReadBack.h"
#include "RunAsNobody.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPageWidthPt = 601.02, kPageHeightPt = 850.0104;
const std::string kTitle = "Puzzle number 2147483647";
const std::string kFooter = "Olvane — Café € “9x9” 数独";
const std::string kFooterAsRead = "Olvane — Café € “9x9” ??";  // the last word has no WinAnsi glyphs

// The window's centred line: measured, then placed half its width left of the page's middle.
void PrintCentred(TPdfEngine& engine, const std::string& text, double y) {
  // The page width and MeasureText are both in engine units, so the start is the middle less half
  // the text: a text measuring 100 units on the 801.36-unit page starts at 350.68.
  engine.PutText(engine.Page.Width / 2 - engine.MeasureText(text) / 2, y, text);
}

bool PrintSheet(TPdfEngine& engine, const std::string& title, const TRgbImage& picture, std::string& error) {
  return WritePuzzleSheet(engine, title, kFooter, picture, error);
}

// The body of the PDF object that contains `marker`.
std::string ObjectHolding(const std::string& pdf, const std::string& marker) {
  // An absent marker gives an empty body, so a caller's regex search then fails and prints the
  // empty object.
  const size_t at = pdf.find(marker);
  if (at == std::string::npos) return {};
  // The body runs from the nearest " obj" before the marker up to, but not including, the next
  // "endobj" after it.
  const size_t begin = pdf.rfind(" obj", at), end = pdf.find("endobj", at);
  return pdf.substr(begin, end - begin);
}

// Sorted so a listing compares equal to an expected vector whatever order the directory yields.
std::vector<std::string> EntriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

bool HasLeftovers(const TScratchFolder& folder) {
  // A name containing ".tmp" anywhere counts, not only as a suffix.
  for (const std::string& name : folder.Entries())
    if (name.find(".tmp") != std::string::npos) return true;
  return false;
}

// One sheet, written like the window writes it, shared by the layout checks.
class PrintedSheet : public ::testing::Test {
 protected:
  // Runs once for the whole suite; the scratch folder is made first, so it is the working folder
  // and the engine's Puzzle.pdf lands in it. The outcome and error are kept rather than asserted
  // here, so each test can report them.
  static void SetUpTestSuite() {
    Folder = new TScratchFolder;
    Engine = new TPdfEngine;
    // Records each path handed to the viewer instead of opening it.
    Engine->FOpenFile = [](const std::string& path) { Opened.push_back(path); };
    Picture = BoardLikePicture();
    std::string error;
    Printed = PrintSheet(*Engine, kTitle, Picture, error);
    Error = error;
    Pdf = ReadFile("Puzzle.pdf");
    Words = ReadWords("Puzzle.pdf");
  }
  static void TearDownTestSuite() {
    // The engine goes before the folder, whose destructor restores the old working folder and
    // deletes what the print made.
    delete Engine;
    delete Folder;
  }
  // Each test stops at once with the writer's message when the shared print failed, instead of
  // failing on an empty Pdf or Words.
  void SetUp() override { ASSERT_TRUE(Printed) << Error; }

  // Static so the one print made in SetUpTestSuite is shared by every test of the fixture.
  static inline TScratchFolder* Folder = nullptr;
  static inline TPdfEngine* Engine = nullptr;
  static inline TRgbImage Picture;
  static inline bool Printed = false;
  static inline std::string Error, Pdf;
  static inline std::vector<TWordBox> Words;
  static inline std::vector<std::string> Opened;
};

TEST_F(PrintedSheet, IsOnePdf14A4PageThatAsksToFitTheWindow) {
  // The header must be exactly the first nine bytes, newline included.
  EXPECT_EQ(Pdf.substr(0, 9), "%PDF-1.4\n");
  const std::string info = RunCommand({"pdfinfo", "Puzzle.pdf"}).Output;
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+1\n)"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(PDF version:\s+1\.4\n)"))) << info;

  std::smatch box;
  // The newline keeps "/Type /Pages" of the page tree from matching instead of the page itself.
  const std::string page = ObjectHolding(Pdf, "/Type /Page\n");
  ASSERT_TRUE(std::regex_search(page, box, std::regex(R"(/MediaBox \[ 0 0 ([0-9.]+) ([0-9.]+) \])"))) << page;
  EXPECT_NEAR(std::stod(box[1]), kPageWidthPt, 1e-3);
  EXPECT_NEAR(std::stod(box[2]), kPageHeightPt, 1e-3);
  // The engine's size is in its own units of 0.75 point, while the MediaBox above holds points.
  EXPECT_DOUBLE_EQ(Engine->Page.Width, 801.36);
  EXPECT_DOUBLE_EQ(Engine->Page.Height, 1133.3472);

  // FitWindow may sit anywhere in the ViewerPreferences dictionary, as long as no '>' comes before
  // it.
  const std::string catalog = ObjectHolding(Pdf, "/Type /Catalog");
  EXPECT_TRUE(std::regex_search(catalog, std::regex(R"(/ViewerPreferences\s*<<[^>]*/FitWindow\s+true)")))
      << catalog;
}

TEST_F(PrintedSheet, TextIsHelveticaEightPointWinAnsi) {
  const std::string fonts = RunCommand({"pdffonts", "Puzzle.pdf"}).Output;
  EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(\nHelvetica\s+Type 1\s+WinAnsi\s)"))) << fonts;
  // pdffonts prints two header lines, so three newlines mean exactly one font row.
  EXPECT_EQ(std::count(fonts.begin(), fonts.end(), '\n'), 3) << "one font only:\n" << fonts;
  // poppler's line box spans Helvetica's ascent and descent, 0.925 em.
  const TWordBox title = LineNear(Words, 56.25);
  // 0.925 × 8 = 7.4 points, which holds only for 8-point text.
  EXPECT_NEAR(title.YMax - title.YMin, 0.925 * 8, 0.01);
}

TEST_F(PrintedSheet, TitleAndFooterAreCentredWithTheirTopsWhereAsked) {
  struct TLine {
    const char* Name;
    double TopPt;
    std::string Sent, Read;
  };
  // Tops in points: the title at 75 units gives 56.25; the footer, 100 units above the page's
  // foot, gives (1133.3472 − 100) × 0.75 = 775.0104.
  const TLine lines[] = {{"title", 75 * 0.75, kTitle, kTitle},
                         {"footer", (1133.3472 - 100) * 0.75, kFooter, kFooterAsRead}};
  for (const TLine& line : lines) {
    SCOPED_TRACE(line.Name);
    const TWordBox box = LineNear(Words, line.TopPt);
    EXPECT_EQ(box.Text, line.Read);
    // The text's top, not its baseline, lands where the sheet asked, since poppler's box top is
    // the font's ascent.
    EXPECT_NEAR(box.YMin, line.TopPt, 0.01);
    // Centred on 601.02 / 2 = 300.51 points, within 0.01.
    EXPECT_NEAR((box.XMin + box.XMax) / 2, kPageWidthPt / 2, 0.01);
    // What the engine measured is what the reader finds on the page.
    EXPECT_NEAR(box.XMax - box.XMin, Engine->MeasureText(line.Sent) * 0.75, 0.01);
  }
}

TEST_F(PrintedSheet, HoldsExactlyTheGivenPictureStoredLosslessly) {
  const std::string list = RunCommand({"pdfimages", "-list", "Puzzle.pdf"}).Output;
  // The image rows follow the dashed line under the column headers, which find("-\n") locates.
  const std::string rows = list.substr(list.find("-\n") + 2);
  ASSERT_EQ(std::count(rows.begin(), rows.end(), '\n'), 1) << "exactly one image:\n" << list;
  std::istringstream row(rows);
  std::string page, num, type, width, height, color, comp, bpc, encoding;
  // Columns are read by position; only size, colour, bits per component and encoding are checked.
  row >> page >> num >> type >> width >> height >> color >> comp >> bpc >> encoding;
  EXPECT_EQ(width + "x" + height, "399x399");
  EXPECT_EQ(color + "/" + bpc, "rgb/8");
  EXPECT_EQ(encoding, "image") << "not JPEG or any other lossy coding";
  // The image object itself names FlateDecode, confirming the lossless coding in the bytes as
  // well.
  EXPECT_NE(ObjectHolding(Pdf, "/Subtype /Image").find("/FlateDecode"), std::string::npos);

  // This folder becomes the working folder, so the extracted file lands here and the sheet must be
  // named by its full path.
  TScratchFolder out;
  // The prefix "board" makes pdfimages write the first image as board-000.ppm.
  ASSERT_EQ(RunCommand({"pdfimages", (Folder->Path() / "Puzzle.pdf").string(), "board"}).ExitCode, 0);
  const TRgbImage extracted = ReadPpm("board-000.ppm");
  EXPECT_EQ(extracted.Width, Picture.Width);
  EXPECT_EQ(extracted.Height, Picture.Height);
  EXPECT_TRUE(extracted.Pixels == Picture.Pixels) << "pixels differ from the picture given";
}

TEST_F(PrintedSheet, PictureSitsAQuarterAcrossAndAFifthDownAtOneUnitAPixel) {
  // Rendered at 144 dpi, so two device pixels to the point.
  TScratchFolder out;
  // -singlefile leaves the page number out of the output name, giving page.ppm.
  ASSERT_EQ(
      RunCommand({"pdftoppm", "-r", "144", "-singlefile", (Folder->Path() / "Puzzle.pdf").string(), "page"})
          .ExitCode,
      0);
  const TRgbImage page = ReadPpm("page.ppm");
  // Pixels are stored row by row, three bytes each in R, G, B order.
  const auto at = [&](int x, int y, int c) {
    return page.Pixels[(static_cast<size_t>(y) * page.Width + x) * 3 + c];
  };
  // The picture has no near-white pixel; the text lines lie outside rows 100..700 pt.
  int left = page.Width, top = page.Height, right = -1, bottom = -1;
  // The edges are the outermost pixels with any channel below 230.
  for (int y = 200; y < 1400; ++y)
    for (int x = 0; x < page.Width; ++x)
      if (at(x, y, 0) < 230 || at(x, y, 1) < 230 || at(x, y, 2) < 230)
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
  // Expected edges in points: left 801.36 / 4 × 0.75 = 150.255, top 1133.3472 / 5 × 0.75 ≈
  // 170.002, right (200.34 + 399) × 0.75 = 449.505 and bottom (226.66944 + 399) × 0.75 ≈ 469.252,
  // one unit a pixel; right and bottom take the pixel past the last inked one, and 1 point is two
  // pixels of slack.
  EXPECT_NEAR(left / 2.0, 801.36 / 4 * 0.75, 1.0);
  EXPECT_NEAR(top / 2.0, 1133.3472 / 5 * 0.75, 1.0);
  EXPECT_NEAR((right + 1) / 2.0, (801.36 / 4 + 399) * 0.75, 1.0);
  EXPECT_NEAR((bottom + 1) / 2.0, (1133.3472 / 5 + 399) * 0.75, 1.0);

  // The title is black: grey antialiasing only, down to full black.
  int darkest = 255;
  // Rows 112 to 127 are 56 to 64 points, covering the title's 7.4-point line from its top at
  // 56.25.
  for (int y = 2 * 56; y < 2 * 64; ++y)
    for (int x = 0; x < page.Width; ++x) {
      // Equal channels mean grey, so a tinted pixel fails at once with its place.
      ASSERT_TRUE(at(x, y, 0) == at(x, y, 1) && at(x, y, 1) == at(x, y, 2))
          << "coloured text at " << x << "," << y;
      darkest = std::min<int>(darkest, at(x, y, 0));
    }
  // Antialiasing leaves grey edges, but the strokes' cores must reach nearly black.
  EXPECT_LT(darkest, 40);
}

TEST_F(PrintedSheet, IsHandedToTheViewerOnceByItsFullPathAndLeavesNoTemporaryFile) {
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_EQ(Opened[0], (Folder->Path() / "Puzzle.pdf").string());
  EXPECT_FALSE(HasLeftovers(*Folder));
}

// The print that cannot create its file: exact text, no sheet, no viewer, and the engine still works.
void ExpectCreateFailure(const std::string& fileName, const TScratchFolder& folder) {
  // Taken before anything runs, so the listing afterwards proves nothing was created or left
  // behind.
  const std::vector<std::string> before = folder.Entries();
  // Only a regular file's bytes are kept; a folder in the way or a missing sheet leaves oldSheet
  // empty and skips the final comparison.
  const std::string oldSheet =
      fs::exists("Puzzle.pdf") && fs::is_regular_file("Puzzle.pdf") ? ReadFile("Puzzle.pdf") : "";
  int opened = 0;
  {
    // Scoped so the engine is destroyed before the counts and listing are checked, catching
    // anything written on destruction.
    TPdfEngine engine;
    engine.FileName = fileName;
    engine.FOpenFile = [&](const std::string&) { ++opened; };
    std::string error;
    EXPECT_FALSE(engine.StartDocument(error));
    EXPECT_EQ(error, kPdfCreateError);
    // The window may carry on regardless; nothing happens.
    PrintCentred(engine, kTitle, 75);
    // Calls after a failed start must neither crash nor create a file.
    engine.PutPicture(10, 10, BoardLikePicture());
    error.clear();
    // Finishing repeats the creation error, so a caller that checks only the finish still sees it.
    EXPECT_FALSE(engine.FinishDocument(error));
    EXPECT_EQ(error, kPdfCreateError);

    // A name in the system's temporary folder, made unique by the process id, shows the same
    // engine writes the next sheet once the place is writable.
    engine.FileName =
        (fs::temp_directory_path() / ("olvane-ready-" + std::to_string(getpid()) + ".pdf")).string();
    EXPECT_TRUE(PrintSheet(engine, kTitle, BoardLikePicture(), error))
        << "not ready for the next sheet: " << error;
    EXPECT_EQ(LineNear(ReadWords(engine.FileName), 56.25).Text, kTitle);
    fs::remove(engine.FileName);
  }
  // The failed document never reaches the viewer; only the good sheet does.
  EXPECT_EQ(opened, 1) << "only the good sheet is opened";
  chmod(folder.Path().c_str(), 0755);
  EXPECT_EQ(folder.Entries(), before) << "nothing created, nothing left behind";
  if (!oldSheet.empty()) {
    EXPECT_EQ(ReadFile("Puzzle.pdf"), oldSheet);
  }
}

TEST(PdfCreateFailure, FolderInTheWayOrMissingFolder) {
  {
    SCOPED_TRACE("Puzzle.pdf is a folder");
    TScratchFolder folder;
    // A folder named Puzzle.pdf stands where the file would be created.
    fs::create_directory("Puzzle.pdf");
    ExpectCreateFailure("Puzzle.pdf", folder);
  }
  {
    SCOPED_TRACE("the folder named in the file name does not exist");
    TScratchFolder folder;
    // The folder "gone" is never made, so the path cannot be opened.
    ExpectCreateFailure("gone/Puzzle.pdf", folder);
  }
}

// Permissions bind only an ordinary user, so these cases run as one.
TEST(PdfCreateFailure, ReadOnlyFolderOrReadOnlyOlderSheet) {
  {
    SCOPED_TRACE("working folder read-only");
    TScratchFolder folder;
    RunAsNobody(folder.Path(), [&] {
      // The older sheet exists before the folder turns read-only, so the check also proves it
      // survives the failed replacement.
      WriteFile("Puzzle.pdf", "older sheet");
      chmod(folder.Path().c_str(), 0555);
      ExpectCreateFailure("Puzzle.pdf", folder);
    });
  }
  {
    SCOPED_TRACE("older sheet read-only, directly or through a link");
    TScratchFolder folder;
    RunAsNobody(folder.Path(), [&] {
      WriteFile("Puzzle.pdf", "older sheet");
      // The folder stays writable here; only the sheet itself is read-only.
      chmod("Puzzle.pdf", 0444);
      ExpectCreateFailure("Puzzle.pdf", folder);
      // Linked.pdf points at the read-only sheet, so writing through the link must fail the same
      // way and leave the target's bytes alone.
      fs::create_symlink("Puzzle.pdf", "Linked.pdf");
      ExpectCreateFailure("Linked.pdf", folder);
    });
  }
}

// Errors after the start end the document the same way, each with its own text, and the older sheet stays.
TEST(PdfWriterFailure, AbandonsTheDocumentWithItsOwnTextAndKeepsTheOlderSheet) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct TCase {
    const char* Name;
    // Before runs ahead of StartDocument, for page sizes checked at the start; During runs between
    // the title and the picture.
    std::function<void(TPdfEngine&)> Before, During;
    std::string Text;
  };
  const auto none = [](TPdfEngine&) {};
  const TCase cases[] = {
      {"pixels short of the size", none,
       [](TPdfEngine& e) {
         // 100 bytes where 399 × 399 × 3 = 477603 are needed.
         e.PutPicture(0, 0, {399, 399, std::vector<uint8_t>(100)});
       },
       "Picture could not be placed: its size does not match its pixels"},
      {"empty picture", none, [](TPdfEngine& e) { e.PutPicture(0, 0, {}); },
       "Picture could not be placed: its size does not match its pixels"},
      {"text at NaN", none, [&](TPdfEngine& e) { e.PutText(nan, 75, "x"); },
       "Text could not be placed: its position is not a number"},
      {"picture at infinity", none, [&](TPdfEngine& e) { e.PutPicture(0, inf, BoardLikePicture()); },
       "Picture could not be placed: its position is not a number"},
      {"text beyond the writer's string limit", none,
       [](TPdfEngine& e) { e.PutText(0, 0, std::string(70000, 'a')); }, "Text is too long for the PDF sheet"},
      {"page of no width", [](TPdfEngine& e) { e.Page.Width = 0; }, none, "The page size is out of range"},
      {"page of NaN height", [&](TPdfEngine& e) { e.Page.Height = nan; }, none,
       "The page size is out of range"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScratchFolder folder;
    WriteFile("Puzzle.pdf", "older sheet");
    TPdfEngine engine;
    int opened = 0;
    engine.FOpenFile = [&](const std::string&) { ++opened; };
    c.Before(engine);
    std::string startError, finishError;
    // When the start fails, its text must already be the case's text and nothing else is drawn.
    if (engine.StartDocument(startError)) {
      PrintCentred(engine, kTitle, 75);
      c.During(engine);
      engine.PutPicture(200, 226, BoardLikePicture());  // later steps change nothing
    } else {
      EXPECT_EQ(startError, c.Text);
    }
    // Finishing reports the first error again, whether it came at the start or mid-document.
    EXPECT_FALSE(engine.FinishDocument(finishError));
    EXPECT_EQ(finishError, c.Text);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ReadFile("Puzzle.pdf"), "older sheet");
    // The only entry is the untouched older sheet, so no temporary file remains.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Puzzle.pdf"});
  }
}

TEST(PdfReplace, EachPrintReplacesTheWholeFile) {
  TScratchFolder folder;
  // 300000 bytes, far more than a sheet, so any leftover tail would show after the sheet's end.
  WriteFile("Puzzle.pdf", std::string(300000, 'x'));  // an older file much longer than a sheet
  TPdfEngine engine;
  std::vector<std::string> opened;
  engine.FOpenFile = [&](const std::string& path) { opened.push_back(path); };
  // Both prints reuse one engine, showing it resets after each finished document.
  for (const char* title : {"Puzzle number 1", "Puzzle number 2"}) {
    SCOPED_TRACE(title);
    std::string error;
    ASSERT_TRUE(PrintSheet(engine, title, BoardLikePicture(), error)) << error;
    const std::string pdf = ReadFile("Puzzle.pdf");
    EXPECT_EQ(pdf.substr(0, 8), "%PDF-1.4");
    // The file ends exactly at the sheet's %%EOF line, so it was replaced whole rather than
    // written over in place.
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n") << "nothing of the older file after the sheet";
    EXPECT_EQ(LineNear(ReadWords("Puzzle.pdf"), 56.25).Text, title);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Puzzle.pdf"});
  }
  EXPECT_EQ(opened.size(), 2u);
  std::string error;
  // After the last finish no document is open, so a third finish reports that and calls no viewer.
  EXPECT_FALSE(engine.FinishDocument(error)) << "a finished document cannot be finished again";
  EXPECT_EQ(error, "No document is open");
  EXPECT_EQ(opened.size(), 2u);
}

TEST(PdfReplace, AnAbandonedDocumentLeavesNothingBehind) {
  TScratchFolder folder;
  {
    TPdfEngine engine;
    std::string error;
    ASSERT_TRUE(engine.StartDocument(error));
    PrintCentred(engine, kTitle, 75);
    ASSERT_TRUE(engine.StartDocument(error)) << "a second start drops the first document";
    engine.PutPicture(0, 0, BoardLikePicture());
  }
  // Neither the dropped document nor the unfinished one left a file, even after the engine's
  // destruction.
  EXPECT_TRUE(folder.Entries().empty());
}

// A sheet cut short by a full disk at any byte is reported in plain words; the older sheet stays and
// nothing is opened. Every byte of a small sheet, and the tail of a large one, where buffered output
// once passed for success.
TEST(PdfWriteFailure, ASheetCutShortAnywhereIsReportedAndTheOlderSheetKept) {
  // A 40 × 40 picture keeps the sheet small enough to cut at every byte.
  TRgbImage grid{40, 40, std::vector<uint8_t>(40 * 40 * 3, 255)};
  // Steps 21 bytes, seven pixels, zeroing the red channel of every seventh pixel so the picture is
  // not plain white.
  for (size_t i = 0; i < grid.Pixels.size(); i += 3 * 7) grid.Pixels[i] = 0;
  const TRgbImage large = BoardLikePicture();
  struct TCase {
    const char* Name;
    const TRgbImage& Picture;
    std::function<std::vector<size_t>(size_t)> Limits;  // from the whole sheet's size
  };
  const TCase cases[] = {
      {"small sheet, every byte", grid,
       [](size_t size) {
         std::vector<size_t> all(size);
         // One limit per byte count from 0 to size − 1, each too small for the whole sheet.
         std::iota(all.begin(), all.end(), 0);
         return all;
       }},
      {"large sheet", large,
       [](size_t size) {
         // Besides the ends and middle, limits fall around 4096 bytes into the file and 4096 bytes
         // before its end.
         return std::vector<size_t>{0,           1,           4096,        size / 2, size - 4097,
                                    size - 4096, size - 4095, size - 1000, size - 1};
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScratchFolder folder;
    TPdfEngine engine;
    int opened = 0;
    engine.FOpenFile = [&](const std::string&) { ++opened; };
    std::string error;
    // A first unlimited print gives the full size the limits are taken from.
    ASSERT_TRUE(PrintSheet(engine, kTitle, c.Picture, error)) << error;
    const std::string whole = ReadFile("Puzzle.pdf");
    std::vector<size_t> wrong;  // limits at which anything but the plain report happened
    for (size_t limit : c.Limits(whole.size())) {
      WriteFile("Puzzle.pdf", "older sheet");
      opened = 0;
      bool printed;
      {
        // The limit holds only inside this block, so reading the files back afterwards is
        // unlimited.
        TFileSizeLimit full(limit);
        printed = PrintSheet(engine, kTitle, c.Picture, error);
      }
      // Any limit giving success, another message, a viewer call, a changed older sheet or an
      // extra file is collected, so one failure lists every bad limit.
      if (printed || error != "File could not be written: File too large" || opened != 0 ||
          ReadFile("Puzzle.pdf") != "older sheet" ||
          folder.Entries() != std::vector<std::string>{"Puzzle.pdf"})
        wrong.push_back(limit);
    }
    EXPECT_EQ(wrong, std::vector<size_t>{}) << "sheet of " << whole.size() << " bytes";
    // A limit of exactly the sheet's size must suffice, and the output must match the first print
    // byte for byte.
    TFileSizeLimit exact(whole.size());
    ASSERT_TRUE(PrintSheet(engine, kTitle, c.Picture, error)) << error;
    EXPECT_EQ(ReadFile("Puzzle.pdf"), whole);
  }
}

TEST(PdfReplace, ALinkNamedPuzzlePdfIsFollowedToItsFile) {
  const struct {
    const char* Name;
    bool TargetExists;
  } cases[] = {{"link to an older sheet", true}, {"dangling link", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScratchFolder folder;
    fs::create_directory("sheets");
    if (c.TargetExists) WriteFile("sheets/mine.pdf", "older sheet");
    // The link's target is relative and resolves inside the scratch folder; in the dangling case
    // the print must create it.
    fs::create_symlink("sheets/mine.pdf", "Puzzle.pdf");
    TPdfEngine engine;
    std::vector<std::string> opened;
    engine.FOpenFile = [&](const std::string& path) { opened.push_back(path); };
    std::string error;
    ASSERT_TRUE(PrintSheet(engine, kTitle, BoardLikePicture(), error)) << error;
    EXPECT_TRUE(fs::is_symlink("Puzzle.pdf"));
    EXPECT_EQ(LineNear(ReadWords("sheets/mine.pdf"), 56.25).Text, kTitle);
    // The viewer gets the link's path in the working folder, not the target's.
    EXPECT_EQ(opened, std::vector<std::string>{(folder.Path() / "Puzzle.pdf").string()});
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Puzzle.pdf", "sheets"}));
    // No temporary file is left beside the target either.
    EXPECT_EQ(EntriesOf(folder.Path() / "sheets"), std::vector<std::string>{"mine.pdf"});
  }
}

TEST(PdfMeasureText, SameWidthWithOrWithoutADocumentAndZeroForNothing) {
  TScratchFolder folder;
  TPdfEngine engine;
  const std::string texts[] = {"", "Puzzle number 0", "Café € “9x9”", "数独"};
  double outside[4];
  for (int i = 0; i < 4; ++i) outside[i] = engine.MeasureText(texts[i]);
  std::string error;
  ASSERT_TRUE(engine.StartDocument(error));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(texts[i]);
    // Exact equality: measuring does not depend on an open document.
    EXPECT_EQ(engine.MeasureText(texts[i]), outside[i]);
    // The empty text measures zero; every other, the unmappable one included, measures more.
    EXPECT_EQ(outside[i] > 0, !texts[i].empty());
  }
  EXPECT_EQ(outside[3], engine.MeasureText("??")) << "unmappable characters measure as the '?' printed";
}

TEST(Utf8ToCp1252, MapsWinAnsiCharactersAndReplacesEverythingElse) {
  const struct {
    const char* Name;
    std::string In, Out;
  } cases[] = {
      {"ASCII", "Puzzle number 42", "Puzzle number 42"},
      {"Latin-1", "Caf\xC3\xA9 \xC3\xBF\xC2\xA0", "Caf\xE9 \xFF\xA0"},
      {"the 0x80..0x9F block", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x94\xC5\xB8\xE2\x84\xA2",
       "\x80\x93\x94\x97\x9F\x99"},
      {"C1 control is not the euro sign", "\xC2\x80", "?"},
      {"outside the code page", "\xE6\x95\xB0\xE7\x8B\xAC \xF0\x9F\x98\x80", "?? ?"},
      {"NUL would cut the C string", std::string("a\0b", 3), "a?b"},
      {"stray continuation byte", "a\x80z", "a?z"},
      {"truncated sequence at the end", "a\xE2\x82", "a??"},
      {"lead byte followed by ASCII", "\xC3(", "?("},
      {"overlong slash", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"invalid lead byte", "\xFF", "?"},
  };
  // A valid character outside the code page becomes one '?', while each byte of a malformed
  // sequence becomes its own '?', as the truncated, overlong, surrogate and out-of-range cases
  // show by their counts.
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.In), c.Out) << c.Name;
}

}  // namespace
