#include "ExplainStep.h"

#include <algorithm>
#include <bit>
#include <string>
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

// "rows 2, 6" or "columns 3, 5, 7": the lines of a fish, kept short.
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

// "r4c3", as players write squares, in every language: a step names up to five squares, and the
// longer names of other languages would push it off the help line.
TText SquareName(int q) {
  return TText::Plain("r" + std::to_string(RowOf(q)) + "c" + std::to_string(ColOf(q)));
}

// "r1c1 and r4c4"; past two squares the help line is too short, so the first two and an
// ellipsis: the board shows them all.
TText SquareList(const std::vector<int>& squares) {
  std::vector<TText> names;
  for (size_t i = 0; i < squares.size() && i < 2; ++i) names.push_back(SquareName(squares[i]));
  if (squares.size() <= 2) return AndList(names);
  return TText::Of(GAME_TEXT("GameText", "%1, …"), {CommaList(names)});
}

// "r4c3 and r9c3 lose 5": the squares that lose the same digits as the first one does; where
// others lose other digits, an ellipsis stands for them.
TText Losses(const TStep& step) {
  std::vector<int> first;
  uint16_t mask = 0;
  bool others = false;
  for (int q = 0; q < 81; ++q) {
    if (!step.FRemoved[q]) continue;
    if (!mask) mask = step.FRemoved[q];
    if (step.FRemoved[q] == mask)
      first.push_back(q);
    else
      others = true;
  }
  if (first.empty()) return TText::Of(GAME_TEXT("GameText", "no square loses a digit"));
  const TText text = TText::Of(first.size() == 1 ? GAME_TEXT("GameText", "%1 loses %2")
                                                 : GAME_TEXT("GameText", "%1 lose %2"),
                               {SquareList(first), DigitList(mask)});
  return others ? TText::Of(GAME_TEXT("GameText", "%1; …"), {text}) : text;
}

std::vector<int> NarrowedSquares(const TStep& step) {
  std::vector<int> squares;
  for (int q = 0; q < 81; ++q)
    if (step.FRemoved[q]) squares.push_back(q);
  return squares;
}

uint16_t RemovedDigits(const TStep& step) {
  uint16_t removed = 0;
  for (const uint16_t m : step.FRemoved) removed |= m;
  return removed;
}

TText WingSentence(const TStep& step, const TText& name) {
  const TText lose = Losses(step);
  const TText z = DigitList(RemovedDigits(step));
  if (step.FLinkCount < 2) return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, lose});
  const TStepLink& first = step.FLinks[0];
  const TStepLink& last = step.FLinks[step.FLinkCount - 1];
  switch (step.FTechnique) {
    case TTechnique::XYWing:
      return TText::Of(GAME_TEXT("GameText", "%1: whatever %2 holds, %3 or %4 is %5, so %6"),
                       {name, SquareName(first.FTo), SquareName(first.FFrom), SquareName(last.FTo), z, lose});
    case TTechnique::XYZWing:
      return TText::Of(GAME_TEXT("GameText", "%1: one of %2 is %3, so %4"),
                       {name, AndList({SquareName(first.FTo), SquareName(first.FFrom), SquareName(last.FTo)}), z, lose});
    default: {
      // The two squares of the same pair are the ends; the strong link between them carries the
      // digit that links them.
      const TText x = TText::Number(first.FFromDigit);
      return TText::Of(GAME_TEXT("GameText", "%1: %2, %3 are %4 or %5; linked by %5 in %6, one is %4: %7"),
                       {name, SquareName(first.FFrom), SquareName(last.FTo), z, x, HouseName(step.FHouse), lose});
    }
  }
}

TText ChainSentence(const TStep& step, const TText& name) {
  const TText digit = DigitList(step.FDigits);
  const TText lose = Losses(step);
  if (step.FTechnique == TTechnique::SimpleColoring) {
    // Removals inside the chain: one colour saw itself and is false.
    bool inside = false;
    for (int q = 0; q < 81; ++q) inside = inside || (step.FRemoved[q] && step.FLooked.Has(q));
    if (inside)
      return TText::Of(GAME_TEXT("GameText", "%1: one colour sees itself and is false; %2"),
                       {name, lose});
    return TText::Of(GAME_TEXT("GameText", "%1: one colour holds %2; seeing both, %3"),
                     {name, digit, lose});
  }
  if (step.FLinkCount == 0) return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, lose});
  // The links run from the chain's far end back to where it started.
  const int end = step.FLinks[0].FFrom, begin = step.FLinks[step.FLinkCount - 1].FTo;
  return TText::Of(GAME_TEXT("GameText", "%1: %2 is in %3 or in %4, the chain's ends, so %5"),
                   {name, digit, SquareName(begin), SquareName(end), lose});
}

}  // namespace

TText FamilyTitle(TRating family) {
  static const char* const kNames[] = {
      GAME_TEXT("GameText", "Singles"),    GAME_TEXT("GameText", "Intersections"),
      GAME_TEXT("GameText", "Subsets"),    GAME_TEXT("GameText", "Fish"),
      GAME_TEXT("GameText", "Patterns"),   GAME_TEXT("GameText", "Wings"),
      GAME_TEXT("GameText", "Uniqueness"), GAME_TEXT("GameText", "Chains"),
      GAME_TEXT("GameText", "Almost locked sets"), GAME_TEXT("GameText", "Forcing chains"),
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
      GAME_TEXT("GameText", "Jellyfish"),        GAME_TEXT("GameText", "Skyscraper"),
      GAME_TEXT("GameText", "Two-string kite"),  GAME_TEXT("GameText", "Empty rectangle"),
      GAME_TEXT("GameText", "Finned X-wing"),    GAME_TEXT("GameText", "Finned swordfish"),
      GAME_TEXT("GameText", "XY-wing"),          GAME_TEXT("GameText", "XYZ-wing"),
      GAME_TEXT("GameText", "W-wing"),           GAME_TEXT("GameText", "Unique rectangle"),
      GAME_TEXT("GameText", "BUG+1"),            GAME_TEXT("GameText", "Simple colouring"),
      GAME_TEXT("GameText", "X-chain"),          GAME_TEXT("GameText", "Remote pair"),
      GAME_TEXT("GameText", "XY-chain"),         GAME_TEXT("GameText", "Alternating chain"),
      GAME_TEXT("GameText", "ALS-XZ"),           GAME_TEXT("GameText", "ALS-XY-wing"),
      GAME_TEXT("GameText", "Sue de Coq"),       GAME_TEXT("GameText", "Cell forcing chain"),
      GAME_TEXT("GameText", "House forcing chain"), GAME_TEXT("GameText", "Digit forcing chain")};
  return TText::Of(kNames[static_cast<int>(technique)]);
}

TText StepSentence(const TStep& step) {
  const TText name = TechniqueTitle(step.FTechnique);
  const TText digits = DigitList(step.FDigits);
  switch (FamilyOf(step.FTechnique)) {
    case TRating::Single:
      if (step.FTechnique == TTechnique::NakedSingle)
        return TText::Of(
            GAME_TEXT("GameText", "%1: %2 is the only digit left for %3"),
            {name, digits,
             TText::Of(GAME_TEXT("GameText", "row %1, column %2"),
                       {TText::Number(RowOf(step.FPlaceSquare)), TText::Number(ColOf(step.FPlaceSquare))})});
      return TText::Of(GAME_TEXT("GameText", "%1: %2 fits only %3 in %4"),
                       {name, digits, SquareName(step.FPlaceSquare), HouseName(step.FHouse)});
    case TRating::Intersection:
      return TText::Of(GAME_TEXT("GameText", "%1: in %2, %3 fits only %4, so %5"),
                       {name, HouseName(step.FHouse), digits, HouseName(CommonHouse(step, step.FHouse)),
                        Losses(step)});
    case TRating::Subset: {
      // Kept short: the help line holds about 80 characters at the opening size.
      static const char* const kCount[] = {GAME_TEXT("GameText", "no"), GAME_TEXT("GameText", "one"),
                                           GAME_TEXT("GameText", "two"), GAME_TEXT("GameText", "three"),
                                           GAME_TEXT("GameText", "four")};
      const TText count = TText::Of(kCount[std::popcount(step.FDigits)]);
      const TText house = HouseName(step.FHouse);
      if (step.FTechnique == TTechnique::NakedPair || step.FTechnique == TTechnique::NakedTriple ||
          step.FTechnique == TTechnique::NakedQuad)
      {
        const std::vector<int> narrowed = NarrowedSquares(step);
        return TText::Of(narrowed.size() == 1 ? GAME_TEXT("GameText", "%1: %2 fill %3 squares of %4; %5 loses them")
                                              : GAME_TEXT("GameText", "%1: %2 fill %3 squares of %4; %5 lose them"),
                         {name, digits, count, house, SquareList(narrowed)});
      }
      // The squares that lose something come first, so a cut list still names them.
      std::vector<int> pattern = NarrowedSquares(step);
      for (int q = 0; q < 81; ++q)
        if (step.FLooked.Has(q) && !step.FRemoved[q]) pattern.push_back(q);
      return TText::Of(GAME_TEXT("GameText", "%1: in %2, %3 fit only %4; they lose the rest"),
                       {name, house, digits, SquareList(pattern)});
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
      return TText::Of(GAME_TEXT("GameText", "%1: %2 in %3 lies in %4; %5"),
                       {name, digits, LineNames(step, coverIsColumns), LineNames(step, !coverIsColumns),
                        Losses(step)});
    }
    case TRating::Wing:
      return WingSentence(step, name);
    default:
      break;
  }
  return ChainSentence(step, name);
}

namespace {

// What the step shows: the candidates of the squares it looks at and of those it narrows.
TStepDrawing DrawingOf(const TStep& step, const TLogicGrid& grid) {
  TStepDrawing drawing;
  for (int q = 0; q < 81; ++q) {
    if (grid.FValue[q] || !(step.FLooked.Has(q) || step.FRemoved[q] || q == step.FPlaceSquare)) continue;
    drawing.Shown.SetMask(ColOf(q), RowOf(q), grid.FCand[q]);
    drawing.Removed.SetMask(ColOf(q), RowOf(q), grid.FCand[q] & step.FRemoved[q]);
    if (step.FLooked.Has(q))
      drawing.Pattern.SetMask(ColOf(q), RowOf(q), grid.FCand[q] & step.FDigits & TNoteMask(~step.FRemoved[q]));
  }
  for (int k = 0; k < step.FLinkCount; ++k) {
    const TStepLink& link = step.FLinks[k];
    drawing.Links.push_back({ColOf(link.FFrom), RowOf(link.FFrom), link.FFromDigit, ColOf(link.FTo), RowOf(link.FTo),
                             link.FToDigit, link.FStrong});
  }
  if (step.FPlaceSquare >= 0) {
    drawing.PlaceCol = ColOf(step.FPlaceSquare);
    drawing.PlaceRow = RowOf(step.FPlaceSquare);
    drawing.PlaceDigit = step.FPlaceDigit;
  }
  return drawing;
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
  out.Sentence = StepSentence(step);
  out.Drawing = DrawingOf(step, grid);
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
