// The outcome of writing one of our files, for the window to turn into a message.
#pragma once

#include <string>

struct TWriteResult {
  bool Ok = true;
  std::string Message;  // "Unable to write to <path>" when Ok is false
};
