// The continue slot: the whole game in progress (board, notes, clock, mark, undo history and its
// best-time standing), kept at close for the next start in a file of its own beside the settings.
// It is never the player's one saved game.
//
// Versioned text, one item a line, LF endings. Help texts keep their pattern and arguments, so
// they come back in whichever language the window shows next time.
#pragma once

#include <cstdint>
#include <string>

#include "FileIo.h"
#include "Game.h"

inline constexpr uint64_t kMaxContinueSlotSize = 1u << 20;

// The slot's bytes for a round, never more than kMaxContinueSlotSize: a history too long for that
// loses its oldest steps (then, if still too long, its redo tail); the board itself always fits.
// The rated and practice runs come along, so the next deal of a run goes on where it stood.
std::string FormatContinueSlot(const TRound& round, const TRatedRuns& runs = {});

// True and round written when the bytes make a game in progress: the right version line, every
// line read, boards and notes in range, a history whose counts agree.
bool ParseContinueSlot(TByteSource& source, TRound& round, TRatedRuns* runs = nullptr);

// Replaces the slot whole (temporary, flush, rename): a write that fails leaves the old slot.
bool WriteContinueSlot(const std::string& path, const TRound& round, const TRatedRuns& runs = {});

enum class TSlotRead { Read, Missing, Damaged };
// Damaged: a file that opened but does not read as a slot. Anything that cannot be opened as a
// regular file (a folder of that name, no permission) counts as Missing and is left where it is.
TSlotRead ReadContinueSlot(const std::string& path, TRound& round, TRatedRuns* runs = nullptr);
