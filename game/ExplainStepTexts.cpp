// The game's row of each technique: the title the player reads and the sentence that explains a
// step of it, beside the engine's table of techniques (engine/StepSolver.cpp) and keyed the same
// way; and each family's names for the player.
#include "ExplainStepTexts.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ExplainStep.h"
#include "StepSolver.h"

namespace {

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
  const TText text = TText::Of(
      first.size() == 1 ? GAME_TEXT("GameText", "%1 loses %2") : GAME_TEXT("GameText", "%1 lose %2"),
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

// "Naked pair: r1c2 loses 5": the name and what the step removes, where a sentence of its own
// has too little to go on.
TText PlainSentence(const TStep& step, const TText& name) {
  return TText::Of(GAME_TEXT("GameText", "%1: %2"), {name, Losses(step)});
}

TText NakedSingleSentence(const TStep& step, const TText& name) {
  return TText::Of(
      GAME_TEXT("GameText", "%1: %2 is the only digit left for %3"),
      {name, DigitList(step.FDigits),
       TText::Of(GAME_TEXT("GameText", "row %1, column %2"),
                 {TText::Number(RowOf(step.FPlaceSquare)), TText::Number(ColOf(step.FPlaceSquare))})});
}

TText HiddenSingleSentence(const TStep& step, const TText& name) {
  return TText::Of(GAME_TEXT("GameText", "%1: %2 fits only %3 in %4"),
                   {name, DigitList(step.FDigits), SquareName(step.FPlaceSquare), HouseName(step.FHouse)});
}

TText IntersectionSentence(const TStep& step, const TText& name) {
  return TText::Of(GAME_TEXT("GameText", "%1: in %2, %3 fits only %4, so %5"),
                   {name, HouseName(step.FHouse), DigitList(step.FDigits),
                    HouseName(CommonHouse(step, step.FHouse)), Losses(step)});
}

// Kept short: the help line holds about 80 characters at the opening size.
TText NakedSubsetSentence(const TStep& step, const TText& name) {
  static const char* const kCount[] = {GAME_TEXT("GameText", "no"), GAME_TEXT("GameText", "one"),
                                       GAME_TEXT("GameText", "two"), GAME_TEXT("GameText", "three"),
                                       GAME_TEXT("GameText", "four")};
  const std::vector<int> narrowed = NarrowedSquares(step);
  return TText::Of(narrowed.size() == 1 ? GAME_TEXT("GameText", "%1: %2 fill %3 squares of %4; %5 loses them")
                                        : GAME_TEXT("GameText", "%1: %2 fill %3 squares of %4; %5 lose them"),
                   {name, DigitList(step.FDigits), TText::Of(kCount[std::popcount(step.FDigits)]),
                    HouseName(step.FHouse), SquareList(narrowed)});
}

TText HiddenSubsetSentence(const TStep& step, const TText& name) {
  // The squares that lose something come first, so a cut list still names them.
  std::vector<int> pattern = NarrowedSquares(step);
  for (int q = 0; q < 81; ++q)
    if (step.FLooked.Has(q) && !step.FRemoved[q]) pattern.push_back(q);
  return TText::Of(GAME_TEXT("GameText", "%1: in %2, %3 fit only %4; they lose the rest"),
                   {name, HouseName(step.FHouse), DigitList(step.FDigits), SquareList(pattern)});
}

TText FishSentence(const TStep& step, const TText& name) {
  const TFishLines fish = FishLines(step);
  return TText::Of(GAME_TEXT("GameText", "%1: %2 in %3 lies in %4; %5"),
                   {name, DigitList(step.FDigits), LineNames(fish.Base, fish.BaseIsRows),
                    LineNames(fish.Cover, !fish.BaseIsRows), Losses(step)});
}

// The first house, row before column before box, that holds both squares.
int SharedHouse(int a, int b) {
  for (int kind = 0; kind < 3; ++kind)
    if (kHouses.FSquareHouses[a][kind] == kHouses.FSquareHouses[b][kind])
      return kHouses.FSquareHouses[a][kind];
  return -1;
}

// Skyscraper and kite: two strong links joined by a weak one, the free ends first and last.
TText TwoLinksSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount != 3) return PlainSentence(step, name);
  return TText::Of(GAME_TEXT("GameText", "%1: joined in %2, %3 or %4 is %5, so %6"),
                   {name, HouseName(SharedHouse(step.FLinks[1].FFrom, step.FLinks[1].FTo)),
                    SquareName(step.FLinks[0].FFrom), SquareName(step.FLinks[2].FTo), DigitList(step.FDigits),
                    Losses(step)});
}

TText EmptyRectangleSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount < 1) return PlainSentence(step, name);
  const std::vector<int> narrowed = NarrowedSquares(step);
  const int target = narrowed.empty() ? 80 : narrowed.front();
  return TText::Of(GAME_TEXT("GameText", "%1: with %2 at %3, %4 is %2 and %5 has none; %6"),
                   {name, DigitList(step.FDigits), SquareName(target), SquareName(step.FLinks[0].FTo),
                    HouseName(step.FHouse), Losses(step)});
}

TText FinnedFishSentence(const TStep& step, const TText& name) {
  const TFishLines fish = FishLines(step);
  return TText::Of(GAME_TEXT("GameText", "%1: %3 hold %2 in %4 or %5; %6"),
                   {name, DigitList(step.FDigits), LineNames(fish.Base, fish.BaseIsRows),
                    LineNames(fish.Cover, !fish.BaseIsRows), HouseName(step.FHouse), Losses(step)});
}

// A wing as its two links name it: the wing before the pivot, the pivot (for a W-wing, the strong
// link's near end), the wing after it, and the digits whatever sees the wings loses.
struct TWing {
  TText First, Pivot, Last, Removed;
  int Digit = 0;  // the digit the first link is about
};

TWing WingOf(const TStep& step) {
  const TStepLink& first = step.FLinks[0];
  const TStepLink& last = step.FLinks[step.FLinkCount - 1];
  return {SquareName(first.FFrom), SquareName(first.FTo), SquareName(last.FTo),
          DigitList(RemovedDigits(step)), first.FFromDigit};
}

TText XYWingSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount < 2) return PlainSentence(step, name);
  const TWing w = WingOf(step);
  return TText::Of(GAME_TEXT("GameText", "%1: whatever %2 holds, %3 or %4 is %5, so %6"),
                   {name, w.Pivot, w.First, w.Last, w.Removed, Losses(step)});
}

TText XYZWingSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount < 2) return PlainSentence(step, name);
  const TWing w = WingOf(step);
  return TText::Of(GAME_TEXT("GameText", "%1: one of %2 is %3, so %4"),
                   {name, AndList({w.Pivot, w.First, w.Last}), w.Removed, Losses(step)});
}

// The two squares of the same pair are the ends; the strong link between them carries the digit
// that links them.
TText WWingSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount < 2) return PlainSentence(step, name);
  const TWing w = WingOf(step);
  return TText::Of(
      GAME_TEXT("GameText", "%1: %2, %3 are %4 or %5; linked by %5 in %6, one is %4: %7"),
      {name, w.First, w.Last, w.Removed, TText::Number(w.Digit), HouseName(step.FHouse), Losses(step)});
}

TText UniqueRectangleSentence(const TStep& step, const TText& name) {
  const std::vector<int> narrowed = NarrowedSquares(step);
  if (narrowed.empty()) return PlainSentence(step, name);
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
    return TText::Of(
        GAME_TEXT("GameText", "%1: %2 or %3 is %4, else two answers; %5"),
        {name, SquareName(link.FFrom), SquareName(link.FTo), TText::Number(link.FFromDigit), Losses(step)});
  }
  // Type 1: the corner left with only the pair would make the rectangle.
  return TText::Of(GAME_TEXT("GameText", "%1: %2 alone in %3 gives two answers; %4"),
                   {name, DigitList(step.FDigits), SquareName(narrowed[0]), Losses(step)});
}

TText BugPlusOneSentence(const TStep& step, const TText& name) {
  return TText::Of(GAME_TEXT("GameText", "%1: only %2 has three candidates; it must be %3, else two answers"),
                   {name, SquareName(step.FPlaceSquare), TText::Number(step.FPlaceDigit)});
}

TText ColouringSentence(const TStep& step, const TText& name) {
  // Removals inside the chain: one colour saw itself and is false.
  bool inside = false;
  for (int q = 0; q < 81; ++q) inside = inside || (step.FRemoved[q] && step.FLooked.Has(q));
  if (inside)
    return TText::Of(GAME_TEXT("GameText", "%1: one colour sees itself and is false; %2"),
                     {name, Losses(step)});
  return TText::Of(GAME_TEXT("GameText", "%1: one colour holds %2; seeing both, %3"),
                   {name, DigitList(step.FDigits), Losses(step)});
}

// The links of a chain run from its far end back to where it started.
TText ChainEndsSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount == 0) return PlainSentence(step, name);
  return TText::Of(GAME_TEXT("GameText", "%1: %2 is in %3 or in %4, the chain's ends, so %5"),
                   {name, DigitList(step.FDigits), SquareName(step.FLinks[step.FLinkCount - 1].FTo),
                    SquareName(step.FLinks[0].FFrom), Losses(step)});
}

TText RemotePairSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount == 0) return PlainSentence(step, name);
  return TText::Of(GAME_TEXT("GameText", "%1: %2 alternate from %3 to %4, so %5"),
                   {name, DigitList(step.FDigits), SquareName(step.FLinks[step.FLinkCount - 1].FTo),
                    SquareName(step.FLinks[0].FFrom), Losses(step)});
}

// The ends may hold different digits: each is named with its own.
TText AicSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount == 0) return PlainSentence(step, name);
  const TStepLink& first = step.FLinks[step.FLinkCount - 1];
  return TText::Of(
      GAME_TEXT("GameText", "%1: %2 is %3 or %4 is %5, so %6"),
      {name, SquareName(first.FTo), TText::Number(first.FToDigit), SquareName(step.FLinks[0].FFrom),
       TText::Number(step.FLinks[0].FFromDigit), Losses(step)});
}

// The removed digits of an almost-locked-set step are the ones its end sets hold between them.
TText AlsXZSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount == 0) return PlainSentence(step, name);
  return TText::Of(
      GAME_TEXT("GameText", "%1: two sets linked by %2, so one holds %3; %4"),
      {name, TText::Number(step.FLinks[0].FFromDigit), DigitList(RemovedDigits(step)), Losses(step)});
}

TText AlsXYWingSentence(const TStep& step, const TText& name) {
  if (step.FLinkCount == 0) return PlainSentence(step, name);
  return TText::Of(GAME_TEXT("GameText", "%1: sets linked by %2, %3; an end has %4: %5"),
                   {name, TText::Number(step.FLinks[0].FFromDigit),
                    TText::Number(step.FLinks[step.FLinkCount - 1].FFromDigit),
                    DigitList(RemovedDigits(step)), Losses(step)});
}

TText SueDeCoqSentence(const TStep& step, const TText& name) {
  int box = -1;
  for (int q = 0; q < 81 && box < 0; ++q)
    if (step.FLooked.Has(q) && kHouses.FSquareHouses[q][2] != step.FHouse &&
        kHouses.FSquareHouses[q][step.FHouse < 9 ? 0 : 1] == step.FHouse)
      box = kHouses.FSquareHouses[q][2];
  return TText::Of(GAME_TEXT("GameText", "%1: %2 split between %3 and %4; %5"),
                   {name, DigitList(step.FDigits), HouseName(step.FHouse), HouseName(box), Losses(step)});
}

bool InHouse(int q, int h) {
  return kHouses.FSquareHouses[q][0] == h || kHouses.FSquareHouses[q][1] == h ||
         kHouses.FSquareHouses[q][2] == h;
}

// What every branch of a forcing chain comes to, and where: a digit placed or candidates removed.
struct TForcingEnd {
  TText Result;
  int Root = -1;       // the square the last branch starts from
  int Concluded = -1;  // the square the branches agree on
  uint16_t ConcludedDigits = 0;
};

TForcingEnd ForcingEndOf(const TStep& step) {
  TForcingEnd end;
  end.Result = step.FPlaceSquare >= 0
                   ? TText::Of(GAME_TEXT("GameText", "%1 gets %2"),
                               {SquareName(step.FPlaceSquare), TText::Number(step.FPlaceDigit)})
                   : Losses(step);
  // The square or house the branches start from is the first looked-at square's.
  int start = -1;
  for (int q = 0; q < 81 && start < 0; ++q)
    if (step.FLooked.Has(q) && (step.FHouse < 0 || InHouse(q, step.FHouse))) start = q;
  end.Root = step.FLinkCount ? step.FLinks[step.FLinkCount - 1].FTo : start;
  end.Concluded = step.FPlaceSquare >= 0 ? step.FPlaceSquare : NarrowedSquares(step).front();
  end.ConcludedDigits =
      step.FPlaceSquare >= 0 ? uint16_t(1u << (step.FPlaceDigit - 1)) : step.FRemoved[end.Concluded];
  return end;
}

// A conclusion about a branch's own start: the other branches broke the position.
TText BrokenSentence(const TStep& step, const TText& name, const TForcingEnd& end) {
  return TText::Of(step.FPlaceSquare >= 0
                       ? GAME_TEXT("GameText", "%1: %2 without %3 breaks the position, so %4")
                       : GAME_TEXT("GameText", "%1: %2 as %3 breaks the position, so %4"),
                   {name, SquareName(end.Concluded), DigitList(end.ConcludedDigits), end.Result});
}

TText CellForcingSentence(const TStep& step, const TText& name) {
  const TForcingEnd end = ForcingEndOf(step);
  if (end.Concluded == end.Root) return BrokenSentence(step, name, end);
  return TText::Of(GAME_TEXT("GameText", "%1: whatever %2 holds, %3"),
                   {name, SquareName(end.Root), end.Result});
}

TText HouseForcingSentence(const TStep& step, const TText& name) {
  const TForcingEnd end = ForcingEndOf(step);
  if (end.ConcludedDigits == step.FDigits && step.FLooked.Has(end.Concluded) &&
      InHouse(end.Concluded, step.FHouse))
    return BrokenSentence(step, name, end);
  return TText::Of(GAME_TEXT("GameText", "%1: wherever %2 goes in %3, %4"),
                   {name, DigitList(step.FDigits), HouseName(step.FHouse), end.Result});
}

TText DigitForcingSentence(const TStep& step, const TText& name) {
  const TForcingEnd end = ForcingEndOf(step);
  if (end.Concluded == end.Root) return BrokenSentence(step, name, end);
  return TText::Of(GAME_TEXT("GameText", "%1: whether %2 is %3 or not, %4"),
                   {name, SquareName(end.Root), DigitList(step.FDigits), end.Result});
}

// A dynamic or nested forcing chain: the assumption, where its branch broke (a square with no
// digit left, or a house without room for one), and, nested, an inner assumption its branch ruled
// out on the way. The links run from the break back to the assumption. Kept short: the help line
// holds about 80 characters at the opening size.
TText DynamicForcingSentence(const TStep& step, const TText& name) {
  const std::vector<int> narrowed = NarrowedSquares(step);
  if (narrowed.empty() || step.FLinkCount == 0) return PlainSentence(step, name);
  const TStepLink& broken = step.FLinks[0];
  const TText assumed =
      TText::Of(GAME_TEXT("GameText", "%1 = %2"), {SquareName(narrowed.front()), DigitList(step.FDigits)});
  const TText end =
      step.FHouse >= 0 ? TText::Of(GAME_TEXT("GameText", "%1 has no %2"),
                                   {HouseName(step.FHouse), TText::Number(broken.FFromDigit)})
                       : TText::Of(GAME_TEXT("GameText", "%1 has no digit left"), {SquareName(broken.FFrom)});
  if (step.FInnerSquare >= 0)
    return TText::Of(
        GAME_TEXT("GameText", "%1: with %2, %3 ≠ %4 and %5; %6"),
        {name, assumed, SquareName(step.FInnerSquare), TText::Number(step.FInnerDigit), end, Losses(step)});
  return TText::Of(GAME_TEXT("GameText", "%1: with %2, %3; %4"), {name, assumed, end, Losses(step)});
}

// A technique as the player meets it: its title, the sentence that explains a step of it, and
// whether the board tints its lines as a fish's.
struct TTechniqueText {
  TTechnique Technique;
  const char* Title;
  TText (*Sentence)(const TStep& step, const TText& title);
  // How its picture is drawn beyond the candidates: TDrawn bits.
  uint8_t Drawn = 0;
};

using T = TTechnique;
constexpr uint8_t kFish = TDrawn::FishLines, kAlternates = TDrawn::Alternates,
                  kPairEnds = TDrawn::EndsInPairs | TDrawn::Alternates, kBack = TDrawn::LinksRunBack;
constexpr TTechniqueText kTechniqueTexts[] = {
    {T::NakedSingle, GAME_TEXT("GameText", "Naked single"), NakedSingleSentence},
    {T::HiddenSingle, GAME_TEXT("GameText", "Hidden single"), HiddenSingleSentence},
    {T::Pointing, GAME_TEXT("GameText", "Pointing"), IntersectionSentence},
    {T::Claiming, GAME_TEXT("GameText", "Claiming"), IntersectionSentence},
    {T::NakedPair, GAME_TEXT("GameText", "Naked pair"), NakedSubsetSentence},
    {T::HiddenPair, GAME_TEXT("GameText", "Hidden pair"), HiddenSubsetSentence},
    {T::NakedTriple, GAME_TEXT("GameText", "Naked triple"), NakedSubsetSentence},
    {T::HiddenTriple, GAME_TEXT("GameText", "Hidden triple"), HiddenSubsetSentence},
    {T::NakedQuad, GAME_TEXT("GameText", "Naked quad"), NakedSubsetSentence},
    {T::HiddenQuad, GAME_TEXT("GameText", "Hidden quad"), HiddenSubsetSentence},
    {T::XWing, GAME_TEXT("GameText", "X-wing"), FishSentence, kFish},
    {T::Swordfish, GAME_TEXT("GameText", "Swordfish"), FishSentence, kFish},
    {T::Jellyfish, GAME_TEXT("GameText", "Jellyfish"), FishSentence, kFish},
    {T::Skyscraper, GAME_TEXT("GameText", "Skyscraper"), TwoLinksSentence, kAlternates},
    {T::TwoStringKite, GAME_TEXT("GameText", "Two-string kite"), TwoLinksSentence, kAlternates},
    {T::EmptyRectangle, GAME_TEXT("GameText", "Empty rectangle"), EmptyRectangleSentence, kAlternates},
    {T::FinnedXWing, GAME_TEXT("GameText", "Finned X-wing"), FinnedFishSentence, kFish},
    {T::FinnedSwordfish, GAME_TEXT("GameText", "Finned swordfish"), FinnedFishSentence, kFish},
    {T::XYWing, GAME_TEXT("GameText", "XY-wing"), XYWingSentence, kPairEnds},
    {T::XYZWing, GAME_TEXT("GameText", "XYZ-wing"), XYZWingSentence},
    {T::WWing, GAME_TEXT("GameText", "W-wing"), WWingSentence, kPairEnds},
    {T::UniqueRectangle, GAME_TEXT("GameText", "Unique rectangle"), UniqueRectangleSentence},
    {T::BugPlusOne, GAME_TEXT("GameText", "BUG+1"), BugPlusOneSentence},
    {T::SimpleColoring, GAME_TEXT("GameText", "Simple colouring"), ColouringSentence, kAlternates},
    {T::XChain, GAME_TEXT("GameText", "X-chain"), ChainEndsSentence, kBack | kAlternates},
    {T::RemotePair, GAME_TEXT("GameText", "Remote pair"), RemotePairSentence, kBack | kPairEnds},
    {T::XYChain, GAME_TEXT("GameText", "XY-chain"), ChainEndsSentence, kBack | kPairEnds},
    {T::Aic, GAME_TEXT("GameText", "Alternating chain"), AicSentence, kBack | kAlternates},
    {T::AlsXZ, GAME_TEXT("GameText", "ALS-XZ"), AlsXZSentence},
    {T::AlsXYWing, GAME_TEXT("GameText", "ALS-XY-wing"), AlsXYWingSentence},
    {T::SueDeCoq, GAME_TEXT("GameText", "Sue de Coq"), SueDeCoqSentence},
    {T::CellForcingChain, GAME_TEXT("GameText", "Cell forcing chain"), CellForcingSentence, kBack},
    {T::HouseForcingChain, GAME_TEXT("GameText", "House forcing chain"), HouseForcingSentence, kBack},
    {T::DigitForcingChain, GAME_TEXT("GameText", "Digit forcing chain"), DigitForcingSentence, kBack},
    {T::DynamicForcingChain, GAME_TEXT("GameText", "Dynamic forcing chain"), DynamicForcingSentence, kBack},
    {T::NestedForcingChain, GAME_TEXT("GameText", "Nested forcing chain"), DynamicForcingSentence, kBack},
};

// A family as the player meets it: as a title ("Wings") and inside a sentence ("wings").
struct TFamilyText {
  TRating Family;
  const char* Title;
  const char* Word;
};

using R = TRating;
constexpr TFamilyText kFamilyTexts[] = {
    {R::Single, GAME_TEXT("GameText", "Singles"), GAME_TEXT("GameText", "singles")},
    {R::Intersection, GAME_TEXT("GameText", "Intersections"), GAME_TEXT("GameText", "intersections")},
    {R::Subset, GAME_TEXT("GameText", "Subsets"), GAME_TEXT("GameText", "subsets")},
    {R::Fish, GAME_TEXT("GameText", "Fish"), GAME_TEXT("GameText", "fish")},
    {R::Pattern, GAME_TEXT("GameText", "Patterns"), GAME_TEXT("GameText", "patterns")},
    {R::Wing, GAME_TEXT("GameText", "Wings"), GAME_TEXT("GameText", "wings")},
    {R::Uniqueness, GAME_TEXT("GameText", "Uniqueness"), GAME_TEXT("GameText", "uniqueness")},
    {R::Chain, GAME_TEXT("GameText", "Chains"), GAME_TEXT("GameText", "chains")},
    {R::Als, GAME_TEXT("GameText", "Almost locked sets"), GAME_TEXT("GameText", "almost locked sets")},
    {R::Forcing, GAME_TEXT("GameText", "Forcing chains"), GAME_TEXT("GameText", "forcing chains")},
    {R::Nested, GAME_TEXT("GameText", "Nested forcing chains"),
     GAME_TEXT("GameText", "nested forcing chains")},
    {R::Search, GAME_TEXT("GameText", "Search"), GAME_TEXT("GameText", "search")},
};

// Every technique and family has its row, in the engine's order.
constexpr bool TextsInOrder() {
  for (int t = 0; t < kTechniqueCount; ++t)
    if (static_cast<int>(kTechniqueTexts[t].Technique) != t) return false;
  for (int f = 0; f <= static_cast<int>(TRating::Search); ++f)
    if (static_cast<int>(kFamilyTexts[f].Family) != f) return false;
  return true;
}
static_assert(std::size(kTechniqueTexts) == kTechniqueCount, "a title and a sentence for every technique");
static_assert(std::size(kFamilyTexts) == static_cast<size_t>(TRating::Search) + 1, "names for every family");
static_assert(TextsInOrder(), "rows in the order of TTechnique and TRating");

const TTechniqueText& TextOf(TTechnique technique) {
  return kTechniqueTexts[static_cast<int>(technique)];
}

}  // namespace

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

bool DrawnWith(TTechnique technique, TDrawn::TBits bit) {
  return (TextOf(technique).Drawn & bit) != 0;
}

TText TechniqueTitle(TTechnique technique) {
  return TText::Of(TextOf(technique).Title);
}

TText FamilyTitle(TRating family) {
  return TText::Of(kFamilyTexts[static_cast<int>(family)].Title);
}

TText FamilyWord(TRating family) {
  return TText::Of(kFamilyTexts[static_cast<int>(family)].Word);
}

TText StepSentence(const TStep& step) {
  return TextOf(step.FTechnique).Sentence(step, TechniqueTitle(step.FTechnique));
}
