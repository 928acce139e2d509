// Puzzles as text: the one line olvane-deal reads and writes, and the forms players paste from
// elsewhere (grids with rules and bars, digits spread over lines, cells between commas).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a text was found to hold.
enum class TPuzzleRead {
  Puzzle,      // one puzzle (perhaps with its answer beside it)
  NoPuzzle,    // no 9x9 grid and no run of 81 squares
  TwoPuzzles,  // more than one puzzle, or squares that can be read more than one way
};

// Any common text of one puzzle. A square is '1'..'9', or '.', '0', '_', '*' or 'x' for empty.
// Found are: a run of exactly 81 squares with blanks, line breaks and grid rules (| - + = : and
// box-drawing characters) between them; 9 rows of 9; 81 or 9-a-row cells between commas or
// semicolons (an empty cell is an empty square); a ruled grid whose rows keep their bars in the
// same columns, where a blank at a square's column is an empty square; or an 81-character field
// of a line (a line of olvane-deal). A UTF-8 byte-order mark at the start and text around the
// one grid (a title, words) are ignored. A second grid is allowed only when it is the answer:
// full and agreeing with every given. puzzle is written only for TPuzzleRead::Puzzle.
TPuzzleRead ReadPuzzleText(std::string_view text, uint8_t puzzle[81]);

// ReadPuzzleText(...) == TPuzzleRead::Puzzle: the paste's reader and olvane-deal's, one line.
bool ParsePuzzleText(std::string_view text, uint8_t puzzle[81]);
bool ParsePuzzleLine(const std::string& line, uint8_t puzzle[81]);

// The givens as one line of 81 characters, '.' for an empty square.
std::string PuzzleLine(const uint8_t puzzle[81]);
