/*
 * Draws the 17 tool pictures with QPainter on 16 x 16 images and caches each picture with a greyed
 * twin. ToolPicture maps a picture index to drawer index / 2, and an odd index takes the greyed
 * form. Its cache is function-static and filled on demand, so each slot is drawn once, the first
 * time it is asked for. ToolIcon pairs two cached pictures as an icon's Normal and Disabled
 * pixmaps.
 */
#include "ToolPictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>

namespace {

using TDrawer = std::function<void(QPainter&)>;

// One-pixel pens sit on .5 coordinates so antialiased lines fall on pixel centres.
void DrawBoardIcon(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1, 1, 14, 14));
  p.setBrush(QColor(255, 255, 128));
  // The yellow block is the middle third of the 14-wide board: 1 + 14/3 is 5.67 and 14/3 is 4.67.
  p.drawRect(QRectF(5.67, 5.67, 4.67, 4.67));
  p.setPen(QPen(QColor(0, 0, 128), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  // The grid lines split the 13-wide outline into thirds: 1.5 + 13/3 is 5.83 and 1.5 + 26/3 is
  // 10.17.
  p.drawLine(QPointF(5.83, 1.5), QPointF(5.83, 14.5));
  p.drawLine(QPointF(10.17, 1.5), QPointF(10.17, 14.5));
  p.drawLine(QPointF(1.5, 5.83), QPointF(14.5, 5.83));
  p.drawLine(QPointF(1.5, 10.17), QPointF(14.5, 10.17));
  p.setBrush(QColor(200, 0, 0));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(3.7, 3.7), 1.4, 1.4);
  p.drawEllipse(QPointF(12.3, 12.3), 1.4, 1.4);
}

void DrawPencil(QPainter& p) {
  // The pencil is drawn upright about the origin, tip towards +y; moving to the centre and turning
  // 45 degrees makes the tip point down and left. The turn does not carry over, since each picture
  // gets a fresh painter.
  p.translate(8, 8);
  p.rotate(45);
  p.setPen(QPen(QColor(90, 60, 0), 1));
  p.setBrush(QColor(250, 200, 40));
  p.drawRect(QRectF(-2.5, -7.5, 5, 10));
  p.setBrush(QColor(240, 120, 140));
  p.drawRect(QRectF(-2.5, -8.5, 5, 2));
  p.setBrush(QColor(240, 210, 160));
  QPolygonF tip({{-2.5, 2.5}, {2.5, 2.5}, {0, 7.5}});
  p.drawPolygon(tip);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({{-0.9, 5.6}, {0.9, 5.6}, {0, 7.5}}));
}

void DrawClock(QPainter& p) {
  p.setPen(QPen(QColor(40, 40, 40), 1.4));
  p.setBrush(QColor(235, 245, 255));
  p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  p.setPen(QPen(QColor(0, 0, 0), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
  p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
  p.setPen(QPen(QColor(200, 0, 0), 1));
  p.drawLine(QPointF(8, 8), QPointF(5, 12));
}

void DrawBulb(QPainter& p) {
  // The gradient's centre sits up and left in the glass, giving a pale highlight that deepens to
  // yellow at the rim.
  QRadialGradient glow(QPointF(6.5, 4.5), 6.5);
  glow.setColorAt(0, QColor(255, 255, 220));
  glow.setColorAt(1, QColor(250, 210, 0));
  p.setPen(QPen(QColor(150, 110, 0), 1));
  p.setBrush(glow);
  QPainterPath bulb;
  bulb.moveTo(6, 11);
  bulb.cubicTo(6, 9, 2.5, 8, 2.5, 5.5);
  bulb.cubicTo(2.5, 2.3, 5, 0.8, 8, 0.8);
  bulb.cubicTo(11, 0.8, 13.5, 2.3, 13.5, 5.5);
  bulb.cubicTo(13.5, 8, 10, 9, 10, 11);
  bulb.closeSubpath();
  p.drawPath(bulb);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(170, 170, 170));
  p.drawRect(QRectF(5.5, 11.5, 5, 3));
  p.drawLine(QPointF(5.5, 13), QPointF(10.5, 13));
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(6.5, 14.5, 3, 1));
}

// pips must be 1..4: it picks row pips - 1 of kPips, and only its first pips points are drawn, so
// the padding entries in shorter rows are never read; pips 2 draws (5, 11) and (11, 5).
void DrawLevel(QPainter& p, const QColor& colour, int pips) {
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  // The outline is the fill colour made darker, so each level keeps its own hue.
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  static const std::array<std::array<QPointF, 4>, 4> kPips = {{
      {QPointF(8, 8)},
      {QPointF(5, 11), QPointF(11, 5)},
      {QPointF(4.5, 11.5), QPointF(8, 8), QPointF(11.5, 4.5)},
      {QPointF(5, 5), QPointF(11, 5), QPointF(5, 11), QPointF(11, 11)},
  }};
  for (int i = 0; i < pips; ++i)
    p.drawEllipse(kPips[static_cast<std::size_t>(pips - 1)][static_cast<std::size_t>(i)], 1.9, 1.9);
}

void DrawRestart(QPainter& p) {
  const QColor blue(20, 110, 200);
  p.setPen(QPen(blue, 2.2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: the arc starts at 100 degrees, near the top, and sweeps
  // 270 degrees counterclockwise to 10 degrees, leaving the upper-right quarter open.
  p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 270 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  // The arrowhead sits at the arc's start near the top and points right, into the open quarter.
  p.drawPolygon(QPolygonF({{6.2, -0.2}, {10.4, 2.9}, {6.2, 6.0}}));
}

void DrawExit(QPainter& p) {
  p.setPen(QPen(QColor(90, 50, 10), 1));
  p.setBrush(QColor(170, 110, 50));
  p.drawRect(QRectF(1.5, 1.5, 8, 13));
  p.setBrush(QColor(255, 220, 80));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(7.5, 8.5), 0.9, 0.9);
  const QColor red(210, 20, 20);
  p.setPen(QPen(red, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(8, 8), QPointF(12.5, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  p.drawPolygon(QPolygonF({{11.5, 4.5}, {15.5, 8}, {11.5, 11.5}}));
}

void DrawCheck(QPainter& p) {
  p.setPen(QPen(QColor(0, 150, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
}

void DrawPage(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  // The polygon cuts off the top-right corner, and the polyline draws the folded flap.
  p.drawPolygon(QPolygonF({{2.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 15.5}, {2.5, 15.5}}));
  p.drawPolyline(QPolygonF({{10.5, 0.5}, {10.5, 3.5}, {13.5, 3.5}}));
}

void DrawNewGame(QPainter& p) {
  DrawPage(p);
  p.setPen(QPen(QColor(150, 150, 200), 1));
  for (qreal y : {6.5, 9.5, 12.5}) p.drawLine(QPointF(4, y), QPointF(12, y));
  // A sparkle in the corner says "new".
  p.setPen(QPen(QColor(170, 100, 0), 0.8));
  p.setBrush(QColor(255, 210, 0));
  QPolygonF star;
  // The ten points alternate between radius 4.4 and radius 1.8, 36 degrees apart, starting at -90
  // degrees so the first tip points straight up from the centre (11, 4.8).
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? 4.4 : 1.8;
    const qreal a = i * 3.14159265 / 5 - 3.14159265 / 2;
    star << QPointF(11 + r * std::cos(a), 4.8 + r * std::sin(a));
  }
  p.drawPolygon(star);
}

void DrawPrint(QPainter& p) {
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 0.5, 7, 5));
  p.setBrush(QColor(150, 150, 150));
  p.drawRoundedRect(QRectF(0.5, 5.5, 15, 7), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 10.5, 9, 5));
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 200, 0));
  p.drawRect(QRectF(12, 7, 2, 1.5));
}

void DrawOpen(QPainter& p) {
  p.setPen(QPen(QColor(150, 110, 0), 1));
  p.setBrush(QColor(230, 180, 40));
  p.drawPolygon(QPolygonF({{0.5, 2.5}, {5.5, 2.5}, {7, 4}, {13.5, 4}, {13.5, 14.5}, {0.5, 14.5}}));
  p.setBrush(QColor(255, 225, 110));
  p.drawPolygon(QPolygonF({{3, 7.5}, {15.5, 7.5}, {13.5, 14.5}, {0.5, 14.5}}));
}

void DrawSave(QPainter& p) {
  p.setPen(QPen(QColor(0, 30, 90), 1));
  p.setBrush(QColor(40, 80, 180));
  p.drawPolygon(QPolygonF({{0.5, 0.5}, {13.5, 0.5}, {15.5, 2.5}, {15.5, 15.5}, {0.5, 15.5}}));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3, 1, 10, 6));
  p.setBrush(QColor(190, 190, 200));
  p.drawRect(QRectF(4, 10, 8, 5.5));
  p.setBrush(QColor(40, 80, 180));
  p.drawRect(QRectF(9.5, 11, 1.5, 3.5));
}

void DrawSolve(QPainter& p) {
  p.setPen(QPen(QColor(0, 100, 30), 1));
  p.setBrush(QColor(30, 170, 70));
  p.drawEllipse(QPointF(8, 8), 7.3, 7.3);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{6, 4}, {12, 8}, {6, 12}}));
}

void DrawFind(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(QColor(215, 240, 255));
  p.drawEllipse(QPointF(6.5, 6.5), 5.5, 5.5);
  p.setPen(QPen(QColor(0, 0, 140), 1));
  p.drawLine(QPointF(5.2, 3.5), QPointF(4.6, 9.5));
  p.drawLine(QPointF(8.4, 3.5), QPointF(7.8, 9.5));
  p.drawLine(QPointF(3.5, 5.3), QPointF(9.8, 5.3));
  p.drawLine(QPointF(3.3, 7.8), QPointF(9.6, 7.8));
}

// The order of entries defines the roles: entry k serves picture indexes 2k and 2k + 1, so this
// list must follow the header's role list. It is built once, on the first call.
const std::array<TDrawer, kToolPictureCount / 2>& Drawers() {
  static const std::array<TDrawer, kToolPictureCount / 2> drawers = {
      DrawBoardIcon,
      DrawPencil,
      DrawClock,
      DrawBulb,
      [](QPainter& p) { DrawLevel(p, QColor(30, 170, 50), 1); },
      [](QPainter& p) { DrawLevel(p, QColor(30, 90, 220), 2); },
      [](QPainter& p) { DrawLevel(p, QColor(245, 140, 0), 3); },
      [](QPainter& p) { DrawLevel(p, QColor(215, 20, 20), 4); },
      DrawRestart,
      DrawExit,
      DrawCheck,
      DrawNewGame,
      DrawPrint,
      DrawOpen,
      DrawSave,
      DrawSolve,
      DrawFind,
  };
  return drawers;
}

QImage DrawNormal(int role) {
  // Each call starts from a transparent image and a new painter, so nothing set by one drawer
  // reaches the next. role must be 0..16, which ToolPicture's range check ensures.
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Drawers()[static_cast<std::size_t>(role)](painter);
  painter.end();
  return image;
}

// Grey and lighter, the way a disabled button looks: every visible pixel gets equal red, green and blue.
QImage Greyed(const QImage& normal) {
  // Converting to non-premultiplied ARGB means the channels read and written are plain colour
  // values, so writing back the kept alpha stays consistent.
  QImage image = normal.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Grey runs from 96 for black to 96 + 140 = 236 for white, so even dark strokes come out
      // light; alpha is kept, so transparent pixels stay transparent.
      const int grey = 96 + qGray(line[x]) * 140 / 255;
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  return image;
}

}  // namespace

QPixmap ToolPicture(int index) {
  // The range is checked before indexing, so a bad index returns an empty pixmap instead of
  // touching the cache.
  if (index < 0 || index >= kToolPictureCount) return QPixmap();
  static std::array<QPixmap, kToolPictureCount> cache;
  QPixmap& slot = cache[static_cast<std::size_t>(index)];
  // A null slot means the picture has not been drawn yet; index 17 draws role 8, the restart
  // picture, and stores its greyed form.
  if (slot.isNull()) {
    const QImage normal = DrawNormal(index / 2);
    slot = QPixmap::fromImage(index % 2 == 0 ? normal : Greyed(normal));
  }
  return slot;
}

QIcon ToolIcon(int normalIndex, int disabledIndex) {
  QIcon icon;
  // Each index goes through ToolPicture, so the range check and the cache apply to both.
  icon.addPixmap(ToolPicture(normalIndex), QIcon::Normal);
  icon.addPixmap(ToolPicture(disabledIndex), QIcon::Disabled);
  return icon;
}
