// 帮助 › 玩法与按键: how to play in a few lines and every key of the game, read from the key table
// when the page opens, so a key added there is listed here without a word changed.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "KeyTable.h"

class QLabel;
class QTableWidget;
class QDialogButtonBox;

class THowToPlayForm : public QDialog {
  Q_OBJECT
 public:
  // commandName: what a window key's menu item says (empty for a key in no menu).
  THowToPlayForm(QWidget* owner, const std::function<QString(TKeyRole)>& commandName);

  QLabel* Rules;
  QTableWidget* Keys;  // one row a role: its keys, what they do
  QDialogButtonBox* Buttons;

  // What a key of a role does, for the roles whose key has no menu item to name it.
  static QString RoleText(TKeyRole role);
  // The keys of one role as the page lists them: "Ctrl+Y, Ctrl+Shift+Z", digits in a run "1–9".
  static QString KeysText(TKeyRole role);
};
