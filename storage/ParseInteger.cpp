#include "ParseInteger.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The 32-bit pattern is the value, so "$FFFFFFFF" is -1; a ninth significant digit fails.
bool ParseHex(std::string_view digits, bool negative, int32_t& value) {
  if (digits.empty()) return false;
  uint32_t v = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0 || v >= 0x10000000u) return false;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  if (negative) v = 0u - v;
  value = static_cast<int32_t>(v);
  return true;
}

bool ParseDecimal(std::string_view digits, bool negative, int32_t& value) {
  if (digits.empty()) return false;
  uint64_t v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9' || v > 214748364u) return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > (negative ? 2147483648u : 2147483647u)) return false;
  value = static_cast<int32_t>(negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
  return true;
}

}  // namespace

bool ParseInteger(std::string_view text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::string_view rest = text.substr(i);
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
    return ParseHex(rest.substr(1), negative, value);
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
    return ParseHex(rest.substr(2), negative, value);
  return ParseDecimal(rest, negative, value);
}
