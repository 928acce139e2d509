// A writer killed at any moment leaves each of the player's files old or new, never a mix: a
// child writes in a loop and is killed after a random wait, a few hundred times per kind of file,
// and what it leaves must be something a whole write would have left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "BestTimes.h"
#include "FileIo.h"
#include "NotesFile.h"
#include "PlayerOptions.h"
#include "SavedGame.h"
#include "Settings.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;

// A memory file system when there is one: a kill is no power cut, so the disk's flushes only
// make the loop slow.
std::string FastFolder() {
  return fs::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
}

int gHeldFd = -1;

// The rename that ends a replacement, held: the child says it got there and waits to be killed.
int RenameHeld(const char*, const char*) {
  const char byte = 1;
  if (::write(gHeldFd, &byte, 1) != 1) _exit(1);
  for (;;) pause();
}

// Runs write in a child, over and over, and kills it after a random number (0..3) of whole rounds,
// which the child reports through a pipe, and then a random wait of up to maxWaitUs: so every stage
// is reached however slow a loaded or instrumented machine is. With holdSome, every eighth child is
// killed where its first rename would be, so the stage between a whole temporary file and the
// rename is seen whatever the machine's speed. check then looks at what it left. Returns after
// kKills kills or the first failed check.
void KillWhileWriting(const std::function<void(int round)>& write, const std::function<void()>& check,
                      int maxWaitUs, bool holdSome = false) {
  std::mt19937 random(20240501);
  for (int kill = 0; kill < kKills && !testing::Test::HasFailure(); ++kill) {
    const bool hold = holdSome && kill % 8 == 0;
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(done[0]);
      if (hold) {
        gHeldFd = done[1];
        FileCalls().Rename = RenameHeld;
      }
      for (int round = 0;; ++round) {
        write(round);
        const char byte = 1;
        if (::write(done[1], &byte, 1) != 1) _exit(1);
      }
    }
    ::close(done[1]);
    const int rounds = hold ? 1 : std::uniform_int_distribution<int>(0, 3)(random);
    char byte;
    for (int i = 0; i < rounds && ::read(done[0], &byte, 1) == 1; ++i) {
    }
    if (!hold) usleep(std::uniform_int_distribution<int>(0, maxWaitUs)(random));
    ::kill(child, SIGKILL);
    int status;
    waitpid(child, &status, 0);
    ::close(done[0]);
    SCOPED_TRACE("kill " + std::to_string(kill));
    check();
  }
}

TEST(KilledWriterTest, SettingsAreTheOldFileOrTheNewOneAndTheFirstIsWholeOrAbsent) {
  TTempFolder folder(FastFolder());
  const std::string path = folder.Path("olvane9x9.ini");
  TSettings a, b;
  b.HiliteErrors = true;
  b.ShowTimer = false;
  b.Difficulty = 4;
  b.PuzzleNumber = 123456;
  const TPlayerOptions plain, sameDigit{.SameDigit = true};
  // Two runs' exits: b also ticks the newer option, a takes it back.
  auto save = [&](int round) {
    if (round % 2 == 0)
      SaveSettings(path, b, PlayerOptionWrites(sameDigit, plain));
    else
      SaveSettings(path, a, PlayerOptionWrites(plain, sameDigit));
  };
  save(0);
  const std::string bytesB = ReadBytes(path);
  save(1);
  const std::string bytesA = ReadBytes(path);
  fs::remove(path);
  std::set<std::string> seen;
  // The first write: whole or absent.
  KillWhileWriting(
      [&](int round) {
        if (round > 0) _exit(0);
        save(0);
      },
      [&] {
        if (fs::exists(path)) {
          EXPECT_EQ(ReadBytes(path), bytesB);
          seen.insert("first written");
          fs::remove(path);
        } else {
          seen.insert("first absent");
        }
      },
      1500, true);
  save(0);
  KillWhileWriting(
      save,
      [&] {
        const std::string bytes = ReadBytes(path);
        EXPECT_TRUE(bytes == bytesA || bytes == bytesB) << bytes;
        seen.insert(bytes == bytesA ? "a" : "b");
      },
      1500);
  EXPECT_EQ(seen, (std::set<std::string>{"first absent", "first written", "a", "b"}))
      << "kills at every stage";
}

TEST(KilledWriterTest, BestTimesAreAlwaysATableOnceWritten) {
  TTempFolder folder(FastFolder());
  const std::string path = folder.Path("olvane9x9.times");
  // Every record is a new best, so every write changes the file; the texts it may hold:
  std::set<std::string> tables;
  TBestTimes table;
  for (int round = 0; round < 20000; ++round) {
    table.Insert(1, {20000 - round, {2024, 5, 1}, round, 0});
    tables.insert(FormatBestTimes(table));
  }
  int found = 0;
  KillWhileWriting(
      [&](int round) {
        TBestTimes mine;
        RecordBestTime(path, mine, 1, {20000 - round, {2024, 5, 1}, round, 0});
      },
      [&] {
        if (!fs::exists(path)) return;
        const std::string bytes = ReadBytes(path);
        EXPECT_TRUE(tables.count(bytes)) << bytes;
        ++found;
        fs::remove(path);
      },
      3000);
  EXPECT_GT(found, kKills / 4) << "most kills came after the first record";
}

// After every kill, Load gives the board of one save and that save's own notes; a save that had
// notes never comes back without them.
TEST(KilledWriterTest, ASavedGameAndItsNotesStayAPair) {
  TTempFolder folder(FastFolder());
  const std::string sav = folder.Path("olvane9x9.sav"), notes = folder.Path("olvane9x9.notes");
  TSavedGame first{815, 60, {}};
  for (int i = 1; i <= 9; ++i) first.Play.At(i, i) = {i, true};
  TSavedGame second = first, third = first;
  second.Elapsed = 75;
  second.Play.At(2, 1) = {5, false};
  third.Elapsed = 90;
  third.Play.At(3, 1) = {6, false};
  TNoteGrid firstNotes, secondNotes;
  firstNotes.SetMask(2, 1, 0x30);
  firstNotes.SetMask(3, 1, 0x07);
  secondNotes.SetMask(3, 1, 0x03);
  secondNotes.SetMask(4, 1, 0x11);
  // The same puzzle three times: notes, other notes, then none.
  const std::pair<TSavedGame, TNoteGrid> saves[] = {{first, firstNotes}, {second, secondNotes}, {third, {}}};
  std::set<int> seen;
  SaveGameWithNotes(sav, notes, first, firstNotes);
  KillWhileWriting(
      [&](int round) {
        SaveGameWithNotes(sav, notes, saves[(round + 1) % 3].first, saves[(round + 1) % 3].second);
      },
      [&] {
        TSavedGame game;
        ASSERT_EQ(ReadSavedGame(sav, game), TLoadStatus::Loaded);
        TNoteGrid read;
        ReadNotesFile(notes, game, read);
        int which = -1;
        for (int i = 0; i < 3; ++i)
          if (saves[i].first == game) which = i;
        ASSERT_GE(which, 0);
        EXPECT_EQ(ReadBytes(sav), FormatSavedGame(game));
        EXPECT_EQ(read, saves[which].second) << "save " << which;
        seen.insert(which);
      },
      3000);
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "kills left each save in place";
}

}  // namespace
