// Square and house tables shared by the solvers. Squares are 0..80 row by row (row * 9 + col,
// both 0-based), the order a puzzle is written in; houses 0..8 are the rows, 9..17 the columns,
// 18..26 the boxes (left to right, then top to bottom). Digit d is bit d - 1 of a mask.
#pragma once

#include <cstdint>

inline constexpr uint16_t kAllDigitBits = 0x1FF;

struct THouseTables {
  uint8_t FHouseSquares[27][9];
  uint8_t FSquareHouses[81][3];  // row, column, box
  uint8_t FPeers[81][20];
};

constexpr THouseTables MakeHouseTables() {
  THouseTables t{};
  for (int h = 0; h < 9; ++h)
    for (int k = 0; k < 9; ++k) {
      t.FHouseSquares[h][k] = static_cast<uint8_t>(h * 9 + k);
      t.FHouseSquares[9 + h][k] = static_cast<uint8_t>(k * 9 + h);
      t.FHouseSquares[18 + h][k] = static_cast<uint8_t>((h / 3 * 3 + k / 3) * 9 + h % 3 * 3 + k % 3);
    }
  for (int s = 0; s < 81; ++s) {
    t.FSquareHouses[s][0] = static_cast<uint8_t>(s / 9);
    t.FSquareHouses[s][1] = static_cast<uint8_t>(9 + s % 9);
    t.FSquareHouses[s][2] = static_cast<uint8_t>(18 + s / 27 * 3 + s % 9 / 3);
    int n = 0;
    for (int p = 0; p < 81; ++p) {
      const bool sameRow = p / 9 == s / 9, sameCol = p % 9 == s % 9;
      const bool sameBox = p / 27 == s / 27 && p % 9 / 3 == s % 9 / 3;
      if (p != s && (sameRow || sameCol || sameBox)) t.FPeers[s][n++] = static_cast<uint8_t>(p);
    }
  }
  return t;
}

inline constexpr THouseTables kHouses = MakeHouseTables();

inline bool SeesEachOther(int a, int b) {
  return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}
