// The two tables that turn a difficulty level into a band of hole counts. They differ at levels 2
// and 3; which one applies depends on the path that set the level (start-up or a button).
#pragma once

#include <cstdint>

#include "PuzzleEngine.h"

// The difficulty buttons' table. Levels outside 1..4 have no band here (false).
bool ButtonTableBand(int32_t level, TBand& band);
// The table applied to the level read from the settings file. Levels outside 1..4: false.
bool SettingsTableBand(int32_t level, TBand& band);
