#pragma once

#include <QDialog>
#include <QString>

#include "PuzzleBook.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QSpinBox;

inline constexpr int32_t kBookDialogMaxPuzzles = 120;  // what the window offers; olvane-deal makes more

// The puzzle book's choices: level, how many, how many a page, the answers, the first number and the paper.
// Made for each showing from the defaults the window works out; OK accepts, Cancel rejects.
class TPuzzleBookForm : public QDialog {
  Q_OBJECT
 public:
  TPuzzleBookForm(QWidget* owner, const TBookOptions& defaults);

  // The defaults with the player's choices in place.
  TBookOptions Options() const;

  QComboBox* Level;    // 简单..超难, levels 1..4
  QComboBox* Rating;   // by level, or a family above single: then the book is rated and Level is off
  QSpinBox* Count;     // 1..kBookDialogMaxPuzzles
  QComboBox* PerPage;  // 1, 2, 4, 6
  QCheckBox* Answers;
  QSpinBox* FirstNumber;
  QComboBox* Paper;  // A4, Letter
  QDialogButtonBox* Buttons;

 private:
  TBookOptions FDefaults;
};

// What the dialog opens with: a dozen puzzles, four a page with the answers, at the game's level (the
// second when it has none) from the number its next deal takes.
TBookOptions BookDialogDefaults(int32_t firstNumber, int32_t level);
// The book beside the sheet: the sheet's path with PuzzleBook.pdf for Puzzle.pdf.
std::string BookPathFor(const std::string& sheetPath);
