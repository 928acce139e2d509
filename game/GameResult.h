// What a command of the game tells the window to show. The window applies the fields in the
// order they stand here; a field left at its default means "leave that alone".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "GameText.h"

// Start leaves a clock that already runs on its schedule.
enum class TClockCommand { Keep, Start, Stop };

// The status panes' and the progress bar's view of the player's board.
struct TProgress {
  int32_t SoFar = 0;  // the player's digits
  int32_t ToGo = 0;   // empty squares
  int32_t Percent = 0;
  TText Text;        // "Progress: 3 so far, 42 to go "
  TText PuzzleText;  // "Puzzle: 67387906"

  friend bool operator==(const TProgress&, const TProgress&) = default;
};

// A puzzle the player completed with the clock running, and its place among the best times.
struct TFinish {
  int32_t Seconds = 0;
  int32_t Level = 0;
  int Rank = 0;  // 1..5 among the level's best times, 0 when not among them (or not recorded)

  friend bool operator==(const TFinish&, const TFinish&) = default;
};

struct TGameResult {
  bool HideHelp = false;
  // A hint filled the marked square: its marker goes over it and the hint timer starts.
  bool HintShown = false;
  // The player's board or the mark changed and the board must be painted again.
  bool BoardChanged = false;
  std::optional<TProgress> Progress;
  std::optional<TText> Help;
  std::optional<std::string> ClockText;
  TClockCommand Clock = TClockCommand::Keep;
  TText Error;            // a file could not be written: "Unable to write to <path>"
  TText Information;      // a notice for a box of its own
  bool KeepOpen = false;  // the window must not close: the game would be lost
  std::optional<TFinish> Finish;
  // The difficulty button to show pressed, 0 for none: a game came back whole, or one from elsewhere
  // (which has no level) began.
  std::optional<int32_t> LevelButton;
  // Back to the empty start (entry mode left with no game beneath): the panes' first captions and
  // the opening help line.
  bool Opening = false;
  // The text to put on the clipboard.
  std::optional<std::string> Clipboard;
  // An option of the board's look changed: the window takes it up, then paints the board again.
  bool LookChanged = false;
};
