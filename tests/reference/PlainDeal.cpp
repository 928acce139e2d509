#include "PlainDeal.h"

void TPlainDeal::GenerateSolution() {
  for (;;) {
    E.ClearSolution();
    bool abandoned = false;
    for (int d = 1; d <= 9 && !abandoned; ++d)
      for (int bx = 1; bx <= 3 && !abandoned; ++bx)
        for (int by = 1; by <= 3 && !abandoned; ++by) {
          bool placed = false;
          for (int tries = 0; tries < 100 && !placed; ++tries) {
            const int col = 3 * (bx - 1) + E.RandomBelow(3) + 1;
            const int row = 3 * (by - 1) + E.RandomBelow(3) + 1;
            if (E.FSolution.At(col, row).Value == 0 && ColumnLacksDigit(E.FSolution, col, d) &&
                RowLacksDigit(E.FSolution, row, d)) {
              E.FSolution.At(col, row).Value = d;
              placed = true;
            }
          }
          abandoned = !placed;
        }
    if (IsSolved(E.FSolution)) return;
  }
}

void TPlainDeal::CarvePuzzle() {
  E.FHoleCount = 0;
  CopyBoard(E.FSolution, E.FPuzzle);
  int passes = 0;
  for (;;) {
    ++passes;
    int col, row, value;
    for (;;) {
      ++E.FHoleCount;
      do {
        col = E.RandomBelow(9) + 1;
        row = E.RandomBelow(9) + 1;
      } while (E.FPuzzle.At(col, row).Value == 0);
      value = E.FPuzzle.At(col, row).Value;
      E.FPuzzle.At(col, row).Value = 0;
      CopyBoard(E.FPuzzle, E.FPlay);
      if (!E.SolveBySingles(false)) break;
    }
    --E.FHoleCount;
    E.FPuzzle.At(col, row).Value = value;
    if (E.FMinHoles <= E.FHoleCount && E.FHoleCount <= E.FMaxHoles) return;
    if (passes > 250) return;
  }
}

void TPlainDeal::DealPuzzle() {
  for (;;) {
    GenerateSolution();
    int carvings = 0;
    do {
      ++carvings;
      CarvePuzzle();
    } while (!(E.FMinHoles <= E.FHoleCount && E.FHoleCount <= E.FMaxHoles) && carvings <= 100);
    if (E.FMinHoles <= E.FHoleCount && E.FHoleCount <= E.FMaxHoles) break;
  }
  CopyBoard(E.FPuzzle, E.FPlay);
  MarkGivens(E.FPlay);
}
