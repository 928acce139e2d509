// The answer of a game known only by its board, as after loading a saved game: the givens
// alone are taken as the puzzle and solved again.
#pragma once

#include "Board.h"

// Undecided: the search reached its budget first, so the answer is as unknown as with none.
enum class TAnswerStatus { Unique, NoAnswer, SeveralAnswers, Undecided };

// Positions the search may visit: the hardest puzzles with one answer need a few hundred, and
// a load must not freeze the window on crafted givens whatever they hold.
inline constexpr int kAnswerSearchBudget = 2000;

// puzzle := the givens of play (the Value of every square with Given set and a digit 1..9;
// every other square empty; Given false everywhere). solution := the one answer of that
// puzzle, with Given false everywhere, written only when the status is Unique. Singles finish
// every puzzle the deal makes; anything else gets a search that stops at a second answer or
// after budget positions.
TAnswerStatus RebuildFromGivens(const TBoard& play, TBoard& puzzle, TBoard& solution,
                                int budget = kAnswerSearchBudget);
