#include "GameMode.h"

namespace {

using enum TCommandRun;

// One row a command, named by it; the columns are the activities: none, paused, solving, entering. A game that
// replaces the one on the board (a deal, a load, a judged puzzle) takes the pause or the entry with
// it; a solve is played to its end first, so it stays one undo step.
// Check, hint and solve keep their buttons enabled once on, whatever else goes on; what turns them
// on is not the mode but the first deal (or, for check and hint, a load).
constexpr TCommandRule kRules[kCommandCount] = {
    {TCommand::Deal, TNeeds::Any, {Run, Run, EndFirst, Run}},
    {TCommand::Load, TNeeds::Any, {Run, Run, EndFirst, Run}},
    {TCommand::Save, TNeeds::Any, {Run, Run, Run, Run}},
    {TCommand::Paste, TNeeds::Any, {Run, EndFirst, EndFirst, Run}},
    {TCommand::Entry, TNeeds::Any, {Run, EndFirst, EndFirst, Run}},
    {TCommand::LeaveEntry, TNeeds::Any, {Off, Off, Off, Run}},
    {TCommand::Restart, TNeeds::Any, {Run, EndFirst, EndFirst, Inert}},
    {TCommand::Check, TNeeds::Any, {Run, Inert, Inert, Off}},
    {TCommand::Hint, TNeeds::Any, {Run, Inert, Inert, Off}},
    {TCommand::Solve, TNeeds::Game, {Run, Inert, Inert, Off}},
    {TCommand::Write, TNeeds::Any, {Run, Off, Off, Run}},
    {TCommand::Note, TNeeds::Any, {Run, Off, Off, Off}},
    {TCommand::Undo, TNeeds::Any, {Run, Off, Off, Off}},
    {TCommand::Redo, TNeeds::Any, {Run, Off, Off, Off}},
    {TCommand::Candidates, TNeeds::Game, {Run, Off, Off, Off}},
    {TCommand::Explain, TNeeds::Game, {Run, Off, Off, Off}},
    {TCommand::Pause, TNeeds::Playing, {Run, Run, Off, Off}},
    {TCommand::Tick, TNeeds::Any, {Run, Off, Run, Off}},
    {TCommand::Cursor, TNeeds::Any, {Run, Off, Run, Run}},
    {TCommand::Print, TNeeds::Any, {Run, Run, EndFirst, Run}},
    {TCommand::DealRated, TNeeds::Any, {Run, Run, EndFirst, Run}},
};

// A row out of place would give a command another's rule.
constexpr bool RowsInCommandOrder() {
  for (int i = 0; i < kCommandCount; ++i)
    if (static_cast<int>(kRules[i].Command) != i) return false;
  return true;
}
static_assert(RowsInCommandOrder(), "the mode table lists every command once, in TCommand's order");

bool LifeAllows(TNeeds needs, TLife life) {
  switch (needs) {
    case TNeeds::Any:
      return true;
    case TNeeds::Game:
      return life != TLife::None;
    case TNeeds::Playing:
      return life == TLife::Playing;
  }
  return false;
}

}  // namespace

const TCommandRule& RuleOf(TCommand command) {
  return kRules[static_cast<int>(command)];
}

TCommandRun RunIn(TCommand command, TMode mode) {
  const TCommandRule& rule = RuleOf(command);
  if (!LifeAllows(rule.Needs, mode.Life)) return Off;
  return rule.In[static_cast<int>(mode.Activity)];
}

bool EnabledIn(TCommand command, TMode mode) {
  return RunIn(command, mode) != Off;
}
