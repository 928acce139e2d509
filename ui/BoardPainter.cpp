#include "BoardPainter.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Conflicts.h"
#include "Fonts.h"

namespace {

const QColor kRowColumnTint(250, 230, 250);
const QColor kBoxTint(250, 250, 200);
const QColor kMarkRed(255, 0, 0);
// The marks of the newer features, each apart from the tints above and from one another.
const QColor kSameDigitTint(204, 229, 255);
const QColor kConflictRed(200, 0, 0);
// The digit a wrong one clashes with: a dotted underline, lighter than the wrong digit's.
const QColor kPartnerRed(240, 128, 128);
const QColor kCursorBlue(0, 96, 255);
const QColor kNoteGrey(112, 112, 112);
const QColor kExplainTint(200, 240, 200);

// Every length below is the opening size's, scaled with the square and rounded to whole pixels.
int Scaled(int length, int square) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(length) * square / kDefaultSquare)));
}

// A digit on its square's fill, the whole inside of a square: copying it is far cheaper than
// shaping the digit again, and drawing it on the same fill gives the same pixels.
struct TDigitTile {
  QImage Image;
  int Left = 0, Top = 0, Advance = 0, Ascent = 0;  // where the digit's cell sits in the square
};

const TDigitTile& DigitTile(int square, int digit, bool italic, QRgb ink, QRgb fill) {
  static std::unordered_map<uint64_t, TDigitTile> tiles;
  const uint64_t key = uint64_t(square) << 52 | uint64_t(digit) << 48 | uint64_t(italic) << 47 |
                       uint64_t(ink & 0xFFFFFF) << 24 | (fill & 0xFFFFFF);
  auto found = tiles.find(key);
  if (found != tiles.end()) return found->second;
  TDigitTile tile;
  const QFont font = ArialFont(Scaled(24, square), !italic, italic);
  const QFontMetrics metrics(font);
  const QString text(QChar(u'0' + digit));
  // The square's inside starts one pixel in from its corner.
  tile.Left = Scaled(13, square);
  tile.Top = Scaled(9, square);
  tile.Advance = metrics.horizontalAdvance(text);
  tile.Ascent = metrics.ascent();
  tile.Image = QImage(square, square, QImage::Format_RGB32);
  tile.Image.fill(fill);
  QPainter p(&tile.Image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(font);
  p.setPen(QColor(ink));
  p.drawText(tile.Left - 1, tile.Top - 1 + tile.Ascent, text);
  return tiles.emplace(key, std::move(tile)).first->second;
}

// One small grey digit on a clear ground, drawn once per size and copied into every square that notes it.
const QImage& NoteGlyph(int square, int digit) {
  static std::unordered_map<int, QImage> glyphs;
  QImage& glyph = glyphs[square * 10 + digit];
  if (glyph.isNull()) {
    const int cell = Scaled(12, square);
    glyph = QImage(cell, cell, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setFont(ArialFont(Scaled(11, square)));
    p.setPen(kNoteGrey);
    p.drawText(QRect(0, 0, cell, cell), Qt::AlignCenter, QString(QChar(u'0' + digit)));
  }
  return glyph;
}

}  // namespace

int DeviceSquare(const TBoardView& view) {
  return std::max(1, static_cast<int>(std::lround(view.Square * view.DevicePixelRatio)));
}

int BoardSide(int square) {
  return 9 * square + 3;
}

QImage PaintBoard(const TBoardView& view) {
  const int s = DeviceSquare(view);
  const int side = BoardSide(s);
  QImage image(side, side, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const bool working = !view.Sheet;
  const bool tintRowAndColumn = view.TintRowAndColumn && working;
  const bool tintBox = view.TintBoxOn && working;
  // The newer marks are the player's working state: none of them goes on the sheet.
  const TSquareSet conflicts = view.ShowConflicts && working ? FindConflicts(view.Board) : TSquareSet{};
  const TSquareSet partners = view.ShowConflicts && working ? FindClashPartners(view.Board) : TSquareSet{};
  const int32_t sameDigit = working ? view.SameDigit : 0;
  const int noteCell = Scaled(12, s), noteInset = Scaled(4, s);
  const int rule = Scaled(2, s), dotStep = Scaled(4, s);

  // Column by column, top to bottom: each square reaches 2 pixels into the next, which covers it.
  for (int col = 1; col <= 9; ++col) {
    for (int row = 1; row <= 9; ++row) {
      QColor fill = Qt::white;
      if (tintRowAndColumn && (row == view.TintRow || col == view.TintCol)) fill = kRowColumnTint;
      if (tintBox && view.TintBox == BoxOf(col, row)) fill = kBoxTint;
      const TCell& cell = view.Board.At(col, row);
      if (sameDigit != 0 && cell.Value == sameDigit) fill = kSameDigitTint;
      if (working && view.Explain.Contains(col, row)) fill = kExplainTint;
      if (col == view.MarkCol && row == view.MarkRow) fill = kMarkRed;
      const int x = (col - 1) * s, y = (row - 1) * s;
      const QRect square(x, y, s + 2, s + 2);
      p.fillRect(square, Qt::white);  // the 1-pixel outline

      if (cell.Value > 0 && cell.Value <= 9) {
        // A conflict reads without colour too: the digit is underlined, the digit it clashes with
        // dotted. On the red of a mark a red digit would vanish, so there both stay black.
        const bool conflict = conflicts.Contains(col, row), partner = partners.Contains(col, row);
        const bool onMark = fill == kMarkRed;
        const QColor ink = conflict && !onMark ? kConflictRed : Qt::black;
        const TDigitTile& tile =
            DigitTile(s, cell.Value, !cell.Given && view.UserFont, ink.rgb(), fill.rgb());
        p.drawImage(x + 1, y + 1, tile.Image);
        const QRect underline(x + tile.Left, y + tile.Top + tile.Ascent + rule, tile.Advance, rule);
        if (conflict) p.fillRect(underline, ink);
        if (partner)
          for (int dot = underline.left(); dot <= underline.right(); dot += dotStep)
            p.fillRect(QRect(dot, underline.top(), std::min(rule, underline.right() - dot + 1), rule),
                       onMark ? QColor(Qt::black) : kPartnerRed);
        continue;
      }
      p.fillRect(square.adjusted(1, 1, -1, -1), fill);
      if (cell.Value == 0 && working) {
        const TNoteMask notes = view.Notes.Mask(col, row);
        for (int d = 1; notes != 0 && d <= 9; ++d)
          if (notes & NoteBit(d))
            p.drawImage(x + noteInset + (d - 1) % 3 * noteCell, y + noteInset + (d - 1) / 3 * noteCell,
                        NoteGlyph(s, d));
      }
    }
  }

  // A thick line is centred on its coordinate; every line stops one pixel short of its end.
  const int thin = Scaled(1, s), thick = Scaled(3, s) | 1;
  for (int k = 0; k <= 8; ++k) {
    const int w = k % 3 == 0 ? thick : thin;
    p.fillRect(QRect(0, k * s - w / 2, side, w), Qt::black);
    p.fillRect(QRect(k * s - w / 2, 0, w, side), Qt::black);
  }
  // Right and bottom frame on the last pixel column and row.
  p.fillRect(QRect(side - 1 - 1, 0, 3, side), Qt::black);
  p.fillRect(QRect(0, side - 1 - 1, side, 3), Qt::black);

  // The keyboard cursor: an outline just inside the square's lines, over every fill.
  if (view.CursorShown && working) {
    const int inset = thick / 2 + 1, t = rule;
    const int x = (view.CursorCol - 1) * s, y = (view.CursorRow - 1) * s;
    const QRect outline(x + inset, y + inset, s + 1 - 2 * inset, s + 1 - 2 * inset);
    p.fillRect(QRect(outline.left(), outline.top(), outline.width(), t), kCursorBlue);
    p.fillRect(QRect(outline.left(), outline.bottom() - t + 1, outline.width(), t), kCursorBlue);
    p.fillRect(QRect(outline.left(), outline.top(), t, outline.height()), kCursorBlue);
    p.fillRect(QRect(outline.right() - t + 1, outline.top(), t, outline.height()), kCursorBlue);
  }
  p.end();
  image.setDevicePixelRatio(view.DevicePixelRatio);
  return image;
}
