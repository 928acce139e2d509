// The judgement a pasted or typed puzzle goes through before play, on the 1,000 hard puzzles of
// HardPuzzles.txt: as they are (one answer each), and with their first given taken away, which
// mostly leaves several answers and so the search for two squares where two of them differ.
// The player waits for one judgement: it must stay well under a frame. Before it the paste is read:
// the longest text read, 16 KB of commentary lines round a ruled grid with blanks, must too.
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

// The most a paste reads: words and rows of digits up to the limit, a ruled grid in the middle.
void BM_ReadPasteAtTheLimit(benchmark::State& state) {
  const std::string rows[] = {
      "| 3   7 |   6 9 |   2 5 |", "|       |     7 |     9 |", "| 9     | 3 1   |       |",
      "|       |     3 |   7   |", "| 6 4   | 7     |     2 |", "| 7 3   | 5     | 4   8 |",
      "|   7   | 8     | 6 9 3 |", "|   6   | 9 7   | 1 5   |", "| 5     | 1   6 |     7 |"};
  std::string grid = "Today's puzzle:\n";
  for (const std::string& row : rows) grid += row + "\n";
  std::string filler;
  while (filler.size() < 8000) filler += "Rated 4 stars, 25 givens, 1 2 3 | 4 5 6\n";
  const std::string text = (filler + grid + filler).substr(0, 16 * 1024 - 1);
  uint8_t squares[81];
  if (ReadPuzzleText(text, squares) != TPuzzleRead::Puzzle) state.SkipWithError("the grid was not read");
  for (auto _ : state) benchmark::DoNotOptimize(ReadPuzzleText(text, squares));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(BM_ReadPasteAtTheLimit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeOneAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JudgeOneGivenShort)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
