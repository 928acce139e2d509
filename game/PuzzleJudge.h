// Whether a puzzle from elsewhere (typed in or pasted) can be played: its givens must not clash
// and must lead to exactly one answer. The squares that show why not are named for the player.
#pragma once

#include <cstdint>

#include "Board.h"
#include "GameText.h"
#include "SquareSet.h"

enum class TPuzzleVerdict { One, Clash, None, Many };

struct TPuzzleJudgement {
  TPuzzleVerdict Verdict = TPuzzleVerdict::None;
  // Clash: every given that repeats a digit of its row, column or box. Many: two squares where two
  // answers differ. Otherwise empty.
  TSquareSet Marks;
  TBoard Answer;  // One: the answer, Given false everywhere
  TText Text;     // what the player is told; empty for One
};

// givens: the Value of every square, 0 empty (Given is not looked at).
TPuzzleJudgement JudgePuzzle(const TBoard& givens);
// Only the first test, cheap enough for every key: the Clash judgement when givens clash, else false.
bool FindClashingGivens(const TBoard& givens, TPuzzleJudgement& judgement);
