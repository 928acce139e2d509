// The exact solver and the step-by-step solver on 1,000 hard puzzles (HardPuzzles.txt, made once
// with `qqwing --generate 1000 --difficulty expert --one-line`), and qqwing on the same puzzles in
// the same run when its library is there. Each iteration goes through the whole set.
#include <benchmark/benchmark.h>

#include <fstream>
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

BENCHMARK(BM_ExactSolveAndCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepByStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
