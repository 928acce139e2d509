#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "NotesFile.h"
#include "TempFolder.h"

namespace {

// Givens, player digits and empty squares spread over the board.
TBoard SampleBoard() {
  TBoard play{};
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const int value = (col * 3 + row) % 11;
      play.At(col, row) = {value <= 9 ? value : 0, value > 0 && value <= 9 && (col + row) % 3 == 0};
    }
  return play;
}

// Different notes in the empty squares, so a swapped square shows.
TNoteGrid SampleNotes(const TBoard& play) {
  TNoteGrid notes;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (play.At(col, row).Value == 0) notes.SetMask(col, row, TNoteMask(col * 37 + row * 11));
  return notes;
}

TNoteGrid Sentinel() {
  TNoteGrid notes;
  notes.SetMask(5, 5, 0x155);
  return notes;
}

// The text with line n (1-based) replaced; content carries no line end.
std::string WithLine(const std::string& text, int n, const std::string& content) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
  const size_t end = text.find("\r\n", start);
  return text.substr(0, start) + content + text.substr(end);
}

class NotesFileTest : public testing::Test {
 protected:
  TTempFolder FFolder;
  std::string FPath = FFolder.Path("olvane9x9.notes");
  TBoard FPlay = SampleBoard();
  TNoteGrid FNotes = SampleNotes(FPlay);
};

TEST_F(NotesFileTest, NotesComeBackWithTheirGame) {
  ASSERT_TRUE(WriteNotesFile(FPath, 815, FPlay, FNotes).Ok);
  const std::string bytes = ReadBytes(FPath);
  // Square [1, 1] holds 4; [1, 7] is empty with notes 37 + 77 = 114.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2), "815\r\n");
  EXPECT_EQ(bytes, FormatNotesFile(815, FPlay, FNotes));
  EXPECT_NE(bytes.find("\r\n4 N 0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n0 N 114\r\n"), std::string::npos);

  TNoteGrid read;
  ASSERT_TRUE(ReadNotesFile(FPath, 815, FPlay, read));
  EXPECT_EQ(read, FNotes);

  std::string lfOnly;
  for (char ch : bytes)
    if (ch != '\r') lfOnly += ch;
  TMemorySource source(lfOnly);
  read = {};
  EXPECT_TRUE(ParseNotesFile(source, 815, FPlay, read));
  EXPECT_EQ(read, FNotes);
}

TEST_F(NotesFileTest, NotesOfAnotherGameOrADamagedFileAreIgnored) {
  const std::string good = FormatNotesFile(815, FPlay, FNotes);
  const int lineOf11 = 2, lineOf17 = 2 + 6;  // [1, 1] holds 4, [1, 7] is empty
  struct TCase {
    const char* Name;
    std::string Bytes;
    int32_t Puzzle = 815;
    std::function<void(TBoard&)> ChangeGame = [](TBoard&) {};
  };
  const TCase cases[] = {
      {"another puzzle number", good, 816},
      {"a square since filled", good, 815, [](TBoard& b) { b.At(1, 7).Value = 3; }},
      {"a square since emptied", good, 815, [](TBoard& b) { b.At(1, 1).Value = 0; }},
      {"a given flag differs", good, 815, [](TBoard& b) { b.At(1, 1).Given = true; }},
      {"empty file", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a line more", good + "0 N 0\r\n"},
      {"a mask beyond nine digits", WithLine(good, lineOf17, "0 N 512")},
      {"a negative mask", WithLine(good, lineOf17, "0 N -1")},
      {"a flag in lower case", WithLine(good, lineOf11, "4 n 0")},
      {"a field missing", WithLine(good, lineOf11, "4 N")},
      {"a word for a number", WithLine(good, lineOf17, "0 N lots")},
      {"a saved-game file", "815\r\n75\r\n" + std::string("0 N\r\n")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(FPath, c.Bytes);
    TBoard game = FPlay;
    c.ChangeGame(game);
    TNoteGrid notes = Sentinel();
    EXPECT_FALSE(ReadNotesFile(FPath, c.Puzzle, game, notes));
    EXPECT_EQ(notes, Sentinel());
  }
  TNoteGrid notes = Sentinel();
  EXPECT_FALSE(ReadNotesFile(FFolder.Path("missing.notes"), 815, FPlay, notes));
  EXPECT_FALSE(ReadNotesFile(FFolder.Root(), 815, FPlay, notes));
  EXPECT_EQ(notes, Sentinel());
}

TEST_F(NotesFileTest, NotesInFilledSquaresAreNeitherWrittenNorRead) {
  TNoteGrid stray = FNotes;
  stray.SetMask(1, 1, kAllNotes);  // [1, 1] holds a 4
  EXPECT_EQ(FormatNotesFile(815, FPlay, stray), FormatNotesFile(815, FPlay, FNotes));

  WriteBytes(FPath, WithLine(FormatNotesFile(815, FPlay, FNotes), 2, "4 N 7"));
  TNoteGrid read;
  ASSERT_TRUE(ReadNotesFile(FPath, 815, FPlay, read));
  EXPECT_EQ(read, FNotes);
}

TEST_F(NotesFileTest, AGameWithoutNotesRemovesTheFileSoOldNotesCannotReturn) {
  ASSERT_TRUE(WriteNotesFile(FPath, 815, FPlay, FNotes).Ok);
  // The same game saved again after its notes were cleared: the file is gone.
  TNoteGrid onlyStray;
  onlyStray.SetMask(1, 1, kAllNotes);
  EXPECT_TRUE(WriteNotesFile(FPath, 815, FPlay, onlyStray).Ok);
  EXPECT_FALSE(std::filesystem::exists(FPath));
  EXPECT_TRUE(WriteNotesFile(FPath, 815, FPlay, TNoteGrid{}).Ok);
  EXPECT_FALSE(std::filesystem::exists(FPath));
  EXPECT_EQ(CountEntries(FFolder.Root()), 0);
}

TEST_F(NotesFileTest, AWriteThatCannotHappenSaysSoAndLeavesAFolderAlone) {
  const std::string folder = FFolder.Path("folder.notes");
  std::filesystem::create_directory(folder);
  for (const TNoteGrid& notes : {FNotes, TNoteGrid{}}) {
    const TWriteResult result = WriteNotesFile(folder, 815, FPlay, notes);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Unable to write to " + folder);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(WriteNotesFile(FFolder.Path("missing/olvane9x9.notes"), 815, FPlay, FNotes).Ok);
}

}  // namespace
