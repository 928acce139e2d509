// Olvane 9x9 Puzzle: the application object, its title, the one window and the message loop.
#include <QApplication>

#include "Dialogs.h"
#include "Fonts.h"
#include "MainUnit.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  InstallFontSubstitutions();

  TQtDialogs dialogs;
  TMainForm mainForm(QCoreApplication::applicationFilePath(), &dialogs);
  mainForm.show();
  return app.exec();
}
