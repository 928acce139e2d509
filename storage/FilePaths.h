// Where the program keeps its own files: beside the executable, named after it.
#pragma once

#include <string>

// The executable's path with its extension replaced by extension (".ini", ".sav"). The extension
// starts at the last "." after the last "/"; a name without one gets extension appended.
std::string SiblingPath(const std::string& executablePath, const std::string& extension);
