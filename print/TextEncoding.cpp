#include "TextEncoding.h"

#include <cstdint>

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes that code page leaves undefined.
constexpr char32_t kHighCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToCp1252(char32_t c) {
  // U+0080..U+009F are C1 controls, not the printable characters that share their byte values.
  if ((c >= 0x01 && c <= 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighCp1252[i] != 0 && kHighCp1252[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

// Decodes one character at text[i]; advances i past it. Malformed input consumes one byte and yields
// 0xFFFFFFFF, so each bad byte becomes one '?'.
char32_t Decode(const std::string& text, size_t& i) {
  constexpr char32_t kBad = 0xFFFFFFFF;
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int length;
  char32_t c, minimum;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, c = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, c = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, c = b0 & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kBad;
  }
  if (i + length > text.size()) {
    ++i;
    return kBad;
  }
  for (int k = 1; k < length; ++k) {
    const uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kBad;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kBad;
  }
  i += length;
  return c;
}

}  // namespace

std::string Utf8ToCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out += ToCp1252(Decode(text, i));
  return out;
}
