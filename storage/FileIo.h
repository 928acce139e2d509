// Byte sources and sinks for the file readers and writers, and the one way we replace a file on
// disk: the settings, the saved game, its notes, the best times, the puzzle sheet and the puzzle
// book all go through TFileReplacement.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Where a reader's bytes come from: a file, or memory in tests and fuzzing.
class TByteSource {
 public:
  virtual ~TByteSource() = default;
  // Fills up to capacity bytes; got == 0 means the end. False on a read error.
  virtual bool Read(uint8_t* buffer, size_t capacity, size_t& got) = 0;
};

class TMemorySource final : public TByteSource {
 public:
  explicit TMemorySource(std::string_view bytes) : FBytes(bytes) {}
  // It only looks at the bytes: a temporary would be gone before the first read.
  explicit TMemorySource(std::string&&) = delete;
  bool Read(uint8_t* buffer, size_t capacity, size_t& got) override;

 private:
  std::string_view FBytes;
  size_t FPos = 0;
};

// At most Limit bytes of another source. A source that holds more is cut there and marked
// Exceeded, so a reader never scans further than a file of ours can reach.
class TBoundedSource final : public TByteSource {
 public:
  TBoundedSource(TByteSource& inner, uint64_t limit) : FInner(inner), FLeft(limit) {}
  bool Read(uint8_t* buffer, size_t capacity, size_t& got) override;
  bool Exceeded() const { return FExceeded; }

 private:
  TByteSource& FInner;
  uint64_t FLeft;
  bool FExceeded = false;
};

enum class TOpenStatus { Opened, Missing, Directory, NotRegular, Failed };

// A regular file opened for reading. Pipes and devices are refused at the door, so a reader
// can neither block on a FIFO nor read /dev/zero forever.
class TFileSource final : public TByteSource {
 public:
  TFileSource() = default;
  ~TFileSource() override;
  TFileSource(const TFileSource&) = delete;
  TFileSource& operator=(const TFileSource&) = delete;

  TOpenStatus Open(const std::string& path);
  bool Read(uint8_t* buffer, size_t capacity, size_t& got) override;
  // The size of the open file, or 0.
  uint64_t Size() const;

 private:
  int FFd = -1;
};

class TByteSink {
 public:
  virtual ~TByteSink() = default;
  // A sink remembers its own failures; the owner asks once at the end.
  virtual void Write(std::string_view bytes) = 0;
};

class TStringSink final : public TByteSink {
 public:
  std::string Text;
  void Write(std::string_view bytes) override { Text.append(bytes); }
};

// The file a path finally names once its symbolic links are followed, a dangling link's
// missing target included. False (errno set) for a loop or an unreadable link.
bool ResolveLinks(const std::string& path, std::string& target);

// The folder part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);

// Moves a damaged file (the file a link names) to "<file>.damaged", replacing an older one, so
// it is kept for whoever wants to look and the next write starts afresh. False when it cannot.
bool SetAsideAsDamaged(const std::string& path);

enum class TReplaceStep { None, Begin, Write, Rename };

// The system calls that finish a replacement. Tests swap them to see their order or to make one
// fail; everyone else leaves them as they are.
struct TFileCalls {
  ssize_t (*Write)(int fd, const void* data, size_t size);
  int (*Fsync)(int fd);
  int (*Close)(int fd);
  int (*Rename)(const char* from, const char* to);
};
TFileCalls& FileCalls();

// Replaces one file as a whole. The new bytes go to a temporary file in the target's own folder
// (after its symbolic links), every write is checked, the file is flushed to disk and renamed
// over the old one, which keeps its mode; so the old file stays whole until the new one is.
//
//   TFileReplacement r;
//   if (r.Begin(path)) { r.Sink().Write(bytes); ok = r.Commit(); }
//
// Begin refuses a target that is a directory, pipe or device, or that we may not write (a
// read-only file is not silently replaced), and first removes the temporaries of this target
// that processes which no longer run left behind. A replacement dropped before Commit, or
// whose Commit fails, removes its temporary and leaves the target untouched.
class TFileReplacement {
 public:
  TFileReplacement();
  ~TFileReplacement();
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;

  bool Begin(const std::string& path);
  // Where the new bytes go; only between a successful Begin and Commit.
  TByteSink& Sink();
  bool Commit();
  void Abandon();

  // After a failure: the step and the system's error number.
  TReplaceStep FailedStep() const { return FFailedStep; }
  int Error() const { return FError; }
  // The file really replaced, once Begin has resolved it.
  const std::string& Target() const { return FTarget; }

 private:
  bool Fail(TReplaceStep step, int error);

  class TSink;
  std::unique_ptr<TSink> FSink;
  std::string FTarget, FTempPath;
  int FFd = -1;
  TReplaceStep FFailedStep = TReplaceStep::None;
  int FError = 0;
};

// The whole replacement in one call: produce writes the new bytes and returns false to give up.
// False, with the old file untouched and no temporary left, when produce gives up or any step
// of the replacement fails.
bool ReplaceFile(const std::string& path, const std::function<bool(TByteSink&)>& produce);
