// The keyboard cursor: which square the keys write into. It is not history: undo never moves it.
#pragma once

enum class TCursorKey { Left, Right, Up, Down, Home, End, PageUp, PageDown };

class TCursor {
 public:
  bool Visible() const { return FVisible; }
  int Col() const { return FCol; }
  int Row() const { return FRow; }

  // The first key only shows the cursor where the player is looking: on the square under the
  // pointer (hoverCol, hoverRow), or on the top-left square when the pointer is not over the
  // board (either outside 1..9). Later keys move it: the arrows one square, stopping at the
  // edges; Home and End to the first and last column, PageUp and PageDown to the top and bottom
  // row. Returns whether the cursor was shown or moved.
  bool Press(TCursorKey key, int hoverCol, int hoverRow);
  // A mouse press on the board, Escape, a new game.
  void Hide() { FVisible = false; }

 private:
  bool FVisible = false;
  int FCol = 1, FRow = 1;
};
