// Deals numbers 1..1000 of every family and 1..100 of every technique the table has, and says for each
// how many of them differ up to a turn of the board, and the median and worst processor time of a deal.
// Exits 1 when a target falls short of 950 (a family) or 90 (a technique) different puzzles, or a deal
// fails. regenerate.sh runs it after the walk; see docs/RATED.md.
//
// Each number is dealt three times and the least time counts: the work is the same each time, and on
// a shared machine (a virtual one above all) a deal's processor time now and then takes in a hundred
// milliseconds that are not its own.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "PuzzleSymmetry.h"
#include "RatedDeal.h"

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class TDeal>
bool Check(const char* kind, const char* name, int numbers, int goal, TDeal&& deal) {
  std::set<TPuzzleForm> forms;
  std::vector<double> cpu;
  int failed = 0;
  for (int32_t number = 1; number <= numbers; ++number) {
    TRatedPuzzle puzzle;
    bool ok = false;
    double least = 0;
    for (int k = 0; k < 3; ++k) {
      const double start = ThreadCpuMs();
      ok = deal(number, puzzle);
      const double spent = ThreadCpuMs() - start;
      least = k == 0 ? spent : std::min(least, spent);
    }
    cpu.push_back(least);
    if (!ok) {
      ++failed;
      continue;
    }
    forms.insert(CanonicalForm(puzzle.FPuzzle));
  }
  std::sort(cpu.begin(), cpu.end());
  const bool met = failed == 0 && static_cast<int>(forms.size()) >= goal;
  std::printf("%-10s %-20s %5zu of %4d different  median %6.2f ms  worst %6.2f ms%s%s\n", kind, name,
              forms.size(), numbers, cpu[cpu.size() / 2], cpu.back(), failed ? "  FAILED DEALS" : "",
              met ? "" : "  SHORT");
  std::fflush(stdout);
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  const char* only = argc > 1 ? argv[1] : nullptr;
  bool met = true;
  for (int r = 0; r < static_cast<int>(TRating::Search); ++r) {
    const auto family = static_cast<TRating>(r);
    if (!HasRatedDeals(family) || (only && std::strcmp(only, RatingName(family)))) continue;
    met &= Check("family", RatingName(family), 1000, 950,
                 [family](int32_t n, TRatedPuzzle& p) { return DealRated(family, n, p); });
  }
  for (int t = 0; t < kTechniqueCount; ++t) {
    const auto technique = static_cast<TTechnique>(t);
    if (!HasPracticeDeals(technique) || (only && std::strcmp(only, TechniqueName(technique)))) continue;
    met &= Check("technique", TechniqueName(technique), 100, 90,
                 [technique](int32_t n, TRatedPuzzle& p) { return DealPractice(technique, n, p); });
  }
  return met ? 0 : 1;
}
