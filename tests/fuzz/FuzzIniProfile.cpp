// Any settings file is read and rewritten without harm. After a key is written it reads back
// as written, and a key that was not written reads as it did before.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "IniProfile.h"

namespace {

bool Find(std::string_view bytes, std::string_view section, std::string_view key, std::string& value) {
  TMemorySource source(bytes);
  return FindProfileValue(source, section, key, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);

  std::string timerBefore;
  const bool hadTimer = Find(file, "options", "Timer", timerBefore);

  TMemorySource source(file);
  TStringSink rewritten;
  if (!RewriteProfile(source, rewritten, "options", "Current", "-42")) std::abort();

  std::string current;
  if (!Find(rewritten.Text, "OPTIONS", "current", current) || current != "-42") std::abort();
  std::string timerAfter;
  if (Find(rewritten.Text, "options", "Timer", timerAfter) != hadTimer || timerAfter != timerBefore)
    std::abort();
  // A file only grows by the one line and its line ends.
  if (rewritten.Text.size() > size + std::string_view("[options]\r\nCurrent=-42\r\n").size() + 2)
    std::abort();
  return 0;
}
