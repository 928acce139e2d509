/*
 * Each table maps level 1..4 to table[level - 1], so level 2 gives {35, 45} from the buttons and
 * {35, 48} from settings.
 */
#include "DifficultyTables.h"

namespace {
constexpr TBand kButtonTable[4] = {{25, 40}, {35, 45}, {48, 81}, {52, 81}};
constexpr TBand kSettingsTable[4] = {{25, 40}, {35, 48}, {48, 52}, {52, 81}};

bool Lookup(const TBand (&table)[4], int32_t level, TBand& band) {
  if (level < 1 || level > 4) return false;
  band = table[level - 1];
  return true;
}
}  // namespace

bool ButtonTableBand(int32_t level, TBand& band) {
  return Lookup(kButtonTable, level, band);
}
bool SettingsTableBand(int32_t level, TBand& band) {
  return Lookup(kSettingsTable, level, band);
}

// A band is dealable when it equals any row of either table, e.g. (48, 52) from settings level 3.
bool IsDealableBand(int32_t minHoles, int32_t maxHoles) {
  for (const auto* table : {&kButtonTable, &kSettingsTable})
    for (const TBand& band : *table)
      if (band == TBand{minHoles, maxHoles}) return true;
  return false;
}
