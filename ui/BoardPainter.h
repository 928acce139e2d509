// The board's picture from a small value: no widget is read or moved, so the window, the sheet and
// the benchmarks all get the same pixels from the same view.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "Board.h"
#include "ExplainStep.h"
#include "NoteGrid.h"
#include "SquareSet.h"
#include "StepLinks.h"

// The side of a square at the window's opening size; the board is nine of them and 3 pixels of frame.
inline constexpr int kDefaultSquare = 44;

struct TBoardView {
  TBoard Board;
  TNoteGrid Notes;
  // The square the row, column and box tints follow (the pointer's or the cursor's); 0 for none.
  int32_t TintCol = 0, TintRow = 0, TintBox = 0;
  bool TintRowAndColumn = false, TintBoxOn = false;
  // The red square of a check or hint; 0 for none (the blink marker stands there instead).
  int32_t MarkCol = 0, MarkRow = 0;
  TSquareSet Marks;  // more red squares: givens being entered that cannot be played as they stand
  bool CursorShown = false;
  int32_t CursorCol = 0, CursorRow = 0;
  bool ShowConflicts = false;
  bool UserFont = false;  // the player's digits in italics
  int32_t SameDigit = 0;  // 0: no same-digit tint
  // While either shows, the row, column, box and same-digit tints stay off, so that only the
  // step's own tints lie under it.
  TSquareSet Explain;  // where the explained step lies: tinted green, under a check's red only
  TStepDrawing Step;   // the named step's candidates and links, drawn over the player's notes
  // The printed sheet leaves out the player's working marks: tints, notes, cursor, conflicts.
  bool Sheet = false;
  bool Dark = false;            // the dark palette; the sheet is always drawn light
  int Square = kDefaultSquare;  // in logical pixels
  double DevicePixelRatio = 1;

  friend bool operator==(const TBoardView&, const TBoardView&) = default;
};

// Every colour the board is drawn in. The light one is the board as it has always looked.
struct TBoardPalette {
  QRgb Ground, Line, Digit, Conflict, Partner, Note;
  QRgb RowColumnTint, BoxTint, SameDigitTint, Mark, Cursor;
  QRgb ExplainTint;  // the squares where an explained step lies
  // A named step's candidates: those of its pattern (and its links; on a chain, those that then
  // hold), those a chain then rules out, those it removes (crossed out), the digit it places.
  QRgb StepPattern, StepOff, StepRemoved, StepPlace;
  // A named fish's lines: the base lines it stands on, the cover lines it clears; its fins are
  // outlined in the pattern's ink.
  QRgb FishBase, FishCover;
};
const TBoardPalette& BoardPalette(bool dark);

// The controls over the board: the number wheel or the notes wheel (a ring with its face, the
// digits on it and the centre), the pressed key of a noted digit, and the check or hint marker.
// The light number wheel's face is a hatch over the window, the dark one's solid.
struct TWheelPalette {
  QRgb Ring, Face, Centre, Ink, HoverInk, CentreInk;
  QRgb KeyFace, KeyShadow, KeyLight;
  QRgb Marker, MarkerBlink;
};
const TWheelPalette& WheelPalette(bool dark, bool notes);

// The square side in device pixels and the image's side: nine squares and the frame.
int DeviceSquare(const TBoardView& view);
int BoardSide(int square);

// Drawn at its device size (no bitmap is scaled); the image carries the device pixel ratio.
QImage PaintBoard(const TBoardView& view);

// Where a link of the view's step runs, in device pixels, each as StepLinks routes it; and the
// boxes it keeps off: every digit's and candidate's ink but its own two ends'.
std::vector<std::vector<QPointF>> StepLinkCurves(const TBoardView& view);
TLinkObstacles BoardObstacles(const TBoardView& view);
