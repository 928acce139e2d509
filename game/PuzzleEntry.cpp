#include "PuzzleEntry.h"

#include "PuzzleJudge.h"

void TPuzzleEntry::Begin(const TBoard& givens) {
  FGivens = givens;
  MarkGivens(FGivens);
  FMarks = {};
  FFaultTold = false;
}

std::optional<TText> TPuzzleEntry::Type(int32_t col, int32_t row, int32_t digit) {
  FGivens.At(col, row) = {digit, digit != 0};
  // What the last judgement marked and said was of the givens as they were, so once nothing clashes
  // the help line says how to go on.
  TPuzzleJudgement clash;
  if (FindClashingGivens(FGivens, clash)) {
    FMarks = clash.Marks;
    FFaultTold = true;
    return clash.Text;
  }
  FMarks = {};
  const bool told = FFaultTold;
  FFaultTold = false;
  // The item as the menu names it in each language (the default captions are Chinese).
  if (told)
    return TText::Of(GAME_TEXT("GameText", "No givens clash now: press Enter or choose %1"),
                     {TText::Of(GAME_TEXT("GameText", "开始此谜题"))});
  return std::nullopt;
}

void TPuzzleEntry::ShowJudgement(const TBoard& givens, const TSquareSet& marks) {
  if (!(FGivens == givens)) {
    FGivens = givens;
    MarkGivens(FGivens);
  }
  FMarks = marks;
  FFaultTold = true;
}
