// The player's files: the settings, the saved game with its notes, the best times, the statistics
// and the continue slot, where each lives and how the game writes them. Every write goes through
// here, so a folder is made only when a file is first written into it, and a write that fails comes
// back as the text the player is shown.
#pragma once

#include <functional>
#include <string>

#include "BestTimes.h"
#include "FilePlaces.h"
#include "GameResult.h"
#include "NoteGrid.h"
#include "PlayerOptions.h"
#include "SavedGame.h"
#include "Settings.h"
#include "Statistics.h"

// "Unable to write to <path>"
TText UnableToWrite(const TWriteResult& written);

class TPlayerFiles {
 public:
  explicit TPlayerFiles(TFilePlaces places);

  const TFilePlaces& Places() const { return FPlaces; }
  // The notes file beside the saved game; the best times, statistics and continue slot beside the
  // settings.
  std::string NotesPath() const;
  std::string BestTimesPath() const;
  std::string StatisticsPath() const;
  std::string ContinuePath() const;
  // Makes the folder of path when the player's folders are only made on the first write.
  void PrepareFolderOf(const std::string& path) const;

  // The date a record or a count is made on; the local calendar unless replaced.
  TDate Today() const { return FToday(); }
  void SetTodaySource(std::function<TDate()> today) { FToday = std::move(today); }

  // Counts in the statistics file when the player keeps one; what went wrong, or nothing.
  TText CountInStatistics(const std::function<void(TStatistics&)>& change) const;
  // Begins the statistics file if there is none (counting starts then) and reads it into shown.
  TText OpenStatistics(TStatistics& shown) const;

  // The best times as last read or recorded.
  const TBestTimes& BestTimes() const { return FBestTimes; }
  void SetBestTimes(const TBestTimes& times) { FBestTimes = times; }
  // The record's place 1..5 (0 when not among the five); error is set when the file failed.
  int RecordBestTime(int table, const TBestTime& entry, TText& error);

  // The game and its notes; KeepOpen is set when the game itself could not be written.
  TGameResult SaveGame(const TSavedGame& game, const TNoteGrid& notes) const;
  TLoadStatus ReadGame(TSavedGame& game) const;
  // The notes saved with exactly this game; a note file of another save is left alone.
  void ReadNotes(const TSavedGame& game, TNoteGrid& notes) const;

  // The settings and the newer options, and the best times, as the start reads them.
  TSettings LoadSettings(TPlayerOptions& options);
  // The newer options are written only once the player changed one from what the file held.
  TText SaveSettings(const TSettings& settings, const TPlayerOptions& options);

 private:
  const TFilePlaces FPlaces;
  std::function<TDate()> FToday;
  TBestTimes FBestTimes;
  TPlayerOptions FOptionsAsLoaded;
};
