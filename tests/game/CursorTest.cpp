/*
 * Tests the keyboard cursor. The first key only shows it, on the pointer's square or at 1,1 when
 * the pointer is off the board. Later keys move it one step or to an edge. Press reports whether
 * the key changed anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Cursor.h"

namespace {

using K = TCursorKey;

TEST(CursorTest, FirstKeyShowsWithoutMovingThenKeysMoveAndStopAtTheEdges) {
  struct TCase {
    const char* Name;
    int HoverCol, HoverRow;
    std::vector<K> Keys;
    int Col, Row;
    bool LastMoved;  // what the last key reported
  };
  // The first key only shows the cursor. "Right edge after a run" goes 7, 8, 9, so its last two
  // presses report false.
  const TCase cases[] = {
      {"shown under the pointer", 4, 6, {K::Right}, 4, 6, true},
      {"shown top-left without a pointer", 0, 0, {K::Down}, 1, 1, true},
      {"pointer beyond the board", 10, 3, {K::Left}, 1, 1, true},
      {"one step each way", 5, 5, {K::Up, K::Right, K::Right, K::Down, K::Down, K::Left}, 6, 7, true},
      {"left edge", 1, 4, {K::Left, K::Left}, 1, 4, false},
      {"top edge", 3, 1, {K::Up, K::Up}, 3, 1, false},
      {"right edge after a run", 7, 2, {K::Right, K::Right, K::Right, K::Right, K::Right}, 9, 2, false},
      {"bottom edge", 2, 8, {K::Down, K::Down, K::Down}, 2, 9, false},
      {"home, then home again", 5, 5, {K::Home, K::Home, K::Home}, 1, 5, false},
      {"end", 5, 5, {K::End, K::End}, 9, 5, true},
      {"page up", 5, 5, {K::PageUp, K::PageUp}, 5, 1, true},
      {"page down", 5, 5, {K::PageDown, K::PageDown}, 5, 9, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCursor cursor;
    EXPECT_FALSE(cursor.Visible());
    bool moved = false;
    for (K key : c.Keys) moved = cursor.Press(key, c.HoverCol, c.HoverRow);
    EXPECT_TRUE(cursor.Visible());
    EXPECT_EQ(cursor.Col(), c.Col);
    EXPECT_EQ(cursor.Row(), c.Row);
    EXPECT_EQ(moved, c.LastMoved);
  }
}

TEST(CursorTest, AfterHidingTheNextKeyShowsItWhereThePointerIsNow) {
  TCursor cursor;
  cursor.Press(K::Down, 2, 2);
  cursor.Press(K::Down, 2, 2);
  ASSERT_EQ(cursor.Row(), 3);
  cursor.Hide();
  EXPECT_FALSE(cursor.Visible());
  // After Hide, Down only reappears the cursor at the new pointer, 8,7, rather than stepping from
  // 2,3, and still reports true.
  EXPECT_TRUE(cursor.Press(K::Down, 8, 7));
  EXPECT_EQ(cursor.Col(), 8);
  EXPECT_EQ(cursor.Row(), 7);
  cursor.Hide();
  // A pointer at 0,0 is off the board, so the cursor shows at 1,1.
  cursor.Press(K::Up, 0, 0);
  EXPECT_EQ(cursor.Col(), 1);
  EXPECT_EQ(cursor.Row(), 1);
}

}  // namespace
