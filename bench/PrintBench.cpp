// Time to write the puzzle sheet: start, two centred lines, the 399 x 399 board picture, finish (file
// written, flushed to disk and renamed over the older sheet). Target: well under 50 ms.
// Time to write a puzzle book of 120 puzzles with their answers, dealing included. Target: well under 1 s.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PdfEngine.h"
#include "PuzzleBook.h"
#include "RatedDeal.h"

namespace {

// White squares, grid lines and dark blocks where digits would be: what the window hands over.
TRgbImage BoardPicture() {
  TRgbImage picture{399, 399, std::vector<uint8_t>(399 * 399 * 3, 255)};
  for (int y = 0; y < 399; ++y)
    for (int x = 0; x < 399; ++x) {
      const bool line = x % 44 == 0 || y % 44 == 0 || x % 132 <= 2 || y % 132 <= 2;
      const bool digit =
          (x / 44 + y / 44) % 3 == 0 && x % 44 >= 14 && x % 44 < 30 && y % 44 >= 10 && y % 44 < 34;
      if (line || digit)
        for (int c = 0; c < 3; ++c) picture.Pixels[(static_cast<size_t>(y) * 399 + x) * 3 + c] = 0;
    }
  return picture;
}

// Pixels that barely compress: the slow end for the lossless coder.
TRgbImage NoisePicture() {
  TRgbImage picture{399, 399, std::vector<uint8_t>(399 * 399 * 3)};
  uint32_t state = 12345;
  for (uint8_t& byte : picture.Pixels)
    byte = static_cast<uint8_t>((state = state * 1103515245u + 12345u) >> 24);
  return picture;
}

void WriteSheet(benchmark::State& state, const TRgbImage& picture) {
  std::string folder = (std::filesystem::temp_directory_path() / "olvane-print-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TPdfEngine engine;
  engine.FileName = folder + "/Puzzle.pdf";
  for (auto _ : state) {
    std::string error;
    const bool ok = engine.StartDocument(error) && [&] {
      const std::string title = "Puzzle number 2147483647", footer = "www.olvane.example";
      engine.PutText(engine.Page.Width / 2 - engine.MeasureText(title) / 2, 75, title);
      engine.PutPicture(engine.Page.Width / 4, engine.Page.Height / 5, picture);
      engine.PutText(engine.Page.Width / 2 - engine.MeasureText(footer) / 2, engine.Page.Height - 100,
                     footer);
      return engine.FinishDocument(error);
    }();
    if (!ok) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(engine.FileName));
  std::filesystem::remove_all(folder);
}

void BM_WriteSheet_Board(benchmark::State& state) {
  WriteSheet(state, BoardPicture());
}
void BM_WriteSheet_Noise(benchmark::State& state) {
  WriteSheet(state, NoisePicture());
}

// The largest book the window offers: 120 puzzles and their answers, at each number a page.
void BM_WritePuzzleBook_120WithAnswers(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "olvane-print-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TBookOptions options;
  options.FileName = folder + "/PuzzleBook.pdf";
  options.FirstNumber = 67387906;
  options.Level = 4;  // the most holes: the slowest deal
  options.Count = 120;
  options.PerPage = static_cast<int32_t>(state.range(0));
  options.Answers = true;
  for (auto _ : state) {
    const TBookResult result = WritePuzzleBook(options);
    if (!result.Ok) {
      state.SkipWithError(result.Message.c_str());
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(options.FileName));
  std::filesystem::remove_all(folder);
}

// A rated book of each family: 120 puzzles and their answers, six a page.
void BM_WriteRatedBook_120WithAnswers(benchmark::State& state) {
  const auto family = static_cast<TRating>(state.range(0));
  state.SetLabel(RatingName(family));
  if (!HasRatedDeals(family)) {
    state.SkipWithError("no base puzzles for this family");
    return;
  }
  std::string folder = (std::filesystem::temp_directory_path() / "olvane-print-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TBookOptions options;
  options.FileName = folder + "/PuzzleBook.pdf";
  options.FirstNumber = 1000;
  options.Deal = TBookDeal::Rating;
  options.Target = static_cast<int32_t>(family);
  options.Count = 120;
  options.PerPage = 6;
  options.Answers = true;
  for (auto _ : state) {
    const TBookResult result = WritePuzzleBook(options);
    if (!result.Ok) {
      state.SkipWithError(result.Message.c_str());
      break;
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_WriteRatedBook_120WithAnswers)->DenseRange(0, static_cast<int>(TRating::Search) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePuzzleBook_120WithAnswers)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSheet_Board)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSheet_Noise)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
