#include "Dialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

// The game's texts break lines with CR LF; a Qt label wants a plain LF.
QString ForDisplay(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TCloseAnswer TQtDialogs::AskYesNoCancel(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), ForDisplay(text),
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

void TQtDialogs::OpenFile(const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void TQtDialogs::MovePointer(const QPoint& globalPos) {
  QCursor::setPos(globalPos);
}
