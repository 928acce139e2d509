// Places and counts shared by the game's command-side tests.
#pragma once

#include <string>

#include "Board.h"
#include "FilePlaces.h"
#include "TestBoards.h"

inline TFilePlaces Places(const std::string& settings, const std::string& savedGame) {
  TFilePlaces places;
  places.SettingsPath = settings;
  places.SavedGamePath = savedGame;
  return places;
}

inline int Holes(const TBoard& board) {
  int n = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) n += board.At(c, r).Value == 0;
  return n;
}
