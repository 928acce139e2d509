// Every key of the game in one table: the menu items' shortcuts, the keys of the board, and the keys
// found by their place on the keyboard. The window takes its bindings from here and nowhere else.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QtGlobal>
#include <cstdint>
#include <span>

class QKeyEvent;

// What a key does.
enum class TKeyRole {
  // Menu items, and the window's own keys in no menu.
  Load,
  Save,
  Print,
  Exit,
  Undo,
  Redo,
  Pause,
  GotoPuzzle,
  NewGame,
  Easy,
  Normal,
  Hard,
  Expert,
  Restart,
  Check,
  Hint,
  Solve,
  BestTimes,
  Explain,
  HiliteErrors,
  SameDigit,
  HowToPlay,
  FillCandidates,
  DailyPuzzle,
  OpenMenu,
  ZoomIn,
  ZoomOut,
  ZoomReset,
  CopyPuzzle,
  PastePuzzle,
  EnterPuzzle,
  // The board: the keyboard cursor.
  MoveLeft,
  MoveRight,
  MoveUp,
  MoveDown,
  MoveHome,      // first column
  MoveEnd,       // last column
  MovePageUp,    // top row
  MovePageDown,  // bottom row
  HideCursor,    // also closes the wheel; works after Alt or a menu too
  Digit,         // writes Value at the cursor; with Ctrl, toggles its note
  Erase,         // empties the square at the cursor; with Ctrl, clears its notes
  StartEntry,    // in entry mode, starts the givens typed
};

enum class TKeyScope {
  // A shortcut of a window action: Qt finds it before the board sees the key, while the action is enabled.
  Window,
  // A key the board takes when no window shortcut took it; the modifiers do not choose the row.
  Board,
};

struct TKeyBinding {
  TKeyScope Scope;
  int Key;        // a Qt::Key; 0 when Place finds the key
  quint32 Place;  // the X key number of a place on the keyboard, whatever the layout types there; or 0
  Qt::KeyboardModifiers Modifiers;  // Window: exactly these are down; Board: none (any are)
  TKeyRole Role;
  int32_t Value;  // Digit: 1..9; Erase: 0
  // Held down, the key writes Value with each click on the board. A key on the keypad never holds.
  bool Holds;
};

// X and Wayland number the main keyboard's digit row 1, 2, ..., 9, 0 from 10 to 19.
inline constexpr quint32 kDigitRowScanCode1 = 10;
inline constexpr quint32 kDigitRowScanCode0 = 19;

std::span<const TKeyBinding> KeyTable();

// The board's row for a key: by its place on the digit row first, so Shift or a layout that types
// & é " ... there still gives the digit; else by the key. A place of 0 (unknown) goes by the key.
// Null when the board has no use for it.
const TKeyBinding* FindBoardKey(int key, quint32 place);
const TKeyBinding* FindBoardKey(const QKeyEvent& event);

// The digit a key press holds for clicking: 1..9, 0 for erasing, -1 for none.
int32_t HeldDigit(const TKeyBinding* binding, Qt::KeyboardModifiers modifiers);
int32_t PendingDigitForKey(int key, Qt::KeyboardModifiers modifiers);

// The window's shortcuts for a role in the table's order; the menu shows the first.
QList<QKeySequence> ShortcutsFor(TKeyRole role);
