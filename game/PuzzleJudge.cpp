#include "PuzzleJudge.h"

#include <vector>

#include "ExactSolver.h"
#include "Houses.h"

namespace {

// "r4c7" in English; a pattern, so that a language can name the square as its readers do.
TText SquareName(int q) {
  return TText::Of(GAME_TEXT("GameText", "r%1c%2"), {TText::Number(q / 9 + 1), TText::Number(q % 9 + 1)});
}

void Include(TSquareSet& set, int q) {
  set.Include(q % 9 + 1, q / 9 + 1);
}

}  // namespace

namespace {

void ReadGivens(const TBoard& givens, uint8_t puzzle[81]) {
  for (int q = 0; q < 81; ++q) {
    const int value = givens.At(q % 9 + 1, q / 9 + 1).Value;
    puzzle[q] = static_cast<uint8_t>(value >= 1 && value <= 9 ? value : 0);
  }
}

bool FindClashes(const uint8_t puzzle[81], TPuzzleJudgement& judgement) {
  // The help line has room for a few names; the red squares show the rest.
  constexpr int kNamed = 4;
  std::vector<TText> clashing;
  int clashes = 0;
  for (int q = 0; q < 81; ++q) {
    if (!puzzle[q]) continue;
    for (const uint8_t p : kHouses.FPeers[q])
      if (puzzle[p] == puzzle[q]) {
        Include(judgement.Marks, q);
        if (++clashes <= kNamed) clashing.push_back(SquareName(q));
        break;
      }
  }
  if (clashes > 0) {
    judgement.Verdict = TPuzzleVerdict::Clash;
    TText named = CommaList(clashing);
    if (clashes > kNamed)
      named = TText::Of(GAME_TEXT("GameText", "%1 and %2 more"), {named, TText::Number(clashes - kNamed)});
    judgement.Text = TText::Of(GAME_TEXT("GameText", "These givens clash: %1"), {named});
    return true;
  }
  return false;
}

}  // namespace

bool FindClashingGivens(const TBoard& givens, TPuzzleJudgement& judgement) {
  uint8_t puzzle[81];
  ReadGivens(givens, puzzle);
  judgement = {};
  return FindClashes(puzzle, judgement);
}

TPuzzleJudgement JudgePuzzle(const TBoard& givens) {
  uint8_t puzzle[81];
  ReadGivens(givens, puzzle);
  TPuzzleJudgement judgement;
  if (FindClashes(puzzle, judgement)) return judgement;
  uint8_t answer[81];
  const int count = CountAnswers(puzzle, answer);
  if (count == 0) {
    judgement.Text = TText::Of(GAME_TEXT("GameText", "This puzzle has no answer"));
    return judgement;
  }
  if (count == 1) {
    judgement.Verdict = TPuzzleVerdict::One;
    for (int q = 0; q < 81; ++q) judgement.Answer.At(q % 9 + 1, q / 9 + 1).Value = answer[q];
    return judgement;
  }
  // A second answer: the first empty square that can hold another digit than in the first one.
  judgement.Verdict = TPuzzleVerdict::Many;
  uint8_t second[81];
  for (int q = 0; q < 81 && judgement.Marks.IsEmpty(); ++q) {
    if (puzzle[q]) continue;
    for (uint8_t d = 1; d <= 9 && judgement.Marks.IsEmpty(); ++d) {
      if (d == answer[q]) continue;
      puzzle[q] = d;
      if (CountAnswers(puzzle, second) > 0) {
        // Two answers differ in at least two squares: q and the first other one.
        Include(judgement.Marks, q);
        for (int p = 0; p < 81; ++p)
          if (p != q && second[p] != answer[p]) {
            Include(judgement.Marks, p);
            judgement.Text =
                TText::Of(GAME_TEXT("GameText", "This puzzle has more than one answer: %1 and %2 can differ"),
                          {SquareName(q), SquareName(p)});
            break;
          }
      }
      puzzle[q] = 0;
    }
  }
  return judgement;
}
