// The exact solver and the step-by-step solver on 1,000 hard puzzles (HardPuzzles.txt, made once
// with `qqwing --generate 1000 --difficulty expert --one-line`), and qqwing on the same puzzles in
// the same run when its library is there. Each iteration goes through the whole set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ExactSolver.h"
#include "StepSolver.h"

#ifdef OLVANE_WITH_QQWING
#include <qqwing.hpp>
#endif

namespace {

struct TPuzzle {
  uint8_t FSquares[81];
};

const std::vector<TPuzzle>& HardSet() {
  static const std::vector<TPuzzle> set = [] {
    std::vector<TPuzzle> puzzles;
    std::ifstream in(OLVANE_HARD_PUZZLES);
    std::string line;
    while (std::getline(in, line)) {
      if (line.size() < 81) continue;
      TPuzzle p{};
      for (int q = 0; q < 81; ++q) p.FSquares[q] = line[q] >= '1' && line[q] <= '9' ? line[q] - '0' : 0;
      puzzles.push_back(p);
    }
    return puzzles;
  }();
  return set;
}

void CountPuzzles(benchmark::State& state) {
  const double n = static_cast<double>(HardSet().size());
  state.counters["puzzles/s"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
}

// Solve and count up to two: the answer and the proof that it is the only one.
void BM_ExactSolveAndCount(benchmark::State& state) {
  uint8_t answer[81];
  for (auto _ : state)
    for (const TPuzzle& p : HardSet()) benchmark::DoNotOptimize(CountAnswers(p.FSquares, answer));
  CountPuzzles(state);
}

void BM_StepByStep(benchmark::State& state) {
  for (auto _ : state)
    for (const TPuzzle& p : HardSet()) benchmark::DoNotOptimize(RateByLogic(p.FSquares, nullptr));
  CountPuzzles(state);
}

#ifdef OLVANE_WITH_QQWING
void QqwingRun(benchmark::State& state, bool count) {
  qqwing::SudokuBoard board;
  for (auto _ : state)
    for (const TPuzzle& p : HardSet()) {
      int squares[81];
      for (int q = 0; q < 81; ++q) squares[q] = p.FSquares[q];
      board.setPuzzle(squares);
      benchmark::DoNotOptimize(board.solve());
      if (count) benchmark::DoNotOptimize(board.countSolutionsLimited());
    }
  CountPuzzles(state);
}

// qqwing --solve: an answer, not whether it is the only one.
void BM_QqwingSolve(benchmark::State& state) {
  QqwingRun(state, false);
}

// qqwing --solve --count-solutions, stopping at two as ours does.
void BM_QqwingSolveAndCount(benchmark::State& state) {
  QqwingRun(state, true);
}

BENCHMARK(BM_QqwingSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QqwingSolveAndCount)->Unit(benchmark::kMillisecond);
#endif

// The named puzzles: NamedPuzzles.txt's "extreme" and "unreasonable" lines (made with
// `sgt-solo --generate N 3x3de` and `3x3du`) and the hard set as "expert".
struct TNamedPuzzle {
  std::string FKind;
  uint8_t FSquares[81];
};

const std::vector<TNamedPuzzle>& NamedSet() {
  static const std::vector<TNamedPuzzle> set = [] {
    std::vector<TNamedPuzzle> puzzles;
    std::ifstream in(OLVANE_NAMED_PUZZLES);
    std::string kind, line;
    while (in >> kind >> line) {
      TNamedPuzzle p{kind, {}};
      for (int q = 0; q < 81; ++q) p.FSquares[q] = line[q] >= '1' && line[q] <= '9' ? line[q] - '0' : 0;
      puzzles.push_back(p);
    }
    for (const TPuzzle& hard : HardSet()) {
      TNamedPuzzle p{"expert", {}};
      std::copy(std::begin(hard.FSquares), std::end(hard.FSquares), p.FSquares);
      puzzles.push_back(p);
    }
    return puzzles;
  }();
  return set;
}

// The whole explained solve of every named puzzle, steps kept. Counters: the share of each kind
// the named techniques finish, and the slowest single step found (its search, in ms).
void BM_ExplainedSolve(benchmark::State& state) {
  std::vector<TStep> steps;
  for (auto _ : state)
    for (const TNamedPuzzle& p : NamedSet()) {
      steps.clear();
      benchmark::DoNotOptimize(RateByLogic(p.FSquares, &steps));
    }
  std::map<std::string, std::pair<int, int>> finished;  // kind: finished, all
  for (const TNamedPuzzle& p : NamedSet()) {
    auto& [done, all] = finished[p.FKind];
    ++all;
    done += RateByLogic(p.FSquares, nullptr) != TRating::Search;
  }
  for (const auto& [kind, counts] : finished)
    state.counters[kind + "_named_%"] = 100.0 * counts.first / counts.second;
  // The slowest step: each step's search timed alone, from the position before it, in this
  // thread's CPU time so that other work on the machine does not count.
  const auto cpuMs = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
  };
  double slowest = 0;
  for (const TNamedPuzzle& p : NamedSet()) {
    TLogicGrid g = TLogicGrid::FromSquares(p.FSquares);
    TStep step;
    for (;;) {
      const double begin = cpuMs();
      const bool found = !g.Solved() && FindStep(g, step);
      slowest = std::max(slowest, cpuMs() - begin);
      if (!found) break;
      ApplyStep(g, step);
    }
  }
  state.counters["slowest_step_ms"] = slowest;
  state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(NamedSet().size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

// The hardest puzzles known (HardestPuzzles.txt, its sources in README.md): each solved alone, in
// this thread's processor time. Goals: every one finished by named techniques, and none over 2 s.
// Counters: the share finished, the slowest puzzle's time, and the nested family's steps in all.
void BM_HardestSolve(benchmark::State& state) {
  std::vector<TPuzzle> hardest;
  std::ifstream in(OLVANE_HARDEST_PUZZLES);
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    TPuzzle p{};
    for (int q = 0; q < 81; ++q) p.FSquares[q] = line[q] >= '1' && line[q] <= '9' ? line[q] - '0' : 0;
    hardest.push_back(p);
  }
  const auto cpuSeconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  };
  std::vector<TStep> steps;
  double slowest = 0;
  int finished = 0, nested = 0;
  for (auto _ : state) {
    slowest = 0;
    finished = nested = 0;
    for (const TPuzzle& p : hardest) {
      steps.clear();
      const double begin = cpuSeconds();
      const TRating rating = RateByLogic(p.FSquares, &steps);
      slowest = std::max(slowest, cpuSeconds() - begin);
      finished += rating != TRating::Search;
      for (const TStep& step : steps) nested += FamilyOf(step.FTechnique) == TRating::Nested;
    }
  }
  state.counters["puzzles"] = static_cast<double>(hardest.size());
  state.counters["finished_%"] = hardest.empty() ? 0 : 100.0 * finished / static_cast<double>(hardest.size());
  state.counters["slowest_s"] = slowest;
  state.counters["nested_steps"] = nested;
}

// The answer count and the answer alone, as olvane-deal --solve --count prints them.
void BM_CountOnly(benchmark::State& state) {
  uint8_t answer[81];
  for (auto _ : state)
    for (const TNamedPuzzle& p : NamedSet()) benchmark::DoNotOptimize(CountAnswers(p.FSquares, answer));
  state.counters["puzzles/s"] = benchmark::Counter(static_cast<double>(NamedSet().size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_ExactSolveAndCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepByStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplainedSolve)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CountOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HardestSolve)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
