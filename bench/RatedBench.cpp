// Rated and practice deals: how long one number takes, per family and per technique. Each run deals the
// numbers 0..N-1 once (N: OLVANE_RATED_NUMBERS, default 30) and reports the median and the worst deal,
// the most tries a number took, and how many of the N puzzles differ up to a turn of the board
// (tools/rated-table's olvane-rated-check counts that over 1000 numbers). A target the table has no
// puzzles for is skipped. Each number is dealt three times and the least time counts: the work is the
// same each time, and on a shared machine (a virtual one above all) one deal's processor time now and
// then takes in a hundred milliseconds that are not its own.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <vector>

#include "PuzzleSymmetry.h"
#include "RatedDeal.h"

namespace {

int Numbers(int fallback) {
  const char* text = std::getenv("OLVANE_RATED_NUMBERS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : fallback;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall time and processor time per deal: on a shared machine the second shows the deal's own cost.
template <class TDeal>
void Distribution(benchmark::State& state, int numbers, TDeal&& deal) {
  std::vector<double> ms, cpu;
  int maxAttempts = 0, failed = 0;
  std::set<TPuzzleForm> forms;
  for (auto _ : state) {
    ms.clear();
    cpu.clear();
    forms.clear();
    for (int32_t number = 0; number < numbers; ++number) {
      // Three deals of the number, the least time of each kind counted (see the top of the file).
      TRatedPuzzle puzzle;
      bool ok = false;
      double leastCpu = 0, leastMs = 0;
      for (int k = 0; k < 3; ++k) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadCpuMs();
        ok = deal(number, puzzle);
        const double spentCpu = ThreadCpuMs() - startCpu;
        const double spentMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        leastCpu = k == 0 ? spentCpu : std::min(leastCpu, spentCpu);
        leastMs = k == 0 ? spentMs : std::min(leastMs, spentMs);
        benchmark::DoNotOptimize(puzzle);
      }
      cpu.push_back(leastCpu);
      ms.push_back(leastMs);
      failed += !ok;
      if (ok) forms.insert(CanonicalForm(puzzle.FPuzzle));
      maxAttempts = std::max(maxAttempts, puzzle.FAttempts);
    }
  }
  std::sort(ms.begin(), ms.end());
  std::sort(cpu.begin(), cpu.end());
  state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
  state.counters["cpu_worst_ms"] = cpu.back();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["worst_ms"] = ms.back();
  state.counters["max_tries"] = maxAttempts;
  state.counters["failed"] = failed;
  state.counters["different"] = static_cast<double>(forms.size());
}

void BM_RatedDeal(benchmark::State& state) {
  const auto family = static_cast<TRating>(state.range(0));
  state.SetLabel(RatingName(family));
  if (!HasRatedDeals(family)) return state.SkipWithError("no puzzles");
  Distribution(state, Numbers(30), [family](int32_t n, TRatedPuzzle& p) { return DealRated(family, n, p); });
}

void BM_PracticeDeal(benchmark::State& state) {
  const auto technique = static_cast<TTechnique>(state.range(0));
  state.SetLabel(TechniqueName(technique));
  if (!HasPracticeDeals(technique)) return state.SkipWithError("no puzzles");
  Distribution(state, Numbers(30), [technique](int32_t n, TRatedPuzzle& p) { return DealPractice(technique, n, p); });
}

}  // namespace

BENCHMARK(BM_RatedDeal)->DenseRange(0, static_cast<int>(TRating::Search) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PracticeDeal)->DenseRange(0, kTechniqueCount - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
