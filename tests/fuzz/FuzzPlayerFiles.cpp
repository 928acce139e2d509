// Any best-times or notes file reads without harm. The first byte picks the reader. A best-times
// table keeps at most five records a level, fastest first, and writes back to the same table;
// notes read for a game stand only in its empty squares and write back to the same notes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "BestTimes.h"
#include "NotesFile.h"

namespace {

// The game the notes must belong to: givens, player digits and empty squares.
TBoard FuzzBoard() {
  TBoard play{};
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const int value = (col * 3 + row) % 11;
      play.At(col, row) = {value <= 9 ? value : 0, value > 0 && value <= 9 && (col + row) % 3 == 0};
    }
  return play;
}

constexpr int32_t kFuzzPuzzle = 815;

void CheckBestTimes(std::string_view bytes) {
  TMemorySource source(bytes);
  TBestTimes table;
  if (!ParseBestTimes(source, table)) std::abort();
  for (int level = 1; level <= TBestTimes::kLevels; ++level) {
    const auto& list = table.Level(level);
    if (list.size() > TBestTimes::kKept) std::abort();
    for (size_t i = 1; i < list.size(); ++i)
      if (list[i].Seconds < list[i - 1].Seconds) std::abort();
  }
  const std::string written = FormatBestTimes(table);
  TMemorySource again(written);
  TBestTimes reread;
  if (!ParseBestTimes(again, reread) || !(reread == table)) std::abort();
}

void CheckNotes(std::string_view bytes) {
  static const TSavedGame game{kFuzzPuzzle, 75, FuzzBoard()};
  const TBoard& play = game.Play;
  TMemorySource source(bytes);
  TNoteGrid notes;
  if (!ParseNotesFile(source, game, notes)) return;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if ((play.At(col, row).Value != 0 && notes.Mask(col, row) != 0) || notes.Mask(col, row) > kAllNotes)
        std::abort();
  const std::string written = FormatNotesFile(game, notes);
  TMemorySource again(written);
  TNoteGrid reread;
  if (!ParseNotesFile(again, game, reread) || !(reread == notes)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1)
    CheckNotes(bytes);
  else
    CheckBestTimes(bytes);
  return 0;
}
