#include "NotesFile.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "ParseInteger.h"
#include "TextLines.h"

namespace {

void AppendDecimal(std::string& text, int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  text.append(buffer, end);
}

}  // namespace

std::string FormatNotesFile(int32_t puzzleNumber, const TBoard& play, const TNoteGrid& notes) {
  std::string text;
  AppendDecimal(text, puzzleNumber);
  text.append("\r\n");
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = play.At(col, row);
      AppendDecimal(text, cell.Value);
      text.append(cell.Given ? " Y " : " N ");
      AppendDecimal(text, cell.Value == 0 ? notes.Mask(col, row) : 0);
      text.append("\r\n");
    }
  return text;
}

TWriteResult WriteNotesFile(const std::string& path, int32_t puzzleNumber, const TBoard& play,
                            const TNoteGrid& notes) {
  TNoteGrid kept = notes;
  DropNotesOnFilledSquares(play, kept);
  if (kept.IsEmpty()) {
    // unlink, not remove: a folder of that name is not ours to delete.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return {};
    return {false, "Unable to write to " + path};
  }
  const std::string text = FormatNotesFile(puzzleNumber, play, kept);
  const bool ok = ReplaceFile(path, [&](TByteSink& sink) {
    sink.Write(text);
    return true;
  });
  if (ok) return {};
  return {false, "Unable to write to " + path};
}

bool ParseNotesFile(TByteSource& source, int32_t puzzleNumber, const TBoard& play, TNoteGrid& notes) {
  TTextLines lines(source);
  std::string line;
  int32_t number;
  if (!lines.Next(line) || lines.Cut() || !ParseInteger(line, number) || number != puzzleNumber) return false;
  TNoteGrid parsed;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      if (!lines.Next(line) || lines.Cut()) return false;
      const auto fields = SplitFields(line);
      int32_t value, mask;
      if (fields.size() != 3 || !ParseInteger(fields[0], value) || !ParseInteger(fields[2], mask))
        return false;
      if (fields[1] != "Y" && fields[1] != "N") return false;
      const TCell& cell = play.At(col, row);
      if (value != cell.Value || (fields[1] == "Y") != cell.Given) return false;
      if (mask < 0 || mask > kAllNotes) return false;
      parsed.SetMask(col, row, TNoteMask(mask));
    }
  if (lines.Next(line) || lines.Failed()) return false;
  DropNotesOnFilledSquares(play, parsed);
  notes = parsed;
  return true;
}

bool ReadNotesFile(const std::string& path, int32_t puzzleNumber, const TBoard& play, TNoteGrid& notes) {
  TFileSource file;
  if (file.Open(path) != TOpenStatus::Opened) return false;
  return ParseNotesFile(file, puzzleNumber, play, notes);
}
