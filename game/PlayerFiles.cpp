#include "PlayerFiles.h"

#include <ctime>
#include <utility>

#include "FilePaths.h"
#include "NotesFile.h"

namespace {

// What counting in the statistics file met: a write that failed, or a damaged file set aside.
TText StatisticsTrouble(const TStatisticsUpdate& update, const std::string& path) {
  if (!update.Write.Ok) return UnableToWrite(update.Write);
  if (update.SetAside)
    return TText::Of(GAME_TEXT("GameText", "The statistics file could not be read and is kept as %1; counting goes on in a new one"),
                     {TText::Plain(path + ".damaged")});
  return {};
}

TDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

TText UnableToWrite(const TWriteResult& written) {
  return TText::Of(GAME_TEXT("GameText", "Unable to write to %1"), {TText::Plain(written.Path)});
}

TPlayerFiles::TPlayerFiles(TFilePlaces places) : FPlaces(std::move(places)), FToday(LocalToday) {}

std::string TPlayerFiles::NotesPath() const {
  return SiblingPath(FPlaces.SavedGamePath, ".notes");
}

std::string TPlayerFiles::BestTimesPath() const {
  return SiblingPath(FPlaces.SettingsPath, ".times");
}

std::string TPlayerFiles::StatisticsPath() const {
  return SiblingPath(FPlaces.SettingsPath, ".stats");
}

std::string TPlayerFiles::ContinuePath() const {
  return SiblingPath(FPlaces.SettingsPath, ".continue");
}

void TPlayerFiles::PrepareFolderOf(const std::string& path) const {
  if (FPlaces.CreateFolders) CreateFolderOf(path);
}

TText TPlayerFiles::CountInStatistics(const std::function<void(TStatistics&)>& change) const {
  // Counting begins with the first game, so a player who looks after a dozen sees them all.
  const std::string path = StatisticsPath();
  PrepareFolderOf(path);
  const TStatisticsUpdate begun = BeginStatistics(path, FToday());
  if (!begun.Counting) return StatisticsTrouble(begun, path);
  // A damaged file set aside when counting began is told as well as any trouble of the count.
  const TText counted = StatisticsTrouble(UpdateStatistics(path, FToday(), change), path);
  return counted.Empty() ? StatisticsTrouble(begun, path) : counted;
}

TText TPlayerFiles::OpenStatistics(TStatistics& shown) const {
  const std::string path = StatisticsPath();
  PrepareFolderOf(path);
  TText error = StatisticsTrouble(BeginStatistics(path, FToday()), path);
  ReadStatistics(path, shown);
  return error;
}

int TPlayerFiles::RecordBestTime(int table, const TBestTime& entry, TText& error) {
  const std::string path = BestTimesPath();
  PrepareFolderOf(path);
  const TRecordResult recorded = ::RecordBestTime(path, FBestTimes, table, entry);
  if (!recorded.Write.Ok) error = UnableToWrite(recorded.Write);
  return recorded.Rank;
}

TGameResult TPlayerFiles::SaveGame(const TSavedGame& game, const TNoteGrid& notes) const {
  // The player's folders are only made when a file is first written there.
  PrepareFolderOf(FPlaces.SavedGamePath);
  const TSaveResult saved = SaveGameWithNotes(FPlaces.SavedGamePath, NotesPath(), game, notes);
  TGameResult result;
  if (!saved.Game.Ok) {
    result.Error = UnableToWrite(saved.Game);
    result.KeepOpen = true;  // for the close prompt: the game would be lost
  } else if (saved.NotesFailureKind != TNotesFailure::None) {
    // The system's own words are kept as they come.
    const TText reason = saved.NotesFailureKind == TNotesFailure::NotAFile
                             ? TText::Of(GAME_TEXT("GameText", "something that is not a file has its name"))
                             : TText::Plain(saved.NotesFailure);
    result.Error = TText::Of(
        GAME_TEXT("GameText", "The game was saved, but its notes could not be written: %1."), {reason});
  }
  return result;
}

TLoadStatus TPlayerFiles::ReadGame(TSavedGame& game) const {
  return ReadSavedGame(FPlaces.SavedGamePath, game);
}

void TPlayerFiles::ReadNotes(const TSavedGame& game, TNoteGrid& notes) const {
  ReadNotesFile(NotesPath(), game, notes);
}

TSettings TPlayerFiles::LoadSettings(TPlayerOptions& options) {
  const TSettings settings = ::LoadSettings(FPlaces.SettingsPath);
  options = FOptionsAsLoaded = LoadPlayerOptions(FPlaces.SettingsPath);
  FBestTimes = LoadBestTimes(BestTimesPath());
  return settings;
}

TText TPlayerFiles::SaveSettings(const TSettings& settings, const TPlayerOptions& options) {
  PrepareFolderOf(FPlaces.SettingsPath);
  // The newer options after the others, so a new file begins with "options"; only once the
  // player changed one. One write for all, so the file is never half old, half new.
  const TWriteResult written =
      ::SaveSettings(FPlaces.SettingsPath, settings, PlayerOptionWrites(options, FOptionsAsLoaded));
  if (!written.Ok) return UnableToWrite(written);
  FOptionsAsLoaded = options;
  return {};
}
