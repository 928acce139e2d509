// Board queries for the marks drawn over the squares. Nothing here is stored: the window asks
// again whenever it paints.
#pragma once

#include "Board.h"
#include "SquareSet.h"

// The player's digits that repeat a digit (given or not) of their row, column or box. Givens
// are never in the set: the player cannot change them, so they are not what is wrong.
TSquareSet FindConflicts(const TBoard& play);

// The givens that a digit of FindConflicts repeats: what the wrong digit clashes with.
TSquareSet FindClashPartners(const TBoard& play);

// The squares holding digit (1..9); empty for any other value.
TSquareSet SquaresHolding(const TBoard& play, int digit);
