// Fish: n rows (or columns) where a digit fits only the same n columns (rows), which then lose it
// everywhere else; n is 2 (X-wing), 3 (swordfish) or 4 (jellyfish). The search here serves the
// finned fish of the patterns too.
#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

// The lines of one kind where the digit fits two squares or more, but no more than `most`: the
// base lines a fish can stand on.
struct TBaseLines {
  int FCount = 0;
  int FIndex[9];        // 0..8 among the rows or the columns
  uint16_t FPlaces[9];  // the digit's places in each, bit k for position k
};

TBaseLines BaseLinesOf(const TLogicGrid& g, int base, uint16_t bit, int most) {
  TBaseLines lines;
  for (int i = 0; i < 9; ++i) {
    const uint16_t p = PlacesOf(g, base + i, bit);
    if (std::popcount(p) >= 2 && std::popcount(p) <= most) {
      lines.FPlaces[lines.FCount] = p;
      lines.FIndex[lines.FCount++] = i;
    }
  }
  return lines;
}

// One fish being tried: its digit, its base lines (rows from house 0, or columns from house 9)
// and cover lines, bit i for line i, and its fins with their box (-1 for none).
struct TFish {
  int FDigit = 0, FBase = 0;
  uint16_t FBaseLines = 0, FCoverLines = 0;
  TSquareSet FFins;
  int FFinBox = -1;
};

// Every chosen base line keeps a square in the cover and every cover line gets one; the base's
// squares outside the cover are the fins, all in one box. False where that fails.
bool Covers(const TBaseLines& lines, const int* chosen, int n, TFish& fish) {
  uint16_t reached = 0;
  for (int i = 0; i < n; ++i) {
    const uint16_t inside = lines.FPlaces[chosen[i]] & fish.FCoverLines;
    if (!inside) return false;
    reached |= inside;
  }
  if (reached != fish.FCoverLines) return false;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 9; ++k) {
      if (!(lines.FPlaces[chosen[i]] & (1u << k)) || (fish.FCoverLines & (1u << k))) continue;
      const int q = kHouses.FHouseSquares[fish.FBase + lines.FIndex[chosen[i]]][k];
      if (fish.FFinBox >= 0 && BoxOf(q) != fish.FFinBox) return false;
      fish.FFinBox = BoxOf(q);
      fish.FFins.Add(q);
    }
  return true;
}

// The cover lines lose the digit outside the base lines; with fins, only in the fins' box.
bool FishStep(const TLogicGrid& g, TStep& step, TTechnique technique, const TFish& fish) {
  const uint16_t bit = Bit(fish.FDigit);
  const int cover = 9 - fish.FBase;
  Begin(step, technique, bit, fish.FFinBox);
  for (int c = 0; c < 9; ++c) {
    if (!(fish.FCoverLines & (1u << c))) continue;
    for (int k = 0; k < 9; ++k) {
      const int q = kHouses.FHouseSquares[cover + c][k];
      if (!(fish.FBaseLines & (1u << k)) && (g.FCand[q] & bit) &&
          (fish.FFinBox < 0 || BoxOf(q) == fish.FFinBox))
        step.FRemoved[q] |= bit;
    }
  }
  if (!Removes(step)) return false;
  for (int i = 0; i < 9; ++i)
    if (fish.FBaseLines & (1u << i))
      for (const uint8_t q : kHouses.FHouseSquares[fish.FBase + i])
        if (g.FCand[q] & bit) step.FLooked.Add(q);
  step.FFins = fish.FFins;
  return true;
}

// The fish on the chosen base lines: a plain one covers exactly the lines their squares lie in; a
// finned one chooses n of more, leaving fins outside.
bool FishOn(const TLogicGrid& g, TStep& step, TTechnique technique, bool finned, const TBaseLines& lines,
            const int* chosen, int n, const TFish& shape) {
  uint16_t all = 0;
  TFish base = shape;
  for (int i = 0; i < n; ++i) {
    all |= lines.FPlaces[chosen[i]];
    base.FBaseLines |= static_cast<uint16_t>(1u << lines.FIndex[chosen[i]]);
  }
  int positions[9], spread = 0;
  for (int k = 0; k < 9; ++k)
    if (all & (1u << k)) positions[spread++] = k;
  if (finned ? spread <= n : spread != n) return false;
  return ForEachChoice(spread, n, [&](const int* covers) {
    TFish fish = base;
    for (int i = 0; i < n; ++i) fish.FCoverLines |= static_cast<uint16_t>(1u << positions[covers[i]]);
    return Covers(lines, chosen, n, fish) && FishStep(g, step, technique, fish);
  });
}

}  // namespace

bool FindFish(const TLogicGrid& g, TStep& step, TTechnique technique, int n, bool finned) {
  for (int d = 1; d <= 9; ++d)
    for (const int base : {0, 9}) {
      const TBaseLines lines = BaseLinesOf(g, base, Bit(d), finned ? n + 3 : n);
      TFish shape;
      shape.FDigit = d;
      shape.FBase = base;
      if (ForEachChoice(lines.FCount, n, [&](const int* chosen) {
            return FishOn(g, step, technique, finned, lines, chosen, n, shape);
          }))
        return true;
    }
  return false;
}

bool Fish(const TLogicGrid& g, TStep& step, TTechnique technique, int n) {
  return FindFish(g, step, technique, n, false);
}

}  // namespace steps
