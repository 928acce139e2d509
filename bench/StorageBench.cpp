// Loading saved games of any size, and working out a loaded game's answer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "GivensSolver.h"
#include "PuzzleEngine.h"
#include "SavedGame.h"

namespace {

namespace fs = std::filesystem;

// A 50 MB file beside the benchmark's temporary folder, made once per kind.
std::string LargeFile(const std::string& name, bool random) {
  const fs::path dir = fs::temp_directory_path() / "olvane-storage-bench";
  fs::create_directories(dir);
  const fs::path path = dir / name;
  if (!fs::exists(path) || fs::file_size(path) != (50u << 20)) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::mt19937 gen(7);
    std::string chunk(1 << 20, ' ');
    for (int i = 0; i < 50; ++i) {
      if (random)
        for (char& c : chunk) c = static_cast<char>(gen());
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
  }
  return path.string();
}

void BM_LoadLargeFile(benchmark::State& state) {
  const bool random = state.range(0) != 0;
  const std::string path = LargeFile(random ? "random.sav" : "blanks.sav", random);
  for (auto _ : state) {
    TSavedGame game;
    benchmark::DoNotOptimize(ReadSavedGame(path, game));
  }
  state.SetLabel(random ? "50 MB of random bytes" : "50 MB of blanks (reads to the end)");
}

void BM_RebuildFromGivens(benchmark::State& state) {
  TPuzzleEngine e;
  e.SeedState = 67387906;
  e.FMinHoles = 52;
  e.FMaxHoles = 81;
  e.DealPuzzle();
  TBoard puzzle, solution;
  for (auto _ : state) benchmark::DoNotOptimize(RebuildFromGivens(e.FPlay, puzzle, solution));
}

}  // namespace

BENCHMARK(BM_LoadLargeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFromGivens)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
