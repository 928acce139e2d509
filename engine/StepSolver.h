// The step-by-step solver: it finds the next step a player could take by reasoning alone,
// trying the easiest technique first, and says what the step looks at and what it does. A step
// is plain data, so the same step drives a hint, the command line and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Houses.h"
#include "SquareSet.h"

// In order of difficulty; FindStep tries them in this order. Each has its row in the table of
// techniques (StepSolver.cpp): its family, its name and its finder.
enum class TTechnique : uint8_t {
  NakedSingle,
  HiddenSingle,
  Pointing,
  Claiming,
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  NakedQuad,
  HiddenQuad,
  XWing,
  Swordfish,
  Jellyfish,
  Skyscraper,
  TwoStringKite,
  EmptyRectangle,
  FinnedXWing,  // finned and sashimi
  FinnedSwordfish,
  XYWing,
  XYZWing,
  WWing,
  UniqueRectangle,
  BugPlusOne,
  SimpleColoring,
  XChain,
  RemotePair,
  XYChain,
  Aic,  // alternating inference chain, grouped nodes allowed
  AlsXZ,
  AlsXYWing,
  SueDeCoq,
  CellForcingChain,
  HouseForcingChain,
  DigitForcingChain,
  DynamicForcingChain,  // branches follow singles, intersections and subsets
  NestedForcingChain,   // and drop candidates whose own dynamic branch breaks
};
inline constexpr int kTechniqueCount = 36;
// A set of techniques, one bit each.
using TTechniqueMask = uint64_t;

// The hardest family a solve needed; Search when the techniques alone do not finish it.
// The families follow the techniques' order, so a solve's hardest step names its family.
enum class TRating : uint8_t { Single, Intersection, Subset, Fish, Pattern, Wing, Uniqueness, Chain, Als, Forcing, Nested, Search };

TRating FamilyOf(TTechnique technique);
const char* TechniqueName(TTechnique technique);  // "hidden-single", "x-wing", ...
const char* RatingName(TRating rating);           // "single", ..., "search"

// Two candidates a chain or wing reasons along: strong when one of them must hold, weak when not
// both can. Squares count row by row from 0, as everywhere here.
struct TStepLink {
  int8_t FFrom = -1, FTo = -1;
  uint8_t FFromDigit = 0, FToDigit = 0;
  bool FStrong = false;
};
inline constexpr int kMaxStepLinks = 32;

struct TStep {
  TTechnique FTechnique = TTechnique::NakedSingle;
  uint16_t FDigits = 0;      // the digits the reasoning is about
  int8_t FHouse = -1;        // the house it works in (0..26 as in Houses.h), or -1 for none
  TSquareSet FLooked;        // the squares the reasoning uses
  int8_t FPlaceSquare = -1;  // a square it fills, or -1
  uint8_t FPlaceDigit = 0;
  uint16_t FRemoved[81] = {};  // candidates it removes, per square
  // The links of a wing or chain, in order from one end where there is one; only to show the
  // reasoning, a chain longer than this keeps its first links.
  TStepLink FLinks[kMaxStepLinks] = {};
  uint8_t FLinkCount = 0;
  TSquareSet FFins;  // a finned fish's squares outside its cover lines
  // A nested forcing chain's inner assumption nearest the break: a candidate its branch dropped
  // because that candidate's own branch breaks; -1 for none.
  int8_t FInnerSquare = -1;
  uint8_t FInnerDigit = 0;
};

// A position: the digits placed and the candidates left in every empty square.
struct TLogicGrid {
  uint8_t FValue[81] = {};
  uint16_t FCand[81] = {};

  // Every empty square gets the digits its row, column and box allow.
  static TLogicGrid FromSquares(const uint8_t puzzle[81]);
  bool Solved() const;
};

// The easiest step from this position; false when no technique finds one.
bool FindStep(const TLogicGrid& grid, TStep& step);
// The first step of one technique alone, whatever easier steps there are.
bool FindStepOf(TTechnique technique, const TLogicGrid& grid, TStep& step);
// Fills the step's square (and takes its digit from the peers' candidates), removes its
// eliminations.
void ApplyStep(TLogicGrid& grid, const TStep& step);

// Steps until solved or stuck. steps, when given, receives every step taken.
TRating RateByLogic(const uint8_t puzzle[81], std::vector<TStep>* steps);

// "naked-pair 27 r1c2,r1c5 r1c7-27 r1c9-2": technique, digits, the squares looked at, then each
// placement (r4c5=7) and elimination (r1c7-27), squares named by row and column from 1.
std::string DescribeStep(const TStep& step);
