// Boards and places shared by the game's command-side tests.
#pragma once

#include <string>

#include "Board.h"
#include "FilePlaces.h"

// Rows top to bottom, '.' for an empty square.
inline TBoard Rows(const std::string& rows, bool given) {
  TBoard board{};
  for (int i = 0; i < 81 && i < static_cast<int>(rows.size()); ++i)
    if (rows[i] >= '1' && rows[i] <= '9') board.At(i % 9 + 1, i / 9 + 1) = {rows[i] - '0', given};
  return board;
}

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

// What a level-2 deal right after start-up gives, and its answer.
inline const std::string kPuzzle67387906 =
    "3.7.69.25.....7..99..31.........3.7.64.7....273.5..4.8.7.8..693.6.97.15.5..1.6..7";
inline const std::string kGrid67387906 =
    "317469825456287319928315746285643971641798532739521468172854693863972154594136287";
