/*
 * Tests where settings, saved games and printed sheets are placed, and the helpers behind that
 * choice. ChooseFilePlaces keeps both files beside the executable while its folder is writable,
 * and otherwise moves them under XDG or home-derived folders that must then be created.
 * SheetFolderFor reads the documents entry of user-dirs.dirs through DocumentsEntry. The folder
 * helpers are checked against a real temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "FileIo.h"
#include "FilePlaces.h"
#include "TempFolder.h"

namespace {

// TEnvironment is given as home, XDG config folder and XDG data folder. Both files move together
// or neither does: leaving needs an absolute home, or both absolute XDG folders when home is
// missing.
TEST(FilePlacesTest, OneChoiceForBothFiles) {
  struct TCase {
    const char* Name;
    bool Writable;
    TEnvironment Environment;
    const char* Settings;
    const char* SavedGame;
    const char* DataFolder;
    bool CreateFolders;
  };
  // The app's own olvane9x9 folder goes under each chosen base, with any trailing slash on the
  // base dropped. DataFolder is the saved game's folder, and CreateFolders is set only when the
  // files leave the executable's folder.
  const TCase cases[] = {
      {"writable folder: beside, whatever XDG says",
       true,
       {"/home/p", "/x/config", "/x/data"},
       "/opt/o/olvane9x9.ini",
       "/opt/o/olvane9x9.sav",
       "/opt/o",
       false},
      {"read-only, defaults under home",
       false,
       {"/home/p", "", ""},
       "/home/p/.config/olvane9x9/olvane9x9.ini",
       "/home/p/.local/share/olvane9x9/olvane9x9.sav",
       "/home/p/.local/share/olvane9x9",
       true},
      {"read-only, XDG folders",
       false,
       {"/home/p", "/x/config/", "/x/data"},
       "/x/config/olvane9x9/olvane9x9.ini",
       "/x/data/olvane9x9/olvane9x9.sav",
       "/x/data/olvane9x9",
       true},
      {"relative XDG values count as unset",
       false,
       {"/home/p/", "config", "./data"},
       "/home/p/.config/olvane9x9/olvane9x9.ini",
       "/home/p/.local/share/olvane9x9/olvane9x9.sav",
       "/home/p/.local/share/olvane9x9",
       true},
      {"home is the root folder",
       false,
       {"/", "", ""},
       "/.config/olvane9x9/olvane9x9.ini",
       "/.local/share/olvane9x9/olvane9x9.sav",
       "/.local/share/olvane9x9",
       true},
      {"no home, both XDG folders",
       false,
       {"", "/c", "/d"},
       "/c/olvane9x9/olvane9x9.ini",
       "/d/olvane9x9/olvane9x9.sav",
       "/d/olvane9x9",
       true},
      // Half a place would split the settings from the saved game: stay beside, as before.
      {"no home, one XDG folder",
       false,
       {"", "/c", ""},
       "/opt/o/olvane9x9.ini",
       "/opt/o/olvane9x9.sav",
       "/opt/o",
       false},
      {"relative home",
       false,
       {"home/p", "", ""},
       "/opt/o/olvane9x9.ini",
       "/opt/o/olvane9x9.sav",
       "/opt/o",
       false},
  };
  for (const TCase& c : cases) {
    const TFilePlaces places = ChooseFilePlaces("/opt/o/olvane9x9", c.Writable, c.Environment);
    EXPECT_EQ(places.SettingsPath, c.Settings) << c.Name;
    EXPECT_EQ(places.SavedGamePath, c.SavedGame) << c.Name;
    EXPECT_EQ(places.DataFolder, c.DataFolder) << c.Name;
    EXPECT_EQ(places.CreateFolders, c.CreateFolders) << c.Name;
    // ChooseFilePlaces leaves SheetFolder empty in every case here, because SheetFolderFor finds
    // that folder separately.
    EXPECT_EQ(places.SheetFolder, "") << c.Name;
  }
}

// DocumentsEntry takes the text of a user-dirs.dirs file and the home folder. It returns the
// documents folder, or an empty string when there is no usable entry.
TEST(FilePlacesTest, DocumentsEntryReadsTheUserDirsFile) {
  struct TCase {
    const char* Text;
    const char* Expected;
  };
  // A value is used only when quoted and either absolute or starting with $HOME followed by a
  // slash or the closing quote. Leading blanks, a CR line end and an escaped quote are handled, a
  // trailing slash is dropped, and the last assignment wins.
  const TCase cases[] = {
      {"# written by "
       "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n",
       "/home/p/Documents"},
      {"XDG_DOCUMENTS_DIR=\"/srv/docs/\"", "/srv/docs"},
      {"  XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\r\n", "/home/p/Mes documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"", "/home/p/a\"b"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"", "/home/p"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/one\"\nXDG_DOCUMENTS_DIR=\"$HOME/two\"\n", "/home/p/two"},
      // Neither below $HOME nor absolute, unquoted, unterminated, another key, a comment.
      {"XDG_DOCUMENTS_DIR=\"Documents\"", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOMEDIR/x\"", ""},
      {"XDG_DOCUMENTS_DIR=/srv/docs", ""},
      {"XDG_DOCUMENTS_DIR=\"/srv/docs", ""},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"", ""},
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Documents\"", ""},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(DocumentsEntry(c.Text, "/home/p/"), c.Expected) << c.Text;
  // With no home, a $HOME entry cannot be expanded and yields nothing.
  EXPECT_EQ(DocumentsEntry("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"", ""), "");
}

// SheetPath gives the bare file name, relative to the working folder, while that folder is
// writable. Otherwise it joins the name to the given folder with exactly one slash, and an empty
// folder falls back to the bare name.
TEST(FilePlacesTest, SheetStaysInTheWorkingFolderWhileItCanBeWritten) {
  EXPECT_EQ(SheetPath(true, "/home/p/Documents"), "Puzzle.pdf");
  EXPECT_EQ(SheetPath(false, "/home/p/Documents/"), "/home/p/Documents/Puzzle.pdf");
  EXPECT_EQ(SheetPath(false, "/"), "/Puzzle.pdf");
  // Nowhere else to go: the working folder, and its error, as before.
  EXPECT_EQ(SheetPath(false, ""), "Puzzle.pdf");
}

// SheetFolderFor reads user-dirs.dirs from the config folder, which is home/.config unless an XDG
// config folder is given. It uses the documents entry only when that folder exists, and otherwise
// returns home.
TEST(FilePlacesTest, SheetFolderIsTheExistingDocumentsFolderElseHome) {
  TTempFolder home;
  std::filesystem::create_directories(home.Path(".config"));
  const TEnvironment environment{home.Root(), "", ""};
  EXPECT_EQ(SheetFolderFor(environment), home.Root());

  WriteBytes(home.Path(".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
  EXPECT_EQ(SheetFolderFor(environment), home.Root()) << "named but missing";
  std::filesystem::create_directories(home.Path("Docs"));
  EXPECT_EQ(SheetFolderFor(environment), home.Path("Docs"));

  // XDG_CONFIG_HOME decides which user-dirs.dirs counts.
  std::filesystem::create_directories(home.Path("cfg"));
  WriteBytes(home.Path("cfg/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME\"\n");
  // Docs still exists, yet the file in cfg, which names home itself, is the one that is read.
  EXPECT_EQ(SheetFolderFor({home.Root(), home.Path("cfg"), ""}), home.Root());

  // A home that does not exist gives no folder at all.
  EXPECT_EQ(SheetFolderFor({home.Path("gone"), "", ""}), "");
}

// CreateFolderOf makes every missing folder above a file with mode 0700 and reports success, while
// folders that already exist are left as they are.
TEST(FilePlacesTest, FoldersAreMadePrivateAndOnlyWhenMissing) {
  TTempFolder root;
  const std::string file = root.Path("share/olvane9x9/olvane9x9.sav");
  ASSERT_TRUE(CreateFolderOf(file));
  for (const std::string& folder : {root.Path("share"), root.Path("share/olvane9x9")}) {
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
  // An existing folder keeps its mode.
  ASSERT_EQ(chmod(root.Path("share").c_str(), 0755), 0);
  EXPECT_TRUE(CreateFolderOf(root.Path("share/other/x")));
  struct stat info {};
  ASSERT_EQ(stat(root.Path("share").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);

  // A file where a folder should be.
  WriteBytes(root.Path("plain"), "x");
  // A plain file standing where a folder is needed makes the call fail.
  EXPECT_FALSE(CreateFolderOf(root.Path("plain/olvane9x9/olvane9x9.ini")));
  EXPECT_TRUE(CreateFolderOf("olvane9x9.ini"));
}

// IsWritableFolder holds only for an existing folder: a plain file, a missing path and an empty
// string all fail.
TEST(FilePlacesTest, WritableFolderMeansAnExistingFolder) {
  TTempFolder root;
  WriteBytes(root.Path("plain"), "x");
  EXPECT_TRUE(IsWritableFolder(root.Root()));
  EXPECT_FALSE(IsWritableFolder(root.Path("plain")));
  EXPECT_FALSE(IsWritableFolder(root.Path("missing")));
  EXPECT_FALSE(IsWritableFolder(""));

  // A working folder removed under the process.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::create_directory(root.Path("gone"));
  std::filesystem::current_path(root.Path("gone"));
  std::filesystem::remove(root.Path("gone"));
  // The answer is taken before the working folder is restored, because afterwards "." would name a
  // live folder again.
  const bool writable = IsWritableFolder(".");
  std::filesystem::current_path(before);
  EXPECT_FALSE(writable);
}

// FolderOf drops the last name: the root stays "/", and a name without a slash lies in ".".
TEST(FilePlacesTest, FolderOfAPath) {
  EXPECT_EQ(FolderOf("/usr/bin/olvane9x9"), "/usr/bin");
  EXPECT_EQ(FolderOf("/olvane9x9"), "/");
  EXPECT_EQ(FolderOf("olvane9x9"), ".");
  EXPECT_EQ(FolderOf("a/b"), "a");
}

}  // namespace
