/*
 * Paints the progress bar by hand. setPercent clamps its input and repaints only when the value
 * changes. paintEvent fills the bar up to BarEnd, then draws the percentage twice, each time
 * clipped to one side of the split, so the text always contrasts with what lies under it.
 */
#include "StatusProgressBar.h"

#include <QPainter>
#include <algorithm>

#include "Fonts.h"

TStatusProgressBar::TStatusProgressBar(QWidget* parent) : QWidget(parent) {
  setFont(SansSerifFont(13));  // the Tahoma stand-in
  setFocusPolicy(Qt::NoFocus);
}

void TStatusProgressBar::setPercent(int percent) {
  // Clamping comes before the comparison, so 150 on a bar already at 100 causes no repaint.
  percent = std::clamp(percent, 0, 100);
  if (percent == FPercent) return;
  FPercent = percent;
  update();
}

int TStatusProgressBar::BarEnd() const {
  const int inner = std::max(0, width() - 2);
  // The +50 rounds to the nearest pixel and the leading 1 skips the left border; a width of 102 at
  // 37% gives 1 + (3700 + 50) / 100 = 38.
  return 1 + (inner * FPercent + 50) / 100;
}

void TStatusProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  // inner.left() is 1, so at 0% the bar is zero wide and is not filled.
  const QRect bar(inner.left(), inner.top(), BarEnd() - inner.left(), inner.height());
  // QRect::right() is left + width - 1, so the rest starts on the first pixel after the bar and
  // runs to the inner right edge.
  const QRect rest(bar.right() + 1, inner.top(), inner.right() - bar.right(), inner.height());

  p.fillRect(inner, BackColor());
  if (bar.width() > 0) p.fillRect(bar, BarColor());
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));

  // The text in two colours, each clipped to its side of the split.
  const QString text = QString::number(FPercent) + QLatin1Char('%');
  p.setFont(font());
  if (bar.width() > 0) {
    p.setClipRect(bar);
    p.setPen(BackColor());
    p.drawText(inner, Qt::AlignCenter, text);
  }
  if (rest.width() > 0) {
    p.setClipRect(rest);
    p.setPen(BarColor());
    p.drawText(inner, Qt::AlignCenter, text);
  }
}
