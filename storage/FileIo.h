// Byte sources and sinks for the file readers, and the one way we replace a file on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
  bool Read(uint8_t* buffer, size_t capacity, size_t& got) override;

 private:
  std::string_view FBytes;
  size_t FPos = 0;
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

// Replaces the file at path with what produce writes. The bytes go to a new file in the same
// folder, which is flushed to disk and then renamed over the old one, so the old file stays
// whole until the new one is complete. Returns false, with the old file untouched and the
// temporary removed, when produce returns false or any write, flush or rename fails. A path
// naming a directory, pipe or device fails; a symbolic link is followed to its file.
bool ReplaceFile(const std::string& path, const std::function<bool(TByteSink&)>& produce);
