/*
 * Holds the table of techniques, easiest first, each with its family, its printed name and its
 * finder, and runs the logical solve on top of it. FindStep tries the rows in table order and
 * stops at the first finder that yields a step; ApplyStep writes that step into the grid;
 * RateByLogic repeats the two from the givens until the grid is full or nothing is found. The
 * table's index must equal each TTechnique value, which the static asserts check, because RowOf
 * looks rows up by that value. DescribeStep turns a step into the one-line text.
 */
#include "StepSolver.h"

#include <bit>
#include <iterator>

#include "techniques/StepParts.h"

namespace {

using namespace steps;

// A finder of a technique that comes in sizes, for the table.
template <bool (*Find)(const TLogicGrid&, TStep&, TTechnique, int), TTechnique kTechnique, int kSize>
bool Sized(const TLogicGrid& g, TStep& step) {
  // Fixes a sized finder's technique and size at compile time, so every row of the table can hold
  // the same plain TFindStep pointer.
  return Find(g, step, kTechnique, kSize);
}

using TFindStep = bool (*)(const TLogicGrid& g, TStep& step);

// One technique: its family, the name --steps prints, and its finder.
struct TTechniqueRow {
  TTechnique FTechnique;
  TRating FFamily;
  const char* FName;
  TFindStep FFind;
};

// The table of techniques, easiest first: FindStep tries them in this order. The game's titles and
// sentences stand in a table of their own keyed the same way (game/ExplainStepTexts.cpp).
using T = TTechnique;
using R = TRating;
// Row order is search order. Moving a row changes which step a grid yields first, and so the
// rating and the step list of RateByLogic.
constexpr TTechniqueRow kTechniques[] = {
    {T::NakedSingle, R::Single, "naked-single", NakedSingle},
    {T::HiddenSingle, R::Single, "hidden-single", HiddenSingle},
    {T::Pointing, R::Intersection, "pointing", Pointing},
    {T::Claiming, R::Intersection, "claiming", Claiming},
    {T::NakedPair, R::Subset, "naked-pair", Sized<NakedSubset, T::NakedPair, 2>},
    {T::HiddenPair, R::Subset, "hidden-pair", Sized<HiddenSubset, T::HiddenPair, 2>},
    {T::NakedTriple, R::Subset, "naked-triple", Sized<NakedSubset, T::NakedTriple, 3>},
    {T::HiddenTriple, R::Subset, "hidden-triple", Sized<HiddenSubset, T::HiddenTriple, 3>},
    {T::NakedQuad, R::Subset, "naked-quad", Sized<NakedSubset, T::NakedQuad, 4>},
    {T::HiddenQuad, R::Subset, "hidden-quad", Sized<HiddenSubset, T::HiddenQuad, 4>},
    {T::XWing, R::Fish, "x-wing", Sized<Fish, T::XWing, 2>},
    {T::Swordfish, R::Fish, "swordfish", Sized<Fish, T::Swordfish, 3>},
    {T::Jellyfish, R::Fish, "jellyfish", Sized<Fish, T::Jellyfish, 4>},
    {T::Skyscraper, R::Pattern, "skyscraper", Skyscraper},
    {T::TwoStringKite, R::Pattern, "two-string-kite", TwoStringKite},
    {T::EmptyRectangle, R::Pattern, "empty-rectangle", EmptyRectangle},
    {T::FinnedXWing, R::Pattern, "finned-x-wing", Sized<FinnedFish, T::FinnedXWing, 2>},
    {T::FinnedSwordfish, R::Pattern, "finned-swordfish", Sized<FinnedFish, T::FinnedSwordfish, 3>},
    {T::XYWing, R::Wing, "xy-wing", XYWing},
    {T::XYZWing, R::Wing, "xyz-wing", XYZWing},
    {T::WWing, R::Wing, "w-wing", WWing},
    {T::UniqueRectangle, R::Uniqueness, "unique-rectangle", UniqueRectangle},
    {T::BugPlusOne, R::Uniqueness, "bug-plus-one", BugPlusOne},
    {T::SimpleColoring, R::Chain, "simple-coloring", SimpleColoring},
    {T::XChain, R::Chain, "x-chain", XChain},
    {T::RemotePair, R::Chain, "remote-pair", RemotePair},
    {T::XYChain, R::Chain, "xy-chain", XYChain},
    {T::Aic, R::Chain, "aic", Aic},
    {T::AlsXZ, R::Als, "als-xz", AlsXZ},
    {T::AlsXYWing, R::Als, "als-xy-wing", AlsXYWing},
    {T::SueDeCoq, R::Als, "sue-de-coq", SueDeCoq},
    {T::CellForcingChain, R::Forcing, "cell-forcing-chain", CellForcingChain},
    {T::HouseForcingChain, R::Forcing, "house-forcing-chain", HouseForcingChain},
    {T::DigitForcingChain, R::Forcing, "digit-forcing-chain", DigitForcingChain},
    {T::DynamicForcingChain, R::Nested, "dynamic-forcing-chain", DynamicForcingChain},
    {T::NestedForcingChain, R::Nested, "nested-forcing-chain", NestedForcingChain},
};

// The families by the names --solve prints, easiest first, and search for what they leave.
constexpr const char* kFamilyNames[] = {"single",  "intersection", "subset",     "fish",
                                        "pattern", "wing",         "uniqueness", "chain",
                                        "als",     "forcing",      "nested",     "search"};

// Each row's FTechnique must equal its position, and families may never fall from one row to the
// next. Because of this, the first finder that succeeds is never from a harder family than any
// later one.
constexpr bool TableInOrder() {
  for (int t = 0; t < kTechniqueCount; ++t)
    if (static_cast<int>(kTechniques[t].FTechnique) != t ||
        (t > 0 && kTechniques[t].FFamily < kTechniques[t - 1].FFamily))
      return false;
  return true;
}
static_assert(std::size(kTechniques) == kTechniqueCount, "a row for every technique");
static_assert(TableInOrder(), "rows in the order of TTechnique, families from the easiest");
static_assert(std::size(kFamilyNames) == static_cast<size_t>(TRating::Search) + 1, "a name for every family");

// Only values at or past kTechniqueCount are turned away here.
bool Known(TTechnique technique) {
  return static_cast<int>(technique) < kTechniqueCount;
}

const TTechniqueRow& RowOf(TTechnique technique) {
  return kTechniques[static_cast<int>(technique)];
}

}  // namespace

// A technique without a row counts as Search, the hardest family, so RateByLogic never rates it
// below what it is.
TRating FamilyOf(TTechnique technique) {
  return Known(technique) ? RowOf(technique).FFamily : TRating::Search;
}

const char* TechniqueName(TTechnique technique) {
  return RowOf(technique).FName;
}

const char* RatingName(TRating rating) {
  return kFamilyNames[static_cast<int>(rating)];
}

// Values outside 1..9 are read as empty. Each empty square starts with every digit and loses those
// of the givens among its peers. For example, peers holding 3 and 7 clear Bit(3), which is 0x4,
// and Bit(7), which is 0x40.
TLogicGrid TLogicGrid::FromSquares(const uint8_t puzzle[81]) {
  TLogicGrid g;
  for (int q = 0; q < 81; ++q) g.FValue[q] = puzzle[q] >= 1 && puzzle[q] <= 9 ? puzzle[q] : 0;
  for (int q = 0; q < 81; ++q) {
    if (g.FValue[q]) continue;
    uint16_t cand = kAllDigitBits;
    for (const uint8_t p : kHouses.FPeers[q])
      if (g.FValue[p]) cand &= static_cast<uint16_t>(~Bit(g.FValue[p]));
    g.FCand[q] = cand;
  }
  return g;
}

bool TLogicGrid::Solved() const {
  for (const uint8_t v : FValue)
    if (!v) return false;
  return true;
}

bool FindStepOf(TTechnique technique, const TLogicGrid& g, TStep& step) {
  return Known(technique) && RowOf(technique).FFind(g, step);
}

bool FindStep(const TLogicGrid& g, TStep& step) {
  for (int q = 0; q < 81; ++q)
    if (!g.FValue[q] && !g.FCand[q]) return false;  // a square nothing fits: no reasoning from here
  for (const TTechniqueRow& row : kTechniques)
    if (row.FFind(g, step)) return true;
  return false;
}

// A step with FPlaceSquare below zero only removes candidates. A placement clears its own square
// and the digit from every peer, and then FRemoved is cleared square by square.
void ApplyStep(TLogicGrid& g, const TStep& step) {
  if (step.FPlaceSquare >= 0) {
    const int q = step.FPlaceSquare;
    g.FValue[q] = step.FPlaceDigit;
    g.FCand[q] = 0;
    for (const uint8_t p : kHouses.FPeers[q]) g.FCand[p] &= static_cast<uint16_t>(~Bit(step.FPlaceDigit));
  }
  for (int q = 0; q < 81; ++q) g.FCand[q] &= static_cast<uint16_t>(~step.FRemoved[q]);
}

TRating RateByLogic(const uint8_t puzzle[81], std::vector<TStep>* steps) {
  TLogicGrid g = TLogicGrid::FromSquares(puzzle);
  // Starting at Single means a puzzle given already full rates Single, with no steps recorded.
  TRating hardest = TRating::Single;
  TStep step;
  while (!g.Solved()) {
    // On a stall, the steps found so far stay in *steps, so a caller can see where logic ran out.
    if (!FindStep(g, step)) return TRating::Search;
    if (FamilyOf(step.FTechnique) > hardest) hardest = FamilyOf(step.FTechnique);
    ApplyStep(g, step);
    // Steps are recorded in the order they were applied, and each one describes the grid as it
    // stood before it.
    if (steps) steps->push_back(step);
  }
  return hardest;
}

namespace {

// Rows and columns are counted from 1. Square 40 gives "r5c5", since 40 / 9 = 4 and 40 % 9 = 4.
void AppendSquare(std::string& s, int q) {
  s += 'r';
  s += static_cast<char>('1' + q / 9);
  s += 'c';
  s += static_cast<char>('1' + q % 9);
}

void AppendDigits(std::string& s, uint16_t mask) {
  for (int d = 1; d <= 9; ++d)
    if (mask & Bit(d)) s += static_cast<char>('0' + d);
}

}  // namespace

// The text gives the name, the step's digits, the looked-at squares joined by commas, then any
// placement as "rRcC=d" and each removal as "rRcC-digits". For example, removing 3 and 7 from
// square 10 appends " r2c2-37".
std::string DescribeStep(const TStep& step) {
  std::string s = TechniqueName(step.FTechnique);
  s += ' ';
  AppendDigits(s, step.FDigits);
  s += ' ';
  bool first = true;
  for (int q = 0; q < 81; ++q)
    if (step.FLooked.Has(q)) {
      if (!first) s += ',';
      first = false;
      AppendSquare(s, q);
    }
  if (step.FPlaceSquare >= 0) {
    s += ' ';
    AppendSquare(s, step.FPlaceSquare);
    s += '=';
    s += static_cast<char>('0' + step.FPlaceDigit);
  }
  for (int q = 0; q < 81; ++q)
    if (step.FRemoved[q]) {
      s += ' ';
      AppendSquare(s, q);
      s += '-';
      AppendDigits(s, step.FRemoved[q]);
    }
  return s;
}
