// olvane-deal --solve: answer count, answer, rating and, with --steps, the steps of each puzzle
// read one a line.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "DealTool.h"
#include "PuzzleText.h"

// args: the tool's arguments (--solve, --steps, at most one FILE); usage: the tool's usage text,
// shown after a bad call. Reads FILE, else in (nullptr: standard input is closed). Only the first
// kSolveLineLimit characters of a line are kept; a longer line is no puzzle. Returns 0, 1 when a
// line was no puzzle or the output could not be written (said on err), 2 for a bad call or a
// FILE or standard input that cannot be read.
constexpr std::streamsize kSolveLineLimit = 4096;
int RunSolveCommand(const std::vector<std::string>& args, std::istream* in, TDealOutput& out,
                    std::ostream& err, const char* usage);
