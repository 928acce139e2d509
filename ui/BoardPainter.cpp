#include "BoardPainter.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Conflicts.h"
#include "Fonts.h"
#include "StepLinks.h"

namespace {

// Every length below is the opening size's, scaled with the square and rounded to whole pixels.
int Scaled(int length, int square) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(length) * square / kDefaultSquare)));
}

// A digit on its square's fill, the whole inside of a square: copying it is far cheaper than
// shaping the digit again, and drawing it on the same fill gives the same pixels.
struct TDigitTile {
  QImage Image;
  int Left = 0, Top = 0, Advance = 0, Ascent = 0;  // where the digit's cell sits in the square
  QRect Ink;                                       // the digit's strokes, from the square's corner
};

const TDigitTile& DigitTile(int square, int digit, bool italic, QRgb ink, QRgb fill) {
  static std::unordered_map<uint64_t, TDigitTile> tiles;
  // Fill in bits 0-23, ink 24-47, then the italic flag, the digit and the square above them.
  const uint64_t key = uint64_t(square) << 53 | uint64_t(digit) << 49 | uint64_t(italic) << 48 |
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
  tile.Ink = metrics.tightBoundingRect(text).translated(tile.Left, tile.Top + tile.Ascent);
  tile.Image = QImage(square, square, QImage::Format_RGB32);
  tile.Image.fill(fill);
  QPainter p(&tile.Image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setFont(font);
  p.setPen(QColor(ink));
  p.drawText(tile.Left - 1, tile.Top - 1 + tile.Ascent, text);
  return tiles.emplace(key, std::move(tile)).first->second;
}

// A digit in ink on a clear ground, a twelfth of a 44-pixel square wide at any size, drawn once and
// kept in glyphs; tall lets a font larger than the place overflow it above and below unclipped.
const QImage& CachedGlyph(std::unordered_map<uint64_t, QImage>& glyphs, int square, int digit, QRgb ink, bool bold,
                          int fontSize, bool tall) {
  QImage& glyph = glyphs[uint64_t(square * 20 + digit * 2 + bold) << 24 | (ink & 0xFFFFFF)];
  if (glyph.isNull()) {
    const int cell = Scaled(12, square);
    glyph = QImage(cell, cell, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setFont(ArialFont(Scaled(fontSize, square), bold));
    p.setPen(QColor(ink));
    p.drawText(tall ? QRect(0, -cell, cell, 3 * cell) : QRect(0, 0, cell, cell), Qt::AlignCenter,
               QString(QChar(u'0' + digit)));
  }
  return glyph;
}

// One small digit in the note ink, copied into every square that notes it.
const QImage& NoteGlyph(int square, int digit, QRgb ink, bool bold = false) {
  static std::unordered_map<uint64_t, QImage> glyphs;
  return CachedGlyph(glyphs, square, digit, ink, bold, 11, false);
}

// A candidate of a named step: larger than a note, so it reads at a glance at the opening size.
const QImage& StepGlyph(int square, int digit, QRgb ink, bool bold) {
  static std::unordered_map<uint64_t, QImage> glyphs;
  return CachedGlyph(glyphs, square, digit, ink, bold, 15, true);
}

// The links of the last step drawn, kept while nothing they go around changes: the pointer moving
// over the board paints it again and again.
struct TRouteMemo {
  TBoard Board;
  TNoteGrid Notes;
  TStepDrawing Step;
  int Square = 0;
  std::vector<std::vector<QPointF>> Curves;
};

}  // namespace

const TBoardPalette& BoardPalette(bool dark) {
  // The marks of the newer features are each apart from the tints and from one another. The
  // digit a wrong one clashes with gets a dotted underline lighter than the wrong digit's.
  static const TBoardPalette light = {
      .Ground = qRgb(255, 255, 255),
      .Line = qRgb(0, 0, 0),
      .Digit = qRgb(0, 0, 0),
      .Conflict = qRgb(200, 0, 0),
      .Partner = qRgb(240, 128, 128),
      .Note = qRgb(112, 112, 112),
      .RowColumnTint = qRgb(250, 230, 250),
      .BoxTint = qRgb(250, 250, 200),
      .SameDigitTint = qRgb(204, 229, 255),
      .Mark = qRgb(255, 0, 0),
      .Cursor = qRgb(0, 96, 255),
      .ExplainTint = qRgb(200, 240, 200),
      .StepPattern = qRgb(0, 56, 200),
      .StepOff = qRgb(160, 80, 0),
      .StepRemoved = qRgb(230, 0, 120),
      .StepPlace = qRgb(0, 110, 0),
      // The step's tints step down in lightness from the ground, each about 1.16:1 below the
      // last: explained step, fish cover lines, fish base lines.
      .FishBase = qRgb(255, 185, 100),
      .FishCover = qRgb(214, 214, 214),
  };
  // Light inks on deep grounds: every ink stays 4.5:1 from every ground, the tints keep their hues.
  // Hue alone is lost on many eyes and screens, so the grounds also climb in lightness, each about
  // 1.16:1 above the last: ground, row and column, box, same digit, explained step, mark.
  static const TBoardPalette darkPalette = {
      .Ground = qRgb(0x1E, 0x1E, 0x1E),
      .Line = qRgb(0x8C, 0x8C, 0x8C),
      .Digit = qRgb(0xE8, 0xE8, 0xE8),
      .Conflict = qRgb(0xFF, 0xB0, 0xB0),
      .Partner = qRgb(0xC0, 0x60, 0x60),
      .Note = qRgb(0xD8, 0xD8, 0xD8),  // thin strokes: painted, they reach well under the ink
      .RowColumnTint = qRgb(0x35, 0x23, 0x3B),
      .BoxTint = qRgb(0x36, 0x36, 0x17),
      .SameDigitTint = qRgb(0x19, 0x40, 0x67),
      .Mark = qRgb(0x9E, 0x1D, 0x1D),
      .Cursor = qRgb(0x4D, 0xA3, 0xFF),
      .ExplainTint = qRgb(0x25, 0x51, 0x2F),
      .StepPattern = qRgb(0x9C, 0xC8, 0xFF),
      .StepOff = qRgb(0xFF, 0xC0, 0x70),
      .StepRemoved = qRgb(0xFF, 0x50, 0xD0),
      .StepPlace = qRgb(0xA0, 0xFF, 0xA0),
      // A named step takes the pointer's tints away, so its own have the ladder to themselves:
      // ground, fish cover lines, fish base lines, explained step, mark.
      .FishBase = qRgb(0x50, 0x39, 0x0F),
      .FishCover = qRgb(0x1F, 0x33, 0x3E),
  };
  return dark ? darkPalette : light;
}

const TWheelPalette& WheelPalette(bool dark, bool notes) {
  static const TWheelPalette palettes[2][2] = {
      {{.Ring = qRgb(128, 0, 128),
        .Face = qRgb(255, 255, 255),
        .Centre = qRgb(255, 255, 128),
        .Ink = qRgb(0, 0, 128),
        .HoverInk = qRgb(255, 0, 0),
        .CentreInk = qRgb(0, 0, 0),
        .KeyFace = qRgb(178, 178, 178),
        .KeyShadow = qRgb(96, 96, 96),
        .KeyLight = qRgb(255, 255, 255),
        .Marker = qRgb(128, 0, 128),
        .MarkerBlink = qRgb(255, 255, 128)},
       // The notes wheel: a plain grey face and grey digits, so it never passes for the number wheel.
       {.Ring = qRgb(150, 150, 150),
        .Face = qRgb(236, 236, 236),
        .Centre = qRgb(214, 214, 214),
        .Ink = qRgb(64, 64, 64),
        .HoverInk = qRgb(255, 0, 0),
        .CentreInk = qRgb(0, 0, 0),
        .KeyFace = qRgb(178, 178, 178),
        .KeyShadow = qRgb(96, 96, 96),
        .KeyLight = qRgb(255, 255, 255),
        .Marker = qRgb(128, 0, 128),
        .MarkerBlink = qRgb(255, 255, 128)}},
      {{.Ring = qRgb(0xB0, 0x7C, 0xD8),
        .Face = qRgb(0x26, 0x26, 0x30),
        .Centre = qRgb(0x40, 0x3A, 0x14),
        .Ink = qRgb(0xA8, 0xC0, 0xFF),
        .HoverInk = qRgb(0xFF, 0xB4, 0xB4),
        .CentreInk = qRgb(0xF0, 0xF0, 0xF0),
        .KeyFace = qRgb(0x4A, 0x4A, 0x4A),
        .KeyShadow = qRgb(0x1A, 0x1A, 0x1A),
        .KeyLight = qRgb(0x7A, 0x7A, 0x7A),
        .Marker = qRgb(0xD8, 0xA8, 0xFF),
        .MarkerBlink = qRgb(255, 255, 128)},
       {.Ring = qRgb(0x8A, 0x8A, 0x8A),
        .Face = qRgb(0x2E, 0x2E, 0x2E),
        .Centre = qRgb(0x3C, 0x3C, 0x3C),
        .Ink = qRgb(0xD4, 0xD4, 0xD4),
        .HoverInk = qRgb(0xFF, 0xB4, 0xB4),
        .CentreInk = qRgb(0xF0, 0xF0, 0xF0),
        .KeyFace = qRgb(0x4A, 0x4A, 0x4A),
        .KeyShadow = qRgb(0x1A, 0x1A, 0x1A),
        .KeyLight = qRgb(0x7A, 0x7A, 0x7A),
        .Marker = qRgb(0xD8, 0xA8, 0xFF),
        .MarkerBlink = qRgb(255, 255, 128)}}};
  return palettes[dark][notes];
}

int DeviceSquare(const TBoardView& view) {
  return std::max(1, static_cast<int>(std::lround(view.Square * view.DevicePixelRatio)));
}

int BoardSide(int square) {
  return 9 * square + 3;
}

namespace {

// The box a glyph's strokes fill inside its image.
QRect InkBox(const QImage& glyph) {
  static std::unordered_map<qint64, QRect> boxes;
  auto found = boxes.find(glyph.cacheKey());
  if (found != boxes.end()) return found->second;
  QRect box;
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (qAlpha(glyph.pixel(x, y)) > 40) box |= QRect(x, y, 1, 1);
  return boxes.emplace(glyph.cacheKey(), box).first->second;
}

struct TStepGeometry {
  int Square, NoteCell, NoteInset, Rule;
  explicit TStepGeometry(int s)
      : Square(s), NoteCell(Scaled(12, s)), NoteInset(Scaled(4, s)), Rule(Scaled(2, s)) {}
  QRect Cell(int col, int row, int d) const {
    return {(col - 1) * Square + NoteInset + (d - 1) % 3 * NoteCell,
            (row - 1) * Square + NoteInset + (d - 1) / 3 * NoteCell, NoteCell, NoteCell};
  }
  QPointF Centre(int col, int row, int d) const { return QRectF(Cell(col, row, d)).center(); }
  // A link keeps this far off what it passes, and stops this far from the candidates it joins.
  double Clearance() const { return Rule / 2.0 + 1; }
  double Gap() const { return 0.6 * NoteCell; }
  // The arrowhead at a link's end: its length and half its width.
  double Head() const { return 0.2 * Square; }
  double HeadClearance() const { return Head() / 2 + 1; }
};

bool Working(const TBoardView& view) {
  return !view.Sheet;
}

}  // namespace

TLinkObstacles BoardObstacles(const TBoardView& view) {
  const int s = DeviceSquare(view);
  const TStepGeometry geometry(s);
  TLinkObstacles obstacles;
  obstacles.Side = BoardSide(s);
  obstacles.Square = s;
  QRect digitInk[2][10];
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = view.Board.At(col, row);
      const QPoint corner((col - 1) * s, (row - 1) * s);
      if (cell.Value >= 1 && cell.Value <= 9) {
        const bool italic = !cell.Given && view.UserFont;
        QRect& ink = digitInk[italic][cell.Value];
        if (ink.isNull()) {
          const QFontMetrics metrics(ArialFont(Scaled(24, s), !italic, italic));
          ink = metrics.tightBoundingRect(QString(QChar(u'0' + cell.Value)))
                    .translated(Scaled(13, s), Scaled(9, s) + metrics.ascent());
        }
        obstacles.Boxes.push_back(QRectF(ink.translated(corner)));
        continue;
      }
      if (!Working(view)) continue;
      const TNoteMask shown = view.Step.Shown.Mask(col, row);
      const TNoteMask notes = shown ? shown : view.Notes.Mask(col, row);
      for (int d = 1; d <= 9; ++d)
        if (notes & NoteBit(d)) {
          const QImage& glyph = shown ? StepGlyph(s, d, 0, true) : NoteGlyph(s, d, 0);
          obstacles.Boxes.push_back(QRectF(InkBox(glyph).translated(geometry.Cell(col, row, d).topLeft())));
        }
    }
  return obstacles;
}

std::vector<std::vector<QPointF>> StepLinkCurves(const TBoardView& view) {
  static TRouteMemo memo;
  const int s = DeviceSquare(view);
  if (memo.Square == s && memo.Board == view.Board && memo.Notes == view.Notes && memo.Step == view.Step &&
      !view.Sheet)
    return memo.Curves;
  std::vector<std::vector<QPointF>> curves;
  if (Working(view) && !view.Step.Links.empty()) {
    const TStepGeometry geometry(s);
    TLinkObstacles obstacles = BoardObstacles(view);
    for (const TExplainLink& link : view.Step.Links) {
      curves.push_back(RouteLink(geometry.Centre(link.FromCol, link.FromRow, link.FromDigit),
                                 geometry.Centre(link.ToCol, link.ToRow, link.ToDigit), obstacles,
                                 geometry.Clearance(), geometry.Gap(), geometry.HeadClearance()));
      obstacles.Links.push_back(curves.back());
    }
  }
  if (!view.Sheet) memo = {view.Board, view.Notes, view.Step, s, curves};
  return curves;
}

QImage PaintBoard(const TBoardView& view) {
  const int s = DeviceSquare(view);
  const int side = BoardSide(s);
  QImage image(side, side, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  const bool working = !view.Sheet;
  const TBoardPalette& palette = BoardPalette(view.Dark && working);
  const QColor ground(palette.Ground), mark(palette.Mark);
  // A step shown takes the pointer's (and the cursor's) tints away: they would mix with its own.
  const bool stepShown = working && (!view.Step.Empty() || !view.Explain.IsEmpty() || view.Step.BaseRows ||
                                     view.Step.BaseCols || view.Step.CoverRows || view.Step.CoverCols);
  const bool tintRowAndColumn = view.TintRowAndColumn && working && !stepShown;
  const bool tintBox = view.TintBoxOn && working && !stepShown;
  // The newer marks are the player's working state: none of them goes on the sheet.
  const TSquareSet conflicts = view.ShowConflicts && working ? FindConflicts(view.Board) : TSquareSet{};
  const TSquareSet partners = view.ShowConflicts && working ? FindClashPartners(view.Board) : TSquareSet{};
  const int32_t sameDigit = working && !stepShown ? view.SameDigit : 0;
  const int noteCell = Scaled(12, s), noteInset = Scaled(4, s);
  const int rule = Scaled(2, s), dotStep = Scaled(4, s);

  const TStepGeometry geometry(s);
  QRgb squareFill[9][9] = {};  // each square's fill, for the halo of a crossed-out candidate
  // The step's own candidates stand in for the player's notes, larger, coloured by their part in
  // it: a chain's in two colours by what it makes of them, what it removes crossed out.
  const auto stepCandidates = [&](int col, int row) {
    const TNoteMask shown = view.Step.Shown.Mask(col, row);
    for (int d = 1; d <= 9; ++d) {
      if (!(shown & NoteBit(d))) continue;
      const QRect cell = geometry.Cell(col, row, d);
      const bool removed = view.Step.Removed.Has(col, row, d);
      QRgb ink = palette.Note;
      if (view.Step.Pattern.Has(col, row, d) || view.Step.ChainOn.Has(col, row, d)) ink = palette.StepPattern;
      if (view.Step.ChainOff.Has(col, row, d)) ink = palette.StepOff;
      if (removed) ink = palette.StepRemoved;
      if (col == view.Step.PlaceCol && row == view.Step.PlaceRow && d == view.Step.PlaceDigit) ink = palette.StepPlace;
      // Bold where the step colours it, so the colour reads on thin strokes too.
      const QImage& glyph = StepGlyph(s, d, ink, ink != palette.Note);
      if (removed) {
        // An X corner to corner of the candidate's place, under the digit and wider than it, so
        // the digit still reads between the arms.
        const QRectF box = QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(QColor(ink), std::max(1.0, rule * 0.8));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        p.setRenderHint(QPainter::Antialiasing, false);
        // A rim of the square's own fill clears the arms off the digit's strokes.
        const QImage& rim = StepGlyph(s, d, squareFill[col - 1][row - 1], true);
        const int r = std::max(1, rule / 2);
        for (const QPoint offset : {QPoint(r, 0), QPoint(-r, 0), QPoint(0, r), QPoint(0, -r)})
          p.drawImage(cell.topLeft() + offset, rim);
      }
      p.drawImage(cell.topLeft(), glyph);
    }
  };

  // Column by column, top to bottom: each square reaches 2 pixels into the next, which covers it.
  for (int col = 1; col <= 9; ++col) {
    for (int row = 1; row <= 9; ++row) {
      QColor fill = ground;
      if (tintRowAndColumn && (row == view.TintRow || col == view.TintCol)) fill = palette.RowColumnTint;
      if (tintBox && view.TintBox == BoxOf(col, row)) fill = palette.BoxTint;
      const TCell& cell = view.Board.At(col, row);
      if (sameDigit != 0 && cell.Value == sameDigit) fill = palette.SameDigitTint;
      if (working && view.Explain.Contains(col, row)) fill = palette.ExplainTint;
      // A fish's lines, base over cover where they cross: the fish's own squares lie there.
      const auto inLines = [&](uint16_t rows, uint16_t cols) {
        return ((rows >> (row - 1)) & 1) || ((cols >> (col - 1)) & 1);
      };
      if (working && inLines(view.Step.CoverRows, view.Step.CoverCols)) fill = palette.FishCover;
      if (working && inLines(view.Step.BaseRows, view.Step.BaseCols)) fill = palette.FishBase;
      if ((col == view.MarkCol && row == view.MarkRow) || view.Marks.Contains(col, row)) fill = mark;
      squareFill[col - 1][row - 1] = fill.rgb();
      const int x = (col - 1) * s, y = (row - 1) * s;
      const QRect square(x, y, s + 2, s + 2);
      p.fillRect(square, ground);  // the 1-pixel outline

      if (cell.Value > 0 && cell.Value <= 9) {
        // A conflict reads without colour too: the digit is underlined, the digit it clashes with
        // dotted. On the red of a mark a red digit would vanish, so there both keep the digit's ink.
        const bool conflict = conflicts.Contains(col, row), partner = partners.Contains(col, row);
        const bool onMark = fill == mark;
        const QColor ink(conflict && !onMark ? palette.Conflict : palette.Digit);
        const TDigitTile& tile =
            DigitTile(s, cell.Value, !cell.Given && view.UserFont, ink.rgb(), fill.rgb());
        p.drawImage(x + 1, y + 1, tile.Image);
        const QRect underline(x + tile.Left, y + tile.Top + tile.Ascent + rule, tile.Advance, rule);
        if (conflict) p.fillRect(underline, ink);
        if (partner)
          for (int dot = underline.left(); dot <= underline.right(); dot += dotStep)
            p.fillRect(QRect(dot, underline.top(), std::min(rule, underline.right() - dot + 1), rule),
                       QColor(onMark ? palette.Digit : palette.Partner));
        continue;
      }
      p.fillRect(square.adjusted(1, 1, -1, -1), fill);
      const TNoteMask shown = working && cell.Value == 0 ? view.Step.Shown.Mask(col, row) : TNoteMask(0);
      if (shown != 0) {
        // The step's candidates go on after its links, over them.
      } else if (cell.Value == 0 && working) {
        const TNoteMask notes = view.Notes.Mask(col, row);
        for (int d = 1; notes != 0 && d <= 9; ++d)
          if (notes & NoteBit(d)) {
            const QPoint at(x + noteInset + (d - 1) % 3 * noteCell, y + noteInset + (d - 1) / 3 * noteCell);
            // The digit looked at is found among the candidates too, on the tint its squares get.
            if (d == sameDigit) p.fillRect(QRect(at, QSize(noteCell, noteCell)), QColor(palette.SameDigitTint));
            p.drawImage(at, NoteGlyph(s, d, palette.Note));
          }
      }
    }
  }

  // A thick line is centred on its coordinate; every line stops one pixel short of its end.
  const int thin = Scaled(1, s), thick = Scaled(3, s) | 1;
  for (int k = 0; k <= 8; ++k) {
    const int w = k % 3 == 0 ? thick : thin;
    p.fillRect(QRect(0, k * s - w / 2, side, w), QColor(palette.Line));
    p.fillRect(QRect(k * s - w / 2, 0, w, side), QColor(palette.Line));
  }
  // Right and bottom frame on the last pixel column and row.
  p.fillRect(QRect(side - 1 - 1, 0, 3, side), QColor(palette.Line));
  p.fillRect(QRect(0, side - 1 - 1, side, 3), QColor(palette.Line));

  // The step's links from candidate to candidate, around what lies between, each stopping short
  // of the candidates it joins with an arrowhead at the one the reasoning reaches.
  if (working && !view.Step.Links.empty()) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const double fullHead = geometry.Head();
    const QColor ink(palette.StepPattern);
    const std::vector<std::vector<QPointF>> curves = StepLinkCurves(view);
    for (size_t k = 0; k < curves.size(); ++k) {
      const std::vector<QPointF>& curve = curves[k];
      if (curve.size() < 2) continue;
      // The line stops where the head begins, so a dash never runs through its point; on a short
      // link the head takes less of it.
      double length = 0;
      for (size_t i = 1; i < curve.size(); ++i) length += QLineF(curve[i - 1], curve[i]).length();
      const double head = std::min(fullHead, length * 0.3), halfWidth = head / 2;
      QPainterPath path(curve.front());
      size_t last = curve.size() - 1;
      while (last > 0 && QLineF(curve[last - 1], curve.back()).length() < head) --last;
      for (size_t i = 1; i <= last; ++i) path.lineTo(curve[i]);
      QPen pen(ink, rule);
      pen.setCapStyle(Qt::FlatCap);
      pen.setJoinStyle(Qt::RoundJoin);
      if (!view.Step.Links[k].Strong) pen.setDashPattern({3.0, 2.0});
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      const QPointF tip = curve.back(), base = curve[last];
      const QLineF axis(base, tip);
      if (axis.length() < 1) continue;
      const QPointF unit = (tip - base) / axis.length();
      const QPointF back = tip - unit * head, normal(-unit.y(), unit.x());
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawPolygon(QPolygonF({tip, back + normal * halfWidth, back - normal * halfWidth}));
    }
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  // Over the links, so a link that crosses other candidates on its way leaves them readable.
  if (working)
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        if (view.Board.At(col, row).Value == 0) stepCandidates(col, row);

  // A chain's group: one outline around its candidates, in their colour, so they read as one.
  if (working)
    for (const TExplainGroup& group : view.Step.Groups) {
      const QRectF box = QRectF(geometry.Cell(group.Col1, group.Row1, group.Digit))
                             .united(QRectF(geometry.Cell(group.Col2, group.Row2, group.Digit)))
                             .adjusted(-0.5, -0.5, 0.5, 0.5);
      const QRgb ink = view.Step.ChainOff.Has(group.Col1, group.Row1, group.Digit) ? palette.StepOff : palette.StepPattern;
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(QColor(ink), std::max(1.0, rule * 0.6)));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(box, noteCell / 3.0, noteCell / 3.0);
      p.setRenderHint(QPainter::Antialiasing, false);
    }

  // A chain's two ends: a ring around each, in its candidate's colour.
  if (working && !view.Step.Ends.IsEmpty()) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        for (int d = 1; d <= 9; ++d) {
          if (!view.Step.Ends.Has(col, row, d) || view.Board.At(col, row).Value != 0) continue;
          QRgb ink = view.Step.ChainOff.Has(col, row, d) ? palette.StepOff : palette.StepPattern;
          if (view.Step.Removed.Has(col, row, d)) ink = palette.StepRemoved;
          p.setPen(QPen(QColor(ink), std::max(1.0, rule * 0.6)));
          const double radius = 0.62 * noteCell;
          p.drawEllipse(geometry.Centre(col, row, d), radius, radius);
        }
    p.setRenderHint(QPainter::Antialiasing, false);
  }

  // A fin: a dashed outline just inside the square's lines, so it reads without colour too.
  if (working)
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) {
        if (!view.Step.Fins.Contains(col, row)) continue;
        const int inset = thick / 2 + 1 + rule / 2;
        QPen pen(QColor(palette.StepPattern), rule);
        pen.setDashPattern({2.0, 1.5});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF((col - 1) * s + inset, (row - 1) * s + inset, s - 2 * inset, s - 2 * inset));
      }

  // The keyboard cursor: an outline just inside the square's lines, over every fill.
  if (view.CursorShown && working) {
    const int inset = thick / 2 + 1, t = rule;
    const int x = (view.CursorCol - 1) * s, y = (view.CursorRow - 1) * s;
    const QRect outline(x + inset, y + inset, s + 1 - 2 * inset, s + 1 - 2 * inset);
    const QColor cursor(palette.Cursor);
    p.fillRect(QRect(outline.left(), outline.top(), outline.width(), t), cursor);
    p.fillRect(QRect(outline.left(), outline.bottom() - t + 1, outline.width(), t), cursor);
    p.fillRect(QRect(outline.left(), outline.top(), t, outline.height()), cursor);
    p.fillRect(QRect(outline.right() - t + 1, outline.top(), t, outline.height()), cursor);
  }
  p.end();
  image.setDevicePixelRatio(view.DevicePixelRatio);
  return image;
}
