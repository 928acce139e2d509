/*
 * These tests drive THistory with moves built by snapshotting play and notes in a TMoveStart,
 * acting, and calling Finish to get the changed squares. Record stores the move. Undo and Redo
 * write states back into the same board and notes, returning a step or null when there is nothing
 * to walk. The tests check that the moves list only real changes in column order, that undo and
 * redo pass through every recorded state, and that a real new action cuts the redo tail while an
 * empty one leaves it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "History.h"
#include "NoteRules.h"

namespace {

// Bundles board and notes; the defaulted comparison lets one check confirm that undo or redo
// restored both exactly.
struct TState {
  TBoard Play{};
  TNoteGrid Notes;
  friend bool operator==(const TState&, const TState&) = default;
};

// A dealt-looking start: a few givens, a player digit and some notes.
TState StartState() {
  TState s;
  s.Play.At(1, 1) = {5, true};
  s.Play.At(9, 9) = {1, true};
  s.Play.At(2, 2) = {7, false};
  s.Notes.SetMask(3, 1, NoteBit(4) | NoteBit(6));
  s.Notes.SetMask(3, 3, NoteBit(4));
  s.Notes.SetMask(8, 1, NoteBit(4) | NoteBit(9));
  return s;
}

using TAction = std::function<void(TState&)>;

// The kinds of steps the game takes, each as one recorded action.
const std::vector<std::pair<const char*, TAction>>& Actions() {
  // Built once, so the actions keep stable indices for the cut test. Their order matters: the
  // erase clears [6, 3], which the solve before it filled, so every action is a real change.
  static const std::vector<std::pair<const char*, TAction>> actions = {
      {"entry that clears peer notes",
       [](TState& s) {
         s.Play.At(3, 2) = {4, false};
         NoteDigitWritten(s.Notes, 3, 2, 4);
       }},
      {"note toggle", [](TState& s) { ToggleNote(s.Play, s.Notes, 5, 5, 2); }},
      {"on-screen solve of many squares",
       [](TState& s) {
         for (int row = 3; row <= 8; ++row) s.Play.At(6, row) = {row, false};
       }},
      {"erase", [](TState& s) { s.Play.At(6, 3) = {}; }},
      {"restart",
       [](TState& s) {
         // Restart keeps the start's givens, drops the player's 7 at [2, 2] and clears every note.
         TState fresh = StartState();
         fresh.Play.At(2, 2) = {};
         s.Play = fresh.Play;
         s.Notes.ClearAll();
       }},
  };
  return actions;
}

TEST(HistoryTest, AMoveListsExactlyTheChangedSquaresColumnByColumn) {
  TState s = StartState();
  const TMoveStart start(s.Play, s.Notes);
  s.Play.At(3, 2) = {4, false};
  NoteDigitWritten(s.Notes, 3, 2, 4);
  // Each entry is column, row, cell before, cell after, notes before, notes after. Entries come in
  // column order and then by row: [3, 1] keeps note 6 after losing 4, and [3, 3] loses its only
  // note.
  s.Play.At(1, 1).Given = false;  // a flag alone is a change too
  // [8, 1] shares no unit with [3, 2]: its note 4 stays, so it is no change.
  const TMove expected = {
      {1, 1, {5, true}, {5, false}, 0, 0},
      {3, 1, {}, {}, NoteBit(4) | NoteBit(6), NoteBit(6)},
      {3, 2, {}, {4, false}, 0, 0},
      {3, 3, {}, {}, NoteBit(4), 0},
  };
  EXPECT_EQ(start.Finish(s.Play, s.Notes), expected);
  // A move started and finished on the same state lists nothing.
  EXPECT_TRUE(TMoveStart(s.Play, s.Notes).Finish(s.Play, s.Notes).empty());
}

TEST(HistoryTest, UndoAndRedoWalkThroughEveryStateOfTheActions) {
  std::vector<TState> states = {StartState()};
  THistory history;
  TState s = states.front();
  for (const auto& [name, action] : Actions()) {
    const TMoveStart start(s.Play, s.Notes);
    action(s);
    TMove move = start.Finish(s.Play, s.Notes);
    ASSERT_FALSE(move.empty()) << name;
    history.Record(std::move(move));
    states.push_back(s);
  }
  EXPECT_FALSE(history.CanRedo());

  // Undo runs from the last state back to the first, comparing against each earlier state in turn.
  for (size_t i = states.size() - 1; i > 0; --i) {
    SCOPED_TRACE(testing::Message() << "undo to state " << i - 1);
    ASSERT_TRUE(history.CanUndo());
    const THistoryStep* move = history.Undo(s.Play, s.Notes);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(s, states[i - 1]);
    EXPECT_TRUE(history.CanRedo());
  }
  EXPECT_FALSE(history.CanUndo());
  // Undo at the start returns null and leaves the state as it is.
  EXPECT_EQ(history.Undo(s.Play, s.Notes), nullptr);
  EXPECT_EQ(s, states.front());

  for (size_t i = 1; i < states.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "redo to state " << i);
    ASSERT_NE(history.Redo(s.Play, s.Notes), nullptr);
    EXPECT_EQ(s, states[i]);
    EXPECT_TRUE(history.CanUndo());
  }
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(s.Play, s.Notes), nullptr);
  EXPECT_EQ(s, states.back());
}

TEST(HistoryTest, ANewActionCutsTheRedoTailAndAnEmptyOneIsNoAction) {
  TState s = StartState();
  THistory history;
  auto act = [&](const TAction& action) {
    const TMoveStart start(s.Play, s.Notes);
    action(s);
    history.Record(start.Finish(s.Play, s.Notes));
  };
  act(Actions()[0].second);
  const TState afterFirst = s;
  act(Actions()[2].second);
  ASSERT_NE(history.Undo(s.Play, s.Notes), nullptr);

  // An empty move is not recorded as an action, so the undone solve can still be redone.
  act([](TState&) {});  // nothing changed: the redo step survives
  EXPECT_TRUE(history.CanRedo());

  // A real action after an undo drops the redo tail, so the undone solve can no longer be redone.
  act(Actions()[1].second);
  const TState afterBranch = s;
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(s.Play, s.Notes), nullptr);
  EXPECT_EQ(s, afterBranch);

  // Undo now passes from the branch to the first action and then to the start, skipping the
  // dropped solve.
  ASSERT_NE(history.Undo(s.Play, s.Notes), nullptr);
  EXPECT_EQ(s, afterFirst);
  ASSERT_NE(history.Undo(s.Play, s.Notes), nullptr);
  EXPECT_EQ(s, StartState());
  EXPECT_FALSE(history.CanUndo());

  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
