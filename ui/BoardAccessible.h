// The board for screen readers: a table of 81 cells, each named by its row, column and content,
// read from the view the board last showed. A screen reader finds no squares in a painted picture.
#pragma once

#include <QString>

#include "BoardPainter.h"

class QWidget;

// Registers the board's interface with Qt's accessibility; later calls do nothing.
void InstallBoardAccessible();

// "row 4, column 7: 5, given", "row 1, column 2: empty, notes 2 7", "row 3, column 3: 6, conflict".
// Conflicts are named only while the board shows them.
QString CellText(const TBoardView& view, int col, int row);

// Tells screen readers what changed between two views of board: the cells whose text changed and
// the cursor's cell when it moved or showed.
void AnnounceBoardChanges(QWidget* board, const TBoardView& before, const TBoardView& after);

// Tells screen readers a label's text changed, also when it is the same text again.
void AnnounceLabel(QWidget* label);
