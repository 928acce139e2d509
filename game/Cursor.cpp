/*
 * Moves the keyboard cursor across the 9 by 9 board. The first key after the cursor was hidden
 * only places it, under the pointer or at column 1, row 1. Later keys move it, held within 1..9.
 */
#include "Cursor.h"

#include <algorithm>

namespace {

bool OnBoard(int col, int row) {
  return col >= 1 && col <= 9 && row >= 1 && row <= 9;
}

}  // namespace

bool TCursor::Press(TCursorKey key, int hoverCol, int hoverRow) {
  if (!FVisible) {
    FVisible = true;
    const bool hovering = OnBoard(hoverCol, hoverRow);
    FCol = hovering ? hoverCol : 1;
    FRow = hovering ? hoverRow : 1;
    return true;
  }
  // The old square is kept to tell a real move from a key pushed against an edge: Left at column 1
  // leaves FCol at 1, so Press returns false.
  const int col = FCol, row = FRow;
  switch (key) {
    case TCursorKey::Left:
      FCol = std::max(1, FCol - 1);
      break;
    case TCursorKey::Right:
      FCol = std::min(9, FCol + 1);
      break;
    case TCursorKey::Up:
      FRow = std::max(1, FRow - 1);
      break;
    case TCursorKey::Down:
      FRow = std::min(9, FRow + 1);
      break;
    case TCursorKey::Home:
      FCol = 1;
      break;
    case TCursorKey::End:
      FCol = 9;
      break;
    case TCursorKey::PageUp:
      FRow = 1;
      break;
    case TCursorKey::PageDown:
      FRow = 9;
      break;
  }
  return FCol != col || FRow != row;
}
