#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "FileIo.h"
#include "FileSizeLimit.h"
#include "RunAsNobody.h"
#include "SavedGame.h"
#include "Settings.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool WriteText(const std::string& path, const std::string& text) {
  return ReplaceFile(path, [&](TByteSink& sink) {
    sink.Write(text);
    return true;
  });
}

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(FileIoTest, LinksAreFollowedToTheRealFileWhichKeepsItsMode) {
  struct TCase {
    const char* Name;
    std::function<void(const TTempFolder&)> Make;  // makes "game.sav" in the folder
    bool Existed;
  };
  const TCase cases[] = {
      {"plain file", [](const TTempFolder& f) { WriteBytes(f.Path("game.sav"), "old"); }, true},
      {"relative link into another folder",
       [](const TTempFolder& f) {
         WriteBytes(f.Path("other/real.sav"), "old");
         fs::create_symlink("other/real.sav", f.Path("game.sav"));
       },
       true},
      {"chain of links",
       [](const TTempFolder& f) {
         WriteBytes(f.Path("other/real.sav"), "old");
         fs::create_symlink(f.Path("other/real.sav"), f.Path("other/middle.sav"));
         fs::create_symlink("other/middle.sav", f.Path("game.sav"));
       },
       true},
      {"dangling link",
       [](const TTempFolder& f) { fs::create_symlink("other/real.sav", f.Path("game.sav")); }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    fs::create_directory(folder.Path("other"));
    c.Make(folder);
    const bool linked = fs::is_symlink(folder.Path("game.sav"));
    const std::string real = linked ? folder.Path("other/real.sav") : folder.Path("game.sav");
    if (c.Existed) chmod(real.c_str(), 0640);
    const auto namesBefore = Names(folder.Root()), otherBefore = Names(folder.Path("other"));

    ASSERT_TRUE(WriteText(folder.Path("game.sav"), "new"));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(fs::is_symlink(folder.Path("game.sav")), linked);
    if (c.Existed) {
      EXPECT_EQ(ModeOf(real), 0640u);
    }
    EXPECT_EQ(Names(folder.Root()), namesBefore) << "no temporary left beside the link";
    std::set<std::string> otherAfter = otherBefore;
    if (!c.Existed) otherAfter.insert("real.sav");
    EXPECT_EQ(Names(folder.Path("other")), otherAfter) << "no temporary left beside the file";
  }
}

// Every failure leaves the old file as it was and no temporary, and says which step failed and why.
// Run as an ordinary user, so that permissions bind.
TEST(FileIoTest, FailuresKeepTheOldFileAndSayWhichStepAndWhy) {
  struct TCase {
    const char* Name;
    std::function<std::string(const TTempFolder&)> Make;  // returns the path to write
    TReplaceStep Step;
    int Error;
  };
  const TCase cases[] = {
      {"read-only file",
       [](const TTempFolder& f) {
         chmod(f.Path("old.ini").c_str(), 0444);
         return f.Path("old.ini");
       },
       TReplaceStep::Begin, EACCES},
      {"link to a read-only file",
       [](const TTempFolder& f) {
         chmod(f.Path("old.ini").c_str(), 0444);
         fs::create_symlink("old.ini", f.Path("link.ini"));
         return f.Path("link.ini");
       },
       TReplaceStep::Begin, EACCES},
      {"read-only folder",
       [](const TTempFolder& f) {
         fs::create_directory(f.Path("locked"));
         chmod(f.Path("locked").c_str(), 0555);
         return f.Path("locked/new.ini");
       },
       TReplaceStep::Begin, EACCES},
      {"folder in the way",
       [](const TTempFolder& f) {
         fs::create_directory(f.Path("dir.ini"));
         return f.Path("dir.ini");
       },
       TReplaceStep::Begin, EISDIR},
      {"missing folder", [](const TTempFolder& f) { return f.Path("none/new.ini"); }, TReplaceStep::Begin,
       ENOENT},
      {"link loop",
       [](const TTempFolder& f) {
         fs::create_symlink("b.ini", f.Path("a.ini"));
         fs::create_symlink("a.ini", f.Path("b.ini"));
         return f.Path("a.ini");
       },
       TReplaceStep::Begin, ELOOP},
      {"disk full half way", [](const TTempFolder& f) { return f.Path("old.ini"); }, TReplaceStep::Write,
       EFBIG},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    RunAsNobody(folder.Root(), [&] {
      WriteBytes(folder.Path("old.ini"), "old");
      const std::string path = c.Make(folder);
      const auto before = Names(folder.Root());
      TFileReplacement replacement;
      bool ok = replacement.Begin(path);
      if (ok) {
        TFileSizeLimit limit(2);
        replacement.Sink().Write("new and longer");
        ok = replacement.Commit();
      }
      EXPECT_FALSE(ok);
      EXPECT_EQ(static_cast<int>(replacement.FailedStep()), static_cast<int>(c.Step));
      EXPECT_EQ(replacement.Error(), c.Error);
      EXPECT_EQ(ReadBytes(folder.Path("old.ini")), "old");
      EXPECT_EQ(Names(folder.Root()), before);
    });
  }
}

TEST(FileIoTest, EachFileRefusesAReadOnlyTargetWithItsOwnMessage) {
  struct TCase {
    const char* Name;
    std::function<TWriteResult(const std::string&)> Write;
  };
  const TCase cases[] = {
      {"olvane9x9.ini", [](const std::string& path) { return SaveSettings(path, TSettings{}); }},
      {"olvane9x9.sav", [](const std::string& path) { return WriteSavedGame(path, TSavedGame{}); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const std::string path = folder.Path(c.Name);
    RunAsNobody(folder.Root(), [&] {
      WriteBytes(path, "kept as it is\r\n");
      chmod(path.c_str(), 0444);
      const TWriteResult result = c.Write(path);
      EXPECT_FALSE(result.Ok);
      EXPECT_EQ(result.Message, "Unable to write to " + path);
      EXPECT_EQ(result.Path, path);
      EXPECT_EQ(ReadBytes(path), "kept as it is\r\n");
      EXPECT_EQ(ModeOf(path), 0444u);
      EXPECT_EQ(CountEntries(folder.Root()), 1);
    });
  }
}

// A process id that no longer runs: a child that has come and gone.
pid_t GonePid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status;
  waitpid(child, &status, 0);
  return child;
}

TEST(FileIoTest, TemporariesOfWritersThatNoLongerRunAreRemovedOnTheNextWrite) {
  TTempFolder folder;
  const std::string gone = std::to_string(GonePid()), self = std::to_string(getpid());
  const std::string removed[] = {
      "olvane9x9.ini.tmp-" + gone + "-0",
      "olvane9x9.ini.tmp" + gone + "-7",  // the older naming
  };
  const std::string kept[] = {
      "olvane9x9.ini",
      "olvane9x9.ini.tmp-1-0",              // its writer still runs
      "olvane9x9.ini.tmp-" + self + "-99",  // ours: we may be writing it
      "olvane9x9.sav.tmp-" + gone + "-0",   // another file's: its own next write
      "olvane9x9.ini.tmp-" + gone + "-0x",
      "olvane9x9.ini.tmp-" + gone,
      "olvane9x9.ini.tmp--0",
      "olvane9x9.ini.bak-" + gone + "-0",
  };
  for (const std::string& name : removed) WriteBytes(folder.Path(name), "half");
  for (const std::string& name : kept) WriteBytes(folder.Path(name), "x");
  fs::create_directory(folder.Path("olvane9x9.ini.tmp-" + gone + "-1"));  // not a file we made

  ASSERT_TRUE(WriteText(folder.Path("olvane9x9.ini"), "new"));
  std::set<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert("olvane9x9.ini.tmp-" + gone + "-1");
  EXPECT_EQ(Names(folder.Root()), expected);
  EXPECT_EQ(ReadBytes(folder.Path("olvane9x9.ini")), "new");
}

// The calls a replacement makes, each noted with what the target held at that moment; one of
// them may be told to fail.
struct TCallLog {
  std::string Target;
  std::vector<std::pair<std::string, std::string>> Calls;  // name, target's bytes
  std::string FailCall;
  int FailError = 0;

  bool Note(const char* name) {
    Calls.emplace_back(name, ReadBytes(Target));
    if (FailCall != name) return true;
    errno = FailError;
    return false;
  }
};
TCallLog* gLog = nullptr;

// Puts the real calls back when the test ends, whatever happened.
class TLoggedCalls {
 public:
  explicit TLoggedCalls(TCallLog& log) : FSaved(FileCalls()) {
    gLog = &log;
    FileCalls() = {
        [](int fd, const void* data, size_t size) -> ssize_t {
          return gLog->Note("write") ? ::write(fd, data, size) : -1;
        },
        [](int fd) { return gLog->Note("fsync") ? ::fsync(fd) : -1; },
        [](int fd) {
          const bool ok = gLog->Note("close");
          ::close(fd);
          return ok ? 0 : -1;
        },
        [](const char* from, const char* to) { return gLog->Note("rename") ? ::rename(from, to) : -1; },
    };
  }
  ~TLoggedCalls() {
    FileCalls() = FSaved;
    gLog = nullptr;
  }

 private:
  TFileCalls FSaved;
};

// A crash just after the rename must find the new file whole on disk: it is written, flushed to
// disk and closed first. Until the rename, and after any failure before it, the old file stands.
TEST(FileIoTest, TheNewFileIsOnDiskAndClosedBeforeItTakesTheName) {
  struct TCase {
    const char* FailCall;
    int Error;
  };
  const TCase cases[] = {{"", 0}, {"write", ENOSPC}, {"fsync", EIO}, {"close", EIO}, {"rename", EXDEV}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(*c.FailCall ? c.FailCall : "no failure");
    TTempFolder folder;
    TCallLog log{folder.Path("olvane9x9.sav"), {}, c.FailCall, c.Error};
    WriteBytes(log.Target, "old");
    bool ok;
    {
      TLoggedCalls calls(log);
      ok = WriteText(log.Target, "new");
    }
    std::vector<std::string> names;
    for (const auto& [name, held] : log.Calls) {
      names.push_back(name);
      EXPECT_EQ(held, "old") << "the target changed before " << name;
    }
    const std::vector<std::string> all = {"write", "fsync", "close", "rename"};
    std::vector<std::string> expected = all;
    if (*c.FailCall) expected.resize(size_t(std::find(all.begin(), all.end(), c.FailCall) - all.begin()) + 1);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ok, !*c.FailCall);
    EXPECT_EQ(ReadBytes(log.Target), *c.FailCall ? "old" : "new");
    EXPECT_EQ(CountEntries(folder.Root()), 1);
  }
}

TEST(FileIoTest, ProducerThatGivesUpLeavesTheOldFile) {
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.ini");
  WriteBytes(path, "old");
  EXPECT_FALSE(ReplaceFile(path, [](TByteSink& sink) {
    sink.Write("half");
    return false;
  }));
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(CountEntries(folder.Root()), 1);
}

}  // namespace
