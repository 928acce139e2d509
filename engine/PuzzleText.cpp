#include "PuzzleText.h"

#include <algorithm>

namespace {

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

bool IsRule(char ch) {
  return std::string_view("|-+=:!*_#/\\").find(ch) != std::string_view::npos;
}

// The squares with everything between them dropped; false on anything that is neither.
bool ParseGrid(std::string_view text, uint8_t puzzle[81]) {
  uint8_t squares[81];
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    int value = -1;
    if (ch == '.' || ch == '0')
      value = 0;
    else if (ch >= '1' && ch <= '9')
      value = ch - '0';
    else if (IsBlank(static_cast<char>(ch)) || IsRule(static_cast<char>(ch)))
      continue;
    else if (ch == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x94)
      i += 2;  // U+2500..U+253F, the box-drawing rules and corners
    else if (ch == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x95)
      i += 2;  // U+2540..U+257F
    else
      return false;
    if (value < 0) continue;
    if (count == 81) return false;
    squares[count++] = static_cast<uint8_t>(value);
  }
  if (count != 81) return false;
  std::copy(squares, squares + 81, puzzle);
  return true;
}

}  // namespace

bool ParsePuzzleLine(const std::string& line, uint8_t puzzle[81]) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end - i == 81) {
      uint8_t squares[81];
      for (int q = 0; q < 81; ++q) {
        const char ch = line[i + q];
        if (ch == '.' || ch == '0')
          squares[q] = 0;
        else if (ch >= '1' && ch <= '9')
          squares[q] = static_cast<uint8_t>(ch - '0');
        else
          return false;
      }
      std::copy(squares, squares + 81, puzzle);
      return true;
    }
    i = end;
  }
  return false;
}

bool ParsePuzzleText(std::string_view text, uint8_t puzzle[81]) {
  if (ParseGrid(text, puzzle)) return true;
  // A line of the deal tool carries the answer and more after the puzzle.
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  const size_t end = std::min(text.find('\n', start), text.size());
  return ParsePuzzleLine(std::string(text.substr(start, end - start)), puzzle);
}

std::string PuzzleLine(const uint8_t puzzle[81]) {
  std::string line(81, '.');
  for (int q = 0; q < 81; ++q)
    if (puzzle[q] >= 1 && puzzle[q] <= 9) line[q] = static_cast<char>('0' + puzzle[q]);
  return line;
}
