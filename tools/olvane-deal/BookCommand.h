// olvane-deal --pdf: the same puzzles as the text lines, written as a puzzle book.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PuzzleBook.h"

struct TBookCall {
  std::optional<std::string> Pdf;  // the book's file; none: no book asked for
  int32_t PerPage = 1;
  bool Answers = false;
  TPaper Paper = TPaper::A4;
  std::string FirstBookOnly;  // the first option given that only a book takes, for the message without --pdf
};

// Takes args[i] and its value when it is one of the book's options and moves i past them. Nothing when
// it is not one of them; otherwise "" when taken, or why its value is bad.
std::optional<std::string> TakeBookOption(const std::vector<std::string>& args, size_t& i, TBookCall& call);

// Once every option is read: "" when the call is sound, else why not.
std::string BookCallProblem(const TBookCall& call, int64_t count, bool withSolution);

// Writes the book of count puzzles from number first; returns the exit status: 0, or 1 with the reason on
// err.
int RunBookCommand(const TBookCall& call, int32_t first, int32_t level, bool settingsTable, int64_t count,
                   std::ostream& err);
// The same for a rated or practice book (target: the TRating or TTechnique); numbers first, first + 1, ...
// Once dealing has taken a second, a progress line on err counts the puzzles dealt.
int RunRatedBookCommand(const TBookCall& call, int32_t first, TBookDeal deal, int32_t target, int64_t count,
                        std::ostream& err);
