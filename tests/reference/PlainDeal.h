// The deal written as plainly as the rules read: every column and row test walks its nine
// squares and every trial solve is the scan-from-the-top singles solver. Slow on purpose.
#pragma once

#include "PuzzleEngine.h"

class TPlainDeal {
 public:
  TPuzzleEngine E;  // state and the plain scan solver (SolveBySingles, FindSingle)

  void GenerateSolution();
  void CarvePuzzle();
  void DealPuzzle();
};
