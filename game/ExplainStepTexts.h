// What the explaining step shares between its texts (ExplainStepTexts.cpp) and its drawing
// (ExplainStep.cpp). Only those two include it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "StepSolver.h"

// The engine counts squares row by row from 0; the board [col, row] from 1.
inline int ColOf(int q) {
  return q % 9 + 1;
}
inline int RowOf(int q) {
  return q / 9 + 1;
}
inline size_t MarkIndex(int q) {
  return size_t((ColOf(q) - 1) * 9 + RowOf(q) - 1);
}

struct TFishLines {
  bool BaseIsRows = true;
  uint16_t Base = 0, Cover = 0;  // bit k - 1 for line k
};

// The lines of a fish, plain or finned: the removals lie outside its base lines, and its cover
// lines are those of its squares but the fins.
TFishLines FishLines(const TStep& step);

// Whether the board tints the technique's base and cover lines, as a fish's.
bool DrawsFishLines(TTechnique technique);
