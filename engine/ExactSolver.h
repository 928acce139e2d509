// The exact solver: how many answers a 9x9 puzzle has, up to two, and the first one found.
// Bit masks per square and house, singles propagated, the search branching on a square with
// the fewest candidates, on a stack of fixed frames: no heap, whatever the input.
#pragma once

#include <cstdint>

#include "Board.h"

// puzzle: 81 squares row by row, 0 empty, 1..9 a given (anything else counts as empty).
// Returns 0 (no answer, or givens that clash), 1, or 2 (two or more). When it returns 1 or 2,
// answer holds the first answer found, else it is left alone. answer may be null.
int CountAnswers(const uint8_t puzzle[81], uint8_t answer[81]);

// The same for the Value of every square of a board (Given is not looked at).
int CountAnswers(const TBoard& puzzle, TBoard* answer);
