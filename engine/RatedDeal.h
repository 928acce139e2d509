// Rated deals: numbered puzzles that need one family of techniques (or one technique) and nothing
// harder, each with exactly one answer. They have their own random sequence, separate from the
// level deal's, and use integer arithmetic only, so a number names the same puzzle on every machine.
#pragma once

#include <cstdint>

#include "Board.h"
#include "StepSolver.h"

inline constexpr int32_t kRatedNumberMax = 2147483647;
// Tries of one number before the deal gives up; the deal is then empty (the window and olvane-deal
// say so). A try turns a puzzle of the table (RatedPuzzles.h) by one of the board's symmetries and
// rates the result; a symmetry keeps the answer count and nearly always the rating (which step the
// solver meets first can change), so the first try almost always holds.
inline constexpr int32_t kRatedMaxAttempts = 64;

struct TRatedPuzzle {
  uint8_t FPuzzle[81] = {};  // row by row, 0 empty
  uint8_t FAnswer[81] = {};
  int32_t FAttempts = 0;  // tries, this one included
};

// Single .. Chain: the families a puzzle can be dealt at (Search is not one).
bool IsDealableRating(TRating rating);

// A puzzle with one answer whose RateByLogic is exactly family. false when the table has none for the
// family or no try up to the bound held.
bool DealRated(TRating family, int32_t number, TRatedPuzzle& puzzle);
// A puzzle whose RateByLogic steps use technique at least once and nothing of a harder family.
bool DealPractice(TTechnique technique, int32_t number, TRatedPuzzle& puzzle);
// Whether the table has puzzles for it: the menus offer only those.
bool HasRatedDeals(TRating family);
bool HasPracticeDeals(TTechnique technique);
// How many puzzles the table has for it, none the same up to a turn; from that many numbers on the
// deal meets them again, turned otherwise.
int RatedPuzzleCount(TRating family);
int PracticePuzzleCount(TTechnique technique);

// Try attempt of a number (docs/RATED.md): a puzzle, 81 squares row by row ('.' empty), turned by the
// symmetry the target's name, the number and the attempt draw.
void TurnRatedBase(const char* base, bool practice, const char* target, int32_t number, int32_t attempt,
                   uint8_t out[81]);

// The puzzle as a board with its givens marked, and its answer.
TBoard PuzzleBoard(const TRatedPuzzle& puzzle);
TBoard AnswerBoard(const TRatedPuzzle& puzzle);

// "single", "x-wing", ...: the names RatingName and TechniqueName give, back to their values.
bool RatingFromName(const char* name, TRating& rating);
bool TechniqueFromName(const char* name, TTechnique& technique);
