/*
 * Turns a game in progress into a line-based text and back. FormatContinueSlot writes a version
 * line, three boards, the round's settings and rated runs, then each history step as a block of
 * step, before, after, help and square lines, and finally "end". ParseText reads the same lines in
 * the same fixed order through TSlotReader, checking each key, field count and numeric range. It
 * fills a scratch round and run map and moves them to the caller only after every line has parsed.
 * Reading is capped at kMaxContinueSlotSize, and writing drops history steps until the text fits
 * under that cap.
 */
#include "ContinueSlot.h"

#include "RatedDeal.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Version 2 names the kind of game; version 1 (a number, and whether it was dealt or entered) is
// still read.
constexpr const char* kVersionLine = "olvane9x9-continue 2";

// The position of a name is its TGameSource value: PutKind indexes by the enum and ReadKind turns
// a found position back into it, so the order must follow the enum.
constexpr const char* kSourceNames[] = {"none", "level", "today", "rated", "practice", "entered", "loaded"};
// A help text nests a few patterns at most; a deeper tree is damage, not a sentence.
constexpr int kMaxTextDepth = 16;

// ----- writing

void PutBoard(std::string& out, const char* key, const TBoard& board) {
  out += key;
  out += ' ';
  // Squares go row by row: q 10 is column 2, row 2. Each value is one character, and an empty
  // square writes '0'.
  for (int q = 0; q < 81; ++q) out += char('0' + board.At(q % 9 + 1, q / 9 + 1).Value);
  out += ' ';
  for (int q = 0; q < 81; ++q) out += board.At(q % 9 + 1, q / 9 + 1).Given ? '1' : '0';
  out += '\n';
}

void PutLine(std::string& out, const char* key, std::initializer_list<long long> values) {
  out += key;
  // Flags and ints widen to long long, so one list carries every kind of field.
  for (const long long value : values) out += ' ' + std::to_string(value);
  out += '\n';
}

// "=" and the bytes, with blanks, line ends and '%' as %XX, so a text is one field.
void PutString(std::string& out, const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  out += '=';
  for (const unsigned char c : text) {
    // Control bytes, blanks, '%' and 0x7F become three characters each, so Split never meets a
    // blank inside a field and ReadString can undo every escape.
    if (c <= 0x20 || c == '%' || c == 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
}

void PutText(std::string& out, const TText& text) {
  // The text is written depth first: kind, body and argument count, then each argument in turn.
  // The whole tree stays on the help line, which ReadText reads back in the same order.
  out += text.Literal() ? " l " : " p ";
  PutString(out, text.Pattern());
  out += ' ' + std::to_string(text.Args().size());
  for (const TText& arg : text.Args()) PutText(out, arg);
}

void PutState(std::string& out, const char* key, const TGameState& state) {
  // With a finish the line has six fields after the flag 1; without one it has three ending in 0.
  // ReadState checks the flag against the field count.
  if (state.Finish)
    PutLine(out, key,
            {state.InProgress, state.ClockRuns, 1, state.Finish->Seconds, state.Finish->Level,
             state.Finish->Rank});
  else
    PutLine(out, key, {state.InProgress, state.ClockRuns, 0});
}

// "kind rated 12 wing": where the game came from, its number, and its family or technique.
void PutKind(std::string& out, const TGameKind& kind) {
  out += "kind ";
  out += kSourceNames[size_t(kind.Source)];
  out += ' ' + std::to_string(kind.Number) + ' ';
  // Only rated and practice games carry a target name; the others write '-', so the kind line
  // always has three fields.
  if (kind.Source == TGameSource::Rated)
    out += RatingName(static_cast<TRating>(kind.Target));
  else if (kind.Source == TGameSource::Practice)
    out += TechniqueName(static_cast<TTechnique>(kind.Target));
  else
    out += '-';
  out += '\n';
}

std::string FormatStep(const THistoryStep& step) {
  std::string out;
  // The square count comes first, so ReadStep can size the change list before reading that many
  // square lines.
  PutLine(out, "step",
          {int(step.Meta.Kind), static_cast<long long>(step.Squares.size()), step.Meta.MarkCol,
           step.Meta.MarkRow});
  PutState(out, "before", step.Meta.Before);
  PutState(out, "after", step.Meta.After);
  out += "help";
  PutText(out, step.Meta.Help);
  out += '\n';
  for (const TSquareChange& c : step.Squares)
    PutLine(out, "square",
            {c.Col, c.Row, c.Before.Value, c.Before.Given, c.After.Value, c.After.Given, c.NotesBefore,
             c.NotesAfter});
  return out;
}

// ----- reading

using TFields = std::vector<std::string_view>;

TFields Split(std::string_view line) {
  TFields fields;
  size_t pos = 0;
  while (pos < line.size()) {
    // find gives npos for the last field; min clamps that to the line's end.
    const size_t end = std::min(line.find(' ', pos), line.size());
    // An empty result doubles as failure: Line treats it like a wrong key, so a leading, doubled
    // or trailing blank rejects the line.
    if (end == pos) return {};  // one blank between fields, no more
    fields.push_back(line.substr(pos, end - pos));
    pos = end + 1;
    if (pos == line.size()) return {};  // no trailing blank
  }
  return fields;
}

bool Number(std::string_view text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "12x" and an empty field fail, and a parsed value outside
  // low..high fails too.
  return ec == std::errc() && ptr == end && !text.empty() && value >= low && value <= high;
}

template <typename T>
bool NumberAs(std::string_view text, long long low, long long high, T& out) {
  long long value;
  if (!Number(text, low, high, value)) return false;
  out = static_cast<T>(value);
  return true;
}

class TSlotReader {
 public:
  explicit TSlotReader(std::string_view text) : FText(text) {}

  // The next line's fields, when it starts with key and has count fields after it.
  bool Line(const char* key, size_t count, TFields& fields) {
    // The position moves past the line even when the key or count is wrong. No rewind is needed
    // because any mismatch fails the whole parse. A count of size_t(-1) accepts any number of
    // fields and leaves the check to the caller.
    if (FPos >= FText.size()) return false;
    const size_t end = FText.find('\n', FPos);
    if (end == std::string_view::npos) return false;  // every line ends, the last one too
    std::string_view line = FText.substr(FPos, end - FPos);
    FPos = end + 1;
    fields = Split(line);
    if (fields.empty() || fields[0] != key) return false;
    fields.erase(fields.begin());
    return count == size_t(-1) || fields.size() == count;
  }
  // Called after "end" so that trailing bytes reject the slot.
  bool AtEnd() const { return FPos == FText.size(); }

 private:
  std::string_view FText;
  size_t FPos = 0;
};

bool ReadBoard(TSlotReader& reader, const char* key, TBoard& board) {
  TFields f;
  if (!reader.Line(key, 2, f) || f[0].size() != 81 || f[1].size() != 81) return false;
  for (int q = 0; q < 81; ++q) {
    const char value = f[0][q], given = f[1][q];
    if (value < '0' || value > '9' || (given != '0' && given != '1')) return false;
    TCell& cell = board.At(q % 9 + 1, q / 9 + 1);
    cell.Value = value - '0';
    cell.Given = given == '1';
    // Cells are written as they are read, so a failure leaves the board partly filled; ParseText
    // reads into a scratch round.
    if (cell.Given && cell.Value == 0) return false;  // a given is a digit
  }
  return true;
}

bool ReadFlag(TSlotReader& reader, const char* key, bool& flag) {
  TFields f;
  return reader.Line(key, 1, f) && NumberAs(f[0], 0, 1, flag);
}

bool ReadString(std::string_view field, std::string& text) {
  // The leading '=' keeps an empty text a non-empty field, which Split would otherwise reject.
  if (field.empty() || field[0] != '=') return false;
  text.clear();
  for (size_t i = 1; i < field.size(); ++i) {
    if (field[i] != '%') {
      text += field[i];
      continue;
    }
    unsigned value = 0;
    // Two characters must follow '%', and from_chars must read exactly those two as a hex value.
    if (i + 2 >= field.size()) return false;
    const auto [ptr, ec] = std::from_chars(field.data() + i + 1, field.data() + i + 3, value, 16);
    if (ec != std::errc() || ptr != field.data() + i + 3) return false;
    text += char(value);
    i += 2;
  }
  return true;
}

bool ReadText(const TFields& f, size_t& at, int depth, TText& text) {
  // Each text needs three fields: kind, body and argument count. The depth limit stops a nested
  // tree from recursing without bound.
  if (depth > kMaxTextDepth || at + 3 > f.size()) return false;
  const std::string_view kind = f[at];
  std::string body;
  size_t count;
  if ((kind != "p" && kind != "l") || !ReadString(f[at + 1], body) || !NumberAs(f[at + 2], 0, 9, count))
    return false;
  at += 3;
  if (kind == "l") {
    if (count != 0) return false;  // a literal has no arguments
    text = TText::Plain(std::move(body));
    return true;
  }
  std::vector<TText> args(count);
  for (TText& arg : args)
    if (!ReadText(f, at, depth + 1, arg)) return false;
  text = TText::Of(body.c_str(), std::move(args));
  return true;
}

bool ReadState(TSlotReader& reader, const char* key, TGameState& state) {
  TFields f;
  // Three fields mean no finish and six mean a finish; the finished flag must agree with the
  // count.
  if (!reader.Line(key, size_t(-1), f) || (f.size() != 3 && f.size() != 6)) return false;
  bool finished;
  if (!NumberAs(f[0], 0, 1, state.InProgress) || !NumberAs(f[1], 0, 1, state.ClockRuns) ||
      !NumberAs(f[2], 0, 1, finished) || finished != (f.size() == 6))
    return false;
  // The finish is cleared first, so a state read into a reused object cannot keep an older finish.
  state.Finish.reset();
  if (!finished) return true;
  TFinish finish;
  if (!NumberAs(f[3], 0, INT32_MAX, finish.Seconds) || !NumberAs(f[4], INT32_MIN, INT32_MAX, finish.Level) ||
      !NumberAs(f[5], 0, 5, finish.Rank))
    return false;
  state.Finish = finish;
  return true;
}

bool ReadStep(TSlotReader& reader, THistoryStep& step) {
  TFields f;
  size_t squares;
  // A kind past Restart, more than 81 squares, or a mark outside -1..9 rejects the step.
  if (!reader.Line("step", 4, f) || !NumberAs(f[0], 0, int(TStepKind::Restart), step.Meta.Kind) ||
      !NumberAs(f[1], 0, 81, squares) || !NumberAs(f[2], -1, 9, step.Meta.MarkCol) ||
      !NumberAs(f[3], -1, 9, step.Meta.MarkRow))
    return false;
  if (!ReadState(reader, "before", step.Meta.Before) || !ReadState(reader, "after", step.Meta.After))
    return false;
  if (!reader.Line("help", size_t(-1), f)) return false;
  size_t at = 0;
  // One text tree must use up every field on the help line; leftover fields reject it.
  if (!ReadText(f, at, 0, step.Meta.Help) || at != f.size()) return false;
  step.Squares.resize(squares);
  for (TSquareChange& c : step.Squares) {
    if (!reader.Line("square", 8, f) || !NumberAs(f[0], 1, 9, c.Col) || !NumberAs(f[1], 1, 9, c.Row) ||
        !NumberAs(f[2], 0, 9, c.Before.Value) || !NumberAs(f[3], 0, 1, c.Before.Given) ||
        !NumberAs(f[4], 0, 9, c.After.Value) || !NumberAs(f[5], 0, 1, c.After.Given) ||
        !NumberAs(f[6], 0, kAllNotes, c.NotesBefore) || !NumberAs(f[7], 0, kAllNotes, c.NotesAfter))
      return false;
  }
  return true;
}

bool ReadKind(const TFields& f, TGameKind& kind) {
  const auto name = std::find(std::begin(kSourceNames), std::end(kSourceNames), f[0]);
  // The slot holds only a game in progress, so never "none".
  if (name == std::end(kSourceNames) || name == std::begin(kSourceNames)) return false;
  kind.Source = static_cast<TGameSource>(name - std::begin(kSourceNames));
  if (!NumberAs(f[1], INT32_MIN, INT32_MAX, kind.Number)) return false;
  // Copied into a std::string so that the name lookups get a terminated string.
  const std::string target(f[2]);
  if (kind.Source == TGameSource::Rated) {
    TRating rating;
    if (!RatingFromName(target.c_str(), rating)) return false;
    kind.Target = static_cast<int32_t>(rating);
  } else if (kind.Source == TGameSource::Practice) {
    TTechnique technique;
    if (!TechniqueFromName(target.c_str(), technique)) return false;
    kind.Target = static_cast<int32_t>(technique);
  } else if (target != "-") {
    return false;
  }
  return true;
}

bool ParseText(std::string_view text, TRound& round, TRatedRuns& runs) {
  TSlotReader reader(text);
  TRound r;
  TRoundState& g = r.State;
  TFields f;
  // Both versions are read; first selects the version 1 lines (number, dealt, entered) and skips
  // the runs block.
  if (!reader.Line("olvane9x9-continue", 1, f) || (f[0] != "1" && f[0] != "2")) return false;
  const bool first = f[0] == "1";
  if (!ReadBoard(reader, "solution", r.Solution) || !ReadBoard(reader, "puzzle", r.Puzzle) ||
      !ReadBoard(reader, "play", r.Play))
    return false;
  // The upper bound starts at MinHoles, so a band read back is never inverted.
  if (!reader.Line("band", 2, f) || !NumberAs(f[0], 0, 81, r.MinHoles) ||
      !NumberAs(f[1], r.MinHoles, 81, r.MaxHoles))
    return false;
  if (first) {
    if (!reader.Line("number", 1, f) || !NumberAs(f[0], INT32_MIN, INT32_MAX, g.Kind.Number)) return false;
  } else if (!reader.Line("kind", 3, f) || !ReadKind(f, g.Kind)) {
    return false;
  }
  if (!reader.Line("level", 2, f) || !NumberAs(f[0], INT32_MIN, INT32_MAX, g.Difficulty) ||
      !NumberAs(f[1], 0, 4, g.LevelButton))
    return false;
  // The slot holds only a game in progress.
  r.Life = TLife::Playing;
  int32_t elapsed;
  bool ticking;
  if (!reader.Line("elapsed", 1, f) || !NumberAs(f[0], 0, INT32_MAX, elapsed)) return false;
  if (!ReadFlag(reader, "clock", ticking) || !ReadFlag(reader, "answer", g.AnswerKnown)) return false;
  g.Clock.SetElapsed(elapsed);
  g.Clock.SetRuns(ticking);
  if (!reader.Line("mark", 2, f) || !NumberAs(f[0], -1, 9, g.MarkCol) || !NumberAs(f[1], -1, 9, g.MarkRow))
    return false;
  if (!reader.Line("notes", 81, f)) return false;
  for (int q = 0; q < 81; ++q) {
    TNoteMask mask;
    if (!NumberAs(f[q], 0, kAllNotes, mask)) return false;
    g.Notes.SetMask(q % 9 + 1, q / 9 + 1, mask);
  }
  if (!reader.Line("hints", 1, f) || !NumberAs(f[0], 0, INT32_MAX, g.HintsUsed)) return false;
  if (!ReadFlag(reader, "recordable", g.Recordable)) return false;
  if (first) {
    // Version 1 knew a game dealt here (by level: it kept no rated kind) and an entered one.
    bool dealt, entered;
    if (!ReadFlag(reader, "dealt", dealt) || !ReadFlag(reader, "entered", entered)) return false;
    // A version 1 game that was neither dealt nor entered becomes Loaded.
    g.Kind.Source = dealt ? TGameSource::Level : entered ? TGameSource::Entered : TGameSource::Loaded;
  }
  TGameState finish;  // the last finish, read the way a step's state is
  if (!ReadState(reader, "finish", finish)) return false;
  g.LastFinish = finish.Finish;
  if (!reader.Line("rating", 1, f)) return false;
  // "-" means no rating. Otherwise a name is tried first, then a number from 0 to 6 that indexes
  // kFirstFamilies.
  if (f[0] != "-") {
    // By name; a slot kept before the families grew has the family's number in the first seven.
    static const char* const kFirstFamilies[] = {"single", "intersection", "subset", "fish",
                                                 "wing",   "chain",        "search"};
    TRating rating;
    int old = 0;
    if (RatingFromName(std::string(f[0]).c_str(), rating))
      g.Kind.Rating = rating;
    else if (NumberAs(f[0], 0, 6, old) && RatingFromName(kFirstFamilies[old], rating))
      g.Kind.Rating = rating;
    else
      return false;
  }
  TRatedRuns readRuns;
  if (!first) {
    size_t count;
    // At most 256 runs, each with a non-empty name and a count that is not negative.
    if (!reader.Line("runs", 1, f) || !NumberAs(f[0], 0, 256, count)) return false;
    for (size_t i = 0; i < count; ++i) {
      int32_t next;
      if (!reader.Line("run", 2, f) || f[0].empty() || !NumberAs(f[1], 0, INT32_MAX, next)) return false;
      readRuns[std::string(f[0])] = next;
    }
  }
  size_t count, done, restart;
  // At most 2^20 steps, and both done and restart may not exceed the step count.
  if (!reader.Line("history", 3, f) || !NumberAs(f[0], 0, 1 << 20, count) ||
      !NumberAs(f[1], 0, count, done) || !NumberAs(f[2], 0, count, restart))
    return false;
  std::vector<THistoryStep> steps(count);
  for (THistoryStep& step : steps)
    if (!ReadStep(reader, step)) return false;
  // "end" takes no fields, and nothing may follow it.
  if (!reader.Line("end", 0, f) || !reader.AtEnd()) return false;
  g.History = THistory(std::move(steps), done);
  g.RestartDepth = restart;
  // The outputs change only here, after everything has parsed.
  round = std::move(r);
  runs = std::move(readRuns);
  return true;
}

}  // namespace

std::string FormatContinueSlot(const TRound& round, const TRatedRuns& runs) {
  std::string head = std::string(kVersionLine) + '\n';
  PutBoard(head, "solution", round.Solution);
  PutBoard(head, "puzzle", round.Puzzle);
  PutBoard(head, "play", round.Play);
  PutLine(head, "band", {round.MinHoles, round.MaxHoles});
  const TRoundState& game = round.State;
  PutKind(head, game.Kind);
  PutLine(head, "level", {game.Difficulty, game.LevelButton});
  PutLine(head, "elapsed", {game.Clock.Elapsed()});
  PutLine(head, "clock", {game.Clock.Runs()});
  PutLine(head, "answer", {game.AnswerKnown});
  PutLine(head, "mark", {game.MarkCol, game.MarkRow});
  head += "notes";
  for (int q = 0; q < 81; ++q) head += ' ' + std::to_string(game.Notes.Mask(q % 9 + 1, q / 9 + 1));
  head += '\n';
  PutLine(head, "hints", {game.HintsUsed});
  PutLine(head, "recordable", {game.Recordable});
  // The last finish goes through PutState inside a state with both flags false, so ReadState can
  // read it back; only Finish is kept.
  PutState(head, "finish", {false, false, game.LastFinish});
  head += game.Kind.Rating ? "rating " + std::string(RatingName(*game.Kind.Rating)) + '\n' : std::string("rating -\n");
  PutLine(head, "runs", {static_cast<long long>(runs.size())});
  for (const auto& [key, next] : runs) head += "run " + key + ' ' + std::to_string(next) + '\n';

  const std::vector<THistoryStep>& all = game.History.Steps();
  std::vector<std::string> steps;
  // head stays in the total, so only history steps are ever dropped.
  size_t total = head.size() + 64;  // the history line and the end
  for (const THistoryStep& step : all) {
    steps.push_back(FormatStep(step));
    total += steps.back().size();
  }
  // Too long a history gives up its oldest done steps first, then its redo tail, so the game
  // on the board and the undo nearest to it survive.
  size_t first = 0, last = steps.size(), done = game.History.Done();
  while (total > kMaxContinueSlotSize && first < last) {
    // For example, with 8 steps of which 5 are done, steps 0, 1, … are dropped while first < done,
    // then 7, 6, … from the tail. first never passes done.
    const size_t drop = first < done ? first++ : --last;
    total -= steps[drop].size();
  }
  std::string out = std::move(head);
  // The restart depth counts from the oldest step, so it shifts down by the dropped head. For
  // example, 4 with 3 dropped becomes 1, and a depth inside the dropped head becomes 0; it is then
  // clamped to the kept count.
  const size_t restart = game.RestartDepth > first ? game.RestartDepth - first : 0;
  PutLine(out, "history",
          {static_cast<long long>(last - first),
           static_cast<long long>(std::min(done, last) - std::min(first, done)),
           static_cast<long long>(std::min(restart, last - first))});
  for (size_t i = first; i < last; ++i) out += steps[i];
  out += "end\n";
  return out;
}

bool ParseContinueSlot(TByteSource& source, TRound& round, TRatedRuns* runs) {
  TBoundedSource bounded(source, kMaxContinueSlotSize);
  std::string text;
  uint8_t buffer[16384];
  size_t got = 0;
  do {
    // Reads until a zero-byte read; Exceeded then rejects a source longer than the cap, even if
    // the text read so far would parse.
    if (!bounded.Read(buffer, sizeof buffer, got)) return false;
    text.append(reinterpret_cast<const char*>(buffer), got);
  } while (got > 0);
  TRatedRuns ignored;
  // A null runs pointer sends the parsed runs to a local map that is thrown away.
  return !bounded.Exceeded() && ParseText(text, round, runs ? *runs : ignored);
}

bool WriteContinueSlot(const std::string& path, const TRound& round, const TRatedRuns& runs) {
  const std::string text = FormatContinueSlot(round, runs);
  // The whole text is formatted before ReplaceFile is called; the writer returns true after
  // handing the text to the sink.
  return ReplaceFile(path, [&text](TByteSink& sink) {
    sink.Write(text);
    return true;
  });
}

TSlotRead ReadContinueSlot(const std::string& path, TRound& round, TRatedRuns* runs) {
  TFileSource file;
  // Any open status other than Opened counts as no slot. Otherwise the parse result decides
  // between Read and Damaged.
  if (file.Open(path) != TOpenStatus::Opened) return TSlotRead::Missing;
  return ParseContinueSlot(file, round, runs) ? TSlotRead::Read : TSlotRead::Damaged;
}
