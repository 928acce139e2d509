#include "IniProfile.h"

#include <cstdint>
#include <cstring>

namespace {

// Splits a byte source into lines at LF; a line keeps its CR, and the last may lack its LF. With a
// length limit, a longer line comes back empty and marked over-long, its bytes never held.
class TLineReader {
 public:
  explicit TLineReader(TByteSource& source, size_t limit = 0) : FSource(source), FLimit(limit) {}

  bool Next(std::string& line, bool& terminated, bool& overlong) {
    line.clear();
    terminated = overlong = false;
    bool any = false;
    for (;;) {
      if (FPos == FLength) {
        size_t got = 0;
        if (!FSource.Read(FBuffer, sizeof FBuffer, got)) {
          FFailed = true;
          return false;
        }
        if (got == 0) return any;
        FPos = 0;
        FLength = got;
      }
      const auto* start = FBuffer + FPos;
      const auto* lf = static_cast<const uint8_t*>(std::memchr(start, '\n', FLength - FPos));
      const size_t n = lf ? static_cast<size_t>(lf - start) : FLength - FPos;
      any = true;
      if (FLimit != 0 && !overlong && line.size() + n > FLimit) {
        overlong = true;
        line.clear();
      }
      if (!overlong) line.append(reinterpret_cast<const char*>(start), n);
      FPos += n;
      if (lf) {
        ++FPos;
        terminated = true;
        return true;
      }
    }
  }

  bool Next(std::string& line, bool& terminated) {
    bool overlong;
    return Next(line, terminated, overlong);
  }

  bool Failed() const { return FFailed; }

 private:
  TByteSource& FSource;
  size_t FLimit;
  uint8_t FBuffer[16384];
  size_t FPos = 0, FLength = 0;
  bool FFailed = false;
};

enum class TLineKind { Other, Section, Key };

struct TLineInfo {
  TLineKind Kind = TLineKind::Other;
  std::string_view Name;
  std::string_view Value;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char Fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

TLineInfo Classify(std::string_view line) {
  TLineInfo info;
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';') return info;
  if (text.front() == '[') {
    const size_t close = text.find(']');
    info.Kind = TLineKind::Section;
    info.Name = Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return info;
  }
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return info;
  info.Name = Trim(text.substr(0, eq));
  if (info.Name.empty()) return info;
  info.Kind = TLineKind::Key;
  info.Value = Trim(text.substr(eq + 1));
  if (info.Value.size() >= 2 && (info.Value.front() == '"' || info.Value.front() == '\'') &&
      info.Value.back() == info.Value.front())
    info.Value = info.Value.substr(1, info.Value.size() - 2);
  return info;
}

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 3);
  line.append(key).append("=").append(value).append("\r\n");
  return line;
}

bool HasAny(std::string_view text, std::string_view chars) {
  return text.find_first_of(chars) != std::string_view::npos;
}

}  // namespace

bool IsStorableProfileEntry(std::string_view section, std::string_view key, std::string_view value) {
  // A name must read back as itself: no surrounding blanks, nothing that ends it early.
  if (Trim(section) != section || Trim(key) != key || Trim(value) != value) return false;
  if (key.empty() || key.front() == '[' || key.front() == ';') return false;
  if (HasAny(section, std::string_view("]\n\r\0", 4)) || HasAny(key, std::string_view("=\n\r\0", 4)) ||
      HasAny(value, std::string_view("\n\r\0", 3)))
    return false;
  // The readers skip longer lines: "[section]" and "key=value", each with its CR.
  if (section.size() + 3 > kMaxProfileLineLength || key.size() + value.size() + 2 > kMaxProfileLineLength)
    return false;
  // Enclosing quotes would be taken off on reading.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return false;
  return true;
}

bool FindProfileValues(TByteSource& source, std::string_view section, std::span<TProfileEntry> entries) {
  TLineReader reader(source, kMaxProfileLineLength);
  std::string line;
  bool terminated = false, overlong = false, inside = false;
  size_t missing = entries.size();
  while (missing > 0 && reader.Next(line, terminated, overlong)) {
    if (overlong) continue;
    const TLineInfo info = Classify(line);
    if (info.Kind == TLineKind::Section) {
      if (inside) break;  // only the first section of that name counts
      inside = SameName(info.Name, section);
    } else if (inside && info.Kind == TLineKind::Key) {
      for (TProfileEntry& entry : entries)
        if (!entry.Value && SameName(info.Name, entry.Key)) {
          entry.Value.emplace(info.Value);  // the first line of a key counts
          --missing;
          break;
        }
    }
  }
  return !reader.Failed();
}

bool FindProfileValue(TByteSource& source, std::string_view section, std::string_view key,
                      std::string& value) {
  TProfileEntry entry{key, std::nullopt};
  FindProfileValues(source, section, std::span(&entry, 1));
  if (!entry.Value) return false;
  value = *entry.Value;
  return true;
}

bool RewriteProfile(TByteSource& source, TByteSink& sink, std::string_view section, std::string_view key,
                    std::string_view value) {
  enum class TState { Before, Inside, Done } state = TState::Before;
  TLineReader reader(source);
  std::string line;
  // Lines after the section's last key wait here: a new key goes in before them.
  std::string pending;
  bool terminated = false;
  bool lastOpen = false;  // the last line written has no line end yet (the file's last line)
  bool lastEndsInCr = false;

  auto endOpenLine = [&] {
    if (lastOpen) sink.Write(lastEndsInCr ? "\n" : "\r\n");
    lastOpen = false;
  };
  auto put = [&](std::string_view raw, bool withLf) {
    sink.Write(raw);
    if (withLf) sink.Write("\n");
    lastOpen = !withLf;
    lastEndsInCr = !raw.empty() && raw.back() == '\r';
  };

  while (reader.Next(line, terminated)) {
    // An over-long line is no section or key to the readers, so none to the writer either.
    const TLineInfo info = line.size() > kMaxProfileLineLength ? TLineInfo{} : Classify(line);
    switch (state) {
      case TState::Before:
        if (info.Kind == TLineKind::Section && SameName(info.Name, section)) state = TState::Inside;
        put(line, terminated);
        break;
      case TState::Inside:
        if (info.Kind == TLineKind::Section) {
          sink.Write(KeyLine(key, value));
          sink.Write(pending);
          put(line, terminated);
          state = TState::Done;
        } else if (info.Kind == TLineKind::Key) {
          sink.Write(pending);
          pending.clear();
          if (SameName(info.Name, key)) {
            sink.Write(KeyLine(info.Name, value));  // the key keeps its spelling
            lastOpen = false;
            state = TState::Done;
          } else {
            put(line, terminated);
          }
        } else {
          pending.append(line);
          if (terminated) pending.append("\n");
        }
        break;
      case TState::Done:
        put(line, terminated);
        break;
    }
  }
  if (reader.Failed()) return false;

  if (state == TState::Inside) {
    if (!pending.empty()) {
      sink.Write(KeyLine(key, value));
      // Only the file's last line can lack its line end; keep it as it came.
      sink.Write(pending);
    } else {
      endOpenLine();
      sink.Write(KeyLine(key, value));
    }
  } else if (state == TState::Before) {
    endOpenLine();
    std::string header;
    header.append("[").append(section).append("]\r\n");
    sink.Write(header);
    sink.Write(KeyLine(key, value));
  }
  return true;
}

bool ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                       std::string& value) {
  TFileSource file;
  if (file.Open(path) != TOpenStatus::Opened || file.Size() > kMaxProfileFileSize) return false;
  return FindProfileValue(file, section, key, value);
}

bool WriteProfileStrings(const std::string& path, std::span<const TProfileWrite> writes) {
  for (const TProfileWrite& write : writes)
    if (!IsStorableProfileEntry(write.Section, write.Key, write.Value)) return false;
  return ReplaceFile(path, [&](TByteSink& sink) {
    TFileSource old;
    std::string text;
    switch (old.Open(path)) {
      case TOpenStatus::Opened: {
        if (old.Size() > kMaxProfileFileSize) return false;
        // The whole file in memory (a megabyte at most); every key is then set there.
        TBoundedSource bounded(old, kMaxProfileFileSize);
        uint8_t buffer[16384];
        for (size_t got = 1; got > 0;) {
          if (!bounded.Read(buffer, sizeof buffer, got)) return false;
          text.append(reinterpret_cast<const char*>(buffer), got);
        }
        if (bounded.Exceeded()) return false;
        break;
      }
      case TOpenStatus::Missing:
        break;
      default:
        return false;
    }
    for (const TProfileWrite& write : writes) {
      TMemorySource source(text);
      TStringSink next;
      if (!RewriteProfile(source, next, write.Section, write.Key, write.Value)) return false;
      text = std::move(next.Text);
    }
    sink.Write(text);
    return true;
  });
}

bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
  if (!IsStorableProfileEntry(section, key, value)) return false;
  return ReplaceFile(path, [&](TByteSink& sink) {
    TFileSource old;
    switch (old.Open(path)) {
      case TOpenStatus::Opened:
        return old.Size() <= kMaxProfileFileSize && RewriteProfile(old, sink, section, key, value);
      case TOpenStatus::Missing: {
        TMemorySource empty({});
        return RewriteProfile(empty, sink, section, key, value);
      }
      default:
        return false;
    }
  });
}
