// The form a puzzle shares with all its turns: rows within a band, bands, columns within a stack,
// stacks, transposing and relabelling the digits. Two puzzles are the same to a player when their
// forms are equal; the rated deals' table is checked for repeats with it.
#pragma once

#include <array>
#include <cstdint>

using TPuzzleForm = std::array<uint8_t, 81>;

// The least, row by row (0 empty), of every turn of puzzle with its digits numbered in the order
// they first appear.
TPuzzleForm CanonicalForm(const uint8_t puzzle[81]);
