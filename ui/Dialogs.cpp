#include "Dialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>

namespace {

// The game's texts break lines with CR LF; a Qt label wants a plain LF.
QString ForDisplay(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TCloseAnswer TQtDialogs::AskYesNoCancel(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, tr("Confirm"), ForDisplay(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return TCloseAnswer::Yes;
    case QMessageBox::No:
      return TCloseAnswer::No;
    default:
      return TCloseAnswer::Cancel;
  }
}

void TQtDialogs::Information(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox::information(parent, caption, ForDisplay(text), QMessageBox::Ok);
}

void TQtDialogs::Error(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox::critical(parent, caption, ForDisplay(text), QMessageBox::Ok);
}

bool TQtDialogs::InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                          const QString& initial, QString& text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, initial, &ok);
  if (ok) text = answer;
  return ok;
}

void TQtDialogs::ExecModal(QDialog* dialog) {
  dialog->exec();
}

void TQtDialogs::OpenFile(const QString& path, std::function<void()> noViewer) {
  // xdg-open itself, not a detached start, so its answer is heard: 3 is "no method available", 4 an
  // opener that failed (the desktop knows no viewer for PDF).
  auto* opener = new QProcess(QCoreApplication::instance());
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments({QFileInfo(path).absoluteFilePath()});
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, noViewer](int code, QProcess::ExitStatus how) {
                     if (how == QProcess::NormalExit && (code == 3 || code == 4) && noViewer) noViewer();
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, noViewer](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     if (noViewer) noViewer();
                     opener->deleteLater();
                   });
  opener->start();
}

void TQtDialogs::MovePointer(const QPoint& globalPos) {
  QCursor::setPos(globalPos);
}
