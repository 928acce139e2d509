// Any text converts or fails without harm, and what converts is the number it names: the
// value written back in decimal and in hexadecimal reads as the same value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ParseInteger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int32_t value = 0;
  if (!ParseInteger(text, value)) return 0;
  if (!text.empty() && (text.back() == ' ' || text.find('\t') != std::string_view::npos)) std::abort();

  char written[32];
  int32_t again = 0;
  std::snprintf(written, sizeof written, "%d", value);
  if (!ParseInteger(written, again) || again != value) std::abort();
  std::snprintf(written, sizeof written, "$%X", static_cast<uint32_t>(value));
  if (!ParseInteger(written, again) || again != value) std::abort();
  return 0;
}
