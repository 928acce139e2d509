// Loading saved games of any size, working out a loaded game's answer, the settings file at
// start-up and exit whatever it holds, and the other player's files beside a huge stray file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BestTimes.h"
#include "GivensSolver.h"
#include "NotesFile.h"
#include "PuzzleEngine.h"
#include "SavedGame.h"
#include "Settings.h"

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

// Givens by rows, "." empty; the slow ones were found by the saved-game fuzzer and by a search for
// slow givens, and took 0.1 s and 1.4 s to judge before the search had a budget.
struct TLoadCase {
  const char* Label;
  const char* Rows;
};
const TLoadCase kLoadCases[] = {
    {"dealt game (singles finish it)",
     "3.7.69.25.....7..99..31.........3.7.64.7....273.5..4.8.7.8..693.6.97.15.5..1.6..7"},
    {"hard puzzle with one answer",
     "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."},
    {"fuzzer's slowest: several answers",
     ".....3........68.......1....2....68.......1..573.........2...............457....."},
    {"searched slowest: no answer",
     ".........1.......6.5.41...............5.28..334....5.8............58...2.2.3....."},
};

// Open as the window does it: read the file, then work out the answer from its givens.
void BM_LoadSavedGame(benchmark::State& state) {
  const TLoadCase& c = kLoadCases[state.range(0)];
  TSavedGame game;
  for (int i = 0; i < 81; ++i)
    if (c.Rows[i] != '.') game.Play.At(i % 9 + 1, i / 9 + 1) = {c.Rows[i] - '0', true};
  const fs::path dir = fs::temp_directory_path() / "olvane-storage-bench";
  fs::create_directories(dir);
  const std::string path = (dir / ("load-" + std::to_string(state.range(0)) + ".sav")).string();
  if (!WriteSavedGame(path, game).Ok) state.SkipWithError("cannot write the saved game");
  TAnswerStatus status{};
  for (auto _ : state) {
    TSavedGame loaded;
    TBoard puzzle, solution;
    if (ReadSavedGame(path, loaded) != TLoadStatus::Loaded) state.SkipWithError("cannot load");
    status = RebuildFromGivens(loaded.Play, puzzle, solution);
    benchmark::DoNotOptimize(solution);
  }
  const char* names[] = {"unique", "no answer", "several answers", "undecided"};
  state.SetLabel(std::string(c.Label) + " -> " + names[static_cast<int>(status)]);
}

// A settings file of 2 GB without a line break, as a hole on disk: start-up reads the settings,
// exit writes them. Arg 0: present at start-up (set aside there, so the exit writes a fresh
// file); arg 1: grown to that size during the run, met only at exit.
void BM_HugeSettingsFile(benchmark::State& state) {
  const bool atExit = state.range(0) != 0;
  const fs::path dir = fs::temp_directory_path() / "olvane-storage-bench";
  fs::create_directories(dir);
  const std::string path = (dir / "huge.ini").string();
  const auto makeHuge = [&] {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "[options]\r\nTimer=0\r\n";
    if (truncate(path.c_str(), off_t{2} << 30) != 0) state.SkipWithError("cannot make the sparse file");
  };
  double startSeconds = 0, exitSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(path + ".damaged");
    if (atExit) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "[options]\r\nTimer=0\r\n";
    } else {
      makeHuge();
    }
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const TSettings settings = LoadSettings(path);
    const auto t1 = std::chrono::steady_clock::now();
    if (atExit) {
      state.PauseTiming();
      makeHuge();
      state.ResumeTiming();
    }
    const auto t2 = std::chrono::steady_clock::now();
    if (!SaveSettings(path, settings).Ok) state.SkipWithError("the exit write failed");
    const auto t3 = std::chrono::steady_clock::now();
    startSeconds += std::chrono::duration<double>(t1 - t0).count();
    exitSeconds += std::chrono::duration<double>(t3 - t2).count();
  }
  state.counters["start_ms"] =
      benchmark::Counter(startSeconds * 1e3 / static_cast<double>(state.iterations()));
  state.counters["exit_ms"] = benchmark::Counter(exitSeconds * 1e3 / static_cast<double>(state.iterations()));
  state.SetLabel(atExit ? "2 GB sparse file met at exit" : "2 GB sparse file met at start-up");
  fs::remove(path);
  fs::remove(path + ".damaged");
}

// What start, Load and a completion read beside the game when a 2 GB file (a hole on disk) lies
// there: the best times at start, the saved game's notes at Load, the best times again at a
// completion (one that is no record, so nothing is written and the file stays).
void BM_HugePlayerFile(benchmark::State& state) {
  const int moment = static_cast<int>(state.range(0));
  const fs::path dir = fs::temp_directory_path() / "olvane-storage-bench";
  fs::create_directories(dir);
  const std::string times = (dir / "huge.times").string(), notes = (dir / "huge.notes").string(),
                    sav = (dir / "huge-notes.sav").string();
  const std::string path = moment == 1 ? notes : times;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "1 10 2024-05-01 7 0\r\n";
  if (truncate(path.c_str(), off_t{2} << 30) != 0) state.SkipWithError("cannot make the sparse file");
  TSavedGame game;
  game.PuzzleNumber = 815;
  if (moment == 1 && !WriteSavedGame(sav, game).Ok) state.SkipWithError("cannot write the saved game");
  TBestTimes fast;
  for (int i = 0; i < 5; ++i) fast.Insert(1, {10 + i, {2024, 5, 1}, 7, 0});
  for (auto _ : state) {
    switch (moment) {
      case 0:
        benchmark::DoNotOptimize(LoadBestTimes(times));
        break;
      case 1: {
        TSavedGame loaded;
        TNoteGrid grid;
        benchmark::DoNotOptimize(ReadSavedGame(sav, loaded));
        benchmark::DoNotOptimize(ReadNotesFile(notes, loaded, grid));
        break;
      }
      default: {
        TBestTimes table = fast;
        if (RecordBestTime(times, table, 1, {500, {2024, 5, 1}, 8, 0}).Rank != 0)
          state.SkipWithError("the completion was a record");
        break;
      }
    }
  }
  const char* labels[] = {"start: best times", "Load: saved game and notes", "completion: best times"};
  state.SetLabel(std::string(labels[moment]) + " beside a 2 GB sparse file");
  fs::remove(path);
  fs::remove(sav);
}

}  // namespace

BENCHMARK(BM_HugePlayerFile)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFromGivens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSavedGame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HugeSettingsFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
