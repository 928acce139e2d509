// Line-by-line reading of our small text files, through a fixed buffer so a huge or endless
// file costs no memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FileIo.h"

class TTextLines {
 public:
  explicit TTextLines(TByteSource& source) : FSource(source) {}
  // The next line without its LF or CR LF; false at the end or on a read error. A line longer
  // than kMaxLine comes back cut to kMaxLine bytes, with Cut() true: no line of ours is so long.
  bool Next(std::string& line);
  bool Cut() const { return FCut; }
  bool Failed() const { return FFailed; }

  static constexpr size_t kMaxLine = 256;

 private:
  int Get();

  TByteSource& FSource;
  uint8_t FBuffer[4096];
  size_t FPos = 0, FLength = 0;
  bool FEnded = false, FFailed = false, FCut = false;
};

// The fields of a line, split at runs of blanks and tabs.
std::vector<std::string_view> SplitFields(std::string_view line);
