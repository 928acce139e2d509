#include "PuzzleText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TGrid = std::array<uint8_t, 81>;

// One character of a line, as the reader sees it.
enum class TKind : uint8_t { Blank, Cell, Bar, Rule, Separator, Other };

struct TSymbol {
  TKind Kind;
  uint8_t Value;  // the digit of a Cell, 0 for an empty square
};

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

// The value of a square's character, or -1.
int CellValue(char ch) {
  if (ch >= '1' && ch <= '9') return ch - '0';
  if (ch == '.' || ch == '0' || ch == '_' || ch == '*' || ch == 'x' || ch == 'X') return 0;
  return -1;
}

TSymbol Classify(char ch) {
  if (IsBlank(ch)) return {TKind::Blank, 0};
  if (const int value = CellValue(ch); value >= 0) return {TKind::Cell, static_cast<uint8_t>(value)};
  if (ch == '|' || ch == '!' || ch == ':') return {TKind::Bar, 0};
  if (std::string_view("-+=~#/\\").find(ch) != std::string_view::npos) return {TKind::Rule, 0};
  if (ch == ',' || ch == ';') return {TKind::Separator, 0};
  return {TKind::Other, 0};
}

// Code point from a lead byte at text[i]; advances i past it.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
  if (i + length > text.size()) length = 1;
  uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      length = 1;
      code = lead;
      break;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return code;
}

TSymbol ClassifyCodePoint(uint32_t code) {
  if (code < 0x80) return Classify(static_cast<char>(code));
  if (code == 0xA0 || code == 0xFEFF) return {TKind::Blank, 0};  // no-break space, byte-order mark
  // The box-drawing verticals divide a row; every other box-drawing character is a rule.
  if (code == 0x2502 || code == 0x2503 || code == 0x2551 || (code >= 0x2506 && code <= 0x250B) ||
      code == 0x254E || code == 0x254F)
    return {TKind::Bar, 0};
  if (code >= 0x2500 && code <= 0x257F) return {TKind::Rule, 0};
  return {TKind::Other, 0};
}

enum class TLineKind { Blank, Rule, Row, Text };

struct TLine {
  std::string_view Raw;
  TLineKind Kind = TLineKind::Blank;
  std::vector<uint8_t> Cells;  // the squares read in order, blanks ignored
  std::vector<TSymbol> Symbols;
  bool Ruled = false;  // cells, blanks and bars only, with a bar: columns can be read by position
};

TLine ReadLine(std::string_view raw) {
  TLine line;
  line.Raw = raw;
  for (size_t i = 0; i < raw.size();) line.Symbols.push_back(ClassifyCodePoint(NextCodePoint(raw, i)));
  int count[6] = {};
  for (const TSymbol& symbol : line.Symbols) ++count[static_cast<int>(symbol.Kind)];
  const int cells = count[static_cast<int>(TKind::Cell)], bars = count[static_cast<int>(TKind::Bar)],
            rules = count[static_cast<int>(TKind::Rule)],
            separators = count[static_cast<int>(TKind::Separator)];
  if (count[static_cast<int>(TKind::Other)] > 0) {
    line.Kind = TLineKind::Text;
    return line;
  }
  // A line of only '_' or '*' runs and rules, no digit or dot, is drawn, not nine empty squares.
  bool digitOrDot = false, run = false;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char ch = raw[i];
    digitOrDot = digitOrDot || (ch >= '0' && ch <= '9') || ch == '.' || ch == 'x' || ch == 'X';
    run = run || ((ch == '_' || ch == '*') && i + 1 < raw.size() && (raw[i + 1] == '_' || raw[i + 1] == '*'));
  }
  if (!digitOrDot && (run || cells == 0) && separators == 0) {
    line.Kind = cells + bars + rules == 0 ? TLineKind::Blank : TLineKind::Rule;
    if (run) line.Kind = TLineKind::Rule;
    // Bars with only blanks between them: a ruled row of empty squares.
    if (!run && cells == 0 && rules == 0 && bars >= 2) {
      line.Kind = TLineKind::Row;
      line.Ruled = true;
    }
    return line;
  }
  line.Kind = TLineKind::Row;
  if (separators > 0) {
    // Cells between commas or semicolons: each field is one square, an empty field an empty one.
    std::vector<int> fields(1, -1);
    for (const TSymbol& symbol : line.Symbols) {
      if (symbol.Kind == TKind::Separator)
        fields.push_back(-1);
      else if (symbol.Kind == TKind::Cell) {
        if (fields.back() >= 0) {
          line.Kind = TLineKind::Text;  // "53,..." is not a cell
          return line;
        }
        fields.back() = symbol.Value;
      }
    }
    if (fields.size() % 9 == 1 && fields.back() < 0) fields.pop_back();  // a closing separator
    for (const int field : fields) line.Cells.push_back(static_cast<uint8_t>(std::max(field, 0)));
    return line;
  }
  for (const TSymbol& symbol : line.Symbols)
    if (symbol.Kind == TKind::Cell) line.Cells.push_back(symbol.Value);
  line.Ruled = bars > 0 && rules == 0;
  return line;
}

// The 81-character fields of a line, between blanks; a field may follow a word it is glued to
// ("Puzzle:3.7.69...").
void AddFields(std::string_view raw, std::vector<TGrid>& found) {
  size_t i = 0;
  while (i < raw.size()) {
    while (i < raw.size() && IsBlank(raw[i])) ++i;
    size_t end = i;
    while (end < raw.size() && !IsBlank(raw[end])) ++end;
    size_t start = end;
    while (start > i && CellValue(raw[start - 1]) >= 0) --start;
    if (end - start == 81) {
      TGrid grid;
      for (int q = 0; q < 81; ++q) grid[q] = static_cast<uint8_t>(CellValue(raw[start + q]));
      found.push_back(grid);
    }
    i = end;
  }
}

void AddLine(const TLine& line, std::vector<TGrid>& found) {
  if (line.Kind == TLineKind::Row && line.Cells.size() == 81) {
    TGrid grid;
    std::copy(line.Cells.begin(), line.Cells.end(), grid.begin());
    found.push_back(grid);
  } else {
    AddFields(line.Raw, found);
  }
}

// Nine ruled rows read by column: the bars stand in the same columns in every row, the squares'
// columns are where any row has a square, and a blank there is an empty square. Between bars lie
// three squares evenly spaced, or one; a column no row fills is placed by that spacing, and where
// that leaves a choice the grid is not read.
bool ReadByColumns(const std::vector<const TLine*>& rows, TGrid& grid) {
  size_t width = 0;
  for (const TLine* row : rows) width = std::max(width, row->Symbols.size());
  const auto at = [&](const TLine* row, size_t col) {
    return col < row->Symbols.size() ? row->Symbols[col] : TSymbol{TKind::Blank, 0};
  };
  std::vector<bool> bar(width, false), used(width, false);
  for (size_t col = 0; col < width; ++col) bar[col] = at(rows[0], col).Kind == TKind::Bar;
  for (const TLine* row : rows)
    for (size_t col = 0; col < width; ++col) {
      const TSymbol symbol = at(row, col);
      if ((symbol.Kind == TKind::Bar) != bar[col]) return false;
      if (symbol.Kind == TKind::Cell) used[col] = true;
    }
  // The stretches between bars that hold squares.
  struct TStretch {
    size_t Begin, End;
    std::vector<size_t> Used;
  };
  std::vector<TStretch> stretches;
  for (size_t col = 0; col <= width; ++col) {
    if (col < width && !bar[col]) {
      if (stretches.empty() || stretches.back().End != col) stretches.push_back({col, col, {}});
      stretches.back().End = col + 1;
      if (used[col]) stretches.back().Used.push_back(col);
    }
  }
  // Outside the outer bars, a stretch with no square is a margin, not a column of the grid.
  const size_t firstBar = static_cast<size_t>(std::find(bar.begin(), bar.end(), true) - bar.begin());
  const size_t lastBar =
      width - 1 - static_cast<size_t>(std::find(bar.rbegin(), bar.rend(), true) - bar.rbegin());
  std::erase_if(stretches, [&](const TStretch& s) {
    return s.Used.empty() && (s.End <= firstBar || s.Begin > lastBar);
  });
  std::vector<size_t> columns;
  if (stretches.size() == 9) {
    for (const TStretch& s : stretches) {
      if (s.Used.size() > 1) return false;
      if (s.Used.empty() && s.End - s.Begin != 1) return false;  // where in a wide stretch?
      columns.push_back(s.Used.empty() ? s.Begin : s.Used[0]);
    }
  } else if (stretches.size() == 3) {
    // The spacing of the squares, from the stretches where two of them show.
    size_t spacing = 0;
    for (const TStretch& s : stretches)
      for (size_t k = 1; k < s.Used.size(); ++k) {
        const size_t gap = s.Used[k] - s.Used[k - 1];
        spacing = spacing == 0 ? gap : std::min(spacing, gap);
      }
    for (const TStretch& s : stretches) {
      if (s.Used.size() == 3) {
        columns.insert(columns.end(), s.Used.begin(), s.Used.end());
        continue;
      }
      if (s.Used.size() > 3 || spacing == 0) return false;
      // Three columns at that spacing holding the used ones, the most nearly centred; a tie is no reading.
      const long step = static_cast<long>(spacing), begin = static_cast<long>(s.Begin),
                 end = static_cast<long>(s.End);
      long best = -1, bestOff = 0;
      bool tie = false;
      for (long first = begin; first + 2 * step < end; ++first) {
        bool holds = true;
        for (const size_t u : s.Used) {
          const long d = static_cast<long>(u) - first;
          holds = holds && d >= 0 && d % step == 0 && d / step <= 2;
        }
        if (!holds) continue;
        const long off = std::labs((first - begin) - (end - 1 - (first + 2 * step)));
        if (best >= 0 && off == bestOff) {
          tie = true;
        } else if (best < 0 || off < bestOff) {
          best = first;
          bestOff = off;
          tie = false;
        }
      }
      if (best < 0 || tie) return false;
      for (long k = 0; k < 3; ++k) columns.push_back(static_cast<size_t>(best + k * step));
    }
  } else {
    return false;
  }
  if (columns.size() != 9) return false;
  for (size_t r = 0; r < 9; ++r) {
    size_t next = 0;
    for (size_t col = 0; col < width; ++col) {
      const TSymbol symbol = at(rows[r], col);
      const bool square = next < 9 && columns[next] == col;
      if (square)
        grid[r * 9 + next++] = symbol.Kind == TKind::Cell ? symbol.Value : 0;
      else if (symbol.Kind == TKind::Cell)
        return false;  // a square between the columns
    }
  }
  return true;
}

// The grids of a stretch of lines that holds no words.
void AddBlock(const std::vector<TLine>& lines, size_t begin, size_t end, std::vector<TGrid>& found) {
  std::vector<uint8_t> cells;
  for (size_t i = begin; i < end; ++i)
    cells.insert(cells.end(), lines[i].Cells.begin(), lines[i].Cells.end());
  if (cells.size() == 81) {
    TGrid grid;
    std::copy(cells.begin(), cells.end(), grid.begin());
    found.push_back(grid);
    return;
  }
  // Otherwise each run of rows with only rules between them, ended by a blank line.
  for (size_t i = begin; i < end;) {
    if (lines[i].Kind != TLineKind::Row) {
      ++i;
      continue;
    }
    size_t j = i;
    std::vector<const TLine*> rows;
    size_t count = 0;
    for (; j < end && lines[j].Kind != TLineKind::Blank; ++j) {
      if (lines[j].Kind != TLineKind::Row) continue;
      rows.push_back(&lines[j]);
      count += lines[j].Cells.size();
    }
    TGrid grid;
    if (count == 81) {
      size_t q = 0;
      for (const TLine* row : rows)
        for (const uint8_t cell : row->Cells) grid[q++] = cell;
      found.push_back(grid);
    } else {
      // Nine rows of nine squares, or nine ruled rows read by column, among other rows (a date,
      // "9x9"); the rows left over may each hold a puzzle of their own.
      std::vector<bool> taken(rows.size(), false);
      const auto nineInARow = [&](auto fits, auto read) {
        for (size_t r = 0; r < rows.size();) {
          size_t e = r;
          while (e < rows.size() && !taken[e] && fits(*rows[e])) ++e;
          if (e - r == 9 && read(std::vector<const TLine*>(rows.begin() + r, rows.begin() + e))) {
            std::fill(taken.begin() + r, taken.begin() + e, true);
            found.push_back(grid);
          }
          r = std::max(e, r + 1);
        }
      };
      nineInARow([](const TLine& row) { return row.Cells.size() == 9; },
                 [&](const std::vector<const TLine*>& nine) {
                   for (size_t r = 0; r < 9; ++r)
                     std::copy(nine[r]->Cells.begin(), nine[r]->Cells.end(), grid.begin() + r * 9);
                   return true;
                 });
      nineInARow([](const TLine& row) { return row.Ruled; },
                 [&](const std::vector<const TLine*>& nine) { return ReadByColumns(nine, grid); });
      for (size_t r = 0; r < rows.size(); ++r)
        if (!taken[r]) AddLine(*rows[r], found);
    }
    i = j;
  }
}

}  // namespace

TPuzzleRead ReadPuzzleText(std::string_view text, uint8_t puzzle[81]) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<TLine> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(ReadLine(text.substr(start, end - start)));
    start = end + 1;
  }
  std::vector<TGrid> found;
  for (size_t i = 0; i < lines.size();) {
    if (lines[i].Kind == TLineKind::Text) {
      AddFields(lines[i++].Raw, found);
      continue;
    }
    size_t j = i;
    while (j < lines.size() && lines[j].Kind != TLineKind::Text) ++j;
    AddBlock(lines, i, j, found);
    i = j;
  }
  if (found.empty()) return TPuzzleRead::NoPuzzle;
  // The puzzle is the grid with the fewest givens; any other must be it again or its answer.
  const auto givens = [](const TGrid& g) {
    return std::count_if(g.begin(), g.end(), [](uint8_t v) { return v; });
  };
  const TGrid& chosen = *std::min_element(
      found.begin(), found.end(), [&](const TGrid& a, const TGrid& b) { return givens(a) < givens(b); });
  for (const TGrid& other : found) {
    if (other == chosen) continue;
    if (givens(other) != 81) return TPuzzleRead::TwoPuzzles;
    for (int q = 0; q < 81; ++q)
      if (chosen[q] != 0 && chosen[q] != other[q]) return TPuzzleRead::TwoPuzzles;
  }
  std::copy(chosen.begin(), chosen.end(), puzzle);
  return TPuzzleRead::Puzzle;
}

bool ParsePuzzleText(std::string_view text, uint8_t puzzle[81]) {
  return ReadPuzzleText(text, puzzle) == TPuzzleRead::Puzzle;
}

bool ParsePuzzleLine(const std::string& line, uint8_t puzzle[81]) {
  return ParsePuzzleText(line, puzzle);
}

std::string PuzzleLine(const uint8_t puzzle[81]) {
  std::string line(81, '.');
  for (int q = 0; q < 81; ++q)
    if (puzzle[q] >= 1 && puzzle[q] <= 9) line[q] = static_cast<char>('0' + puzzle[q]);
  return line;
}
