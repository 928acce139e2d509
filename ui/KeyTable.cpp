#include "KeyTable.h"

#include <QKeyEvent>

namespace {

constexpr Qt::KeyboardModifiers kNone{};
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

constexpr TKeyBinding Shortcut(Qt::KeyboardModifiers modifiers, int key, TKeyRole role) {
  return {TKeyScope::Window, key, 0, modifiers, role, 0, false};
}
constexpr TKeyBinding OnBoard(int key, TKeyRole role) {
  return {TKeyScope::Board, key, 0, kNone, role, 0, false};
}
// A digit key: writes at the cursor, and held down, with each click.
constexpr TKeyBinding Writes(int key, int32_t digit) {
  return {TKeyScope::Board, key, 0, kNone, TKeyRole::Digit, digit, true};
}
// An erasing key: empties the square at the cursor; one that holds also erases with each click.
constexpr TKeyBinding Erases(int key, bool holds = false) {
  return {TKeyScope::Board, key, 0, kNone, TKeyRole::Erase, 0, holds};
}
// The main keyboard's digit row by place: 1..9 write, the 0 place erases at the cursor but holds nothing.
constexpr TKeyBinding DigitRowPlace(int32_t digit) {
  if (digit == 0) return {TKeyScope::Board, 0, kDigitRowScanCode0, kNone, TKeyRole::Erase, 0, false};
  return {TKeyScope::Board, 0, kDigitRowScanCode1 + digit - 1, kNone, TKeyRole::Digit, digit, true};
}

constexpr TKeyBinding kKeys[] = {
    // 文件
    Shortcut(kCtrl, Qt::Key_O, TKeyRole::Load),
    Shortcut(kCtrl, Qt::Key_S, TKeyRole::Save),
    Shortcut(kCtrl, Qt::Key_P, TKeyRole::Print),
    Shortcut(kCtrl, Qt::Key_Q, TKeyRole::Exit),
    Shortcut(kCtrl, Qt::Key_Z, TKeyRole::Undo),
    Shortcut(kCtrl, Qt::Key_Y, TKeyRole::Redo),
    Shortcut(kCtrlShift, Qt::Key_Z, TKeyRole::Redo),
    Shortcut(kNone, Qt::Key_P, TKeyRole::Pause),
    // 选局
    Shortcut(kCtrl, Qt::Key_F, TKeyRole::GotoPuzzle),
    Shortcut(kCtrl, Qt::Key_N, TKeyRole::NewGame),
    Shortcut(kAlt, Qt::Key_1, TKeyRole::Easy),
    Shortcut(kAlt, Qt::Key_2, TKeyRole::Normal),
    Shortcut(kAlt, Qt::Key_3, TKeyRole::Hard),
    Shortcut(kAlt, Qt::Key_4, TKeyRole::Expert),
    Shortcut(kCtrl, Qt::Key_R, TKeyRole::Restart),
    Shortcut(kCtrl, Qt::Key_E, TKeyRole::Check),
    Shortcut(kCtrl, Qt::Key_H, TKeyRole::Hint),
    Shortcut(kCtrlShift, Qt::Key_F, TKeyRole::Solve),
    Shortcut(kCtrl, Qt::Key_T, TKeyRole::BestTimes),
    Shortcut(kCtrl, Qt::Key_C, TKeyRole::CopyPuzzle),
    Shortcut(kCtrl, Qt::Key_V, TKeyRole::PastePuzzle),
    Shortcut(kCtrl, Qt::Key_I, TKeyRole::EnterPuzzle),
    Shortcut(kCtrlShift, Qt::Key_H, TKeyRole::Explain),
    Shortcut(kCtrlShift, Qt::Key_N, TKeyRole::FillCandidates),  // N for notes
    Shortcut(kCtrl, Qt::Key_D, TKeyRole::DailyPuzzle),
    // 设置
    Shortcut(kCtrlShift, Qt::Key_E, TKeyRole::HiliteErrors),
    Shortcut(kCtrlShift, Qt::Key_D, TKeyRole::SameDigit),
    // 帮助: F1 is help by every desktop's habit; 关于 has no key.
    Shortcut(kNone, Qt::Key_F1, TKeyRole::HowToPlay),
    // The window's own: F10 opens the first menu; the zoom grows, shrinks and resets the window.
    Shortcut(kNone, Qt::Key_F10, TKeyRole::OpenMenu),
    Shortcut(kCtrl, Qt::Key_Plus, TKeyRole::ZoomIn),
    Shortcut(kCtrl, Qt::Key_Equal, TKeyRole::ZoomIn),  // the plus key unshifted
    Shortcut(kCtrl, Qt::Key_Minus, TKeyRole::ZoomOut),
    Shortcut(kCtrl, Qt::Key_0, TKeyRole::ZoomReset),

    // The board. An arrow shows the cursor where it is hidden.
    OnBoard(Qt::Key_Left, TKeyRole::MoveLeft),
    OnBoard(Qt::Key_Right, TKeyRole::MoveRight),
    OnBoard(Qt::Key_Up, TKeyRole::MoveUp),
    OnBoard(Qt::Key_Down, TKeyRole::MoveDown),
    OnBoard(Qt::Key_Home, TKeyRole::MoveHome),
    OnBoard(Qt::Key_End, TKeyRole::MoveEnd),
    OnBoard(Qt::Key_PageUp, TKeyRole::MovePageUp),
    OnBoard(Qt::Key_PageDown, TKeyRole::MovePageDown),
    OnBoard(Qt::Key_Escape, TKeyRole::HideCursor),
    OnBoard(Qt::Key_Return, TKeyRole::StartEntry),
    OnBoard(Qt::Key_Enter, TKeyRole::StartEntry),
    Writes(Qt::Key_1, 1),
    Writes(Qt::Key_2, 2),
    Writes(Qt::Key_3, 3),
    Writes(Qt::Key_4, 4),
    Writes(Qt::Key_5, 5),
    Writes(Qt::Key_6, 6),
    Writes(Qt::Key_7, 7),
    Writes(Qt::Key_8, 8),
    Writes(Qt::Key_9, 9),
    Erases(Qt::Key_X, true),
    Erases(Qt::Key_0),
    Erases(Qt::Key_Delete),
    Erases(Qt::Key_Backspace),
    // The main keyboard's digit row by place, before the symbol its layout types there.
    DigitRowPlace(1),
    DigitRowPlace(2),
    DigitRowPlace(3),
    DigitRowPlace(4),
    DigitRowPlace(5),
    DigitRowPlace(6),
    DigitRowPlace(7),
    DigitRowPlace(8),
    DigitRowPlace(9),
    DigitRowPlace(0),
};

}  // namespace

std::span<const TKeyBinding> KeyTable() {
  return kKeys;
}

const TKeyBinding* FindBoardKey(int key, quint32 place) {
  if (place != 0)
    for (const TKeyBinding& binding : kKeys)
      if (binding.Scope == TKeyScope::Board && binding.Place == place) return &binding;
  for (const TKeyBinding& binding : kKeys)
    if (binding.Scope == TKeyScope::Board && binding.Place == 0 && binding.Key == key) return &binding;
  return nullptr;
}

const TKeyBinding* FindBoardKey(const QKeyEvent& event) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // The X and Wayland back ends report the X key number here.
  return FindBoardKey(event.key(), event.nativeScanCode());
#else
  return FindBoardKey(event.key(), 0);
#endif
}

int32_t HeldDigit(const TKeyBinding* binding, Qt::KeyboardModifiers modifiers) {
  if (!binding || !binding->Holds || (modifiers & Qt::KeypadModifier)) return -1;
  return binding->Value;
}

int32_t PendingDigitForKey(int key, Qt::KeyboardModifiers modifiers) {
  return HeldDigit(FindBoardKey(key, 0), modifiers);
}

QList<QKeySequence> ShortcutsFor(TKeyRole role) {
  QList<QKeySequence> keys;
  for (const TKeyBinding& binding : kKeys)
    if (binding.Scope == TKeyScope::Window && binding.Role == role)
      keys << QKeySequence(QKeyCombination(binding.Modifiers, Qt::Key(binding.Key)));
  return keys;
}
