// The answer of a game known only by its board, as after loading a saved game: the givens
// alone are taken as the puzzle and solved again.
#pragma once

#include "Board.h"

enum class TAnswerStatus { Unique, NoAnswer, SeveralAnswers };

// puzzle := the givens of play (the Value of every square with Given set and a digit 1..9;
// every other square empty; Given false everywhere). solution := the one answer of that
// puzzle, with Given false everywhere, written only when the status is Unique. Singles finish
// every puzzle the deal makes; anything else gets a complete search that stops at a second
// answer.
TAnswerStatus RebuildFromGivens(const TBoard& play, TBoard& puzzle, TBoard& solution);
