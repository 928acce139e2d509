// Places and counts shared by the game's command-side tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Board.h"
#include "FilePlaces.h"
#include "Game.h"
#include "TempFolder.h"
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

// A game with its files in a temporary folder, fresh as at start-up: seed 1 and the options and
// band of the settings file (none there).
class TGameFixture : public testing::Test {
 public:  // case tables play through the fixture
  TTempFolder FFolder;
  std::string FIni = FFolder.Path("olvane9x9.ini"), FSav = FFolder.Path("olvane9x9.sav");
  TGame FGame{Places(FIni, FSav)};

  void SetUp() override { FGame.LoadSettings(); }
};
