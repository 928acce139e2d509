// The default opener, run against a stand-in xdg-open found on PATH.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "DefaultViewer.h"
#include "PdfReadBack.h"

namespace fs = std::filesystem;

namespace {

// Sets PATH for one test and puts the old value back.
class TPathOverride {
 public:
  // Keeps the old PATH, or an empty string when PATH is unset, so the destructor always has a
  // value to put back.
  explicit TPathOverride(const std::string& path) : FOld(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", path.c_str(), 1);
  }
  ~TPathOverride() { setenv("PATH", FOld.c_str(), 1); }

 private:
  std::string FOld;
};

// Polls every 25 ms up to 400 times, about ten seconds, then reports whether the file appeared.
bool WaitFor(const fs::path& file) {
  for (int i = 0; i < 400 && !fs::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  return fs::exists(file);
}

TEST(OpenWithDefaultViewer, PassesThePathAsOneArgumentWithoutWaitingOrLeakingFiles) {
  TScratchFolder folder;
  const fs::path here = folder.Path();
  fs::create_directory(here / "bin");
  // The stand-in notes its arguments and open files, then holds on until the test lets it finish.
  WriteFile(here / "bin" / "xdg-open",
            "#!/bin/sh\n"
            "PATH=/usr/bin:/bin\n"
            "printf '%s\\n' \"$#\" \"$1\" > '" +
                (here / "args.part").string() +
                "'\n"
                "ls /proc/$$/fd > '" +
                (here / "fds").string() +
                "'\n"
                "mv '" +
                (here / "args.part").string() + "' '" + (here / "args").string() +
                "'\n"
                "i=0; while [ ! -e '" +
                (here / "go").string() +
                "' ] && [ $i -lt 400 ]; do sleep 0.025; i=$((i+1)); done\n"
                "touch '" +
                (here / "done").string() + "'\n");
  chmod((here / "bin" / "xdg-open").c_str(), 0755);
  // Opened without O_CLOEXEC, so a launcher that inherited it would list its number in the fds
  // file.
  const int leaked = open((here / "open-in-the-game").c_str(), O_WRONLY | O_CREAT, 0644);  // no close-on-exec
  ASSERT_GE(leaked, 0);

  // The space, semicolon, command substitution and quotes would split the path or run something if
  // it reached a shell.
  const std::string path = (here / "my sheet; $(touch pwned) 'x'.pdf").string();
  {
    TPathOverride pathVar((here / "bin").string());
    EXPECT_TRUE(OpenWithDefaultViewer(path));
  }
  EXPECT_FALSE(fs::exists(here / "done")) << "returned only after the launcher finished";
  errno = 0;
  // waitpid fails with ECHILD only when no child of this process remains; a running child would
  // make it return 0.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left for us to reap";
  EXPECT_EQ(errno, ECHILD);

  ASSERT_TRUE(WaitFor(here / "args")) << "the launcher never ran";
  EXPECT_EQ(ReadFile(here / "args"), "1\n" + path + "\n");
  EXPECT_FALSE(fs::exists(here / "pwned")) << "the path went through a shell";
  const std::string fds = ReadFile(here / "fds");
  // Newlines on both sides make the search match only that exact descriptor number in the ls
  // output.
  EXPECT_EQ(fds.find("\n" + std::to_string(leaked) + "\n"), std::string::npos) << "inherited fds:\n" << fds;
  close(leaked);

  WriteFile(here / "go", "");
  EXPECT_TRUE(WaitFor(here / "done"));
}

TEST(OpenWithDefaultViewer, ReportsAMissingLauncher) {
  TScratchFolder folder;
  // PATH names only an empty folder, so no xdg-open can be found.
  TPathOverride pathVar(folder.Path().string());
  EXPECT_FALSE(OpenWithDefaultViewer("/tmp/Puzzle.pdf"));
}

}  // namespace
