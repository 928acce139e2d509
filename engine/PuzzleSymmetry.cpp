#include "PuzzleSymmetry.h"

#include <algorithm>

namespace {

// Rows are placed one at a time, each the least the rows left allow (ties are all followed), under
// every transposition and column order; a row worse than the best so far ends its branch.
struct TSearch {
  uint8_t FRows[9][9];  // the source rows, columns already in the order being tried
  TPuzzleForm FBest;
  bool FHave = false;
  uint8_t FOut[81];

  // Row rowIndex of the output; less is true once the output is already below FBest.
  void Place(int rowIndex, int band, uint16_t used, const uint8_t label[10], uint8_t next, bool less) {
    if (rowIndex == 9) {
      std::copy(FOut, FOut + 81, FBest.begin());
      FHave = true;
      return;
    }
    int first = 0, last = 9;
    if (rowIndex % 3 != 0) {  // the band of the rows above
      first = band * 3;
      last = first + 3;
    }
    uint8_t rows[9][9], labels[9][10], nexts[9];
    int candidates[9], count = 0, bestK = -1;
    for (int r = first; r < last; ++r) {
      if (used >> r & 1) continue;
      if (rowIndex % 3 == 0 && (used >> (r / 3 * 3) & 7)) continue;  // a band already placed
      const int k = count++;
      candidates[k] = r;
      std::copy(label, label + 10, labels[k]);
      nexts[k] = next;
      for (int c = 0; c < 9; ++c) {
        const uint8_t d = FRows[r][c];
        if (d && !labels[k][d]) labels[k][d] = ++nexts[k];
        rows[k][c] = d ? labels[k][d] : 0;
      }
      if (bestK < 0 || std::lexicographical_compare(rows[k], rows[k] + 9, rows[bestK], rows[bestK] + 9))
        bestK = k;
    }
    if (FHave && !less) {
      const uint8_t* have = FBest.data() + rowIndex * 9;
      if (std::lexicographical_compare(have, have + 9, rows[bestK], rows[bestK] + 9)) return;
      if (std::lexicographical_compare(rows[bestK], rows[bestK] + 9, have, have + 9)) less = true;
    } else if (!FHave) {
      less = true;
    }
    for (int k = 0; k < count; ++k) {
      if (!std::equal(rows[k], rows[k] + 9, rows[bestK])) continue;
      std::copy(rows[k], rows[k] + 9, FOut + rowIndex * 9);
      Place(rowIndex + 1, candidates[k] / 3, static_cast<uint16_t>(used | 1u << candidates[k]), labels[k],
            nexts[k], less);
      // A finished branch that was below the best made it the best: the others must now beat it.
      if (less && FHave)
        less = std::lexicographical_compare(FOut, FOut + rowIndex * 9 + 9, FBest.data(),
                                            FBest.data() + rowIndex * 9 + 9);
    }
  }
};

}  // namespace

TPuzzleForm CanonicalForm(const uint8_t puzzle[81]) {
  static constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  TSearch search;
  for (int transpose = 0; transpose < 2; ++transpose)
    for (const auto& stacks : kOrders)
      for (const auto& in0 : kOrders)
        for (const auto& in1 : kOrders)
          for (const auto& in2 : kOrders) {
            const int* within[3] = {in0, in1, in2};
            int columns[9];
            for (int c = 0; c < 9; ++c) columns[c] = stacks[c / 3] * 3 + within[c / 3][c % 3];
            for (int r = 0; r < 9; ++r)
              for (int c = 0; c < 9; ++c)
                search.FRows[r][c] = transpose ? puzzle[columns[c] * 9 + r] : puzzle[r * 9 + columns[c]];
            const uint8_t label[10] = {};
            search.Place(0, 0, 0, label, 0, false);
          }
  return search.FBest;
}
