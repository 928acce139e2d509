/*
 * Exposes the painted board to Qt's accessibility as a 9 by 9 table. A factory gives TPaintBox
 * widgets a TBoardAccessible, which creates and registers cell interfaces on first request and
 * caches their ids by index. Each cell keeps only a guarded board pointer and its column and row,
 * and reads its text and state from the board's current view when asked. CellTextWith composes
 * what a cell says; AnnounceBoardChanges compares two views cell by cell and sends events for the
 * cells that differ and for a moved cursor.
 */
#include "BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <array>

#include "Conflicts.h"
#include "PaintBox.h"

namespace {

// The words a screen reader says of the board, in one context for the translators' tools.
class TBoardWords {
  // Gives tr() the context "TBoardAccessible", so every word here shares one translation context
  // whatever this class is called.
  Q_DECLARE_TR_FUNCTIONS(TBoardAccessible)
};

// Children run along the rows: index (row - 1) * 9 + col - 1.
int IndexOf(int col, int row) {
  // Columns and rows count from 1: column 7, row 4 gives 3 * 9 + 6 = 33.
  return (row - 1) * 9 + col - 1;
}

class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TCellAccessible(TPaintBox* board, int col, int row) : FBoard(board), FCol(col), FRow(row) {}

  // The QPointer becomes null when the board is destroyed; the cell then reports invalid and every
  // getter returns empty values.
  bool isValid() const override { return FBoard; }
  // A cell has no QObject; Qt knows it only by the id it was registered under.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FBoard ? FBoard->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FBoard); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!FBoard) return {};
    // While the board is covered, only a name without the content is given, and other texts are
    // empty.
    if (FBoard->Covered())
      return t == QAccessible::Name ? TBoardWords::tr("row %1, column %2: covered").arg(FRow).arg(FCol)
                                    : QString();
    if (t == QAccessible::Name) return CellText(FBoard->View(), FCol, FRow);
    if (t == QAccessible::Value) {
      const int value = FBoard->View().Board.At(FCol, FRow).Value;
      // An empty square (value 0) has no value text.
      return value >= 1 && value <= 9 ? QString::number(value) : QString();
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!FBoard) return {};
    const int side = FBoard->View().Square;
    // Global coordinates from the view's square size: column 3, row 2 with Square 44 starts at
    // board point (88, 44).
    return QRect(FBoard->mapToGlobal(QPoint((FCol - 1) * side, (FRow - 1) * side)), QSize(side, side));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!FBoard) return state;
    const TBoardView& view = FBoard->View();
    state.focusable = true;
    state.focused = view.CursorShown && view.CursorCol == FCol && view.CursorRow == FRow;
    // Given digits cannot be changed, so those cells are read-only.
    state.readOnly = view.Board.At(FCol, FRow).Given;
    state.invisible = !FBoard->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the table-cell interface is offered, which is how Qt reaches columnIndex and rowIndex.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Qt's table indices count from 0; FCol and FRow count from 1.
  int columnIndex() const override { return FCol - 1; }
  int rowIndex() const override { return FRow - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<TPaintBox> FBoard;
  int FCol, FRow;
};

class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TBoardAccessible(TPaintBox* board) : QAccessibleWidget(board, QAccessible::Table) {}
  ~TBoardAccessible() override {
    // The cells are registered with Qt's cache, which would otherwise keep them past the board.
    for (QAccessible::Id id : FCellIds)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  TPaintBox* Board() const { return static_cast<TPaintBox*>(widget()); }

  int childCount() const override { return 81; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= 81) return nullptr;
    // The array is mutable so this const getter can fill the cache. An id of 0 means not yet
    // registered; afterwards the same id is returned, so a screen reader always gets the same
    // object for a cell.
    QAccessible::Id& id = FCellIds[size_t(index)];
    if (!id)
      id = QAccessible::registerAccessibleInterface(
          new TCellAccessible(Board(), index % 9 + 1, index / 9 + 1));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Qt's casts are not const, though they change nothing.
    auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // A cell's parent() asks Qt for its board's interface, so a cell from another board fails this
    // check and gets -1.
    if (!cell || child->parent() != this) return -1;
    return IndexOf(cell->columnIndex() + 1, cell->rowIndex() + 1);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint p = Board()->mapFromGlobal(QPoint(x, y));
    const int side = Board()->View().Square;
    if (!Board()->rect().contains(p) || side <= 0) return nullptr;
    // cellAt takes row first. The min clamps points on the outer frame to the last row or column;
    // for example point (100, 50) with side 44 gives row 1, column 2, child 11.
    return cellAt(std::min(p.y() / side, 8), std::min(p.x() / side, 8));
  }
  QAccessibleInterface* focusChild() const override {
    const TBoardView& view = Board()->View();
    // There is no focused cell while the cursor is hidden.
    return view.CursorShown ? child(IndexOf(view.CursorCol, view.CursorRow)) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    // "Board" is used only when the widget has no accessible name of its own.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return TBoardWords::tr("Board");
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row > 8 || column < 0 || column > 8) return nullptr;
    return child(row * 9 + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    return TBoardWords::tr("column %1").arg(column + 1);
  }
  QString rowDescription(int row) const override { return TBoardWords::tr("row %1").arg(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return 9; }
  int rowCount() const override { return 9; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // One id per cell in IndexOf order; 0 until child() registers the cell.
  mutable std::array<QAccessible::Id, 81> FCellIds{};
};

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
  // Any other object gets null, which leaves it to Qt's other factories.
  if (className == QLatin1String("TPaintBox") && object && object->isWidgetType())
    return new TBoardAccessible(static_cast<TPaintBox*>(object));
  return nullptr;
}

}  // namespace

void InstallBoardAccessible() {
  // The static flag turns repeated calls into no-ops, so the factory is installed once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(BoardFactory);
}

namespace {

// Parts come in a fixed order: the digit, then "given" and "conflict"; for an empty square,
// "empty" and either the step's view or the notes; "marked" last. They are joined into text such
// as "row 1, column 2: empty, notes 2 7".
QString CellTextWith(const TBoardView& view, const TSquareSet& conflicts, int col, int row) {
  const TCell& cell = view.Board.At(col, row);
  QStringList parts;
  if (cell.Value >= 1 && cell.Value <= 9) {
    parts << QString::number(cell.Value);
    if (cell.Given) parts << TBoardWords::tr("given");
    if (conflicts.Contains(col, row)) parts << TBoardWords::tr("conflict");
  } else {
    parts << TBoardWords::tr("empty");
    // Lists the set bits of a note mask as digits: a mask holding 2 and 7 gives "2 7".
    const auto digitsOf = [](TNoteMask mask) {
      QStringList digits;
      for (int digit = 1; digit <= 9; ++digit)
        if (mask & NoteBit(digit)) digits << QString::number(digit);
      return digits.join(QLatin1Char(' '));
    };
    const TStepDrawing& step = view.Step;
    // On the sheet the step's candidates are ignored and only the notes are read.
    if (!view.Sheet && step.Shown.Mask(col, row) != 0) {
      // The step's candidates stand in for the notes on the board, so they do here too.
      parts << TBoardWords::tr("candidates %1").arg(digitsOf(step.Shown.Mask(col, row)));
      if (step.PlaceCol == col && step.PlaceRow == row)
        parts << TBoardWords::tr("%1 placed by the step").arg(step.PlaceDigit);
      if (step.Removed.Mask(col, row) != 0)
        parts << TBoardWords::tr("%1 removed by the step").arg(digitsOf(step.Removed.Mask(col, row)));
      // A fish's lines, as the board tints them.
      const auto inLines = [&](uint16_t rows, uint16_t cols) {
        // Bit n - 1 stands for line n: rows = 0b100 puts row 3 on the line.
        return ((rows >> (row - 1)) & 1) || ((cols >> (col - 1)) & 1);
      };
      // Base lines win over cover lines, so a square on both is named once, as base.
      if (inLines(step.BaseRows, step.BaseCols))
        parts << TBoardWords::tr("on the fish's base line");
      else if (inLines(step.CoverRows, step.CoverCols))
        parts << TBoardWords::tr("on the fish's cover line");
      if (step.Fins.Contains(col, row)) parts << TBoardWords::tr("fin");
    } else if (view.Notes.Mask(col, row) != 0) {
      parts << TBoardWords::tr("notes %1").arg(digitsOf(view.Notes.Mask(col, row)));
    }
  }
  if (view.MarkCol == col && view.MarkRow == row) parts << TBoardWords::tr("marked");
  return TBoardWords::tr("row %1, column %2: %3").arg(row).arg(col).arg(parts.join(TBoardWords::tr(", ")));
}

// The conflicts as the board paints them: only while it shows them.
TSquareSet ShownConflicts(const TBoardView& view) {
  // The set is empty when conflicts are not shown, so "conflict" is then never said.
  return view.ShowConflicts ? FindConflicts(view.Board) : TSquareSet();
}

}  // namespace

QString CellText(const TBoardView& view, int col, int row) {
  // Each call scans the whole board for conflicts; AnnounceBoardChanges instead finds them once
  // per view and reuses them for all 81 cells.
  return CellTextWith(view, ShownConflicts(view), col, row);
}

void AnnounceBoardChanges(QWidget* board, const TBoardView& before, const TBoardView& after) {
  // Nothing is computed while no accessibility client is listening.
  if (!QAccessible::isActive()) return;
  // Found once per view and reused for all 162 text comparisons below.
  const TSquareSet conflictsBefore = ShownConflicts(before), conflictsAfter = ShownConflicts(after);
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col)
      if (CellTextWith(before, conflictsBefore, col, row) != CellTextWith(after, conflictsAfter, col, row)) {
        QAccessibleEvent event(board, QAccessible::NameChanged);
        // The child index names the cell, so a reader re-reads only that cell.
        event.setChild(IndexOf(col, row));
        QAccessible::updateAccessibility(&event);
      }
  // Counts as moved only when the cursor is shown afterwards and was hidden or on another square
  // before; hiding the cursor announces nothing.
  const bool moved = after.CursorShown && (!before.CursorShown || before.CursorCol != after.CursorCol ||
                                           before.CursorRow != after.CursorRow);
  if (moved) {
    QAccessibleEvent event(board, QAccessible::Focus);
    event.setChild(IndexOf(after.CursorCol, after.CursorRow));
    QAccessible::updateAccessibility(&event);
  }
}

void AnnounceLabel(QWidget* label) {
  if (!QAccessible::isActive()) return;
  // Sent without comparing texts, so the same text said again is still announced.
  QAccessibleEvent event(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}
