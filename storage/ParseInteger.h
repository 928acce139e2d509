// Text to a signed 32-bit integer, the one conversion shared by the settings reader, the
// saved-game reader and the puzzle-number prompt.
#pragma once

#include <cstdint>
#include <string_view>

// Leading spaces (not tabs), an optional sign, then decimal digits or a hexadecimal number
// introduced by "$", "x", "X", "0x" or "0X". Anything else, a trailing blank included, fails.
// value is written only on success.
bool ParseInteger(std::string_view text, int32_t& value);
