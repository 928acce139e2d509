#include "GameMode.h"

namespace {

using enum TCommandRun;

// One row a command; the columns are the activities: none, paused, solving, entering. A game that
// replaces the one on the board (a deal, a load, a judged puzzle) takes the pause or the entry with
// it; a solve is played to its end first, so it stays one undo step.
// Check, hint and solve keep their buttons enabled once on, whatever else goes on; what turns them
// on is not the mode but the first deal (or, for check and hint, a load).
constexpr TCommandRule kRules[kCommandCount] = {
    /* Deal       */ {TNeeds::Any, {Run, Run, EndFirst, Run}},
    /* Load       */ {TNeeds::Any, {Run, Run, EndFirst, Run}},
    /* Save       */ {TNeeds::Any, {Run, Run, Run, Run}},
    /* Paste      */ {TNeeds::Any, {Run, EndFirst, EndFirst, Run}},
    /* Entry      */ {TNeeds::Any, {Run, EndFirst, EndFirst, Run}},
    /* LeaveEntry */ {TNeeds::Any, {Off, Off, Off, Run}},
    /* Restart    */ {TNeeds::Any, {Run, EndFirst, EndFirst, Inert}},
    /* Check      */ {TNeeds::Any, {Run, Inert, Inert, Off}},
    /* Hint       */ {TNeeds::Any, {Run, Inert, Inert, Off}},
    /* Solve      */ {TNeeds::Game, {Run, Inert, Inert, Off}},
    /* Write      */ {TNeeds::Any, {Run, Off, Off, Run}},
    /* Note       */ {TNeeds::Any, {Run, Off, Off, Off}},
    /* Undo       */ {TNeeds::Any, {Run, Off, Off, Off}},
    /* Redo       */ {TNeeds::Any, {Run, Off, Off, Off}},
    /* Candidates */ {TNeeds::Game, {Run, Off, Off, Off}},
    /* Explain    */ {TNeeds::Game, {Run, Off, Off, Off}},
    /* Pause      */ {TNeeds::Playing, {Run, Run, Off, Off}},
    /* Tick       */ {TNeeds::Any, {Run, Off, Run, Off}},
    /* Cursor     */ {TNeeds::Any, {Run, Off, Run, Run}},
    /* Print      */ {TNeeds::Any, {Run, Run, EndFirst, Run}},
    /* DealRated  */ {TNeeds::Any, {Run, Run, EndFirst, Run}},
};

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
