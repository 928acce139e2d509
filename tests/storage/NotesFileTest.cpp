#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "FileSizeLimit.h"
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
  std::string FSav = FFolder.Path("olvane9x9.sav");
  TBoard FPlay = SampleBoard();
  TNoteGrid FNotes = SampleNotes(FPlay);
  TSavedGame FGame{815, 75, FPlay};
};

TEST_F(NotesFileTest, NotesComeBackWithTheirGame) {
  const TSaveResult saved = SaveGameWithNotes(FSav, FPath, FGame, FNotes);
  ASSERT_TRUE(saved.Game.Ok && saved.NotesFailure.empty());
  EXPECT_EQ(ReadBytes(FSav), FormatSavedGame(FGame));
  const std::string bytes = ReadBytes(FPath);
  // Square [1, 1] holds 4; [1, 7] is empty with notes 37 + 77 = 114.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2), "815 75\r\n");
  EXPECT_EQ(bytes, FormatNotesFile(FGame, FNotes));
  EXPECT_NE(bytes.find("\r\n4 N 0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n0 N 114\r\n"), std::string::npos);

  TNoteGrid read;
  ASSERT_TRUE(ReadNotesFile(FPath, FGame, read));
  EXPECT_EQ(read, FNotes);

  std::string lfOnly;
  for (char ch : bytes)
    if (ch != '\r') lfOnly += ch;
  TMemorySource source(lfOnly);
  read = {};
  EXPECT_TRUE(ParseNotesFile(source, FGame, read));
  EXPECT_EQ(read, FNotes);
}

TEST_F(NotesFileTest, NotesOfAnotherGameOrADamagedFileAreIgnored) {
  const std::string good = FormatNotesFile(FGame, FNotes);
  const int lineOf11 = 2, lineOf17 = 2 + 6;  // [1, 1] holds 4, [1, 7] is empty
  struct TCase {
    const char* Name;
    std::string Bytes;
    int32_t Puzzle = 815;
    std::function<void(TSavedGame&)> ChangeGame = [](TSavedGame&) {};
  };
  const TCase cases[] = {
      {"another puzzle number", good, 816},
      {"another time", good, 815, [](TSavedGame& g) { g.Elapsed = 76; }},
      {"a square since filled", good, 815, [](TSavedGame& g) { g.Play.At(1, 7).Value = 3; }},
      {"a square since emptied", good, 815, [](TSavedGame& g) { g.Play.At(1, 1).Value = 0; }},
      {"a given flag differs", good, 815, [](TSavedGame& g) { g.Play.At(1, 1).Given = true; }},
      {"empty file", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a line more", good + "0 N 0\r\n"},
      {"a third entry", good + good + good},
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
    TSavedGame game = FGame;
    game.PuzzleNumber = c.Puzzle;
    c.ChangeGame(game);
    TNoteGrid notes = Sentinel();
    EXPECT_FALSE(ReadNotesFile(FPath, game, notes));
    EXPECT_EQ(notes, Sentinel());
  }
  TNoteGrid notes = Sentinel();
  EXPECT_FALSE(ReadNotesFile(FFolder.Path("missing.notes"), FGame, notes));
  EXPECT_FALSE(ReadNotesFile(FFolder.Root(), FGame, notes));
  EXPECT_EQ(notes, Sentinel());
}

TEST_F(NotesFileTest, NotesInFilledSquaresAreNeitherWrittenNorRead) {
  TNoteGrid stray = FNotes;
  stray.SetMask(1, 1, kAllNotes);  // [1, 1] holds a 4
  EXPECT_EQ(FormatNotesFile(FGame, stray), FormatNotesFile(FGame, FNotes));

  WriteBytes(FPath, WithLine(FormatNotesFile(FGame, FNotes), 2, "4 N 7"));
  TNoteGrid read;
  ASSERT_TRUE(ReadNotesFile(FPath, FGame, read));
  EXPECT_EQ(read, FNotes);
}

TEST_F(NotesFileTest, AGameWithoutNotesRemovesTheFileSoOldNotesCannotReturn) {
  ASSERT_TRUE(SaveGameWithNotes(FSav, FPath, FGame, FNotes).Game.Ok);
  // The same game saved again after its notes were cleared: the file is gone.
  TNoteGrid onlyStray;
  onlyStray.SetMask(1, 1, kAllNotes);
  FGame.Elapsed = 80;
  EXPECT_TRUE(SaveGameWithNotes(FSav, FPath, FGame, onlyStray).Game.Ok);
  EXPECT_FALSE(std::filesystem::exists(FPath));
  EXPECT_TRUE(SaveGameWithNotes(FSav, FPath, FGame, TNoteGrid{}).Game.Ok);
  EXPECT_FALSE(std::filesystem::exists(FPath));
  EXPECT_EQ(CountEntries(FFolder.Root()), 1);
}

// Zeros, as many as a sparse file holds, counting what is read.
class TZeroSource final : public TByteSource {
 public:
  explicit TZeroSource(uint64_t size) : FLeft(size) {}
  bool Read(uint8_t* buffer, size_t capacity, size_t& got) override {
    got = size_t(std::min<uint64_t>(capacity, FLeft));
    std::memset(buffer, 0, got);
    FLeft -= got;
    Taken += got;
    return true;
  }
  uint64_t Taken = 0;

 private:
  uint64_t FLeft;
};

// A notes file far larger than two entries is damaged: neither read to its end nor held, and
// replaced by the next save.
TEST_F(NotesFileTest, AFileTooLargeForNotesIsNotReadOnAndIsReplaced) {
  TZeroSource zeros(2ull << 30);
  TNoteGrid notes = Sentinel();
  EXPECT_FALSE(ParseNotesFile(zeros, FGame, notes));
  EXPECT_LE(zeros.Taken, kMaxNotesFileSize + 1);
  EXPECT_EQ(notes, Sentinel());

  // Good entries padded past the limit are damaged too.
  const std::string good = FormatNotesFile(FGame, FNotes);
  const std::string paddedBytes = good + std::string(kMaxNotesFileSize, '\n');
  TMemorySource padded(paddedBytes);
  EXPECT_FALSE(ParseNotesFile(padded, FGame, notes));

  WriteBytes(FSav, FormatSavedGame(FGame));
  WriteBytes(FPath, good);
  std::filesystem::resize_file(FPath, 2ull << 30);
  EXPECT_FALSE(ReadNotesFile(FPath, FGame, notes));
  ASSERT_TRUE(SaveGameWithNotes(FSav, FPath, FGame, FNotes).Game.Ok);
  EXPECT_EQ(ReadBytes(FPath), good);
}

// A notes file of the first form, the puzzle number alone on its first line, still reads for
// its board, whatever the time.
TEST_F(NotesFileTest, AFileOfTheFirstFormStillReads) {
  const std::string good = FormatNotesFile(FGame, FNotes);
  const std::string first = "815" + good.substr(good.find("\r\n"));
  for (int32_t elapsed : {75, 0, 4000}) {
    TSavedGame game = FGame;
    game.Elapsed = elapsed;
    TMemorySource source(first);
    TNoteGrid read;
    ASSERT_TRUE(ParseNotesFile(source, game, read)) << elapsed;
    EXPECT_EQ(read, FNotes);
  }
  TSavedGame other = FGame;
  other.PuzzleNumber = 816;
  TMemorySource source(first);
  TNoteGrid read;
  EXPECT_FALSE(ParseNotesFile(source, other, read));
}

// Two entries: the one of the saved game counts, whichever place it has.
TEST_F(NotesFileTest, TheEntryOfTheSavedGameCountsWhereverItStands) {
  TSavedGame other = FGame;
  other.Elapsed = 99;
  TNoteGrid otherNotes;
  otherNotes.SetMask(1, 7, NoteBit(9));
  for (const std::string& bytes : {FormatNotesFile(other, otherNotes) + FormatNotesFile(FGame, FNotes),
                                   FormatNotesFile(FGame, FNotes) + FormatNotesFile(other, otherNotes)}) {
    TMemorySource source(bytes);
    TNoteGrid read;
    ASSERT_TRUE(ParseNotesFile(source, FGame, read));
    EXPECT_EQ(read, FNotes);
  }
}

// The notes file cannot be written but the saved game can: the game is saved and the player is
// told why the notes are not; the older notes file stays as it was.
TEST_F(NotesFileTest, NotesThatCannotBeWrittenLeaveTheGameSavedAndSayWhy) {
  struct TCase {
    const char* Name;
    std::function<void(const std::string&)> Make;
    std::string Reason;
    TNotesFailure Kind;  // the game words a reason of its own in the player's language
  };
  const TCase cases[] = {
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "is a directory",
       TNotesFailure::System},
      {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
       "something that is not a file has its name", TNotesFailure::NotAFile},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const std::string notes = folder.Path("olvane9x9.notes"), sav = folder.Path("olvane9x9.sav");
    c.Make(notes);
    TSaveResult result = SaveGameWithNotes(sav, notes, FGame, FNotes);
    EXPECT_TRUE(result.Game.Ok);
    EXPECT_EQ(result.NotesFailure, c.Reason);
    EXPECT_EQ(result.NotesFailureKind, c.Kind);
    EXPECT_EQ(ReadBytes(sav), FormatSavedGame(FGame));
    // Without notes there is nothing to lose, and what stands there is not ours to remove.
    result = SaveGameWithNotes(sav, notes, FGame, TNoteGrid{});
    EXPECT_TRUE(result.Game.Ok && result.NotesFailure.empty());
    EXPECT_EQ(result.NotesFailureKind, TNotesFailure::None);
    EXPECT_TRUE(std::filesystem::exists(notes));
    EXPECT_FALSE(std::filesystem::is_regular_file(notes));
  }
  // A disk that fills during the notes, which are longer than the saved game: the game is saved,
  // the older notes stay whole.
  ASSERT_TRUE(SaveGameWithNotes(FSav, FPath, FGame, FNotes).Game.Ok);
  const std::string older = ReadBytes(FPath);
  TSavedGame next = FGame;
  next.Elapsed = 90;
  TSaveResult result;
  {
    TFileSizeLimit limit(FormatSavedGame(next).size());
    result = SaveGameWithNotes(FSav, FPath, next, FNotes);
  }
  EXPECT_TRUE(result.Game.Ok);
  EXPECT_EQ(result.NotesFailure, "file too large");
  EXPECT_EQ(ReadBytes(FPath), older);
  EXPECT_EQ(ReadBytes(FSav), FormatSavedGame(next));
  // A saved game whose folder is missing is not saved, and says so.
  result = SaveGameWithNotes(FFolder.Path("missing/olvane9x9.sav"), FFolder.Path("missing/olvane9x9.notes"),
                             FGame, FNotes);
  EXPECT_FALSE(result.Game.Ok);
  EXPECT_EQ(result.Game.Message, "Unable to write to " + FFolder.Path("missing/olvane9x9.sav"));
  EXPECT_EQ(result.Game.Path, FFolder.Path("missing/olvane9x9.sav"));
  EXPECT_EQ(result.NotesFailureKind, TNotesFailure::None);
}

}  // namespace
