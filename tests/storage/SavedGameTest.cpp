#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "FileSizeLimit.h"
#include "PuzzleEngine.h"
#include "SavedGame.h"
#include "TempFolder.h"

namespace {

using namespace std::string_literals;

// Digits, empties and givens spread over the board, so a misplaced square shows.
TSavedGame SampleGame() {
  TSavedGame game;
  game.PuzzleNumber = 815;
  game.Elapsed = 75;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      TCell& cell = game.Play.At(col, row);
      cell.Value = (col + 2 * row) % 10;
      cell.Given = cell.Value > 0 && (col + row) % 2 == 0;
    }
  return game;
}

// A game nothing should touch: a failed load must leave it exactly so.
TSavedGame Sentinel() {
  TSavedGame game;
  game.PuzzleNumber = -777;
  game.Elapsed = 4242;
  for (auto& column : game.Play.Cells)
    for (auto& cell : column) cell = {9, true};
  return game;
}

// The text with line n (1-based) replaced; content carries no line end of its own.
std::string WithLine(const std::string& text, int n, const std::string& content) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
  const size_t end = text.find("\r\n", start);
  return text.substr(0, start) + content + text.substr(end);
}

// The first n lines of the text.
std::string FirstLines(const std::string& text, int n) {
  size_t end = 0;
  for (int i = 0; i < n; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

// The sample game with the squares from index first on (column by column) loaded as empty.
TSavedGame EmptyFrom(TSavedGame game, int first) {
  for (int i = first; i < 81; ++i) game.Play.Cells[i / 9][i % 9] = {};
  return game;
}

TSavedGame WithFirstSquare(TCell cell) {
  TSavedGame game = SampleGame();
  game.Play.At(1, 1) = cell;
  return game;
}

TEST(SavedGameTest, WritesEightyThreeLinesColumnByColumn) {
  TSavedGame game;
  game.PuzzleNumber = 815;
  game.Elapsed = 75;
  game.Play.At(1, 1) = {5, true};
  game.Play.At(1, 3) = {3, false};
  game.Play.At(2, 1) = {7, true};
  game.Play.At(9, 9) = {4, false};
  const std::string text = FormatSavedGame(game);
  EXPECT_TRUE(text.starts_with("815\r\n75\r\n5 Y\r\n0 N\r\n3 N\r\n")) << text.substr(0, 30);
  EXPECT_EQ(WithLine(text, 12, "7 Y"), text) << "line 12 holds [2, 1]";
  EXPECT_TRUE(text.ends_with("\n4 N\r\n")) << "line 83 holds [9, 9]";
  size_t lineEnds = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lineEnds;
  EXPECT_EQ(lineEnds, 83u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 83);

  game.PuzzleNumber = -5;
  game.Elapsed = INT32_MIN;
  EXPECT_TRUE(FormatSavedGame(game).starts_with("-5\r\n-2147483648\r\n5 Y\r\n"));
}

TEST(SavedGameTest, ReaderFollowsTheStreamRules) {
  const TSavedGame base = SampleGame();
  const std::string text = FormatSavedGame(base);
  std::string lfOnly = text;
  for (size_t at; (at = lfOnly.find("\r\n")) != std::string::npos;) lfOnly.erase(at, 1);
  std::string crOnly = text;
  for (size_t at; (at = crOnly.find("\r\n")) != std::string::npos;) crOnly.erase(at + 1, 1);

  TSavedGame onlyHeader = EmptyFrom(base, 0);
  TSavedGame puzzleNumber16 = base;
  puzzleNumber16.PuzzleNumber = 16;
  TSavedGame puzzleNumber0 = base;
  puzzleNumber0.PuzzleNumber = 0;
  TSavedGame headerAndFive = onlyHeader;
  headerAndFive.Play.At(1, 1) = {5, false};
  TSavedGame only81 = EmptyFrom(base, 0);
  only81.PuzzleNumber = 81;
  only81.Elapsed = 0;
  TSavedGame only815 = only81;
  only815.PuzzleNumber = 815;

  struct TCase {
    const char* Name;
    std::string File;
    std::optional<TSavedGame> Expected;  // nullopt: an input error
  };
  const TCase cases[] = {
      {"as written", text, base},
      {"05", WithLine(text, 3, "05 Y"), WithFirstSquare({5, true})},
      {"+5", WithLine(text, 3, "+5 Y"), WithFirstSquare({5, true})},
      {"$5", WithLine(text, 3, "$5 Y"), WithFirstSquare({5, true})},
      {"lower-case y", WithLine(text, 3, "5 y"), WithFirstSquare({5, false})},
      {"two blanks: the second is the flag", WithLine(text, 3, "5  Y"), WithFirstSquare({5, false})},
      {"any byte is the blank", WithLine(text, 3, "5\0Y"s), WithFirstSquare({5, true})},
      {"given empty square", WithLine(text, 3, "0 Y"), WithFirstSquare({0, true})},
      {"blank lines and blanks before a number", WithLine(text, 3, "\r\n\r\n \t 7 Y"),
       WithFirstSquare({7, true})},
      {"text after the flag", WithLine(text, 3, "5 Y and more"), WithFirstSquare({5, true})},
      {"a lone CR is no line end", WithLine(text, 3, "5 Y\r6 N"), WithFirstSquare({5, true})},
      {"hexadecimal puzzle number", WithLine(text, 1, "$10"), puzzleNumber16},
      {"a number is at most 32 characters", WithLine(text, 1, std::string(32, '0') + "7"), puzzleNumber0},
      {"LF line ends", lfOnly, base},
      {"CR line ends: one long line", crOnly, only815},
      {"0x1A at the start of line 10",
       WithLine(text, 10,
                "\x1A"
                "5 Y"),
       EmptyFrom(base, 7)},
      {"0x1A inside a number",
       "81\x1A"
       "5\r\n" +
           text,
       only81},
      {"cut after line 40", FirstLines(text, 40), EmptyFrom(base, 38)},
      {"cut after a value", FirstLines(text, 2) + "5", headerAndFive},
      {"empty file", "", TSavedGame{}},
      {"5Y", WithLine(text, 3, "5Y"), std::nullopt},
      {"value 10", WithLine(text, 40, "10 N"), std::nullopt},
      {"value -1", WithLine(text, 83, "-1 N"), std::nullopt},
      {"puzzle number with a letter", WithLine(text, 1, "12a"), std::nullopt},
      {"elapsed beyond 32 bits", WithLine(text, 2, "2147483648"), std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSavedGame game = Sentinel();
    TMemorySource source(c.File);
    EXPECT_EQ(ParseSavedGame(source, game), c.Expected.has_value());
    EXPECT_EQ(game, c.Expected.value_or(Sentinel()));
  }
}

TEST(SavedGameTest, DealtGameRoundTripsThroughTheFile) {
  TPuzzleEngine engine;
  engine.SeedState = 67387906;
  engine.FMinHoles = 35;
  engine.FMaxHoles = 45;
  engine.DealPuzzle();
  // The player's own digits, a wrong one among them, next to the givens.
  int entered = 0;
  for (int col = 1; col <= 9 && entered < 6; ++col)
    for (int row = 1; row <= 9 && entered < 6; ++row)
      if (engine.FPlay.At(col, row).Value == 0) engine.FPlay.At(col, row).Value = 1 + entered++;

  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.sav");
  const TSavedGame saved{67387906, 321, engine.FPlay};
  ASSERT_TRUE(WriteSavedGame(path, saved).Ok);
  TSavedGame loaded;
  ASSERT_EQ(ReadSavedGame(path, loaded), TLoadStatus::Loaded);
  EXPECT_EQ(loaded, saved);
}

TEST(SavedGameTest, WhatThePathNamesDecidesMissingOrFailed) {
  TTempFolder folder;
  const std::string fifo = folder.Path("pipe.sav");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string directory = folder.Path("folder.sav");
  std::filesystem::create_directory(directory);
  struct TCase {
    std::string Path;
    TLoadStatus Expected;
  };
  const TCase cases[] = {
      {folder.Path("none.sav"), TLoadStatus::Missing},
      {folder.Path("none/olvane9x9.sav"), TLoadStatus::Missing},
      {directory, TLoadStatus::Missing},
      {fifo, TLoadStatus::Failed},  // would block forever if opened as a file
      {"/dev/zero", TLoadStatus::Failed},
  };
  for (const TCase& c : cases) {
    TSavedGame game = Sentinel();
    EXPECT_EQ(ReadSavedGame(c.Path, game), c.Expected) << c.Path;
    EXPECT_EQ(game, Sentinel()) << c.Path;
  }
}

int OpenDescriptors() {
  return CountEntries("/proc/self/fd");
}

TEST(SavedGameTest, DamagedFileLeavesTheGameUnchangedAndIsReleased) {
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.sav");
  const std::string text = FormatSavedGame(SampleGame());
  const std::string damaged[] = {WithLine(text, 50, "12 N"), WithLine(text, 60, "x N"),
                                 WithLine(text, 2, "-")};
  for (const std::string& file : damaged) {
    WriteBytes(path, file);
    TSavedGame game = Sentinel();
    const int before = OpenDescriptors();
    EXPECT_EQ(ReadSavedGame(path, game), TLoadStatus::Failed);
    EXPECT_EQ(game, Sentinel());
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(ReadBytes(path), file) << "a load never changes the file";
  }
}

TEST(SavedGameTest, SavingReplacesThePreviousFileWhole) {
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.sav");
  WriteBytes(path, std::string(100000, '7'));
  ASSERT_TRUE(WriteSavedGame(path, TSavedGame{}).Ok);
  EXPECT_EQ(ReadBytes(path), FormatSavedGame(TSavedGame{}));
  EXPECT_EQ(CountEntries(folder.Root()), 1);
}

TEST(SavedGameTest, FailedSaveKeepsThePreviousSaveAndSaysSo) {
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.sav");
  TSavedGame first;
  first.PuzzleNumber = 39;
  ASSERT_TRUE(WriteSavedGame(path, first).Ok);
  const std::string before = ReadBytes(path);

  // The disk fills up half way through the new file.
  TWriteResult result;
  {
    TFileSizeLimit limit(before.size() / 2);
    result = WriteSavedGame(path, SampleGame());
  }
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, "Unable to write to " + path);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(CountEntries(folder.Root()), 1) << "no temporary file left behind";
  TSavedGame loaded;
  ASSERT_EQ(ReadSavedGame(path, loaded), TLoadStatus::Loaded);
  EXPECT_EQ(loaded, first);

  // Nowhere to write: a folder or a pipe in the file's place, or no folder at all.
  const std::string directory = folder.Path("folder.sav");
  std::filesystem::create_directory(directory);
  const TWriteResult intoFolder = WriteSavedGame(directory, first);
  EXPECT_FALSE(intoFolder.Ok);
  EXPECT_EQ(intoFolder.Message, "Unable to write to " + directory);
  EXPECT_TRUE(std::filesystem::is_directory(directory));
  EXPECT_FALSE(WriteSavedGame(folder.Path("none/olvane9x9.sav"), first).Ok);
  const std::string fifo = folder.Path("pipe.sav");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(WriteSavedGame(fifo, first).Ok);
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(CountEntries(folder.Root()), 3);
}

// Writes size bytes made by fill(chunk) a megabyte at a time, never holding the whole file.
void WriteLargeFile(const std::string& path, const std::string& head, size_t size,
                    const std::function<void(std::string&)>& fill) {
  std::ofstream out(path, std::ios::binary);
  out << head;
  std::string chunk(1 << 20, '\0');
  for (size_t written = head.size(); written < size; written += chunk.size()) {
    fill(chunk);
    out.write(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), size - written)));
  }
  ASSERT_TRUE(out.good());
}

TEST(SavedGameTest, FiftyMegabytesOfAnythingLoadOrFailWithoutHarm) {
  constexpr size_t kSize = 50u << 20;
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.sav");
  std::mt19937_64 random(20240613);

  // Random bytes: most likely an input error, but a game is fine too.
  WriteLargeFile(path, "", kSize, [&](std::string& chunk) {
    for (char& c : chunk) c = static_cast<char>(random());
  });
  TSavedGame game = Sentinel();
  const TLoadStatus status = ReadSavedGame(path, game);
  EXPECT_TRUE(status == TLoadStatus::Failed || status == TLoadStatus::Loaded);
  if (status == TLoadStatus::Failed) {
    EXPECT_EQ(game, Sentinel());
  }
  for (const auto& column : game.Play.Cells)
    for (const TCell& cell : column) EXPECT_TRUE(cell.Value >= 0 && cell.Value <= 9);

  // Blanks to the end, or one endless first line: the squares lie beyond what a saved game can
  // stretch to, so the reader stops there and calls it damaged instead of scanning on.
  WriteLargeFile(path, "", kSize, [](std::string& chunk) { chunk.assign(chunk.size(), ' '); });
  game = Sentinel();
  EXPECT_EQ(ReadSavedGame(path, game), TLoadStatus::Failed);
  EXPECT_EQ(game, Sentinel());
  WriteLargeFile(path, "815 ", kSize, [](std::string& chunk) { chunk.assign(chunk.size(), 'a'); });
  EXPECT_EQ(ReadSavedGame(path, game), TLoadStatus::Failed);
  EXPECT_EQ(game, Sentinel());
}

TEST(SavedGameTest, OnlyTheBytesASaveCanReachAreRead) {
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.sav");
  const std::string text = FormatSavedGame(SampleGame());
  const std::string padding(kMaxSavedGameFileSize - text.size(), ' ');
  struct TCase {
    std::string Bytes;
    uint64_t SparseTail;  // zero bytes after Bytes, as a hole in the file
    TLoadStatus Expected;
  };
  const TCase cases[] = {
      {text, 0, TLoadStatus::Loaded},
      // A whole save, then a huge hole: the reader stops after the last square.
      {text, 2ull << 30, TLoadStatus::Loaded},
      // Blanks before the first number up to the bound still read; one byte more does not.
      {padding + text.substr(0, text.size() - 2), 0, TLoadStatus::Loaded},
      {" " + padding + text, 0, TLoadStatus::Failed},
      // 2 GB of nothing but zero bytes, which read as blanks.
      {"", 2ull << 30, TLoadStatus::Failed},
  };
  for (const TCase& c : cases) {
    WriteBytes(path, c.Bytes);
    if (c.SparseTail > 0) ASSERT_EQ(::truncate(path.c_str(), c.Bytes.size() + c.SparseTail), 0);
    TSavedGame game = Sentinel();
    EXPECT_EQ(ReadSavedGame(path, game), c.Expected) << c.Bytes.size() << " + " << c.SparseTail;
    EXPECT_EQ(game, c.Expected == TLoadStatus::Loaded ? SampleGame() : Sentinel());
  }
}

}  // namespace
