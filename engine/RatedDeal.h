// Rated deals: numbered puzzles that need one family of techniques (or one technique) and nothing
// harder, each with exactly one answer. They have their own random sequence, separate from the
// level deal's, and use integer arithmetic only, so a number names the same puzzle on every machine.
#pragma once

#include <cstdint>

#include "Board.h"
#include "StepSolver.h"

inline constexpr int32_t kRatedNumberMax = 2147483647;
// Grids tried for one number before the deal gives up; the deal is then empty (the window and
// olvane-deal say so). The fish, the rarest family, gives a puzzle about once in 600 grids, so a fish
// number reaches the bound about once in e^33; the naked and hidden quads and the jellyfish nearly
// always do (half a minute).
inline constexpr int32_t kRatedMaxAttempts = 20000;

struct TRatedPuzzle {
  uint8_t FPuzzle[81] = {};  // row by row, 0 empty
  uint8_t FAnswer[81] = {};
  int32_t FAttempts = 0;  // grids tried, this one included
};

// Single .. Chain: the families a puzzle can be dealt at (Search is not one).
bool IsDealableRating(TRating rating);

// A puzzle with one answer whose RateByLogic is exactly family. false when no grid up to the bound
// gave one.
bool DealRated(TRating family, int32_t number, TRatedPuzzle& puzzle);
// A puzzle whose RateByLogic steps use technique at least once and nothing of a harder family.
bool DealPractice(TTechnique technique, int32_t number, TRatedPuzzle& puzzle);

// The puzzle as a board with its givens marked, and its answer.
TBoard PuzzleBoard(const TRatedPuzzle& puzzle);
TBoard AnswerBoard(const TRatedPuzzle& puzzle);

// "single", "x-wing", ...: the names RatingName and TechniqueName give, back to their values.
bool RatingFromName(const char* name, TRating& rating);
bool TechniqueFromName(const char* name, TTechnique& technique);
