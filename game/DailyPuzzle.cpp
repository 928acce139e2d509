#include "DailyPuzzle.h"

int DayOfWeek(const TDate& date) {
  // Sakamoto's method: January and February count as months of the year before.
  static const int kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int month = date.Month >= 1 && date.Month <= 12 ? date.Month : 1;
  const int year = month < 3 ? date.Year - 1 : date.Year;
  const int days = year + year / 4 - year / 100 + year / 400 + kMonthOffset[month - 1] + date.Day;
  return (days % 7 + 7) % 7;
}

TDailyPuzzle DailyPuzzleFor(const TDate& date) {
  constexpr int64_t kPrime = 2147483647;
  int64_t x = ((int64_t{date.Year} * 10000 + date.Month * 100 + date.Day) % kPrime + kPrime) % kPrime;
  if (x == 0) x = 1;  // no real date comes here, but 0 would stay 0
  for (int round = 0; round < 3; ++round) x = x * 48271 % kPrime;
  static const int32_t kLevel[7] = {4, 1, 1, 2, 2, 3, 4};  // Sunday first
  return {static_cast<int32_t>(x), kLevel[DayOfWeek(date)]};
}
