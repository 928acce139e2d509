// Walks the carved base puzzles (engine/RatedTable.cpp) into the puzzles the rated and practice deals
// use, and prints them as a C++ source (engine/RatedPuzzles.cpp). regenerate.sh runs it after the
// carve; see docs/RATED.md.
//
// A move adds one square of the answer as a given and takes away another given, the first (from a
// drawn place) whose removal keeps one answer; it is kept when the puzzle still holds its target's
// rule and its solve is not one of the slowest to rate. Each base's walk goes on from the last puzzle
// it gave, so a target's puzzles drift further from their base the more there are, and one is kept
// only when no earlier one of the target is the same up to a turn of the board. Everything is
// counted in tries, never in time, so the same solver makes the same table on any machine.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "ExactSolver.h"
#include "PuzzleSymmetry.h"
#include "RatedDeal.h"
#include "RatedRandom.h"
#include "RatedTable.h"
#include "StepSolver.h"

namespace {

struct TTarget {
  bool FPractice = false;
  std::string FName;
  TRating FFamily = TRating::Single;
  int FTechnique = -1;  // practice only
  std::vector<const char*> FBases;
};

// At most this many steps of almost locked sets or harder in a kept puzzle's solve: those searches are
// what a deal's rating spends its time on, and the few puzzles that need many more would take the
// slowest deals past 100 ms. A count, so the walk stays the same on every machine.
constexpr int kMaxSlowSteps = 12;

// The target's rule with only the techniques up to its family tried, so a puzzle that needs harder
// ones fails without their slow searches; the steps are those RateByLogic takes as long as it holds.
bool Holds(const TTarget& target, const uint8_t puzzle[81]) {
  TLogicGrid grid = TLogicGrid::FromSquares(puzzle);
  TRating hardest = TRating::Single;
  bool used = false;
  int slowSteps = 0;
  TStep step;
  while (!grid.Solved()) {
    bool found = false;
    for (int t = 0; t < kTechniqueCount && FamilyOf(static_cast<TTechnique>(t)) <= target.FFamily; ++t)
      if (FindStepOf(static_cast<TTechnique>(t), grid, step)) {
        found = true;
        break;
      }
    if (!found) return false;
    if (FamilyOf(step.FTechnique) > hardest) hardest = FamilyOf(step.FTechnique);
    if (FamilyOf(step.FTechnique) >= TRating::Als && ++slowSteps > kMaxSlowSteps) return false;
    used = used || static_cast<int>(step.FTechnique) == target.FTechnique;
    ApplyStep(grid, step);
  }
  return target.FPractice ? used : hardest == target.FFamily;
}

uint64_t Seed(const TTarget& target) {
  uint64_t h = 0xCBF29CE484222325u;
  const std::string key = (target.FPractice ? "walk-technique:" : "walk-rating:") + target.FName;
  for (const char c : key) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001B3u;
  return h;
}

// One move of the walk; false when no removal keeps one answer or the rule fails.
bool Move(const TTarget& target, const uint8_t answer[81], TRatedRandom& random, uint8_t puzzle[81]) {
  int givens[81], empties[81], givenCount = 0, emptyCount = 0;
  for (int q = 0; q < 81; ++q) (puzzle[q] ? givens[givenCount++] : empties[emptyCount++]) = q;
  if (givenCount == 0 || emptyCount == 0) return false;
  uint8_t next[81], scratch[81];
  std::memcpy(next, puzzle, 81);
  const int added = empties[random.Below(static_cast<uint32_t>(emptyCount))];
  next[added] = answer[added];
  const uint32_t start = random.Below(static_cast<uint32_t>(givenCount));
  for (int k = 0; k < givenCount; ++k) {
    const int taken = givens[(start + static_cast<uint32_t>(k)) % static_cast<uint32_t>(givenCount)];
    next[taken] = 0;
    if (CountAnswers(next, scratch) == 1) {
      if (!Holds(target, next)) return false;
      std::memcpy(puzzle, next, 81);
      return true;
    }
    next[taken] = answer[taken];
  }
  return false;
}

std::string Pack(const uint8_t puzzle[81]) {
  std::string s;
  int run = 0;
  for (int q = 0; q <= 81; ++q) {
    if (q < 81 && !puzzle[q] && run < 26) {
      ++run;
      continue;
    }
    if (run) s += static_cast<char>('a' + run - 1);
    run = 0;
    if (q == 81) break;
    if (puzzle[q])
      s += static_cast<char>('0' + puzzle[q]);
    else
      run = 1;
  }
  return s + '/';
}

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
  int familyWant = 1000, techniqueWant = 100, moves = 6, triesPerMove = 40;
  for (int a = 1; a < argc; ++a) {
    const auto value = [&](int& out) {
      if (a + 1 < argc) out = std::atoi(argv[++a]);
    };
    if (!std::strcmp(argv[a], "--families"))
      value(familyWant);
    else if (!std::strcmp(argv[a], "--techniques"))
      value(techniqueWant);
    else if (!std::strcmp(argv[a], "--moves"))
      value(moves);
    else {
      std::fprintf(stderr, "usage: %s [--families N] [--techniques N] [--moves N]\n", argv[0]);
      return 2;
    }
  }
  std::vector<TTarget> targets;
  for (const TRatedBase& base : RatedBases()) {
    if (targets.empty() || targets.back().FPractice != base.FPractice ||
        targets.back().FName != base.FTarget) {
      TTarget target;
      target.FPractice = base.FPractice;
      target.FName = base.FTarget;
      TTechnique technique{};
      if (base.FPractice && TechniqueFromName(base.FTarget, technique)) {
        target.FTechnique = static_cast<int>(technique);
        target.FFamily = FamilyOf(technique);
      } else if (base.FPractice || !RatingFromName(base.FTarget, target.FFamily)) {
        continue;
      }
      targets.push_back(target);
    }
    targets.back().FBases.push_back(base.FPuzzle);
  }

  std::printf(
      "// Rated and practice puzzles, walked from the base puzzles of RatedTable.cpp by\n"
      "// tools/rated-table/regenerate.sh. Do not edit; regenerate when the solver's techniques change.\n"
      "#include \"RatedPuzzles.h\"\n\nnamespace {\n\nconstexpr TRatedPuzzles kPuzzles[] = {\n");
  for (const TTarget& target : targets) {
    const double startCpu = CpuSeconds();
    const int want = target.FPractice ? techniqueWant : familyWant;
    struct TWalk {
      uint8_t FPuzzle[81], FAnswer[81];
    };
    std::vector<TWalk> walks;
    for (const char* base : target.FBases) {
      TWalk walk;
      for (int q = 0; q < 81; ++q) walk.FPuzzle[q] = base[q] >= '1' && base[q] <= '9' ? base[q] - '0' : 0;
      if (CountAnswers(walk.FPuzzle, walk.FAnswer) == 1 && Holds(target, walk.FPuzzle)) walks.push_back(walk);
    }
    std::set<TPuzzleForm> seen;
    std::vector<std::string> kept;
    TRatedRandom random(Seed(target));
    long tries = 0;
    // A bound on the whole walk: a target whose moves rarely hold ends with fewer puzzles.
    const long maxTries = static_cast<long>(want) * moves * triesPerMove;
    for (int i = 0; !walks.empty() && static_cast<int>(kept.size()) < want && tries < maxTries; ++i) {
      TWalk& walk = walks[static_cast<size_t>(i) % walks.size()];
      int accepted = 0;
      for (int k = 0; accepted < moves && k < moves * triesPerMove && tries < maxTries; ++k, ++tries)
        accepted += Move(target, walk.FAnswer, random, walk.FPuzzle);
      if (accepted && seen.insert(CanonicalForm(walk.FPuzzle)).second) kept.push_back(Pack(walk.FPuzzle));
    }
    std::printf("    {%s, \"%s\",\n", target.FPractice ? "true" : "false", target.FName.c_str());
    for (size_t k = 0; k < kept.size(); ++k)
      std::printf("     \"%s\"%s\n", kept[k].c_str(), k + 1 == kept.size() ? "}," : "");
    if (kept.empty()) std::printf("     \"\"},\n");
    std::fprintf(stderr, "%-10s %-22s %5zu puzzles from %2zu bases, %7ld tries, %6.1f s\n",
                 target.FPractice ? "technique" : "family", target.FName.c_str(), kept.size(), walks.size(),
                 tries, CpuSeconds() - startCpu);
    std::fflush(stdout);
  }
  std::printf(
      "};\n\n}  // namespace\n\nstd::span<const TRatedPuzzles> RatedPuzzleTable() {\n  return "
      "kPuzzles;\n}\n");
  return 0;
}
