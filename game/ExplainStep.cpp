// The explaining step: the easiest step on the player's own position, what it marks and draws, and
// what making it does. Its titles and sentences are in ExplainStepTexts.cpp.
#include "ExplainStep.h"

#include <utility>

#include "ExplainStepTexts.h"
#include "NoteRules.h"
#include "StepSolver.h"

namespace {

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
  for (int k = 0; k < step.FLinkCount; ++k) {
    const TStepLink& link = step.FLinks[k];
    drawing.Links.push_back({ColOf(link.FFrom), RowOf(link.FFrom), link.FFromDigit, ColOf(link.FTo),
                             RowOf(link.FTo), link.FToDigit, link.FStrong});
    // A chain's digits beyond the one it proves are its pattern too: the links join them.
    for (const auto& [q, d] :
         {std::pair{int(link.FFrom), int(link.FFromDigit)}, std::pair{int(link.FTo), int(link.FToDigit)}})
      if (!grid.FValue[q] && (grid.FCand[q] & ~step.FRemoved[q] & (1u << (d - 1))))
        drawing.Pattern.SetMask(ColOf(q), RowOf(q),
                                drawing.Pattern.Mask(ColOf(q), RowOf(q)) | TNoteMask(1u << (d - 1)));
  }
  if (step.FPlaceSquare >= 0) {
    drawing.PlaceCol = ColOf(step.FPlaceSquare);
    drawing.PlaceRow = RowOf(step.FPlaceSquare);
    drawing.PlaceDigit = step.FPlaceDigit;
  }
  if (DrawsFishLines(step.FTechnique)) {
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
