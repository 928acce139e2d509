// The slow search behind the rated deals' table: carves puzzles from random grids with our own step
// solver until every family and every technique has its share of base puzzles, and prints the table
// as a C++ source (engine/RatedTable.cpp). regenerate.sh runs it; see docs/RATED.md for when.
//
// Each carve aims at one target: it takes givens away while the techniques easier than the target
// still solve the puzzle, then while those up to the target do. Every carved puzzle is rated once and
// counts for every target it fits, so a carve aimed at the fish may fill the x-wing's practice too.
// The rarest techniques need a whole house empty (a hidden quad is otherwise a naked subset of the
// other squares, found earlier) or a digit given once or never (a jellyfish is otherwise a smaller
// fish the other way), so some carves lay such a pattern first; a target is carved more often the
// ways that found its puzzles before.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ExactSolver.h"
#include "Houses.h"
#include "RatedRandom.h"
#include "StepSolver.h"

namespace {

using TRandom = TRatedRandom;

constexpr uint16_t Bit(int digit) {
  return static_cast<uint16_t>(1u << (digit - 1));
}

struct TFillState {
  uint8_t FGrid[81];
  uint16_t FUsed[27];
};

bool FillGrid(TFillState& s, TRandom& random) {
  int best = -1, bestCount = 10;
  uint16_t bestChoices = 0;
  for (int q = 0; q < 81; ++q) {
    if (s.FGrid[q]) continue;
    const uint8_t* h = kHouses.FSquareHouses[q];
    const uint16_t choices = static_cast<uint16_t>(~(s.FUsed[h[0]] | s.FUsed[h[1]] | s.FUsed[h[2]]) & kAllDigitBits);
    const int count = __builtin_popcount(choices);
    if (count < bestCount) {
      best = q;
      bestCount = count;
      bestChoices = choices;
      if (count <= 1) break;
    }
  }
  if (best < 0) return true;
  if (bestCount == 0) return false;
  uint8_t digits[9];
  int n = 0;
  for (int d = 1; d <= 9; ++d)
    if (bestChoices & Bit(d)) digits[n++] = static_cast<uint8_t>(d);
  for (int k = n - 1; k > 0; --k) std::swap(digits[k], digits[random.Below(static_cast<uint32_t>(k + 1))]);
  const uint8_t* h = kHouses.FSquareHouses[best];
  for (int k = 0; k < n; ++k) {
    const uint16_t bit = Bit(digits[k]);
    s.FGrid[best] = digits[k];
    for (int i = 0; i < 3; ++i) s.FUsed[h[i]] |= bit;
    if (FillGrid(s, random)) return true;
    for (int i = 0; i < 3; ++i) s.FUsed[h[i]] &= static_cast<uint16_t>(~bit);
  }
  s.FGrid[best] = 0;
  return false;
}

// Places singles until none is left; false when a square or a house has no place left for a digit.
bool PlaceSingles(TLogicGrid& g) {
  int open = 0;
  for (int q = 0; q < 81; ++q) open += g.FValue[q] == 0;
  auto place = [&](int q, int digit) {
    g.FValue[q] = static_cast<uint8_t>(digit);
    g.FCand[q] = 0;
    --open;
    for (const uint8_t p : kHouses.FPeers[q]) g.FCand[p] &= static_cast<uint16_t>(~Bit(digit));
  };
  for (bool progress = true; progress && open > 0;) {
    progress = false;
    for (int q = 0; q < 81; ++q) {
      if (g.FValue[q]) continue;
      if (!g.FCand[q]) return false;
      if ((g.FCand[q] & (g.FCand[q] - 1)) == 0) {
        place(q, __builtin_ctz(g.FCand[q]) + 1);
        progress = true;
      }
    }
    for (int h = 0; h < 27; ++h) {
      uint16_t once = 0, twice = 0, placed = 0;
      for (const uint8_t q : kHouses.FHouseSquares[h]) {
        twice |= once & g.FCand[q];
        once |= g.FCand[q];
        if (g.FValue[q]) placed |= Bit(g.FValue[q]);
      }
      if ((once | placed) != kAllDigitBits) return false;
      for (uint16_t only = static_cast<uint16_t>(once & ~twice); only; only &= static_cast<uint16_t>(only - 1)) {
        const int digit = __builtin_ctz(only) + 1;
        for (const uint8_t q : kHouses.FHouseSquares[h])
          if (g.FCand[q] & Bit(digit)) {
            place(q, digit);
            progress = true;
            break;
          }
      }
    }
  }
  return true;
}

// Whether the techniques 0..last finish the puzzle: singles as far as they go, then one step of the
// harder ones, and again. The rating of the result is checked in full afterwards.
bool SolvesUpTo(const uint8_t puzzle[81], int last) {
  if (last < 0) return false;
  TLogicGrid g = TLogicGrid::FromSquares(puzzle);
  TStep step;
  for (;;) {
    if (!PlaceSingles(g)) return false;
    if (g.Solved()) return true;
    bool found = false;
    for (int t = 2; t <= last && !found; ++t) found = FindStepOf(static_cast<TTechnique>(t), g, step);
    if (!found) return false;
    ApplyStep(g, step);
  }
}

// Takes away the givens in order, each one only while the techniques 0..last still solve the rest;
// kept squares stay.
void RemoveWhileSolved(uint8_t puzzle[81], const uint8_t order[81], const bool kept[81], int last) {
  for (int k = 0; k < 81; ++k) {
    const int q = order[k];
    const uint8_t digit = puzzle[q];
    if (!digit || kept[q]) continue;
    puzzle[q] = 0;
    // A second answer leaves no solve; the exact search says so sooner, and the techniques that
    // lean on there being one answer need it.
    if (!(CountAnswers(puzzle, nullptr) == 1 && SolvesUpTo(puzzle, last))) puzzle[q] = digit;
  }
}

int LastTechniqueOf(int family) {
  int last = -1;
  for (int t = 0; t < kTechniqueCount; ++t)
    if (static_cast<int>(FamilyOf(static_cast<TTechnique>(t))) <= family) last = t;
  return last;
}

// How a carve orders the squares: at random, a house's squares first, a digit's squares first, or a
// pattern laid down first and kept: a house emptied but for what makes some of its squares a naked
// subset (their column's or row's givens of every other digit: a hidden subset of the rest too), or a
// digit taken away but for the squares that pin it to a few columns in a few rows (a fish).
enum TCarveKind : uint32_t { Random, HouseFirst, DigitFirst, SubsetPattern, FishPattern };

// The ways to carve a search draws from: the kind, and the pattern's size (squares of a subset, lines
// of a fish).
struct TArm {
  TCarveKind FKind;
  int FSize;
};
constexpr TArm kArms[] = {{Random, 0},        {HouseFirst, 0},    {DigitFirst, 0},    {SubsetPattern, 2},
                          {SubsetPattern, 3}, {SubsetPattern, 4}, {SubsetPattern, 5}, {SubsetPattern, 6},
                          {FishPattern, 2},   {FishPattern, 3},   {FishPattern, 4}};
constexpr int kArmCount = static_cast<int>(std::size(kArms));

void Pattern(TArm arm, const uint8_t grid[81], TRandom& random, bool first[81], bool kept[81]) {
  const TCarveKind kind = arm.FKind;
  const int size = arm.FSize;
  if (kind == HouseFirst || kind == SubsetPattern) {
    const int house = static_cast<int>(random.Below(27));
    for (const uint8_t q : kHouses.FHouseSquares[house]) first[q] = true;
    if (kind == HouseFirst) return;
    uint8_t squares[9];
    std::memcpy(squares, kHouses.FHouseSquares[house], 9);
    for (int k = 8; k > 0; --k) std::swap(squares[k], squares[random.Below(static_cast<uint32_t>(k + 1))]);
    uint16_t subset = 0;
    for (int k = 0; k < size; ++k) subset |= Bit(grid[squares[k]]);
    // Each square of the subset sees every other digit as a given in its column (its row when the
    // house is a column).
    const bool alongRow = house < 9 || (house >= 18 && random.Below(2));
    for (int k = 0; k < size; ++k) {
      const int q = squares[k];
      for (int i = 0; i < 9; ++i) {
        const int p = alongRow ? i * 9 + q % 9 : q / 9 * 9 + i;
        if (!first[p] && !(subset & Bit(grid[p]))) kept[p] = true;
      }
    }
    return;
  }
  if (kind == DigitFirst || kind == FishPattern) {
    const int digit = 1 + static_cast<int>(random.Below(9));
    for (int q = 0; q < 81; ++q) first[q] = grid[q] == digit;
    if (kind == DigitFirst) return;
    // size lines (rows or columns) where the digit can only go where the answer has it, or in the
    // lines crossing there: every other square of those lines kept.
    const bool rows = random.Below(2) != 0;
    int lines[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 8; k > 0; --k) std::swap(lines[k], lines[random.Below(static_cast<uint32_t>(k + 1))]);
    uint16_t crossing = 0;
    for (int k = 0; k < size; ++k)
      for (int i = 0; i < 9; ++i) {
        const int q = rows ? lines[k] * 9 + i : i * 9 + lines[k];
        if (grid[q] == digit) crossing |= static_cast<uint16_t>(1u << i);
      }
    for (int k = 0; k < size; ++k)
      for (int i = 0; i < 9; ++i) {
        const int q = rows ? lines[k] * 9 + i : i * 9 + lines[k];
        if (!(crossing >> i & 1)) kept[q] = true;
      }
  }
}

// One carve: a grid, an order of its squares, the givens taken away while the easier techniques
// solve, then while those up to last do.
bool Carve(uint64_t seed, int easierLast, int last, TArm arm, uint8_t puzzle[81]) {
  TRandom random(seed);
  TFillState fill{};
  if (!FillGrid(fill, random)) return false;
  uint8_t order[81];
  for (int q = 0; q < 81; ++q) order[q] = static_cast<uint8_t>(q);
  for (int k = 80; k > 0; --k) std::swap(order[k], order[random.Below(static_cast<uint32_t>(k + 1))]);
  bool first[81] = {}, kept[81] = {};
  Pattern(arm, fill.FGrid, random, first, kept);
  int front = 0;
  for (int k = 0; k < 81; ++k)
    if (first[order[k]]) std::swap(order[front++], order[k]);
  std::memcpy(puzzle, fill.FGrid, 81);
  if (easierLast >= 0) RemoveWhileSolved(puzzle, order, kept, easierLast < 1 ? easierLast : 1);
  if (easierLast > 1) RemoveWhileSolved(puzzle, order, kept, easierLast);
  RemoveWhileSolved(puzzle, order, kept, last);
  return SolvesUpTo(puzzle, last);
}

struct TTarget {
  bool FPractice;
  int FValue;
  std::string FName;
  std::vector<std::string> FFound;
  int FCarves = 0;
  int FHits[kArmCount] = {};  // puzzles each way of carving aimed at this target found for it
};

}  // namespace

int main(int argc, char** argv) {
  int want = 16;             // base puzzles per target
  int maxCarves = 400000;    // carves aimed at one target before it is left short
  int giveUp = 3000;         // carves after which a target none of whose techniques ever finds a step is left empty
  double budgetSeconds = 1500;  // processor time: the machine may be busy with other work
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--only") {
      only = argv[i + 1];
      continue;
    }
    const int value = std::atoi(argv[i + 1]);
    if (arg == "--want") want = value;
    else if (arg == "--carves") maxCarves = value;
    else if (arg == "--give-up") giveUp = value;
    else if (arg == "--seconds") budgetSeconds = value;
    else {
      std::fprintf(stderr, "usage: %s [--want N] [--carves N] [--give-up N] [--seconds S] [--only NAME]\n",
                   argv[0]);
      return 2;
    }
  }
  std::vector<TTarget> targets;
  // The nested family is left out: a carve that needs it is as rare as the hardest puzzles known,
  // and each try of its search takes up to a second, which the other targets' time would pay for.
  for (int f = 0; f < static_cast<int>(TRating::Nested); ++f)
    targets.push_back({false, f, RatingName(static_cast<TRating>(f)), {}});
  for (int t = 0; t < kTechniqueCount; ++t)
    if (FamilyOf(static_cast<TTechnique>(t)) < TRating::Nested)
      targets.push_back({true, t, TechniqueName(static_cast<TTechnique>(t)), {}});
  std::set<std::string> seen;
  // The techniques seen finding a step, alone, in any position a carved puzzle's solve passes through
  // (some, such as one that needs nearly every square filled, only find one late): one that never
  // does has nothing to deal yet.
  TTechniqueMask alive = 0;
  const TTechniqueMask all = kTechniqueCount >= 64 ? ~TTechniqueMask{0} : (TTechniqueMask{1} << kTechniqueCount) - 1;
  auto probe = [&](const uint8_t puzzle[81]) {
    if (alive == all) return;
    TLogicGrid g = TLogicGrid::FromSquares(puzzle);
    TStep step, next;
    for (;;) {
      for (int t = 0; t < kTechniqueCount; ++t)
        if (!(alive >> t & 1) && FindStepOf(static_cast<TTechnique>(t), g, step)) alive |= TTechniqueMask{1} << t;
      if (g.Solved() || !FindStep(g, next)) return;
      ApplyStep(g, next);
    }
  };
  auto anyAlive = [&](const TTarget& target) {
    for (int t = 0; t < kTechniqueCount; ++t)
      if ((alive >> t & 1) && (target.FPractice ? t == target.FValue
                                                 : static_cast<int>(FamilyOf(static_cast<TTechnique>(t))) == target.FValue))
        return true;
    return false;
  };
  const auto start = std::chrono::steady_clock::now();
  auto cpuSeconds = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
  // Counts the puzzle for every target it fits; true when it fits aimed.
  auto credit = [&](const uint8_t puzzle[81], const TTarget* aimed) {
    bool hit = false;
    std::string text;
    for (int q = 0; q < 81; ++q) text += puzzle[q] ? static_cast<char>('0' + puzzle[q]) : '.';
    if (!seen.insert(text).second) return false;
    std::vector<TStep> steps;
    const TRating rating = RateByLogic(puzzle, &steps);
    if (rating == TRating::Search) return false;
    uint64_t used = 0;
    for (const TStep& s : steps) used |= uint64_t{1} << static_cast<int>(s.FTechnique);
    for (TTarget& target : targets) {
      if (static_cast<int>(target.FFound.size()) >= want) continue;
      const bool fits = target.FPractice ? (used >> target.FValue & 1) != 0 &&
                                               rating <= FamilyOf(static_cast<TTechnique>(target.FValue))
                                         : static_cast<int>(rating) == target.FValue;
      if (fits) {
        target.FFound.push_back(text);
        hit = hit || &target == aimed;
      }
    }
    return hit;
  };
  bool outOfTime = false;
  for (bool any = true; any && !outOfTime;) {
    any = false;
    for (size_t k = 0; k < targets.size() && !outOfTime; ++k) {
      TTarget& target = targets[k];
      if (static_cast<int>(target.FFound.size()) >= want || target.FCarves >= maxCarves ||
          (!only.empty() && target.FName != only) ||
          (target.FFound.empty() && target.FCarves >= giveUp && !anyAlive(target)))
        continue;
      any = true;
      const int last = target.FPractice ? target.FValue : LastTechniqueOf(target.FValue);
      const int easierLast = target.FPractice ? target.FValue - 1 : LastTechniqueOf(target.FValue - 1);
      // Distinct seeds per target and carve; the high bits keep families and techniques apart.
      const uint64_t seed = (uint64_t{target.FPractice ? 2u : 1u} << 56) | (uint64_t(target.FValue) << 40) |
                            static_cast<uint64_t>(target.FCarves);
      ++target.FCarves;
      // Mostly the ways that found this target's puzzles before; every way now and then.
      TRandom draw(seed ^ 0xA5A5A5A5u);
      int weights[kArmCount], total = 0;
      for (int a = 0; a < kArmCount; ++a) total += weights[a] = 1 + 10 * target.FHits[a];
      int arm = 0;
      for (int pick = static_cast<int>(draw.Below(static_cast<uint32_t>(total))); pick >= weights[arm]; pick -= weights[arm]) ++arm;
      uint8_t puzzle[81];
      const bool carved = Carve(seed, easierLast, last, kArms[arm], puzzle);
      probe(puzzle);
      if (carved && credit(puzzle, &target)) ++target.FHits[arm];
      outOfTime = cpuSeconds() > budgetSeconds;
    }
  }
  std::printf(
      "// Base puzzles of the rated and practice deals, made by tools/rated-table/regenerate.sh with our own\n"
      "// carver and step solver. Do not edit; regenerate when the solver's techniques change.\n"
      "#include \"RatedTable.h\"\n\n"
      "namespace {\n\nconstexpr TRatedBase kBases[] = {\n");
  for (const TTarget& target : targets) {
    std::fprintf(stderr, "%-10s %-22s %3zu found in %5d carves\n", target.FPractice ? "technique" : "family",
                 target.FName.c_str(), target.FFound.size(), target.FCarves);
    for (const std::string& p : target.FFound)
      std::printf("    {%s, \"%s\", \"%s\"},\n", target.FPractice ? "true" : "false", target.FName.c_str(), p.c_str());
  }
  std::printf("};\n\n}  // namespace\n\nstd::span<const TRatedBase> RatedBases() {\n  return kBases;\n}\n");
  std::fprintf(stderr, "%.0f s, %.0f s of processor time%s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpuSeconds(),
               outOfTime ? ", out of time: some targets are short" : "");
  return 0;
}
