/*
 * Checks SiblingPath, which builds a path beside the executable by swapping the final file name's
 * extension for the given one, or by appending it when that name has none.
 */
#include <gtest/gtest.h>

#include "FilePaths.h"

namespace {

TEST(FilePathsTest, ReplacesOrAppendsTheExtension) {
  struct TCase {
    const char* Executable;
    const char* Extension;
    const char* Expected;
  };
  // Only the text after the last dot of the final name is replaced: game.v2.bin keeps .v2, and a
  // bare trailing dot still gives way to the new extension.
  const TCase cases[] = {
      {"/opt/olvane/olvane9x9", ".ini", "/opt/olvane/olvane9x9.ini"},
      {"/opt/olvane/olvane9x9", ".sav", "/opt/olvane/olvane9x9.sav"},
      {"/opt/olvane/olvane9x9.bin", ".ini", "/opt/olvane/olvane9x9.ini"},
      {"/opt/olvane/game.v2.bin", ".sav", "/opt/olvane/game.v2.sav"},
      // A "." in a folder name is no extension.
      {"/home/a.b/olvane9x9", ".ini", "/home/a.b/olvane9x9.ini"},
      {"./olvane9x9", ".ini", "./olvane9x9.ini"},
      {"olvane9x9.exe", ".sav", "olvane9x9.sav"},
      {"olvane9x9", ".ini", "olvane9x9.ini"},
      {"/opt/olvane/olvane9x9.", ".ini", "/opt/olvane/olvane9x9.ini"},
  };
  for (const TCase& c : cases) EXPECT_EQ(SiblingPath(c.Executable, c.Extension), c.Expected) << c.Executable;
}

}  // namespace
