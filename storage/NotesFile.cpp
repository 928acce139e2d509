#include "NotesFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "ParseInteger.h"
#include "TextLines.h"

namespace {

void AppendDecimal(std::string& text, int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  text.append(buffer, end);
}

// One entry's lines; false when they are not an entry. matches tells whether it is game's.
bool ParseEntry(TTextLines& lines, const TSavedGame& game, TNoteGrid& notes, bool& matches) {
  std::string line;
  if (!lines.Next(line) || lines.Cut()) return false;
  const auto header = SplitFields(line);
  int32_t number, elapsed = game.Elapsed;
  // A file of the earlier form names no time: it was written just after its saved game.
  if (header.empty() || header.size() > 2 || !ParseInteger(header[0], number) ||
      (header.size() == 2 && !ParseInteger(header[1], elapsed)))
    return false;
  matches = number == game.PuzzleNumber && elapsed == game.Elapsed;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      if (!lines.Next(line) || lines.Cut()) return false;
      const auto fields = SplitFields(line);
      int32_t value, mask;
      if (fields.size() != 3 || !ParseInteger(fields[0], value) || !ParseInteger(fields[2], mask))
        return false;
      if (fields[1] != "Y" && fields[1] != "N") return false;
      if (mask < 0 || mask > kAllNotes) return false;
      const TCell& cell = game.Play.At(col, row);
      if (value != cell.Value || (fields[1] == "Y") != cell.Given) matches = false;
      notes.SetMask(col, row, TNoteMask(mask));
    }
  return true;
}

// Why a write failed, for the player.
void SetReason(const TFileReplacement& replacement, const std::string& path, TSaveResult& result) {
  struct stat info;
  if (replacement.FailedStep() == TReplaceStep::Begin && ::stat(path.c_str(), &info) == 0 &&
      !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    result.NotesFailureKind = TNotesFailure::NotAFile;
    result.NotesFailure = "something that is not a file has its name";
    return;
  }
  std::string reason = std::strerror(replacement.Error() != 0 ? replacement.Error() : EIO);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = char(reason[0] - 'A' + 'a');
  result.NotesFailureKind = TNotesFailure::System;
  result.NotesFailure = reason;
}

bool ReadSmallSavedGame(const std::string& path, TSavedGame& game) {
  return ReadSavedGame(path, game) == TLoadStatus::Loaded;
}

}  // namespace

std::string FormatNotesFile(const TSavedGame& game, const TNoteGrid& notes) {
  std::string text;
  AppendDecimal(text, game.PuzzleNumber);
  text.push_back(' ');
  AppendDecimal(text, game.Elapsed);
  text.append("\r\n");
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = game.Play.At(col, row);
      AppendDecimal(text, cell.Value);
      text.append(cell.Given ? " Y " : " N ");
      AppendDecimal(text, cell.Value == 0 ? notes.Mask(col, row) : 0);
      text.append("\r\n");
    }
  return text;
}

bool ParseNotesFile(TByteSource& source, const TSavedGame& game, TNoteGrid& notes) {
  TBoundedSource bounded(source, kMaxNotesFileSize);
  TTextLines lines(bounded);
  std::optional<TNoteGrid> found;
  for (int entry = 0; entry < 2; ++entry) {
    TNoteGrid parsed;
    bool matches = false;
    if (!ParseEntry(lines, game, parsed, matches)) return false;
    if (matches && !found) found = parsed;
    if (lines.AtEnd()) break;  // else a second entry follows
  }
  std::string line;
  if (lines.Next(line) || lines.Failed() || bounded.Exceeded() || !found) return false;
  DropNotesOnFilledSquares(game.Play, *found);
  notes = *found;
  return true;
}

bool ReadNotesFile(const std::string& path, const TSavedGame& game, TNoteGrid& notes) {
  TFileSource file;
  if (file.Open(path) != TOpenStatus::Opened || file.Size() > kMaxNotesFileSize) return false;
  return ParseNotesFile(file, game, notes);
}

TSaveResult SaveGameWithNotes(const std::string& savedGamePath, const std::string& notesPath,
                              const TSavedGame& game, const TNoteGrid& notes) {
  TSaveResult result;
  TNoteGrid kept = notes;
  DropNotesOnFilledSquares(game.Play, kept);
  // The older saved game keeps its notes in the file until the new one has taken its place.
  TSavedGame onDisk;
  TNoteGrid onDiskNotes;
  const bool older = ReadSmallSavedGame(savedGamePath, onDisk) && !(onDisk == game) &&
                     ReadNotesFile(notesPath, onDisk, onDiskNotes) && !onDiskNotes.IsEmpty();
  // A saved game that cannot even be begun (a folder in its place, no right to write) stops the
  // save before the notes file changes.
  const TWriteResult failed = WriteFailed(savedGamePath);
  TFileReplacement savedGame;
  if (!savedGame.Begin(savedGamePath)) {
    result.Game = failed;
    return result;
  }
  if (!kept.IsEmpty() || older) {
    std::string text = FormatNotesFile(game, kept);
    if (older) text += FormatNotesFile(onDisk, onDiskNotes);
    TFileReplacement replacement;
    bool written = replacement.Begin(notesPath);
    if (written) {
      replacement.Sink().Write(text);
      written = replacement.Commit();
    }
    if (!written && !kept.IsEmpty()) SetReason(replacement, notesPath, result);
  }
  savedGame.Sink().Write(FormatSavedGame(game));
  if (!savedGame.Commit()) {
    // The notes file may hold the new entry already; the older one still matches the saved game.
    result.Game = failed;
    result.NotesFailure.clear();
    result.NotesFailureKind = TNotesFailure::None;
    return result;
  }
  struct stat info;
  // No notes, no file; but only a file (or a link) of ours goes, never a folder or a pipe.
  if (kept.IsEmpty() && ::lstat(notesPath.c_str(), &info) == 0 &&
      (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
    ::unlink(notesPath.c_str());
  return result;
}
