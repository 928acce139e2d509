#include "ExplainStep.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "NoteRules.h"
#include "StepSolver.h"

namespace {

// The engine counts squares row by row from 0; the board [col, row] from 1.
int ColOf(int q) {
  return q % 9 + 1;
}
int RowOf(int q) {
  return q / 9 + 1;
}
size_t MarkIndex(int q) {
  return size_t((ColOf(q) - 1) * 9 + RowOf(q) - 1);
}

std::string HouseName(int h) {
  if (h < 9) return "row " + std::to_string(h + 1);
  if (h < 18) return "column " + std::to_string(h - 8);
  return "box " + std::to_string(h - 17);
}

// "7", "2 and 7", "2, 5 and 7".
std::string AndList(const std::vector<int>& items) {
  std::string s;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) s += i + 1 == items.size() ? " and " : ", ";
    s += std::to_string(items[i]);
  }
  return s;
}

// "2, 6, 7": the lines of a fish, kept short.
std::string CommaList(const std::vector<int>& items) {
  std::string s;
  for (const int item : items) s += (s.empty() ? "" : ", ") + std::to_string(item);
  return s;
}

std::vector<int> DigitsOf(uint16_t mask) {
  std::vector<int> digits;
  for (int d = 1; d <= 9; ++d)
    if (mask & (1u << (d - 1))) digits.push_back(d);
  return digits;
}

const char* DisplayName(TTechnique technique) {
  static const char* const kNames[kTechniqueCount] = {
      "Naked single", "Hidden single", "Pointing",   "Claiming",    "Naked pair",       "Hidden pair",
      "Naked triple", "Hidden triple", "Naked quad", "Hidden quad", "X-wing",           "Swordfish",
      "Jellyfish",    "XY-wing",       "XYZ-wing",   "W-wing",      "Simple colouring", "X-chain"};
  return kNames[static_cast<int>(technique)];
}

// The rows (or columns) of the looked-at squares, numbered from 1.
std::vector<int> LinesOf(const TStep& step, bool rows) {
  uint16_t seen = 0;
  for (int q = 0; q < 81; ++q)
    if (step.FLooked.Has(q)) seen |= uint16_t(1u << (rows ? q / 9 : q % 9));
  std::vector<int> lines;
  for (int k = 0; k < 9; ++k)
    if (seen & (1u << k)) lines.push_back(k + 1);
  return lines;
}

// The house of the looked-at squares other than `except`: the line a pointing step clears, the box
// a claiming one does.
int CommonHouse(const TStep& step, int except) {
  for (int kind = 0; kind < 3; ++kind) {
    int house = -1;
    bool common = true;
    for (int q = 0; q < 81 && common; ++q)
      if (step.FLooked.Has(q)) {
        const int h = kHouses.FSquareHouses[q][kind];
        common = house < 0 || house == h;
        house = h;
      }
    if (common && house >= 0 && house != except) return house;
  }
  return except;
}

std::string Sentence(const TStep& step) {
  const std::string name = DisplayName(step.FTechnique);
  uint16_t removed = 0;
  int narrowed = 0;
  for (const uint16_t m : step.FRemoved) {
    removed |= m;
    narrowed += m != 0;
  }
  const std::string digits = AndList(DigitsOf(step.FDigits));
  static const char* const kCount[] = {"no", "one", "two", "three", "four"};
  switch (FamilyOf(step.FTechnique)) {
    case TRating::Single:
      if (step.FTechnique == TTechnique::NakedSingle)
        return name + ": " + digits + " is the only digit left for row " +
               std::to_string(RowOf(step.FPlaceSquare)) + ", column " +
               std::to_string(ColOf(step.FPlaceSquare));
      return name + ": " + digits + " fits only one square of " + HouseName(step.FHouse);
    case TRating::Intersection: {
      const std::string from = HouseName(step.FHouse), to = HouseName(CommonHouse(step, step.FHouse));
      return name + ": in " + from + ", " + digits + " fits only " + to + ", so the rest of " + to +
             " loses it";
    }
    case TRating::Subset: {
      // Kept short: the help line holds about 80 characters at the opening size.
      const std::string count = kCount[std::popcount(step.FDigits)];
      const std::string house = HouseName(step.FHouse);
      if (step.FTechnique == TTechnique::NakedPair || step.FTechnique == TTechnique::NakedTriple ||
          step.FTechnique == TTechnique::NakedQuad)
        return name + ": " + digits + " fill " + count + " squares of " + house + "; the rest lose them";
      return name + ": " + digits + " fit only " + count + " squares of " + house + "; they lose the rest";
    }
    case TRating::Fish: {
      // The lines the removals lie in are the cover; the others are the base.
      bool coverIsColumns = false;
      for (int q = 0; q < 81; ++q)
        if (step.FRemoved[q]) {
          const std::vector<int> rows = LinesOf(step, true);
          coverIsColumns = std::find(rows.begin(), rows.end(), q / 9 + 1) == rows.end();
          break;
        }
      return name + ": " + digits + " in " + (coverIsColumns ? "rows " : "columns ") +
             CommaList(LinesOf(step, coverIsColumns)) + " lies only in " +
             (coverIsColumns ? "columns " : "rows ") + CommaList(LinesOf(step, !coverIsColumns)) +
             "; the rest lose it";
    }
    case TRating::Wing:
      return name + ": " + AndList(DigitsOf(removed)) +
             " must go at one marked end; squares seeing every end lose it";
    case TRating::Chain:
    case TRating::Search:
      break;
  }
  return name + ": either way " + AndList(DigitsOf(removed)) + " fills the marked squares, " +
         std::to_string(narrowed) + (narrowed == 1 ? " square loses it" : " squares lose it");
}

}  // namespace

bool FindExplainedStep(const TBoard& play, const TNoteGrid& notes, const TBoard& answer,
                       TExplainedStep& out) {
  uint8_t squares[81];
  for (int q = 0; q < 81; ++q) squares[q] = static_cast<uint8_t>(play.At(ColOf(q), RowOf(q)).Value);
  TLogicGrid grid = TLogicGrid::FromSquares(squares);
  for (int q = 0; q < 81; ++q) {
    const uint16_t narrowed = grid.FCand[q] & notes.Mask(ColOf(q), RowOf(q));
    if (!grid.FValue[q] && (narrowed & NoteBit(answer.At(ColOf(q), RowOf(q)).Value)))
      grid.FCand[q] = narrowed;
  }
  TStep step;
  if (!FindStep(grid, step)) return false;
  out = TExplainedStep{};
  out.Sentence = Sentence(step);
  for (int q = 0; q < 81; ++q) {
    if (step.FLooked.Has(q)) out.Marks.set(MarkIndex(q));
    if (!step.FRemoved[q]) continue;
    out.Narrowed.set(MarkIndex(q));
    out.NotesAfter.SetMask(ColOf(q), RowOf(q), grid.FCand[q] & TNoteMask(~step.FRemoved[q]));
  }
  if (step.FPlaceSquare >= 0) {
    out.PlaceCol = ColOf(step.FPlaceSquare);
    out.PlaceRow = RowOf(step.FPlaceSquare);
    out.PlaceDigit = step.FPlaceDigit;
  }
  return true;
}

void ApplyExplainedStep(const TExplainedStep& step, TBoard& play, TNoteGrid& notes) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (step.Narrowed[size_t((col - 1) * 9 + row - 1)])
        notes.SetMask(col, row, step.NotesAfter.Mask(col, row));
  if (step.PlaceDigit == 0) return;
  play.At(step.PlaceCol, step.PlaceRow) = {step.PlaceDigit, false};
  NoteDigitWritten(notes, step.PlaceCol, step.PlaceRow, step.PlaceDigit);
}
