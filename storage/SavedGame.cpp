#include "SavedGame.h"

#include <charconv>
#include <string_view>

#include "ParseInteger.h"
#include "TextLines.h"

namespace {

constexpr int kEndMark = 0x1A;  // ends the text wherever it stands
constexpr size_t kMaxRun = 32;  // a number's text is at most this long

// The text as the reader sees it: a stream of bytes ending at the physical end or at the
// first 0x1A, whichever comes first.
class TGameText {
 public:
  explicit TGameText(TByteSource& source) : FBytes(source) {}

  // The next byte, or -1 at the end.
  int Peek() {
    if (FMarked) return -1;
    const int c = FBytes.Peek();
    if (c == kEndMark) {
      FMarked = true;
      return -1;
    }
    return c;
  }

  // Skips bytes up to code 32, across lines; the end yields 0 and is no error.
  bool ReadNumber(int32_t& value) {
    int c;
    while ((c = Peek()) >= 0 && c <= 32) FBytes.Skip();
    if (c < 0) {
      value = 0;
      return true;
    }
    char run[kMaxRun];
    size_t length = 0;
    while (length < kMaxRun && (c = Peek()) > 32) {
      run[length++] = static_cast<char>(c);
      FBytes.Skip();
    }
    return ParseInteger(std::string_view(run, length), value);
  }

  // Any byte, blanks and line ends included; the end yields 0x1A.
  int ReadChar() {
    const int c = Peek();
    if (c < 0) return kEndMark;
    FBytes.Skip();
    return c;
  }

  // Up to and including the next LF: a CR alone does not end a line.
  void SkipLine() {
    int c;
    while ((c = Peek()) >= 0) {
      FBytes.Skip();
      if (c == '\n') return;
    }
  }

  bool Failed() const { return FBytes.Failed(); }

 private:
  TBufferedBytes<16384> FBytes;
  bool FMarked = false;  // the end mark was reached
};

void AppendDecimal(std::string& text, int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  text.append(buffer, end);
}

}  // namespace

std::string FormatSavedGame(const TSavedGame& game) {
  std::string text;
  text.reserve(83 * 8);
  AppendDecimal(text, game.PuzzleNumber);
  text.append("\r\n");
  AppendDecimal(text, game.Elapsed);
  text.append("\r\n");
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = game.Play.At(col, row);
      AppendDecimal(text, cell.Value);
      text.append(cell.Given ? " Y\r\n" : " N\r\n");
    }
  return text;
}

TWriteResult WriteSavedGame(const std::string& path, const TSavedGame& game) {
  const std::string text = FormatSavedGame(game);
  const bool ok = ReplaceFile(path, [&](TByteSink& sink) {
    sink.Write(text);
    return true;
  });
  if (ok) return {};
  return WriteFailed(path);
}

bool ParseSavedGame(TByteSource& source, TSavedGame& game) {
  // Parsed into a copy: a damaged file changes nothing.
  TSavedGame loaded;
  TGameText text(source);
  if (!text.ReadNumber(loaded.PuzzleNumber)) return false;
  text.SkipLine();
  if (!text.ReadNumber(loaded.Elapsed)) return false;
  text.SkipLine();
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      TCell& cell = loaded.Play.At(col, row);
      if (!text.ReadNumber(cell.Value) || cell.Value < 0 || cell.Value > 9) return false;
      text.ReadChar();  // the blank, whatever it is
      const int flag = text.ReadChar();
      text.SkipLine();
      cell.Given = flag == 'Y';
    }
  if (text.Failed()) return false;
  game = loaded;
  return true;
}

TLoadStatus ReadSavedGame(const std::string& path, TSavedGame& game) {
  TFileSource file;
  switch (file.Open(path)) {
    case TOpenStatus::Opened: {
      TBoundedSource bounded(file, kMaxSavedGameFileSize);
      TSavedGame loaded;
      if (!ParseSavedGame(bounded, loaded) || bounded.Exceeded()) return TLoadStatus::Failed;
      game = loaded;
      return TLoadStatus::Loaded;
    }
    case TOpenStatus::Missing:
    case TOpenStatus::Directory:
      return TLoadStatus::Missing;
    default:
      return TLoadStatus::Failed;
  }
}
