// Today's puzzle: one number and level per calendar day, the same for every player, worked out
// from the date alone so no file or server has to agree on it.
#pragma once

#include <cstdint>

#include "BestTimes.h"

struct TDailyPuzzle {
  int32_t Number = 0;  // 1..2147483646
  int32_t Level = 0;   // 1..4
  friend bool operator==(const TDailyPuzzle&, const TDailyPuzzle&) = default;
};

// 0 for Sunday .. 6 for Saturday, on the Gregorian calendar.
int DayOfWeek(const TDate& date);

// The number: yyyymmdd taken three times through x = x * 48271 mod 2147483647 (the prime
// 2^31 - 1, so it never comes out 0). The level rises through the week: Monday and Tuesday 1,
// Wednesday and Thursday 2, Friday 3, Saturday and Sunday 4.
TDailyPuzzle DailyPuzzleFor(const TDate& date);
