// Where the game keeps its files. A build or a portable copy keeps them beside the executable;
// an installed game, whose folder it may not write, keeps them in the player's own folders.
#pragma once

#include <string>
#include <string_view>

// The parts of the environment that decide the player's folders. Empty means unset.
struct TEnvironment {
  std::string Home;
  std::string XdgConfigHome;
  std::string XdgDataHome;
};

struct TFilePlaces {
  std::string SettingsPath;
  std::string SavedGamePath;
  // The saved game's folder, for files that belong with it.
  std::string DataFolder;
  // Where the puzzle sheet goes when the working folder cannot be written; empty: nowhere else.
  std::string SheetFolder;
  // True in the player's folders, which are only made when a file is first written there.
  bool CreateFolders = false;
};

// Both files beside the executable, named after it, as a build has always kept them.
TFilePlaces BesideExecutable(const std::string& executablePath);

// The settings under $XDG_CONFIG_HOME/olvane9x9 (default ~/.config), the saved game under
// $XDG_DATA_HOME/olvane9x9 (default ~/.local/share). A relative XDG value counts as unset. False
// when there is no home to fall back on and no absolute XDG value for one of the two.
bool PlayerFolders(const TEnvironment& environment, TFilePlaces& places);

// The one choice, made once at start: beside the executable while its folder is writable,
// otherwise the player's folders (or beside it after all when those cannot be named), so the
// settings and the saved game always share one place.
TFilePlaces ChooseFilePlaces(const std::string& executablePath, bool executableFolderWritable,
                             const TEnvironment& environment);

// The documents folder named in user-dirs.dirs ("$HOME/..." or an absolute path, in double
// quotes; the last line wins, as when the shell reads it); empty when the text names none.
std::string DocumentsEntry(std::string_view userDirsText, const std::string& home);

// "Puzzle.pdf" in the working folder while it is writable, else in sheetFolder (when there is one).
std::string SheetPath(bool workingFolderWritable, const std::string& sheetFolder);

// What the running process sees. HOME falls back on the user's entry in the password database.
TEnvironment CurrentEnvironment();
// The folder exists and this process may create files in it.
bool IsWritableFolder(const std::string& folder);
// Where the sheet goes when the working folder is read-only: the documents folder while it
// exists, else the home folder.
std::string SheetFolderFor(const TEnvironment& environment);
// Makes the missing folders above filePath, private to the player (0700). False when the
// folder is still missing afterwards.
bool CreateFolderOf(const std::string& filePath);
