#pragma once

#include <string>

// Starts `xdg-open path` detached (no shell, no waiting, nothing left to reap). True when the launcher was
// started; whether a viewer really opens is not ours to know.
bool OpenWithDefaultViewer(const std::string& path);
