#include "FilePaths.h"

std::string SiblingPath(const std::string& executablePath, const std::string& extension) {
  const size_t slash = executablePath.rfind('/');
  const size_t dot = executablePath.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? executablePath.substr(0, dot) : executablePath) + extension;
}
