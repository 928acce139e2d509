// The next step of reasoning on the player's own position, as the window shows it: the squares to
// mark, the sentence that names it, and what making it does to the board and the notes.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "Board.h"
#include "GameText.h"
#include "NoteGrid.h"
#include "StepSolver.h"

// "X-wing", "Simple colouring": a technique as the player reads it. Each technique's title and
// sentence have their row in one table (ExplainStepTexts.cpp), beside the engine's.
TText TechniqueTitle(TTechnique technique);
// "Wings", "Chains": a family of techniques as the player reads it; "wings", "chains" inside a
// sentence.
TText FamilyTitle(TRating family);
TText FamilyWord(TRating family);

struct TStep;

// A link of a chain or wing between two candidates, squares [col, row] as on the board: strong
// when one of the two must hold, weak when not both can.
struct TExplainLink {
  int32_t FromCol = 0, FromRow = 0, FromDigit = 0, ToCol = 0, ToRow = 0, ToDigit = 0;
  bool Strong = false;
  friend bool operator==(const TExplainLink&, const TExplainLink&) = default;
};

// A group of a chain: one digit in two or three squares where a box meets a line, read as "the
// digit is in one of them"; [Col1, Row1] and [Col2, Row2] are its first and last squares.
struct TExplainGroup {
  int32_t Digit = 0, Col1 = 0, Row1 = 0, Col2 = 0, Row2 = 0;
  friend bool operator==(const TExplainGroup&, const TExplainGroup&) = default;
};

// What the named step shows on the board: the candidates of every square it uses, also where the
// player keeps no notes, split into those that make its pattern and those it removes.
struct TStepDrawing {
  TNoteGrid Shown;    // every candidate drawn
  TNoteGrid Pattern;  // the ones the reasoning stands on
  TNoteGrid Removed;  // the ones it takes away
  int32_t PlaceCol = 0, PlaceRow = 0, PlaceDigit = 0;
  // Each link points the way the reasoning runs; a chain's links run from one end to the other,
  // with the strong link inside each two-candidate square it passes through.
  std::vector<TExplainLink> Links;
  // A chain's candidates by what the reasoning makes of them, alternating along it: those that
  // then hold and those that then do not; and the chain's two ends.
  TNoteGrid ChainOn, ChainOff, Ends;
  std::vector<TExplainGroup> Groups;
  // A fish's lines, bit k - 1 for line k: the base lines it stands on, the cover lines it clears,
  // and a finned fish's fin squares.
  uint16_t BaseRows = 0, BaseCols = 0, CoverRows = 0, CoverCols = 0;
  TSquareSet Fins;
  bool Empty() const { return Shown.IsEmpty() && PlaceDigit == 0; }
  friend bool operator==(const TStepDrawing&, const TStepDrawing&) = default;
};

struct TExplainedStep {
  // The squares the reasoning looks at, [(col - 1) * 9 + row - 1] as the game's square sets count.
  std::bitset<81> Marks;
  TText Sentence;                                      // "Hidden single: 7 fits only r4c6 in row 4"
  int32_t PlaceCol = 0, PlaceRow = 0, PlaceDigit = 0;  // the digit it places, or 0
  // The squares that lose candidates, and the notes each is left with.
  std::bitset<81> Narrowed;
  TNoteGrid NotesAfter;
  TStepDrawing Drawing;
};

// The sentence that names a step and says which squares lose which digits, and why.
TText StepSentence(const TStep& step);

// The position's candidates are the digits each square's row, column and box allow, narrowed by
// the square's notes where the notes still hold that square's answer: notes that lost it would
// let the reasoning prove something false. False when no technique finds a step.
bool FindExplainedStep(const TBoard& play, const TNoteGrid& notes, const TBoard& answer,
                       TExplainedStep& step);

// Places the step's digit (its notes rule runs as for any entry) or gives each narrowed square the
// candidates the step leaves it as notes, also where it had none, so the step stays made.
void ApplyExplainedStep(const TExplainedStep& step, TBoard& play, TNoteGrid& notes);
