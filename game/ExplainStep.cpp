// The explaining step: the easiest step on the player's own position, what it marks and draws, and
// what making it does. Its titles and sentences are in ExplainStepTexts.cpp.
#include "ExplainStep.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>
#include <vector>

#include "ExplainStepTexts.h"
#include "NoteRules.h"
#include "StepSolver.h"

namespace {

bool IsForcing(TTechnique technique) {
  return FamilyOf(technique) == TRating::Forcing || FamilyOf(technique) == TRating::Nested;
}

TExplainLink LinkOf(int from, int fromDigit, int to, int toDigit, bool strong) {
  return {ColOf(from), RowOf(from), fromDigit, ColOf(to), RowOf(to), toDigit, strong};
}

int SquareOf(int col, int row) {
  return (row - 1) * 9 + col - 1;
}

// The step's links pointing the way the reasoning runs, with the strong link inside each square of
// two candidates where a chain turns from one digit to the other, its end squares' included.
std::vector<TExplainLink> ChainLinks(const TStep& step, const TLogicGrid& grid) {
  std::vector<TExplainLink> links;
  for (int k = 0; k < step.FLinkCount; ++k) {
    const TStepLink& l = step.FLinks[k];
    links.push_back(LinkOf(l.FFrom, l.FFromDigit, l.FTo, l.FToDigit, l.FStrong));
  }
  if (DrawnWith(step.FTechnique, TDrawn::LinksRunBack)) {
    std::reverse(links.begin(), links.end());
    for (TExplainLink& l : links)
      l = {l.ToCol, l.ToRow, l.ToDigit, l.FromCol, l.FromRow, l.FromDigit, l.Strong};
  }
  if (!DrawnWith(step.FTechnique, TDrawn::Alternates) || links.empty()) return links;
  const auto pair = [&](int col, int row) { return std::popcount(grid.FCand[SquareOf(col, row)]) == 2; };
  const auto other = [&](int col, int row, int d) {
    return std::countr_zero(unsigned(grid.FCand[SquareOf(col, row)] & ~(1u << (d - 1)))) + 1;
  };
  std::vector<TExplainLink> out;
  const TExplainLink& first = links.front();
  if (DrawnWith(step.FTechnique, TDrawn::EndsInPairs) && pair(first.FromCol, first.FromRow))
    out.push_back({first.FromCol, first.FromRow, other(first.FromCol, first.FromRow, first.FromDigit),
                   first.FromCol, first.FromRow, first.FromDigit, true});
  for (size_t k = 0; k < links.size(); ++k) {
    if (k > 0) {
      const TExplainLink &a = links[k - 1], &b = links[k];
      const bool turns = a.ToCol == b.FromCol && a.ToRow == b.FromRow && a.ToDigit != b.FromDigit;
      const bool inside =
          (a.FromCol == a.ToCol && a.FromRow == a.ToRow) || (b.FromCol == b.ToCol && b.FromRow == b.ToRow);
      if (turns && !inside && pair(a.ToCol, a.ToRow))
        out.push_back({a.ToCol, a.ToRow, a.ToDigit, b.FromCol, b.FromRow, b.FromDigit, true});
    }
    out.push_back(links[k]);
  }
  const TExplainLink& last = links.back();
  if (DrawnWith(step.FTechnique, TDrawn::EndsInPairs) && pair(last.ToCol, last.ToRow))
    out.push_back({last.ToCol, last.ToRow, last.ToDigit, last.ToCol, last.ToRow,
                   other(last.ToCol, last.ToRow, last.ToDigit), true});
  return out;
}

// The chain's candidates in two colours: along a chain each link turns "holds" into "does not" or
// back, so the first candidate is "does not" when a strong link leaves it. A forcing chain's
// assumptions hold and each candidate it reaches holds or goes by its link. A group of a chain
// (the digit's squares where a box meets a line) takes its first square's colour. The ends are the
// candidates no link reaches and those no link leaves.
void ColourChain(const TStep& step, const TLogicGrid& grid, TStepDrawing& drawing) {
  const bool forcing = IsForcing(step.FTechnique);
  if ((!DrawnWith(step.FTechnique, TDrawn::Alternates) && !forcing) || drawing.Links.empty()) return;
  const auto coloured = [&](int col, int row, int d) {
    return drawing.ChainOn.Has(col, row, d) || drawing.ChainOff.Has(col, row, d);
  };
  const auto colour = [&](int col, int row, int d, bool on) {
    if (coloured(col, row, d)) return;
    TNoteGrid& target = on ? drawing.ChainOn : drawing.ChainOff;
    target.SetMask(col, row, target.Mask(col, row) | NoteBit(d));
  };
  for (const TExplainLink& l : drawing.Links) {
    if (forcing) {
      colour(l.FromCol, l.FromRow, l.FromDigit, true);
      colour(l.ToCol, l.ToRow, l.ToDigit, l.Strong);
      continue;
    }
    colour(l.FromCol, l.FromRow, l.FromDigit, !l.Strong);
    colour(l.ToCol, l.ToRow, l.ToDigit, !drawing.ChainOn.Has(l.FromCol, l.FromRow, l.FromDigit));
  }
  if (step.FTechnique == TTechnique::Aic)
    for (const TExplainLink& l : drawing.Links)
      for (const auto& [col, row, d] :
           {std::tuple{l.FromCol, l.FromRow, l.FromDigit}, std::tuple{l.ToCol, l.ToRow, l.ToDigit}}) {
        const int q = SquareOf(col, row);
        const bool on = drawing.ChainOn.Has(col, row, d);
        for (const int kind : {0, 1}) {
          std::vector<int> group;
          for (const uint8_t p : kHouses.FHouseSquares[kHouses.FSquareHouses[q][kind]])
            if (p != q && kHouses.FSquareHouses[p][2] == kHouses.FSquareHouses[q][2] &&
                (grid.FCand[p] & (1u << (d - 1))))
              group.push_back(p);
          bool whole = !group.empty();
          for (const int p : group) whole = whole && step.FLooked.Has(p) && !coloured(ColOf(p), RowOf(p), d);
          if (!whole) continue;
          group.push_back(q);
          std::sort(group.begin(), group.end());
          drawing.Groups.push_back({d, ColOf(group.front()), RowOf(group.front()), ColOf(group.back()), RowOf(group.back())});
          for (const int p : group) {
            colour(ColOf(p), RowOf(p), d, on);
            drawing.Pattern.SetMask(ColOf(p), RowOf(p),
                                    drawing.Pattern.Mask(ColOf(p), RowOf(p)) | NoteBit(d));
          }
        }
      }
  // Only the chain's own candidates carry its colours: another digit of a square it passes
  // through is no part of it.
  if (!forcing)
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        drawing.Pattern.SetMask(col, row,
                                drawing.Pattern.Mask(col, row) &
                                    (drawing.ChainOn.Mask(col, row) | drawing.ChainOff.Mask(col, row)));
  if (drawing.Links.size() < 2 || step.FTechnique == TTechnique::SimpleColoring) return;
  TNoteGrid reached, left;
  for (const TExplainLink& l : drawing.Links) {
    reached.SetMask(l.ToCol, l.ToRow, reached.Mask(l.ToCol, l.ToRow) | NoteBit(l.ToDigit));
    left.SetMask(l.FromCol, l.FromRow, left.Mask(l.FromCol, l.FromRow) | NoteBit(l.FromDigit));
  }
  for (const TExplainLink& l : drawing.Links) {
    if (!reached.Has(l.FromCol, l.FromRow, l.FromDigit))
      drawing.Ends.SetMask(l.FromCol, l.FromRow,
                           drawing.Ends.Mask(l.FromCol, l.FromRow) | NoteBit(l.FromDigit));
    if (!left.Has(l.ToCol, l.ToRow, l.ToDigit))
      drawing.Ends.SetMask(l.ToCol, l.ToRow, drawing.Ends.Mask(l.ToCol, l.ToRow) | NoteBit(l.ToDigit));
  }
}

// What the step shows: the candidates of the squares it looks at and of those it narrows.
TStepDrawing DrawingOf(const TStep& step, const TLogicGrid& grid) {
  TStepDrawing drawing;
  for (int q = 0; q < 81; ++q) {
    if (grid.FValue[q] || !(step.FLooked.Has(q) || step.FRemoved[q] || q == step.FPlaceSquare)) continue;
    drawing.Shown.SetMask(ColOf(q), RowOf(q), grid.FCand[q]);
    drawing.Removed.SetMask(ColOf(q), RowOf(q), grid.FCand[q] & step.FRemoved[q]);
    if (step.FLooked.Has(q))
      drawing.Pattern.SetMask(ColOf(q), RowOf(q),
                              grid.FCand[q] & step.FDigits & TNoteMask(~step.FRemoved[q]));
  }
  drawing.Links = ChainLinks(step, grid);
  for (const TExplainLink& link : drawing.Links) {
    // A chain's digits beyond the one it proves are its pattern too: the links join them.
    for (const auto& [col, row, d] : {std::tuple{link.FromCol, link.FromRow, link.FromDigit},
                                      std::tuple{link.ToCol, link.ToRow, link.ToDigit}}) {
      const int q = SquareOf(col, row);
      if (!grid.FValue[q] && (grid.FCand[q] & ~step.FRemoved[q] & (1u << (d - 1))))
        drawing.Pattern.SetMask(col, row, drawing.Pattern.Mask(col, row) | TNoteMask(1u << (d - 1)));
    }
  }
  ColourChain(step, grid, drawing);
  if (step.FInnerSquare >= 0) {
    // A nested chain's inner assumption: its branch ruled it out, so it is drawn as a candidate that
    // goes.
    const int col = ColOf(step.FInnerSquare), row = RowOf(step.FInnerSquare);
    const TNoteMask bit = TNoteMask(1u << (step.FInnerDigit - 1));
    drawing.ChainOff.SetMask(col, row, drawing.ChainOff.Mask(col, row) | bit);
    drawing.Pattern.SetMask(col, row, drawing.Pattern.Mask(col, row) | bit);
  }
  if (step.FPlaceSquare >= 0) {
    drawing.PlaceCol = ColOf(step.FPlaceSquare);
    drawing.PlaceRow = RowOf(step.FPlaceSquare);
    drawing.PlaceDigit = step.FPlaceDigit;
  }
  if (DrawnWith(step.FTechnique, TDrawn::FishLines)) {
    const TFishLines fish = FishLines(step);
    (fish.BaseIsRows ? drawing.BaseRows : drawing.BaseCols) = fish.Base;
    (fish.BaseIsRows ? drawing.CoverCols : drawing.CoverRows) = fish.Cover;
    for (int q = 0; q < 81; ++q)
      if (step.FFins.Has(q)) drawing.Fins.Include(ColOf(q), RowOf(q));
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
