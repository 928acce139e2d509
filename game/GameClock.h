// A game's clock: the seconds played and whether it runs (the window's timer follows it). Whether
// the player sees the time is the player's option, not the game's. It counts only through Tick,
// once a second, and never wraps.
#pragma once

#include <cstdint>
#include <string>

#include "GameResult.h"

// " mm:ss" with at least two digits each, or " * * * " while the time is hidden.
std::string ClockText(int32_t elapsed, bool showTime);

class TGameClock {
 public:
  int32_t Elapsed() const { return FElapsed; }
  bool Runs() const { return FRuns; }
  std::string Text(bool shown) const { return ClockText(FElapsed, shown); }
  // What the window's timer does to follow the clock.
  TClockCommand Command() const { return FRuns ? TClockCommand::Start : TClockCommand::Stop; }

  // A new game or a restart: from 0, running.
  void StartFromZero() {
    FElapsed = 0;
    FRuns = true;
  }
  void SetRuns(bool runs) { FRuns = runs; }
  void SetElapsed(int32_t elapsed) { FElapsed = elapsed; }
  // One second more; a loaded file may already hold the largest count.
  void Tick();

  friend bool operator==(const TGameClock&, const TGameClock&) = default;

 private:
  int32_t FElapsed = 0;
  bool FRuns = false;
};
