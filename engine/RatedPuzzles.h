// The puzzles rated and practice deals are dealt from (RatedPuzzles.cpp, made by
// tools/rated-table/regenerate.sh): for each family and technique, puzzles walked from the carved base
// puzzles of RatedTable.cpp, no two the same up to a turn of the board.
#pragma once

#include <span>

struct TRatedPuzzles {
  bool FPractice;       // a technique's practice puzzles, or a family's rated puzzles
  const char* FTarget;  // the family's or technique's name, as RatingName and TechniqueName give it
  // The puzzles row by row, each ended by '/': a digit is a given, a letter a..z a run of 1..26 empty
  // squares.
  const char* FPacked;
};

std::span<const TRatedPuzzles> RatedPuzzleTable();
