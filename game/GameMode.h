// The game's one mode, and the one table that says what every command does in it: whether it
// runs, does nothing, or first ends what the player was doing; and so whether the window enables it.
#pragma once

#include <cstdint>

// The game's life: before the first deal or load, a game in progress, or a game that ended.
enum class TLife : uint8_t { None, Playing, Over };
// At most one of these at a time, over the life.
enum class TActivity : uint8_t { None, Paused, Solving, Entering };
inline constexpr int kActivityCount = 4;

struct TMode {
  TLife Life = TLife::None;
  TActivity Activity = TActivity::None;
  friend bool operator==(const TMode&, const TMode&) = default;
};

enum class TCommand : uint8_t {
  Deal,        // a difficulty button, the new game, a puzzle by number, today's puzzle
  Load,
  Save,
  Paste,
  Entry,       // begin entering a puzzle
  StartEntry,  // play the puzzle being entered
  LeaveEntry,
  Restart,
  Check,
  Hint,
  Solve,
  SolveStep,   // the on-screen solve's next square, or its end
  Write,       // a digit into a square
  Note,        // a note, or clearing a square's notes
  Undo,
  Redo,
  Candidates,
  Explain,
  Pause,       // hold the game
  Resume,      // go on with a held game
  Tick,
  Cursor,
  Print,
  DealRated,   // a rated or practice puzzle by its own number
};
inline constexpr int kCommandCount = 24;

enum class TCommandRun : uint8_t {
  Run,       // does its job
  EndFirst,  // ends the activity (the solve is played to its end, a pause or an entry is left), then runs
  Inert,     // does nothing, but its button stays enabled: the tool buttons keep their state once on
  Off,       // does nothing and is disabled
};

// What the command needs to be enabled: nothing, a game dealt or loaded, a game in progress, a game
// dealt since the start (a load alone does not turn the solve on), a step back or forward.
enum class TNeeds : uint8_t { Any, Game, Playing, Dealt, StepBack, StepForward };

// What the game holds besides its mode that a command may need.
struct THolds {
  bool Dealt = false;
  bool StepBack = false;     // the history, or the game the one on the board replaced
  bool StepForward = false;  // the history, or the game that replaced the one brought back
};

struct TCommandRule {
  TCommand Command = TCommand::Deal;
  TNeeds Needs = TNeeds::Any;
  TCommandRun In[kActivityCount] = {};  // by TActivity
};

const TCommandRule& RuleOf(TCommand command);
// How the command goes in the mode; Off when the game does not have what it needs.
TCommandRun RunIn(TCommand command, TMode mode, THolds holds);
// The table's cell for the mode, with whatever the game must hold taken as held.
TCommandRun RunIn(TCommand command, TMode mode);
// Whether the window enables it.
bool EnabledIn(TCommand command, TMode mode, THolds holds);
