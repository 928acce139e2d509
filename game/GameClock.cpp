#include "GameClock.h"

#include <algorithm>
#include <limits>

namespace {

std::string TwoDigits(int32_t n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

}  // namespace

std::string ClockText(int32_t elapsed, bool showTime) {
  if (!showTime) return " * * * ";
  elapsed = std::max(elapsed, 0);  // a damaged saved game may hold a negative time
  return " " + TwoDigits(elapsed / 60) + ":" + TwoDigits(elapsed % 60);
}

void TGameClock::Tick() {
  if (FElapsed < std::numeric_limits<int32_t>::max()) ++FElapsed;
}
