#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <array>

// Around the number wheel: beside each digit, how many of it are still to place. It lets the
// pointer through to the board, as the space around the wheel always has.
class TDigitsLeftRing : public QWidget {
  Q_OBJECT
 public:
  explicit TDigitsLeftRing(QWidget* parent = nullptr);

  // left[d]: digit d's count, 1..9; directions[d]: from the wheel's centre towards digit d.
  void SetCounts(const std::array<int, 10>& left, const std::array<QPointF, 10>& directions);
  void SetColours(const QColor& face, const QColor& edge, const QColor& ink, const QColor& spent);
  // Centred on the wheel's centre, the badges at radius from it, each of the given side.
  void Place(QPoint centre, int radius, int badge);
  int CountShown(int digit) const { return FLeft[digit]; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<int, 10> FLeft{};
  std::array<QPointF, 10> FDirections{};
  QColor FFace{Qt::white}, FEdge{Qt::black}, FInk{Qt::black}, FSpent{Qt::gray};
  int FRadius = 0, FBadge = 0;
};
