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

// How a technique's step is drawn beyond its candidates.
struct TDrawn {
  enum TBits : uint8_t {
    FishLines = 1,     // its base and cover lines tinted, as a fish's
    Alternates = 2,    // its links make a chain (for simple colouring, a tree) of alternating inference
    EndsInPairs = 4,   // a chain of two-candidate squares: each end square's other digit ends it
    LinksRunBack = 8,  // the engine keeps its links from the conclusion back to where it started
  };
};
bool DrawnWith(TTechnique technique, TDrawn::TBits bit);
