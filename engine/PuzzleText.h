// Puzzles as text: the one line olvane-deal reads and writes, and the forms players paste from
// elsewhere (grids with rules and bars, digits spread over lines).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One line: 81 squares ('1'..'9', '.' or '0'), alone or as the first 81-character field of the
// line. False when the line holds no such field.
bool ParsePuzzleLine(const std::string& line, uint8_t puzzle[81]);

// Any common text of one puzzle: exactly 81 squares ('1'..'9', '.' or '0' for empty) with any
// blanks, line breaks and grid rules (| - + = : and box-drawing characters) between them; or a
// text whose first non-blank line holds an 81-character field (a line of olvane-deal). Anything
// else, letters or a wrong count of squares, is no puzzle: false, and puzzle is left alone.
bool ParsePuzzleText(std::string_view text, uint8_t puzzle[81]);

// The givens as one line of 81 characters, '.' for an empty square.
std::string PuzzleLine(const uint8_t puzzle[81]);
