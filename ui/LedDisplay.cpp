#include "LedDisplay.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>

namespace {

// Segments a..g as bits 0..6: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g
// middle.
constexpr std::array<unsigned, 10> kDigitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

QPolygonF HorizontalSegment(qreal left, qreal right, qreal y, qreal t) {
  const qreal h = t / 2;
  return QPolygonF(
      {{left, y}, {left + h, y - h}, {right - h, y - h}, {right, y}, {right - h, y + h}, {left + h, y + h}});
}

QPolygonF VerticalSegment(qreal x, qreal top, qreal bottom, qreal t) {
  const qreal h = t / 2;
  return QPolygonF(
      {{x, top}, {x + h, top + h}, {x + h, bottom - h}, {x, bottom}, {x - h, bottom - h}, {x - h, top + h}});
}

void DrawDigitCell(QPainter& p, const QRectF& box, unsigned litMask) {
  const qreal t = std::max<qreal>(2.0, box.width() / 4.5);
  const qreal xl = box.left() + t / 2, xr = box.right() - t / 2;
  const qreal yt = box.top() + t / 2, yb = box.bottom() - t / 2, ym = (yt + yb) / 2;
  const qreal gap = 0.8;
  const std::array<QPolygonF, 7> segments = {
      HorizontalSegment(xl + gap, xr - gap, yt, t), VerticalSegment(xr, yt + gap, ym - gap, t),
      VerticalSegment(xr, ym + gap, yb - gap, t),   HorizontalSegment(xl + gap, xr - gap, yb, t),
      VerticalSegment(xl, ym + gap, yb - gap, t),   VerticalSegment(xl, yt + gap, ym - gap, t),
      HorizontalSegment(xl + gap, xr - gap, ym, t),
  };
  for (int i = 0; i < 7; ++i) {
    p.setBrush((litMask >> i) & 1u ? TLedDisplay::LitColor() : TLedDisplay::UnlitColor());
    p.drawPolygon(segments[static_cast<std::size_t>(i)]);
  }
}

void DrawStar(QPainter& p, const QRectF& box) {
  const QPointF c = box.center();
  const qreal r = box.width() / 2.2;
  QPen pen(TLedDisplay::LitColor(), std::max<qreal>(2.0, box.width() / 5.0), Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
  p.drawLine(QPointF(c.x() - r / 2, c.y() - r * 0.87), QPointF(c.x() + r / 2, c.y() + r * 0.87));
  p.drawLine(QPointF(c.x() + r / 2, c.y() - r * 0.87), QPointF(c.x() - r / 2, c.y() + r * 0.87));
  p.setPen(Qt::NoPen);
}

bool IsColon(QChar ch) {
  return ch == QLatin1Char(':');
}

}  // namespace

TLedDisplay::TLedDisplay(QWidget* parent) : QFrame(parent) {
  // A sunken box of one-pixel lines is Qt's groove.
  setFrameStyle(QFrame::Box | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void TLedDisplay::setText(const QString& text) {
  if (text == FText) return;
  FText = text;
  NameItself();
  update();
}

// A screen reader hears the time, or that it is hidden, in the player's language.
void TLedDisplay::NameItself() {
  const QString shown = FText.trimmed();
  setAccessibleName(shown.startsWith(QLatin1Char('*')) ? tr("Clock hidden") : tr("Clock %1").arg(shown));
}

void TLedDisplay::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QRect area = contentsRect();
  QPainter p(this);
  p.fillRect(area, Qt::black);
  if (FText.isEmpty()) return;

  // Character cells keep their proportion to the height; a text too long for the width is squeezed.
  const qreal digitHeight = std::max(4, area.height() - 6);
  qreal cellWidth = digitHeight * 0.78;
  qreal colonWidth = cellWidth * 0.45;
  qreal total = 0;
  for (QChar ch : FText) total += IsColon(ch) ? colonWidth : cellWidth;
  if (total > area.width() - 2) {
    const qreal scale = (area.width() - 2) / total;
    cellWidth *= scale;
    colonWidth *= scale;
    total = area.width() - 2;
  }

  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  qreal x = area.left() + (area.width() - total) / 2;
  const qreal top = area.top() + (area.height() - digitHeight) / 2;
  for (QChar ch : FText) {
    if (IsColon(ch)) {
      const qreal d = std::max<qreal>(2.0, colonWidth * 0.5);
      const qreal cx = x + colonWidth / 2;
      p.setBrush(LitColor());
      p.drawEllipse(QPointF(cx, top + digitHeight * 0.3), d / 2, d / 2);
      p.drawEllipse(QPointF(cx, top + digitHeight * 0.7), d / 2, d / 2);
      x += colonWidth;
      continue;
    }
    // A little space between neighbouring characters.
    const QRectF box(x + cellWidth * 0.12, top, cellWidth * 0.76, digitHeight);
    if (ch == QLatin1Char('*')) {
      DrawStar(p, box);
    } else {
      const int digit = ch.digitValue();
      DrawDigitCell(p, box, digit >= 0 && digit <= 9 ? kDigitSegments[static_cast<std::size_t>(digit)] : 0u);
    }
    x += cellWidth;
  }
}
