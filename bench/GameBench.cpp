// The judgement a pasted or typed puzzle goes through before play, on the 1,000 hard puzzles of
// HardPuzzles.txt: as they are (one answer each), and with their first given taken away, which
// mostly leaves several answers and so the search for two squares where two of them differ.
// The player waits for one judgement: it must stay well under a frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "PuzzleJudge.h"
#include "PuzzleText.h"

namespace {

std::vector<TBoard> HardSet(bool dropFirstGiven) {
  std::vector<TBoard> boards;
  std::ifstream in(OLVANE_HARD_PUZZLES);
  std::string line;
  while (std::getline(in, line)) {
    uint8_t squares[81];
    if (!ParsePuzzleText(line, squares)) continue;
    for (int q = 0; q < 81 && dropFirstGiven; ++q)
      if (squares[q]) {
        squares[q] = 0;
        break;
      }
    TBoard board;
    for (int q = 0; q < 81; ++q) board.At(q % 9 + 1, q / 9 + 1).Value = squares[q];
    boards.push_back(board);
  }
  return boards;
}

void Judge(benchmark::State& state, bool dropFirstGiven) {
  const std::vector<TBoard> boards = HardSet(dropFirstGiven);
  for (auto _ : state)
    for (const TBoard& board : boards) benchmark::DoNotOptimize(JudgePuzzle(board));
  state.counters["puzzles/s"] =
      benchmark::Counter(static_cast<double>(boards.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_JudgeOneAnswer(benchmark::State& state) {
  Judge(state, false);
}
void BM_JudgeOneGivenShort(benchmark::State& state) {
  Judge(state, true);
}

}  // namespace

BENCHMARK(BM_JudgeOneAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JudgeOneGivenShort)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
