// The profile layer: one key of one section at a time, read or written in an INI file.
//
// Section and key names match without regard to case (ASCII). A value is the text after the
// first "=", with blanks around it and one pair of enclosing quotes removed. Only the first
// section of a name counts. Comment lines start with ";". A write replaces the key's line
// where it stands, or adds the key after the section's last key, or adds the section at the
// end, or creates the file; every other line keeps its bytes and its place. Lines we write
// end with CR LF.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "FileIo.h"

// No profile of ours comes near this size; a larger file would take long to read or rewrite, so
// it is neither read nor written here.
inline constexpr uint64_t kMaxProfileFileSize = 1u << 20;

// True when the key exists; value is written only then. A missing or unreadable file, a
// directory, pipe or device, or a file larger than kMaxProfileFileSize reads as no key.
bool ReadProfileString(const std::string& path, const std::string& section, const std::string& key,
                       std::string& value);

// False when the file cannot be read or replaced, or is larger than kMaxProfileFileSize, or
// when section, key or value cannot be
// stored as one line (a line break, a "]" in the section, a "=" in the key...). The old file
// is left as it was on failure.
bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

// One key to write, for WriteProfileStrings.
struct TProfileWrite {
  std::string_view Section, Key;
  std::string Value;
};

// All the writes, in order, in one replacement of the file: the bytes are those that one
// WriteProfileString per key would leave, but a crash leaves the old file or the new one, never
// a mix. False, with the file as it was, when any of them cannot be written.
bool WriteProfileStrings(const std::string& path, std::span<const TProfileWrite> writes);

// The same rules over any bytes, for the file functions above and for fuzzing.
bool FindProfileValue(TByteSource& source, std::string_view section, std::string_view key,
                      std::string& value);

// Lines longer than this are skipped by the readers, never held: no key of ours needs more.
inline constexpr size_t kMaxProfileLineLength = 4096;

struct TProfileEntry {
  std::string_view Key;
  std::optional<std::string> Value;  // set when the key was found
};
// Finds every key of entries in the section, reading the source once with bounded memory. False
// on a read error (the keys found before it keep their values).
bool FindProfileValues(TByteSource& source, std::string_view section, std::span<TProfileEntry> entries);
// Copies source to sink with the key set. False on a read error.
bool RewriteProfile(TByteSource& source, TByteSink& sink, std::string_view section, std::string_view key,
                    std::string_view value);
// Whether section, key and value can be written as one line each and read back as they are.
bool IsStorableProfileEntry(std::string_view section, std::string_view key, std::string_view value);
