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

TText HouseName(int h) {
  if (h < 9) return TText::Of(GAME_TEXT("GameText", "row %1"), {TText::Number(h + 1)});
  if (h < 18) return TText::Of(GAME_TEXT("GameText", "column %1"), {TText::Number(h - 8)});
  return TText::Of(GAME_TEXT("GameText", "box %1"), {TText::Number(h - 17)});
}

std::vector<TText> Numbers(const std::vector<int>& items) {
  std::vector<TText> texts;
  for (const int item : items) texts.push_back(TText::Number(item));
  return texts;
}

std::vector<int> DigitsOf(uint16_t mask) {
  std::vector<int> digits;
  for (int d = 1; d <= 9; ++d)
    if (mask & (1u << (d - 1))) digits.push_back(d);
  return digits;
}

// "2, 5 and 7"
TText DigitList(uint16_t mask) {
  return AndList(Numbers(DigitsOf(mask)));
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

// "rows 2, 6" or "columns 3, 7": the lines of a fish, kept short.
TText LineNames(const TStep& step, bool rows) {
  const TText list = CommaList(Numbers(LinesOf(step, rows)));
  return rows ? TText::Of(GAME_TEXT("GameText", "rows %1"), {list})
              : TText::Of(GAME_TEXT("GameText", "columns %1"), {list});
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

TText Sentence(const TStep& step) {
  const TText name = TechniqueTitle(step.FTechnique);
  uint16_t removed = 0;
  int narrowed = 0;
  for (const uint16_t m : step.FRemoved) {
    removed |= m;
    narrowed += m != 0;
  }
  const TText digits = DigitList(step.FDigits);
  static const char* const kCount[] = {GAME_TEXT("GameText", "no"), GAME_TEXT("GameText", "one"),
                                       GAME_TEXT("GameText", "two"), GAME_TEXT("GameText", "three"),
                                       GAME_TEXT("GameText", "four")};
  switch (FamilyOf(step.FTechnique)) {
    case TRating::Single:
      if (step.FTechnique == TTechnique::NakedSingle)
        return TText::Of(
            GAME_TEXT("GameText", "%1: %2 is the only digit left for %3"),
            {name, digits,
             TText::Of(GAME_TEXT("GameText", "row %1, column %2"),
                       {TText::Number(RowOf(step.FPlaceSquare)), TText::Number(ColOf(step.FPlaceSquare))})});
      return TText::Of(GAME_TEXT("GameText", "%1: %2 fits only one square of %3"),
                       {name, digits, HouseName(step.FHouse)});
    case TRating::Intersection:
      return TText::Of(GAME_TEXT("GameText", "%1: in %2, %3 fits only %4, so the rest of %4 loses it"),
                       {name, HouseName(step.FHouse), digits, HouseName(CommonHouse(step, step.FHouse))});
    case TRating::Subset: {
      // Kept short: the help line holds about 80 characters at the opening size.
      const TText count = TText::Of(kCount[std::popcount(step.FDigits)]);
      const TText house = HouseName(step.FHouse);
      if (step.FTechnique == TTechnique::NakedPair || step.FTechnique == TTechnique::NakedTriple ||
          step.FTechnique == TTechnique::NakedQuad)
        return TText::Of(GAME_TEXT("GameText", "%1: %2 fill %3 squares of %4; the rest lose them"),
                         {name, digits, count, house});
      return TText::Of(GAME_TEXT("GameText", "%1: %2 fit only %3 squares of %4; they lose the rest"),
                       {name, digits, count, house});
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
      return TText::Of(GAME_TEXT("GameText", "%1: %2 in %3 lies only in %4; the rest lose it"),
                       {name, digits, LineNames(step, coverIsColumns), LineNames(step, !coverIsColumns)});
    }
    case TRating::Wing:
      return TText::Of(
          GAME_TEXT("GameText", "%1: %2 must go at one marked end; squares seeing every end lose it"),
          {name, DigitList(removed)});
    case TRating::Chain:
    case TRating::Search:
      break;
  }
  const TText lose = narrowed == 1
                         ? TText::Of(GAME_TEXT("GameText", "%1 square loses it"), {TText::Number(1)})
                         : TText::Of(GAME_TEXT("GameText", "%1 squares lose it"), {TText::Number(narrowed)});
  return TText::Of(GAME_TEXT("GameText", "%1: either way %2 fills the marked squares, %3"),
                   {name, DigitList(removed), lose});
}

}  // namespace

TText FamilyTitle(TRating family) {
  static const char* const kNames[] = {GAME_TEXT("GameText", "Singles"), GAME_TEXT("GameText", "Intersections"),
                                       GAME_TEXT("GameText", "Subsets"), GAME_TEXT("GameText", "Fish"),
                                       GAME_TEXT("GameText", "Wings"),   GAME_TEXT("GameText", "Chains"),
                                       GAME_TEXT("GameText", "Search")};
  return TText::Of(kNames[static_cast<int>(family)]);
}

TText TechniqueTitle(TTechnique technique) {
  static const char* const kNames[kTechniqueCount] = {
      GAME_TEXT("GameText", "Naked single"),     GAME_TEXT("GameText", "Hidden single"),
      GAME_TEXT("GameText", "Pointing"),         GAME_TEXT("GameText", "Claiming"),
      GAME_TEXT("GameText", "Naked pair"),       GAME_TEXT("GameText", "Hidden pair"),
      GAME_TEXT("GameText", "Naked triple"),     GAME_TEXT("GameText", "Hidden triple"),
      GAME_TEXT("GameText", "Naked quad"),       GAME_TEXT("GameText", "Hidden quad"),
      GAME_TEXT("GameText", "X-wing"),           GAME_TEXT("GameText", "Swordfish"),
      GAME_TEXT("GameText", "Jellyfish"),        GAME_TEXT("GameText", "XY-wing"),
      GAME_TEXT("GameText", "XYZ-wing"),         GAME_TEXT("GameText", "W-wing"),
      GAME_TEXT("GameText", "Simple colouring"), GAME_TEXT("GameText", "X-chain")};
  return TText::Of(kNames[static_cast<int>(technique)]);
}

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
