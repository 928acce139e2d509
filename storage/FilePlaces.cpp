#include "FilePlaces.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "FileIo.h"
#include "FilePaths.h"

namespace {

constexpr const char* kFolderName = "olvane9x9";

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// An XDG base folder: the variable when it holds an absolute path, else the default under home.
std::string BaseFolder(const std::string& variable, const std::string& home, const char* defaultBelowHome) {
  if (!variable.empty() && variable.front() == '/') return WithoutTrailingSlashes(variable);
  if (home.empty() || home.front() != '/') return {};
  const std::string base = WithoutTrailingSlashes(home);
  return (base == "/" ? "" : base) + defaultBelowHome;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

TFilePlaces BesideExecutable(const std::string& executablePath) {
  TFilePlaces places;
  places.SettingsPath = SiblingPath(executablePath, ".ini");
  places.SavedGamePath = SiblingPath(executablePath, ".sav");
  places.DataFolder = FolderOf(executablePath);
  return places;
}

bool PlayerFolders(const TEnvironment& environment, TFilePlaces& places) {
  const std::string config = BaseFolder(environment.XdgConfigHome, environment.Home, "/.config");
  const std::string data = BaseFolder(environment.XdgDataHome, environment.Home, "/.local/share");
  if (config.empty() || data.empty()) return false;
  places.SettingsPath = config + "/" + kFolderName + "/olvane9x9.ini";
  places.DataFolder = data + "/" + kFolderName;
  places.SavedGamePath = places.DataFolder + "/olvane9x9.sav";
  places.CreateFolders = true;
  return true;
}

TFilePlaces ChooseFilePlaces(const std::string& executablePath, bool executableFolderWritable,
                             const TEnvironment& environment) {
  TFilePlaces places = BesideExecutable(executablePath);
  if (!executableFolderWritable) {
    TFilePlaces player;
    if (PlayerFolders(environment, player)) places = player;
  }
  return places;
}

std::string DocumentsEntry(std::string_view userDirsText, const std::string& home) {
  std::string found;
  while (!userDirsText.empty()) {
    const size_t end = userDirsText.find('\n');
    std::string_view line = userDirsText.substr(0, end);
    userDirsText.remove_prefix(end == std::string_view::npos ? userDirsText.size() : end + 1);

    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());

    std::string value;
    bool closed = false;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        value += line[++i];
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        value += line[i];
      }
    }
    if (!closed) continue;
    // The file's own rule: a path is either below $HOME or absolute.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
      if (home.empty()) continue;
      value = WithoutTrailingSlashes(home) + value.substr(5);
    } else if (value.empty() || value.front() != '/') {
      continue;
    }
    found = WithoutTrailingSlashes(value);
  }
  return found;
}

std::string SheetPath(bool workingFolderWritable, const std::string& sheetFolder) {
  if (workingFolderWritable || sheetFolder.empty()) return "Puzzle.pdf";
  return (sheetFolder == "/" ? "" : WithoutTrailingSlashes(sheetFolder)) + "/Puzzle.pdf";
}

TEnvironment CurrentEnvironment() {
  TEnvironment environment;
  auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  environment.Home = variable("HOME");
  environment.XdgConfigHome = variable("XDG_CONFIG_HOME");
  environment.XdgDataHome = variable("XDG_DATA_HOME");
  if (environment.Home.empty()) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir)
      environment.Home = result->pw_dir;
  }
  return environment;
}

bool IsWritableFolder(const std::string& folder) {
  struct stat info {};
  // A removed folder (a working folder deleted under us) still stats, but takes no new file.
  return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_nlink > 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string SheetFolderFor(const TEnvironment& environment) {
  const std::string config = BaseFolder(environment.XdgConfigHome, environment.Home, "/.config");
  if (!config.empty()) {
    std::ifstream in(config + "/user-dirs.dirs", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string documents = DocumentsEntry(text, environment.Home);
    if (IsFolder(documents)) return documents;
  }
  return IsFolder(environment.Home) ? WithoutTrailingSlashes(environment.Home) : std::string();
}

bool CreateFolderOf(const std::string& filePath) {
  const std::string folder = FolderOf(filePath);
  if (IsFolder(folder)) return true;
  // Each missing level in turn, from the top down.
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string level = folder.substr(0, slash);
    if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  return IsFolder(folder);
}
