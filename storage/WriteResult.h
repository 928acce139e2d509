// The outcome of writing one of our files, for the window to turn into a message.
#pragma once

#include <string>

struct TWriteResult {
  bool Ok = true;
  std::string Message;  // "Unable to write to <path>" when Ok is false
  std::string Path;     // the file that could not be written, for a message in the player's language
};

inline TWriteResult WriteFailed(const std::string& path) {
  return {false, "Unable to write to " + path, path};
}
