#pragma once

// A book of numbered puzzles as a PDF, written with libharu: each puzzle drawn as lines and text under its
// number and level, the answers (optional) smaller at the back. No Qt here: the window's dialog and
// olvane-deal fill in the options and turn the result into their own messages.

#include <cstdint>
#include <functional>
#include <string>

enum class TPaper { A4, Letter };

// What the book's puzzles are dealt by: a level's band, a family of techniques, or one technique.
enum class TBookDeal { Level, Rating, Technique };

inline constexpr int32_t kBookMaxPuzzles = 10000;  // a book is held in memory until it is written

struct TBookOptions {
  std::string FileName = "PuzzleBook.pdf";  // relative: the current working folder
  int32_t FirstNumber = 0;                  // 0..2147483647; the others follow as the game draws them
                                            // (rated and practice books: the next numbers in a row)
  TBookDeal Deal = TBookDeal::Level;
  int32_t Level = 2;                        // 1..4
  int32_t Target = 0;                       // the TRating or TTechnique of a rated or practice book
  bool SettingsTable = false;               // the band of a stored level instead of the buttons' band
  int32_t Count = 1;                        // 1..kBookMaxPuzzles
  int32_t PerPage = 1;                      // 1, 2, 4 or 6
  bool Answers = false;                     // the answers at the back
  TPaper Paper = TPaper::A4;
  // Called after each puzzle dealt, with the puzzles dealt so far and the count.
  std::function<void(int32_t dealt, int32_t count)> Progress;
};

struct TBookResult {
  bool Ok = false;
  std::string Message;  // why no book was written; empty when Ok
  std::string Path;     // the written file's absolute path when Ok
  int32_t Pages = 0;
};

// Deals the puzzles, lays them out and replaces the file as a whole (temporary file, checked writes,
// rename): when anything fails the old file stays as it was and no partial book is left.
TBookResult WritePuzzleBook(const TBookOptions& options);
