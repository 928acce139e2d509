// Deals per second at each band, the engine as built against the plain rules, on the same numbers.
#include <benchmark/benchmark.h>

#include "PlainDeal.h"
#include "PuzzleEngine.h"

namespace {

// Six hole bands as {Min, Max}, given to the engine as FMinHoles and FMaxHoles; the deal
// benchmarks pick one by index.
constexpr TBand kBands[] = {{25, 40}, {35, 45}, {35, 48}, {48, 52}, {48, 81}, {52, 81}};

// The numbers the game would draw one after another, so both sides deal the same puzzles.
uint32_t NextNumber(uint32_t& drawState) {
  // A fresh engine serves only as the number source: it is given the running state, draws one
  // number below 2147483646, and hands the advanced state back.
  TPuzzleEngine e;
  e.SeedState = drawState;
  const int32_t n = e.RandomBelow(2147483646);
  drawState = e.SeedState;
  return static_cast<uint32_t>(n);
}

void BM_Deal(benchmark::State& state) {
  const TBand band = kBands[state.range(0)];
  TPuzzleEngine e;
  e.FMinHoles = band.Min;
  e.FMaxHoles = band.Max;
  // Starting the draws at 1 in every benchmark gives each side the same seeds in the same order,
  // so both deal the same puzzles.
  uint32_t draws = 1;
  for (auto _ : state) {
    e.SeedState = NextNumber(draws);
    e.DealPuzzle();
    benchmark::DoNotOptimize(e.FPlay);
  }
  state.SetLabel(std::to_string(band.Min) + ".." + std::to_string(band.Max));
  // kIsRate divides the iteration count by the elapsed time, which gives deals per second.
  state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The same loop as BM_Deal, dealt through TPlainDeal with its engine's fields set on E.
void BM_DealPlain(benchmark::State& state) {
  const TBand band = kBands[state.range(0)];
  TPlainDeal p;
  p.E.FMinHoles = band.Min;
  p.E.FMaxHoles = band.Max;
  uint32_t draws = 1;
  for (auto _ : state) {
    p.E.SeedState = NextNumber(draws);
    p.DealPuzzle();
    benchmark::DoNotOptimize(p.E.FPlay);
  }
  state.SetLabel(std::to_string(band.Min) + ".." + std::to_string(band.Max));
  state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GenerateSolution(benchmark::State& state) {
  TPuzzleEngine e;
  uint32_t draws = 1;
  for (auto _ : state) {
    e.SeedState = NextNumber(draws);
    e.GenerateSolution();
    benchmark::DoNotOptimize(e.FSolution);
  }
}

void BM_GenerateSolutionPlain(benchmark::State& state) {
  TPlainDeal p;
  uint32_t draws = 1;
  for (auto _ : state) {
    p.E.SeedState = NextNumber(draws);
    p.GenerateSolution();
    benchmark::DoNotOptimize(p.E.FSolution);
  }
}

}  // namespace

// DenseRange(0, 5) passes indexes 0 to 5, one for each of kBands' six entries.
BENCHMARK(BM_Deal)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DealPlain)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateSolution)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateSolutionPlain)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
