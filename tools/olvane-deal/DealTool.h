// olvane-deal: deals puzzles in bulk, exactly as the game deals them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs the tool on its arguments (without the program name); returns the exit status.
int RunDealTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
