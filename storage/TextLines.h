// Line-by-line reading of our small text files, through a fixed buffer so a huge or endless
// file costs no memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FileIo.h"

// Bytes one at a time through a fixed buffer of Size bytes. A read error keeps what the read
// delivered and is remembered; the end, once seen, stays.
template <size_t Size>
class TBufferedBytes {
 public:
  explicit TBufferedBytes(TByteSource& source) : FSource(source) {}

  // The next byte without taking it, or -1 at the end.
  int Peek() {
    if (FPos == FLength && !Fill()) return -1;
    return FBuffer[FPos];
  }
  // Takes the byte Peek() just returned.
  void Skip() { ++FPos; }
  int Get() {
    const int c = Peek();
    if (c >= 0) ++FPos;
    return c;
  }
  bool Failed() const { return FFailed; }

 private:
  bool Fill() {
    if (FEnded) return false;
    size_t got = 0;
    if (!FSource.Read(FBuffer, Size, got)) FFailed = true;
    if (got == 0) {
      FEnded = true;
      return false;
    }
    FPos = 0;
    FLength = got;
    return true;
  }

  TByteSource& FSource;
  uint8_t FBuffer[Size];
  size_t FPos = 0, FLength = 0;
  bool FEnded = false, FFailed = false;
};

class TTextLines {
 public:
  explicit TTextLines(TByteSource& source) : FBytes(source) {}
  // The next line without its LF or CR LF; false at the end or on a read error. A line longer
  // than kMaxLine comes back cut to kMaxLine bytes, with Cut() true: no line of ours is so long.
  bool Next(std::string& line);
  bool Cut() const { return FCut; }
  // No byte is left to read.
  bool AtEnd() { return FBytes.Peek() < 0; }
  bool Failed() const { return FBytes.Failed(); }

  static constexpr size_t kMaxLine = 256;

 private:
  TBufferedBytes<4096> FBytes;
  bool FCut = false;
};

// The fields of a line, split at runs of blanks and tabs.
std::vector<std::string_view> SplitFields(std::string_view line);
