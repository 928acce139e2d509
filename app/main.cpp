// Olvane 9x9 Puzzle: the application object, its title, the one window and the message loop.
#include <langinfo.h>

#include <QApplication>
#include <clocale>
#include <cstring>

#include "Dialogs.h"
#include "FileIo.h"
#include "FilePlaces.h"
#include "Fonts.h"
#include "GameIcon.h"
#include "MainUnit.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Old-style window titles are written in the character type of the C library's locale; with none
  // set (the C locale) a title that is not ASCII would reach them as Latin-1 garbage.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QApplication::setDesktopFileName(QStringLiteral(OLVANE_APP_ID));
  QApplication::setWindowIcon(GameIcon());
  InstallFontSubstitutions();

  // Decided once: an installed game cannot write beside itself, so it keeps its files in the
  // player's folders; a build or a portable copy keeps them beside the executable.
  const std::string executablePath = QCoreApplication::applicationFilePath().toStdString();
  const TEnvironment environment = CurrentEnvironment();
  TFilePlaces places =
      ChooseFilePlaces(executablePath, IsWritableFolder(FolderOf(executablePath)), environment);
  places.SheetFolder = SheetFolderFor(environment);

  TQtDialogs dialogs;
  TMainForm mainForm(places, &dialogs);
  mainForm.show();
  return app.exec();
}
