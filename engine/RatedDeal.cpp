#include "RatedDeal.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "ExactSolver.h"
#include "RatedPuzzles.h"
#include "RatedRandom.h"

namespace {

// FNV-1a over the target's kind and name: a target's numbers stay its own when the techniques are
// put in another order.
uint64_t TargetSeed(bool practice, const char* name) {
  uint64_t h = 0xCBF29CE484222325u;
  for (const char* c = practice ? "technique:" : "rating:"; *c; ++c) h = (h ^ static_cast<uint8_t>(*c)) * 0x100000001B3u;
  for (const char* c = name; *c; ++c) h = (h ^ static_cast<uint8_t>(*c)) * 0x100000001B3u;
  return h;
}

template <class T, size_t N>
void Shuffle(T (&items)[N], TRatedRandom& random) {
  for (size_t k = N - 1; k > 0; --k) {
    const uint32_t j = random.Below(static_cast<uint32_t>(k + 1));
    const T t = items[k];
    items[k] = items[j];
    items[j] = t;
  }
}

// One of the board's symmetries, drawn: the bands and the rows within each band shuffled, the same for
// stacks and columns, the board transposed or not, the digits relabelled.
void Turn(const uint8_t source[81], TRatedRandom& random, uint8_t out[81]) {
  int bands[3] = {0, 1, 2}, stacks[3] = {0, 1, 2}, rows[3][3], cols[3][3];
  Shuffle(bands, random);
  for (auto& band : rows) {
    for (int k = 0; k < 3; ++k) band[k] = k;
    Shuffle(band, random);
  }
  Shuffle(stacks, random);
  for (auto& stack : cols) {
    for (int k = 0; k < 3; ++k) stack[k] = k;
    Shuffle(stack, random);
  }
  const bool transpose = random.Below(2) != 0;
  uint8_t digits[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int k = 9; k > 1; --k) {
    const uint32_t j = 1 + random.Below(static_cast<uint32_t>(k));
    const uint8_t t = digits[k];
    digits[k] = digits[j];
    digits[j] = t;
  }
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      int fromRow = bands[r / 3] * 3 + rows[r / 3][r % 3], fromCol = stacks[c / 3] * 3 + cols[c / 3][c % 3];
      if (transpose) std::swap(fromRow, fromCol);
      out[r * 9 + c] = digits[source[fromRow * 9 + fromCol]];
    }
}

void TurnPuzzle(const uint8_t source[81], bool practice, const char* target, int32_t number, int32_t attempt,
                uint8_t out[81]) {
  TRatedRandom random(TargetSeed(practice, target) +
                      (static_cast<uint64_t>(attempt) << 32 | static_cast<uint32_t>(number)));
  Turn(source, random, out);
}

constexpr int kFamilies = static_cast<int>(TRating::Search);

using TCells = std::array<uint8_t, 81>;

// The table's puzzles per target: families first, then techniques, each by its value. A packed
// puzzle that does not spell 81 squares is left out.
struct TPuzzleIndex {
  std::vector<TCells> FPuzzles[kFamilies + kTechniqueCount];
};

void Unpack(const char* packed, std::vector<TCells>& out) {
  TCells cells{};
  int q = 0;
  bool whole = true;
  for (const char* c = packed; *c; ++c) {
    if (*c == '/') {
      if (whole && q == 81) out.push_back(cells);
      cells = {};
      q = 0;
      whole = true;
    } else if (*c >= '1' && *c <= '9' && q < 81) {
      cells[static_cast<size_t>(q++)] = static_cast<uint8_t>(*c - '0');
    } else if (*c >= 'a' && *c <= 'z' && q + (*c - 'a' + 1) <= 81) {
      q += *c - 'a' + 1;
    } else {
      whole = false;
    }
  }
}

const TPuzzleIndex& PuzzleIndex() {
  static const TPuzzleIndex index = [] {
    TPuzzleIndex made;
    for (const TRatedPuzzles& target : RatedPuzzleTable()) {
      int slot = -1;
      if (target.FPractice) {
        TTechnique technique{};
        if (TechniqueFromName(target.FTarget, technique)) slot = kFamilies + static_cast<int>(technique);
      } else {
        TRating family{};
        if (RatingFromName(target.FTarget, family) && IsDealableRating(family))
          slot = static_cast<int>(family);
      }
      if (slot >= 0) Unpack(target.FPacked, made.FPuzzles[slot]);
    }
    return made;
  }();
  return index;
}

// Tries of one puzzle of the table, each another turn, before the next puzzle is tried: which step
// the solver meets first depends on the turn, so a puzzle one turn loses its rule in mostly holds it
// in another, and staying keeps the number's own puzzle.
constexpr int32_t kTurnsPerPuzzle = 8;

// Try k of a number: puzzle (number + k / 8) mod the target's count, turned by the symmetry that
// SplitMix64 draws from TargetSeed + (k << 32 | number). The first try whose puzzle has one answer
// and holds the target's rule is the deal.
template <class THolds>
bool Deal(bool practice, int slot, const char* name, int32_t number, TRatedPuzzle& puzzle, THolds&& holds) {
  const std::vector<TCells>& puzzles = PuzzleIndex().FPuzzles[slot];
  if (puzzles.empty() || number < 0) return false;
  for (int32_t k = 0; k < kRatedMaxAttempts; ++k) {
    TRatedPuzzle dealt;
    TurnPuzzle(
        puzzles[(static_cast<uint64_t>(number) + static_cast<uint64_t>(k / kTurnsPerPuzzle)) % puzzles.size()]
            .data(),
        practice, name, number, k, dealt.FPuzzle);
    if (CountAnswers(dealt.FPuzzle, dealt.FAnswer) != 1 || !holds(dealt.FPuzzle)) continue;
    dealt.FAttempts = k + 1;
    puzzle = dealt;
    return true;
  }
  return false;
}

}  // namespace

bool IsDealableRating(TRating rating) {
  return rating >= TRating::Single && rating < TRating::Search;
}

bool DealRated(TRating family, int32_t number, TRatedPuzzle& puzzle) {
  if (!IsDealableRating(family)) return false;
  return Deal(false, static_cast<int>(family), RatingName(family), number, puzzle,
              [family](const uint8_t p[81]) { return RateByLogic(p, nullptr) == family; });
}

bool DealPractice(TTechnique technique, int32_t number, TRatedPuzzle& puzzle) {
  const int t = static_cast<int>(technique);
  if (t < 0 || t >= kTechniqueCount) return false;
  return Deal(true, kFamilies + t, TechniqueName(technique), number, puzzle, [technique](const uint8_t p[81]) {
    std::vector<TStep> steps;
    if (RateByLogic(p, &steps) > FamilyOf(technique)) return false;
    for (const TStep& step : steps)
      if (step.FTechnique == technique) return true;
    return false;
  });
}

void TurnRatedBase(const char* base, bool practice, const char* target, int32_t number, int32_t attempt,
                   uint8_t out[81]) {
  uint8_t source[81];
  for (int q = 0; q < 81; ++q)
    source[q] = base[q] >= '1' && base[q] <= '9' ? static_cast<uint8_t>(base[q] - '0') : 0;
  TurnPuzzle(source, practice, target, number, attempt, out);
}

namespace {

// Whether the table lists a puzzle for the target. The menus ask at start, so this reads the table as
// it stands rather than unpacking all of it, which only the first deal needs.
bool Listed(bool practice, const char* name) {
  for (const TRatedPuzzles& target : RatedPuzzleTable())
    if (target.FPractice == practice && std::string_view(target.FTarget) == name && std::strchr(target.FPacked, '/'))
      return true;
  return false;
}

}  // namespace

bool HasRatedDeals(TRating family) {
  return IsDealableRating(family) && Listed(false, RatingName(family));
}

bool HasPracticeDeals(TTechnique technique) {
  const int t = static_cast<int>(technique);
  return t >= 0 && t < kTechniqueCount && Listed(true, TechniqueName(technique));
}

int RatedPuzzleCount(TRating family) {
  return IsDealableRating(family) ? static_cast<int>(PuzzleIndex().FPuzzles[static_cast<int>(family)].size())
                                  : 0;
}

int PracticePuzzleCount(TTechnique technique) {
  const int t = static_cast<int>(technique);
  return t >= 0 && t < kTechniqueCount ? static_cast<int>(PuzzleIndex().FPuzzles[kFamilies + t].size()) : 0;
}

TBoard PuzzleBoard(const TRatedPuzzle& puzzle) {
  TBoard board{};
  for (int q = 0; q < 81; ++q) board.At(q % 9 + 1, q / 9 + 1).Value = puzzle.FPuzzle[q];
  MarkGivens(board);
  return board;
}

TBoard AnswerBoard(const TRatedPuzzle& puzzle) {
  TBoard board{};
  for (int q = 0; q < 81; ++q) board.At(q % 9 + 1, q / 9 + 1).Value = puzzle.FAnswer[q];
  return board;
}

bool RatingFromName(const char* name, TRating& rating) {
  for (int r = 0; r <= static_cast<int>(TRating::Search); ++r)
    if (std::string_view(name) == RatingName(static_cast<TRating>(r))) {
      rating = static_cast<TRating>(r);
      return true;
    }
  return false;
}

bool TechniqueFromName(const char* name, TTechnique& technique) {
  for (int t = 0; t < kTechniqueCount; ++t)
    if (std::string_view(name) == TechniqueName(static_cast<TTechnique>(t))) {
      technique = static_cast<TTechnique>(t);
      return true;
    }
  return false;
}
