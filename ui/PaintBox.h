// The board's surface: a plain widget that hands its paint and mouse events to the window.
#pragma once

#include <QWidget>

#include "BoardPainter.h"

class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  // What the board shows now; the accessible table reads its cells from it.
  const TBoardView& View() const { return FView; }
  void SetView(const TBoardView& view);
  // The pause covers the board: a screen reader reads no square either.
  bool Covered() const { return FCovered; }
  void SetCovered(bool covered) { FCovered = covered; }

 signals:
  void paint(QPainter& painter);
  void mouseDown(Qt::MouseButton button, int x, int y);
  void mouseMove(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TBoardView FView;
  bool FCovered = false;
};
