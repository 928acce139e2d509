// A file's companions: the same folder and name with another extension.
#pragma once

#include <string>

// path with its extension replaced by extension: the executable's gives the files kept beside
// it (".ini", ".sav"), the saved game's its notes (".notes"), the settings' the best times
// (".times"). The extension starts at the last "." after the last "/"; a name without one gets
// extension appended.
std::string SiblingPath(const std::string& path, const std::string& extension);
