// olvane-deal: deals puzzles in bulk, exactly as the game deals them.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The tool's standard output. Write and Flush return false from the first write that fails on;
// Error then says why in the system's words.
class TDealOutput {
 public:
  virtual ~TDealOutput() = default;
  virtual bool Write(std::string_view text) = 0;
  virtual bool Flush() = 0;
  virtual std::string Error() const = 0;
};

// Buffered output to a file descriptor; every write is checked.
class TFdOutput final : public TDealOutput {
 public:
  explicit TFdOutput(int fd) : FFd(fd) {}
  bool Write(std::string_view text) override;
  bool Flush() override;
  std::string Error() const override;

 private:
  int FFd;
  int FErrno = 0;
  std::string FBuffer;
};

// Runs the tool on its arguments (without the program name); returns the exit status: 0, 1 when
// the output could not be written (said on err), 2 for a bad call.
int RunDealTool(const std::vector<std::string>& args, TDealOutput& out, std::ostream& err);
