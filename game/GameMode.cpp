#include "GameMode.h"

namespace {

using enum TCommandRun;

// One row a command, named by it; the columns are the activities: none, paused, solving, entering. A game that
// replaces the one on the board (a deal, a load, a judged puzzle) takes the pause or the entry with
// it; a solve is played to its end first, so it stays one undo step.
// Check, hint and solve keep their buttons enabled once on, whatever else goes on; what turns them
// on is the first deal (or, for check and hint, a load), and nothing takes that away.
constexpr TCommandRule kRules[kCommandCount] = {
    {TCommand::Deal, TNeeds::Any, {Run, Run, EndFirst, Run}},
    {TCommand::Load, TNeeds::Any, {Run, Run, EndFirst, Run}},
    {TCommand::Save, TNeeds::Any, {Run, Run, Run, Run}},
    {TCommand::Paste, TNeeds::Any, {Run, EndFirst, EndFirst, Run}},
    {TCommand::Entry, TNeeds::Any, {Run, EndFirst, EndFirst, Off}},
    {TCommand::StartEntry, TNeeds::Any, {Off, Off, Off, Run}},
    {TCommand::LeaveEntry, TNeeds::Any, {Off, Off, Off, Run}},
    {TCommand::Restart, TNeeds::Any, {Run, EndFirst, EndFirst, Inert}},
    {TCommand::Check, TNeeds::Game, {Run, Inert, Inert, Off}},
    {TCommand::Hint, TNeeds::Game, {Run, Inert, Inert, Off}},
    {TCommand::Solve, TNeeds::Dealt, {Run, Inert, Inert, Off}},
    {TCommand::SolveStep, TNeeds::Any, {Off, Off, Run, Off}},
    {TCommand::Write, TNeeds::Any, {Run, Off, Off, Run}},
    {TCommand::Note, TNeeds::Any, {Run, Off, Off, Off}},
    {TCommand::Undo, TNeeds::StepBack, {Run, Off, Off, Off}},
    {TCommand::Redo, TNeeds::StepForward, {Run, Off, Off, Off}},
    {TCommand::Candidates, TNeeds::Game, {Run, Off, Off, Off}},
    {TCommand::Explain, TNeeds::Game, {Run, Off, Off, Off}},
    {TCommand::Pause, TNeeds::Playing, {Run, Off, Off, Off}},
    {TCommand::Resume, TNeeds::Playing, {Off, Run, Off, Off}},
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

bool Has(TNeeds needs, TLife life, THolds holds) {
  switch (needs) {
    case TNeeds::Any:
      return true;
    case TNeeds::Game:
      return life != TLife::None;
    case TNeeds::Playing:
      return life == TLife::Playing;
    case TNeeds::Dealt:
      return life != TLife::None && holds.Dealt;
    case TNeeds::StepBack:
      return holds.StepBack;
    case TNeeds::StepForward:
      return holds.StepForward;
  }
  return false;
}

}  // namespace

const TCommandRule& RuleOf(TCommand command) {
  return kRules[static_cast<int>(command)];
}

TCommandRun RunIn(TCommand command, TMode mode, THolds holds) {
  const TCommandRule& rule = RuleOf(command);
  if (!Has(rule.Needs, mode.Life, holds)) return Off;
  return rule.In[static_cast<int>(mode.Activity)];
}

TCommandRun RunIn(TCommand command, TMode mode) {
  return RunIn(command, mode, {.Dealt = true, .StepBack = true, .StepForward = true});
}

bool EnabledIn(TCommand command, TMode mode, THolds holds) {
  return RunIn(command, mode, holds) != Off;
}
