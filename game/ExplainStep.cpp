#include "ExplainStep.h"

#include <algorithm>
#include <bit>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "NoteRules.h"
#include "StepSolver.h"

namespace {

// The engine counts squares row by row from 0; the board [col, row] from 1.
int ColOf(int q) {
  return q % 9 + 1;
}
int RowOf(int q) {
  return q / 9 + 1;
}
size_t MarkIndex(int q) {
  return size_t((ColOf(q) - 1) * 9 + RowOf(q) - 1);
}

TText HouseName(int h) {
  if (h < 9) return TText::Of(GAME_TEXT("GameText", "row %1"), {TText::Number(h + 1)});
  if (h < 18) return TText::Of(GAME_TEXT("GameText", "column %1"), {TText::Number(h - 8)});
  return TText::Of(GAME_TEXT("GameText", "box %1"), {TText::Number(h - 17)});
}

std::vector<TText> Numbers(const std::vector<int>& items) {
  std::vector<TText> texts;
  for (const int item : items) texts.push_back(TText::Number(item));
  return texts;
}

std::vector<int> DigitsOf(uint16_t mask) {
  std::vector<int> digits;
  for (int d = 1; d <= 9; ++d)
    if (mask & (1u << (d - 1))) digits.push_back(d);
  return digits;
}

// "2, 5 and 7"
TText DigitList(uint16_t mask) {
  return AndList(Numbers(DigitsOf(mask)));
}


// "rows 2, 6" or "columns 3, 5, 7": the lines of a fish, kept short; bit k - 1 for line k.
TText LineNames(uint16_t lines, bool rows) {
  std::vector<int> numbers;
  for (int k = 0; k < 9; ++k)
    if (lines & (1u << k)) numbers.push_back(k + 1);
  const TText list = CommaList(Numbers(numbers));
  return rows ? TText::Of(GAME_TEXT("GameText", "rows %1"), {list})
              : TText::Of(GAME_TEXT("GameText", "columns %1"), {list});
}

struct TFishLines {
  bool BaseIsRows = true;
  uint16_t Base = 0, Cover = 0;  // bit k - 1 for line k
};

// The lines of a fish, plain or finned: the removals lie outside its base lines, and its cover
// lines are those of its squares but the fins.
TFishLines FishLines(const TStep& step) {
  TFishLines fish;
  uint16_t rows = 0, cols = 0, coverRows = 0, coverCols = 0;
  for (int q = 0; q < 81; ++q) {
    if (!step.FLooked.Has(q)) continue;
    rows |= uint16_t(1u << (q / 9));
    cols |= uint16_t(1u << (q % 9));
    if (step.FFins.Has(q)) continue;
    coverRows |= uint16_t(1u << (q / 9));
    coverCols |= uint16_t(1u << (q % 9));
  }
  for (int q = 0; q < 81; ++q)
    if (step.FRemoved[q]) {
      fish.BaseIsRows = !(rows & (1u << (q / 9)));
      break;
    }
  fish.Base = fish.BaseIsRows ? rows : cols;
  fish.Cover = fish.BaseIsRows ? coverCols : coverRows;
  return fish;
}

bool IsFish(TTechnique technique) {
  return technique == TTechnique::XWing || technique == TTechnique::Swordfish ||
         technique == TTechnique::Jellyfish || technique == TTechnique::FinnedXWing ||
         technique == TTechnique::FinnedSwordfish;
}

// The house of the looked-at squares other than `except`: the line a pointing step clears, the box
// a claiming one does.
int CommonHouse(const TStep& step, int except) {
  for (int kind = 0; kind < 3; ++kind) {
    int house = -1;
    bool common = true;
    for (int q = 0; q < 81 && common; ++q)
      if (step.FLooked.Has(q)) {
        const int h = kHouses.FSquareHouses[q][kind];
        common = house < 0 || house == h;
        house = h;
      }
    if (common && house >= 0 && house != except) return house;
  }
  return except;
}

// "r4c3", as players write squares, in every language: a step names up to five squares, and the
// longer names of other languages would push it off the help line.
TText SquareName(int q) {
  return TText::Plain("r" + std::to_string(RowOf(q)) + "c" + std::to_string(ColOf(q)));
}

// "r1c1 and r4c4"; past two squares the help line is too short, so the first two and an
// ellipsis: the board shows them all.
TText SquareList(const std::vector<int>& squares) {
  std::vector<TText> names;
  for (size_t i = 0; i < squares.size() && i < 2; ++i) names.push_back(SquareName(squares[i]));
  if (squares.size() <= 2) return AndList(names);
  return TText::Of(GAME_TEXT("GameText", "%1, …"), {CommaList(names)});
}

// "r4c3 and r9c3 lose 5": the squares that lose the same digits as the first one does; where
// others lose other digits, an ellipsis stands for them.
TText Losses(const TStep& step) {
  std::vector<int> first;
  uint16_t mask = 0;
  bool others = false;
  for (int q = 0; q < 81; ++q) {
    if (!step.FRemoved[q]) continue;
    if (!mask) mask = step.FRemoved[q];
    if (step.FRemoved[q] == mask)
      first.push_back(q);
    else
      others = true;
  }
  if (first.empty()) return TText::Of(GAME_TEXT("GameText", "no square loses a digit"));
  const TText text = TText::Of(first.size() == 1 ? GAME_TEXT("GameText", "%1 loses %2")
                                                 : GAME_TEXT("GameText", "%1 lose %2"),
                               {SquareList(first), DigitList(mask)});
  return others ? TText::Of(GAME_TEXT("GameText", "%1; …"), {text}) : text;
}

std::vector<int> NarrowedSquares(const TStep& step) {
  std::vector<int> squares;
  for (int q = 0; q < 81; ++q)
    if (step.FRemoved[q]) squares.push_back(q);
  return squares;
}

uint16_t RemovedDigits(const TStep& step) {
  uint16_t removed = 0;
  for (const uint16_t m : step.FRemoved) removed |= m;
  return removed;
}

TText WingSentence(const TStep& step, const TText& name) {
  const TText lose = Losses(step);
  const TText z = DigitList(RemovedDigits(step));
  if (step.FLinkCount < 2) return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, lose});
  const TStepLink& first = step.FLinks[0];
  const TStepLink& last = step.FLinks[step.FLinkCount - 1];
  switch (step.FTechnique) {
    case TTechnique::XYWing:
      return TText::Of(GAME_TEXT("GameText", "%1: whatever %2 holds, %3 or %4 is %5, so %6"),
                       {name, SquareName(first.FTo), SquareName(first.FFrom), SquareName(last.FTo), z, lose});
    case TTechnique::XYZWing:
      return TText::Of(GAME_TEXT("GameText", "%1: one of %2 is %3, so %4"),
                       {name, AndList({SquareName(first.FTo), SquareName(first.FFrom), SquareName(last.FTo)}), z, lose});
    default: {
      // The two squares of the same pair are the ends; the strong link between them carries the
      // digit that links them.
      const TText x = TText::Number(first.FFromDigit);
      return TText::Of(GAME_TEXT("GameText", "%1: %2, %3 are %4 or %5; linked by %5 in %6, one is %4: %7"),
                       {name, SquareName(first.FFrom), SquareName(last.FTo), z, x, HouseName(step.FHouse), lose});
    }
  }
}

// The first house, row before column before box, that holds both squares.
int SharedHouse(int a, int b) {
  for (int kind = 0; kind < 3; ++kind)
    if (kHouses.FSquareHouses[a][kind] == kHouses.FSquareHouses[b][kind]) return kHouses.FSquareHouses[a][kind];
  return -1;
}

TText PatternSentence(const TStep& step, const TText& name) {
  const TText digit = DigitList(step.FDigits);
  const TText lose = Losses(step);
  if (step.FTechnique == TTechnique::FinnedXWing || step.FTechnique == TTechnique::FinnedSwordfish) {
    const TFishLines fish = FishLines(step);
    return TText::Of(GAME_TEXT("GameText", "%1: %3 hold %2 in %4 or %5; %6"),
                     {name, digit, LineNames(fish.Base, fish.BaseIsRows), LineNames(fish.Cover, !fish.BaseIsRows),
                      HouseName(step.FHouse), lose});
  }
  if (step.FTechnique == TTechnique::EmptyRectangle && step.FLinkCount >= 1) {
    int target = 0;
    while (target < 80 && !step.FRemoved[target]) ++target;
    return TText::Of(GAME_TEXT("GameText", "%1: with %2 at %3, %4 is %2 and %5 has none; %6"),
                     {name, digit, SquareName(target), SquareName(step.FLinks[0].FTo), HouseName(step.FHouse), lose});
  }
  if (step.FLinkCount != 3) return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, lose});
  // Skyscraper and kite: two strong links joined by a weak one, the free ends first and last.
  return TText::Of(GAME_TEXT("GameText", "%1: joined in %2, %3 or %4 is %5, so %6"),
                   {name, HouseName(SharedHouse(step.FLinks[1].FFrom, step.FLinks[1].FTo)),
                    SquareName(step.FLinks[0].FFrom), SquareName(step.FLinks[2].FTo), digit, lose});
}

TText UniquenessSentence(const TStep& step, const TText& name) {
  const TText lose = Losses(step);
  if (step.FTechnique == TTechnique::BugPlusOne)
    return TText::Of(GAME_TEXT("GameText", "%1: only %2 has three candidates; it must be %3, else two answers"),
                     {name, SquareName(step.FPlaceSquare), TText::Number(step.FPlaceDigit)});
  const std::vector<int> narrowed = NarrowedSquares(step);
  if (narrowed.empty()) return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, lose});
  if (step.FHouse >= 0 && step.FLinkCount == 1) {
    // Type 4: one digit of the pair is locked into two corners, so they lose the other.
    const TStepLink& link = step.FLinks[0];
    return TText::Of(GAME_TEXT("GameText", "%1: %2 is in %3 or %4; both lose %5, else two answers"),
                     {name, TText::Number(link.FFromDigit), SquareName(link.FFrom), SquareName(link.FTo),
                      DigitList(step.FRemoved[narrowed[0]])});
  }
  if (step.FLinkCount == 1) {
    // Type 2: one of the two corners with a digit more holds it.
    const TStepLink& link = step.FLinks[0];
    return TText::Of(GAME_TEXT("GameText", "%1: %2 or %3 is %4, else two answers; %5"),
                     {name, SquareName(link.FFrom), SquareName(link.FTo), TText::Number(link.FFromDigit), lose});
  }
  // Type 1: the corner left with only the pair would make the rectangle.
  return TText::Of(GAME_TEXT("GameText", "%1: %2 alone in %3 gives two answers; %4"),
                   {name, DigitList(step.FDigits), SquareName(narrowed[0]), lose});
}

TText ChainSentence(const TStep& step, const TText& name) {
  const TText digit = DigitList(step.FDigits);
  const TText lose = Losses(step);
  if (step.FTechnique == TTechnique::RemotePair && step.FLinkCount > 0)
    return TText::Of(GAME_TEXT("GameText", "%1: %2 alternate from %3 to %4, so %5"),
                     {name, digit, SquareName(step.FLinks[step.FLinkCount - 1].FTo), SquareName(step.FLinks[0].FFrom),
                      lose});
  if (step.FTechnique == TTechnique::SimpleColoring) {
    // Removals inside the chain: one colour saw itself and is false.
    bool inside = false;
    for (int q = 0; q < 81; ++q) inside = inside || (step.FRemoved[q] && step.FLooked.Has(q));
    if (inside)
      return TText::Of(GAME_TEXT("GameText", "%1: one colour sees itself and is false; %2"),
                       {name, lose});
    return TText::Of(GAME_TEXT("GameText", "%1: one colour holds %2; seeing both, %3"),
                     {name, digit, lose});
  }
  if (step.FLinkCount == 0) return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, lose});
  // The links run from the chain's far end back to where it started.
  const int end = step.FLinks[0].FFrom, begin = step.FLinks[step.FLinkCount - 1].FTo;
  if (step.FTechnique == TTechnique::Aic) {
    // The ends may hold different digits: name each with its own.
    const TStepLink& first = step.FLinks[step.FLinkCount - 1];
    return TText::Of(GAME_TEXT("GameText", "%1: %2 is %3 or %4 is %5, so %6"),
                     {name, SquareName(begin), TText::Number(first.FToDigit), SquareName(end),
                      TText::Number(step.FLinks[0].FFromDigit), lose});
  }
  return TText::Of(GAME_TEXT("GameText", "%1: %2 is in %3 or in %4, the chain's ends, so %5"),
                   {name, digit, SquareName(begin), SquareName(end), lose});
}

// The removed digits of an almost-locked-set step are the ones its end sets hold between them.
TText AlsSentence(const TStep& step, const TText& name) {
  const TText lose = Losses(step);
  const TText z = DigitList(RemovedDigits(step));
  if (step.FTechnique == TTechnique::SueDeCoq) {
    int box = -1;
    for (int q = 0; q < 81 && box < 0; ++q)
      if (step.FLooked.Has(q) && kHouses.FSquareHouses[q][2] != step.FHouse &&
          kHouses.FSquareHouses[q][step.FHouse < 9 ? 0 : 1] == step.FHouse)
        box = kHouses.FSquareHouses[q][2];
    return TText::Of(GAME_TEXT("GameText", "%1: %2 split between %3 and %4; %5"),
                     {name, DigitList(step.FDigits), HouseName(step.FHouse), HouseName(box), lose});
  }
  if (step.FLinkCount == 0) return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, lose});
  if (step.FTechnique == TTechnique::AlsXZ)
    return TText::Of(GAME_TEXT("GameText", "%1: two sets linked by %2, so one holds %3; %4"),
                     {name, TText::Number(step.FLinks[0].FFromDigit), z, lose});
  return TText::Of(GAME_TEXT("GameText", "%1: sets linked by %2, %3; an end has %4: %5"),
                   {name, TText::Number(step.FLinks[0].FFromDigit),
                    TText::Number(step.FLinks[step.FLinkCount - 1].FFromDigit), z, lose});
}

// What every branch of a forcing chain comes to: a digit placed or candidates removed.
TText ForcingSentence(const TStep& step, const TText& name) {
  const TText result = step.FPlaceSquare >= 0
                           ? TText::Of(GAME_TEXT("GameText", "%1 gets %2"),
                                       {SquareName(step.FPlaceSquare), TText::Number(step.FPlaceDigit)})
                           : Losses(step);
  // The square or house the branches start from is the first looked-at square's.
  int start = -1;
  for (int q = 0; q < 81 && start < 0; ++q)
    if (step.FLooked.Has(q) &&
        (step.FHouse < 0 || kHouses.FSquareHouses[q][0] == step.FHouse ||
         kHouses.FSquareHouses[q][1] == step.FHouse || kHouses.FSquareHouses[q][2] == step.FHouse))
      start = q;
  // A conclusion about a branch's own start: the other branches broke the position.
  const int root = step.FLinkCount ? step.FLinks[step.FLinkCount - 1].FTo : start;
  const int concluded = step.FPlaceSquare >= 0 ? step.FPlaceSquare : NarrowedSquares(step).front();
  const uint16_t concludedDigits =
      step.FPlaceSquare >= 0 ? uint16_t(1u << (step.FPlaceDigit - 1)) : step.FRemoved[concluded];
  const bool broken = step.FTechnique == TTechnique::HouseForcingChain
                          ? concludedDigits == step.FDigits && step.FLooked.Has(concluded) &&
                                (kHouses.FSquareHouses[concluded][0] == step.FHouse ||
                                 kHouses.FSquareHouses[concluded][1] == step.FHouse ||
                                 kHouses.FSquareHouses[concluded][2] == step.FHouse)
                          : concluded == root;
  if (broken)
    return TText::Of(step.FPlaceSquare >= 0
                         ? GAME_TEXT("GameText", "%1: %2 without %3 breaks the position, so %4")
                         : GAME_TEXT("GameText", "%1: %2 as %3 breaks the position, so %4"),
                     {name, SquareName(concluded), DigitList(concludedDigits), result});
  switch (step.FTechnique) {
    case TTechnique::HouseForcingChain:
      return TText::Of(GAME_TEXT("GameText", "%1: wherever %2 goes in %3, %4"),
                       {name, DigitList(step.FDigits), HouseName(step.FHouse), result});
    case TTechnique::DigitForcingChain:
      return TText::Of(GAME_TEXT("GameText", "%1: whether %2 is %3 or not, %4"),
                       {name, SquareName(root), DigitList(step.FDigits), result});
    default:
      return TText::Of(GAME_TEXT("GameText", "%1: whatever %2 holds, %3"), {name, SquareName(root), result});
  }
}

}  // namespace

TText FamilyTitle(TRating family) {
  static const char* const kNames[] = {
      GAME_TEXT("GameText", "Singles"),    GAME_TEXT("GameText", "Intersections"),
      GAME_TEXT("GameText", "Subsets"),    GAME_TEXT("GameText", "Fish"),
      GAME_TEXT("GameText", "Patterns"),   GAME_TEXT("GameText", "Wings"),
      GAME_TEXT("GameText", "Uniqueness"), GAME_TEXT("GameText", "Chains"),
      GAME_TEXT("GameText", "Almost locked sets"), GAME_TEXT("GameText", "Forcing chains"),
      GAME_TEXT("GameText", "Search")};
  return TText::Of(kNames[static_cast<int>(family)]);
}

TText TechniqueTitle(TTechnique technique) {
  static const char* const kNames[kTechniqueCount] = {
      GAME_TEXT("GameText", "Naked single"),     GAME_TEXT("GameText", "Hidden single"),
      GAME_TEXT("GameText", "Pointing"),         GAME_TEXT("GameText", "Claiming"),
      GAME_TEXT("GameText", "Naked pair"),       GAME_TEXT("GameText", "Hidden pair"),
      GAME_TEXT("GameText", "Naked triple"),     GAME_TEXT("GameText", "Hidden triple"),
      GAME_TEXT("GameText", "Naked quad"),       GAME_TEXT("GameText", "Hidden quad"),
      GAME_TEXT("GameText", "X-wing"),           GAME_TEXT("GameText", "Swordfish"),
      GAME_TEXT("GameText", "Jellyfish"),        GAME_TEXT("GameText", "Skyscraper"),
      GAME_TEXT("GameText", "Two-string kite"),  GAME_TEXT("GameText", "Empty rectangle"),
      GAME_TEXT("GameText", "Finned X-wing"),    GAME_TEXT("GameText", "Finned swordfish"),
      GAME_TEXT("GameText", "XY-wing"),          GAME_TEXT("GameText", "XYZ-wing"),
      GAME_TEXT("GameText", "W-wing"),           GAME_TEXT("GameText", "Unique rectangle"),
      GAME_TEXT("GameText", "BUG+1"),            GAME_TEXT("GameText", "Simple colouring"),
      GAME_TEXT("GameText", "X-chain"),          GAME_TEXT("GameText", "Remote pair"),
      GAME_TEXT("GameText", "XY-chain"),         GAME_TEXT("GameText", "Alternating chain"),
      GAME_TEXT("GameText", "ALS-XZ"),           GAME_TEXT("GameText", "ALS-XY-wing"),
      GAME_TEXT("GameText", "Sue de Coq"),       GAME_TEXT("GameText", "Cell forcing chain"),
      GAME_TEXT("GameText", "House forcing chain"), GAME_TEXT("GameText", "Digit forcing chain")};
  return TText::Of(kNames[static_cast<int>(technique)]);
}

TText StepSentence(const TStep& step) {
  const TText name = TechniqueTitle(step.FTechnique);
  const TText digits = DigitList(step.FDigits);
  switch (FamilyOf(step.FTechnique)) {
    case TRating::Single:
      if (step.FTechnique == TTechnique::NakedSingle)
        return TText::Of(
            GAME_TEXT("GameText", "%1: %2 is the only digit left for %3"),
            {name, digits,
             TText::Of(GAME_TEXT("GameText", "row %1, column %2"),
                       {TText::Number(RowOf(step.FPlaceSquare)), TText::Number(ColOf(step.FPlaceSquare))})});
      return TText::Of(GAME_TEXT("GameText", "%1: %2 fits only %3 in %4"),
                       {name, digits, SquareName(step.FPlaceSquare), HouseName(step.FHouse)});
    case TRating::Intersection:
      return TText::Of(GAME_TEXT("GameText", "%1: in %2, %3 fits only %4, so %5"),
                       {name, HouseName(step.FHouse), digits, HouseName(CommonHouse(step, step.FHouse)),
                        Losses(step)});
    case TRating::Subset: {
      // Kept short: the help line holds about 80 characters at the opening size.
      static const char* const kCount[] = {GAME_TEXT("GameText", "no"), GAME_TEXT("GameText", "one"),
                                           GAME_TEXT("GameText", "two"), GAME_TEXT("GameText", "three"),
                                           GAME_TEXT("GameText", "four")};
      const TText count = TText::Of(kCount[std::popcount(step.FDigits)]);
      const TText house = HouseName(step.FHouse);
      if (step.FTechnique == TTechnique::NakedPair || step.FTechnique == TTechnique::NakedTriple ||
          step.FTechnique == TTechnique::NakedQuad)
      {
        const std::vector<int> narrowed = NarrowedSquares(step);
        return TText::Of(narrowed.size() == 1 ? GAME_TEXT("GameText", "%1: %2 fill %3 squares of %4; %5 loses them")
                                              : GAME_TEXT("GameText", "%1: %2 fill %3 squares of %4; %5 lose them"),
                         {name, digits, count, house, SquareList(narrowed)});
      }
      // The squares that lose something come first, so a cut list still names them.
      std::vector<int> pattern = NarrowedSquares(step);
      for (int q = 0; q < 81; ++q)
        if (step.FLooked.Has(q) && !step.FRemoved[q]) pattern.push_back(q);
      return TText::Of(GAME_TEXT("GameText", "%1: in %2, %3 fit only %4; they lose the rest"),
                       {name, house, digits, SquareList(pattern)});
    }
    case TRating::Fish: {
      const TFishLines fish = FishLines(step);
      return TText::Of(GAME_TEXT("GameText", "%1: %2 in %3 lies in %4; %5"),
                       {name, digits, LineNames(fish.Base, fish.BaseIsRows), LineNames(fish.Cover, !fish.BaseIsRows),
                        Losses(step)});
    }
    case TRating::Pattern:
      return PatternSentence(step, name);
    case TRating::Wing:
      return WingSentence(step, name);
    case TRating::Uniqueness:
      return UniquenessSentence(step, name);
    case TRating::Als:
      return AlsSentence(step, name);
    case TRating::Forcing:
      return ForcingSentence(step, name);
    default:
      break;
  }
  return ChainSentence(step, name);
}

namespace {

// The engine keeps a chain's links from its far end back to where it started, and a forcing
// chain's from what it concludes back to each assumption.
bool LinksRunBack(TTechnique technique) {
  switch (technique) {
    case TTechnique::XChain:
    case TTechnique::RemotePair:
    case TTechnique::XYChain:
    case TTechnique::Aic:
    case TTechnique::CellForcingChain:
    case TTechnique::HouseForcingChain:
    case TTechnique::DigitForcingChain:
      return true;
    default:
      return false;
  }
}

// Chains of two-candidate squares: each end square's other digit is where the chain ends.
bool EndsInPairs(TTechnique technique) {
  return technique == TTechnique::XYWing || technique == TTechnique::WWing ||
         technique == TTechnique::XYChain || technique == TTechnique::RemotePair;
}

// Steps whose links make one chain (or, for simple colouring, a tree) of alternating inference:
// what holds at one candidate rules out the next across a weak link, what fails forces the next
// across a strong one.
bool Alternates(TTechnique technique) {
  switch (technique) {
    case TTechnique::Skyscraper:
    case TTechnique::TwoStringKite:
    case TTechnique::EmptyRectangle:
    case TTechnique::XYWing:
    case TTechnique::WWing:
    case TTechnique::SimpleColoring:
    case TTechnique::XChain:
    case TTechnique::RemotePair:
    case TTechnique::XYChain:
    case TTechnique::Aic:
      return true;
    default:
      return false;
  }
}

bool IsForcing(TTechnique technique) {
  return FamilyOf(technique) == TRating::Forcing;
}

TExplainLink LinkOf(int from, int fromDigit, int to, int toDigit, bool strong) {
  return {ColOf(from), RowOf(from), fromDigit, ColOf(to), RowOf(to), toDigit, strong};
}

int SquareOf(int col, int row) {
  return (row - 1) * 9 + col - 1;
}

// The step's links pointing the way the reasoning runs, with the strong link inside each square of
// two candidates where a chain turns from one digit to the other, its end squares' included.
std::vector<TExplainLink> ChainLinks(const TStep& step, const TLogicGrid& grid) {
  std::vector<TExplainLink> links;
  for (int k = 0; k < step.FLinkCount; ++k) {
    const TStepLink& l = step.FLinks[k];
    links.push_back(LinkOf(l.FFrom, l.FFromDigit, l.FTo, l.FToDigit, l.FStrong));
  }
  if (LinksRunBack(step.FTechnique)) {
    std::reverse(links.begin(), links.end());
    for (TExplainLink& l : links)
      l = {l.ToCol, l.ToRow, l.ToDigit, l.FromCol, l.FromRow, l.FromDigit, l.Strong};
  }
  if (!Alternates(step.FTechnique) || links.empty()) return links;
  const auto pair = [&](int col, int row) { return std::popcount(grid.FCand[SquareOf(col, row)]) == 2; };
  const auto other = [&](int col, int row, int d) {
    return DigitsOf(uint16_t(grid.FCand[SquareOf(col, row)] & ~(1u << (d - 1)))).front();
  };
  std::vector<TExplainLink> out;
  const TExplainLink& first = links.front();
  if (EndsInPairs(step.FTechnique) && pair(first.FromCol, first.FromRow))
    out.push_back({first.FromCol, first.FromRow, other(first.FromCol, first.FromRow, first.FromDigit),
                   first.FromCol, first.FromRow, first.FromDigit, true});
  for (size_t k = 0; k < links.size(); ++k) {
    if (k > 0) {
      const TExplainLink &a = links[k - 1], &b = links[k];
      const bool turns = a.ToCol == b.FromCol && a.ToRow == b.FromRow && a.ToDigit != b.FromDigit;
      const bool inside =
          (a.FromCol == a.ToCol && a.FromRow == a.ToRow) || (b.FromCol == b.ToCol && b.FromRow == b.ToRow);
      if (turns && !inside && pair(a.ToCol, a.ToRow))
        out.push_back({a.ToCol, a.ToRow, a.ToDigit, b.FromCol, b.FromRow, b.FromDigit, true});
    }
    out.push_back(links[k]);
  }
  const TExplainLink& last = links.back();
  if (EndsInPairs(step.FTechnique) && pair(last.ToCol, last.ToRow))
    out.push_back({last.ToCol, last.ToRow, last.ToDigit, last.ToCol, last.ToRow,
                   other(last.ToCol, last.ToRow, last.ToDigit), true});
  return out;
}

// The chain's candidates in two colours: along a chain each link turns "holds" into "does not" or
// back, so the first candidate is "does not" when a strong link leaves it. A forcing chain's
// assumptions hold and each candidate it reaches holds or goes by its link. A group of a chain
// (the digit's squares where a box meets a line) takes its first square's colour. The ends are the
// candidates no link reaches and those no link leaves.
void ColourChain(const TStep& step, const TLogicGrid& grid, TStepDrawing& drawing) {
  const bool forcing = IsForcing(step.FTechnique);
  if ((!Alternates(step.FTechnique) && !forcing) || drawing.Links.empty()) return;
  const auto coloured = [&](int col, int row, int d) {
    return drawing.ChainOn.Has(col, row, d) || drawing.ChainOff.Has(col, row, d);
  };
  const auto colour = [&](int col, int row, int d, bool on) {
    if (coloured(col, row, d)) return;
    TNoteGrid& target = on ? drawing.ChainOn : drawing.ChainOff;
    target.SetMask(col, row, target.Mask(col, row) | NoteBit(d));
  };
  for (const TExplainLink& l : drawing.Links) {
    if (forcing) {
      colour(l.FromCol, l.FromRow, l.FromDigit, true);
      colour(l.ToCol, l.ToRow, l.ToDigit, l.Strong);
      continue;
    }
    colour(l.FromCol, l.FromRow, l.FromDigit, !l.Strong);
    colour(l.ToCol, l.ToRow, l.ToDigit, !drawing.ChainOn.Has(l.FromCol, l.FromRow, l.FromDigit));
  }
  if (step.FTechnique == TTechnique::Aic)
    for (const TExplainLink& l : drawing.Links)
      for (const auto& [col, row, d] :
           {std::tuple{l.FromCol, l.FromRow, l.FromDigit}, std::tuple{l.ToCol, l.ToRow, l.ToDigit}}) {
        const int q = SquareOf(col, row);
        const bool on = drawing.ChainOn.Has(col, row, d);
        for (const int kind : {0, 1}) {
          std::vector<int> group;
          for (const uint8_t p : kHouses.FHouseSquares[kHouses.FSquareHouses[q][kind]])
            if (p != q && kHouses.FSquareHouses[p][2] == kHouses.FSquareHouses[q][2] &&
                (grid.FCand[p] & (1u << (d - 1))))
              group.push_back(p);
          bool whole = !group.empty();
          for (const int p : group) whole = whole && step.FLooked.Has(p) && !coloured(ColOf(p), RowOf(p), d);
          if (!whole) continue;
          group.push_back(q);
          std::sort(group.begin(), group.end());
          drawing.Groups.push_back({d, ColOf(group.front()), RowOf(group.front()), ColOf(group.back()), RowOf(group.back())});
          for (const int p : group) {
            colour(ColOf(p), RowOf(p), d, on);
            drawing.Pattern.SetMask(ColOf(p), RowOf(p),
                                    drawing.Pattern.Mask(ColOf(p), RowOf(p)) | NoteBit(d));
          }
        }
      }
  // Only the chain's own candidates carry its colours: another digit of a square it passes
  // through is no part of it.
  if (!forcing)
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row)
        drawing.Pattern.SetMask(col, row,
                                drawing.Pattern.Mask(col, row) &
                                    (drawing.ChainOn.Mask(col, row) | drawing.ChainOff.Mask(col, row)));
  if (drawing.Links.size() < 2 || step.FTechnique == TTechnique::SimpleColoring) return;
  TNoteGrid reached, left;
  for (const TExplainLink& l : drawing.Links) {
    reached.SetMask(l.ToCol, l.ToRow, reached.Mask(l.ToCol, l.ToRow) | NoteBit(l.ToDigit));
    left.SetMask(l.FromCol, l.FromRow, left.Mask(l.FromCol, l.FromRow) | NoteBit(l.FromDigit));
  }
  for (const TExplainLink& l : drawing.Links) {
    if (!reached.Has(l.FromCol, l.FromRow, l.FromDigit))
      drawing.Ends.SetMask(l.FromCol, l.FromRow,
                           drawing.Ends.Mask(l.FromCol, l.FromRow) | NoteBit(l.FromDigit));
    if (!left.Has(l.ToCol, l.ToRow, l.ToDigit))
      drawing.Ends.SetMask(l.ToCol, l.ToRow, drawing.Ends.Mask(l.ToCol, l.ToRow) | NoteBit(l.ToDigit));
  }
}

// What the step shows: the candidates of the squares it looks at and of those it narrows.
TStepDrawing DrawingOf(const TStep& step, const TLogicGrid& grid) {
  TStepDrawing drawing;
  for (int q = 0; q < 81; ++q) {
    if (grid.FValue[q] || !(step.FLooked.Has(q) || step.FRemoved[q] || q == step.FPlaceSquare)) continue;
    drawing.Shown.SetMask(ColOf(q), RowOf(q), grid.FCand[q]);
    drawing.Removed.SetMask(ColOf(q), RowOf(q), grid.FCand[q] & step.FRemoved[q]);
    if (step.FLooked.Has(q))
      drawing.Pattern.SetMask(ColOf(q), RowOf(q), grid.FCand[q] & step.FDigits & TNoteMask(~step.FRemoved[q]));
  }
  drawing.Links = ChainLinks(step, grid);
  for (const TExplainLink& link : drawing.Links) {
    // A chain's digits beyond the one it proves are its pattern too: the links join them.
    for (const auto& [col, row, d] : {std::tuple{link.FromCol, link.FromRow, link.FromDigit},
                                      std::tuple{link.ToCol, link.ToRow, link.ToDigit}}) {
      const int q = (row - 1) * 9 + col - 1;
      if (!grid.FValue[q] && (grid.FCand[q] & ~step.FRemoved[q] & (1u << (d - 1))))
        drawing.Pattern.SetMask(col, row, drawing.Pattern.Mask(col, row) | TNoteMask(1u << (d - 1)));
    }
  }
  ColourChain(step, grid, drawing);
  if (step.FPlaceSquare >= 0) {
    drawing.PlaceCol = ColOf(step.FPlaceSquare);
    drawing.PlaceRow = RowOf(step.FPlaceSquare);
    drawing.PlaceDigit = step.FPlaceDigit;
  }
  if (IsFish(step.FTechnique)) {
    const TFishLines fish = FishLines(step);
    (fish.BaseIsRows ? drawing.BaseRows : drawing.BaseCols) = fish.Base;
    (fish.BaseIsRows ? drawing.CoverCols : drawing.CoverRows) = fish.Cover;
    for (int q = 0; q < 81; ++q)
      if (step.FFins.Has(q)) drawing.Fins.Include(ColOf(q), RowOf(q));
  }
  return drawing;
}

}  // namespace

bool FindExplainedStep(const TBoard& play, const TNoteGrid& notes, const TBoard& answer,
                       TExplainedStep& out) {
  uint8_t squares[81];
  for (int q = 0; q < 81; ++q) squares[q] = static_cast<uint8_t>(play.At(ColOf(q), RowOf(q)).Value);
  TLogicGrid grid = TLogicGrid::FromSquares(squares);
  for (int q = 0; q < 81; ++q) {
    const uint16_t narrowed = grid.FCand[q] & notes.Mask(ColOf(q), RowOf(q));
    if (!grid.FValue[q] && (narrowed & NoteBit(answer.At(ColOf(q), RowOf(q)).Value)))
      grid.FCand[q] = narrowed;
  }
  TStep step;
  if (!FindStep(grid, step)) return false;
  out = TExplainedStep{};
  out.Sentence = StepSentence(step);
  out.Drawing = DrawingOf(step, grid);
  for (int q = 0; q < 81; ++q) {
    if (step.FLooked.Has(q)) out.Marks.set(MarkIndex(q));
    if (!step.FRemoved[q]) continue;
    out.Narrowed.set(MarkIndex(q));
    out.NotesAfter.SetMask(ColOf(q), RowOf(q), grid.FCand[q] & TNoteMask(~step.FRemoved[q]));
  }
  if (step.FPlaceSquare >= 0) {
    out.PlaceCol = ColOf(step.FPlaceSquare);
    out.PlaceRow = RowOf(step.FPlaceSquare);
    out.PlaceDigit = step.FPlaceDigit;
  }
  return true;
}

void ApplyExplainedStep(const TExplainedStep& step, TBoard& play, TNoteGrid& notes) {
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (step.Narrowed[size_t((col - 1) * 9 + row - 1)])
        notes.SetMask(col, row, step.NotesAfter.Mask(col, row));
  if (step.PlaceDigit == 0) return;
  play.At(step.PlaceCol, step.PlaceRow) = {step.PlaceDigit, false};
  NoteDigitWritten(notes, step.PlaceCol, step.PlaceRow, step.PlaceDigit);
}
