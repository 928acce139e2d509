// Boards written as nine row strings, top to bottom, '.' or '0' for an empty square.
#pragma once

#include <string>

#include "Board.h"

inline TBoard BoardFromRows(const char* const rows[9]) {
  TBoard b{};
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col) {
      const char ch = rows[row - 1][col - 1];
      b.At(col, row).Value = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
    }
  return b;
}

inline std::string RowsOf(const TBoard& b) {
  std::string s;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const int v = b.At(col, row).Value;
      s += v == 0 ? '.' : char('0' + v);
    }
    s += '\n';
  }
  return s;
}
