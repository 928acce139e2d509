// Everything modal or outside the window goes through this one interface, so tests can
// script the player's answers and nothing ever blocks or sleeps under test.
#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <functional>

#include "CloseAnswer.h"

class QDialog;
class QWidget;

class TDialogs {
 public:
  virtual ~TDialogs() = default;

  // The Yes / No / Cancel question (caption "Confirm"); Escape counts as Cancel.
  virtual TCloseAnswer AskYesNoCancel(QWidget* parent, const QString& text) = 0;
  virtual void Information(QWidget* parent, const QString& caption, const QString& text) = 0;
  virtual void Error(QWidget* parent, const QString& caption, const QString& text) = 0;
  // False when the player cancelled or closed the box; text holds the edit field otherwise.
  virtual bool InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                        const QString& initial, QString& text) = 0;
  virtual void ExecModal(QDialog* dialog) = 0;
  // Hands the file to the desktop's opener; noViewer runs later, from the event loop, when nothing
  // could open it.
  virtual void OpenFile(const QString& path, std::function<void()> noViewer) = 0;
  virtual void MovePointer(const QPoint& globalPos) = 0;
};

// The real boxes, the desktop's file opener and the real pointer.
class TQtDialogs : public TDialogs {
  Q_DECLARE_TR_FUNCTIONS(TQtDialogs)

 public:
  TCloseAnswer AskYesNoCancel(QWidget* parent, const QString& text) override;
  void Information(QWidget* parent, const QString& caption, const QString& text) override;
  void Error(QWidget* parent, const QString& caption, const QString& text) override;
  bool InputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& initial,
                QString& text) override;
  void ExecModal(QDialog* dialog) override;
  void OpenFile(const QString& path, std::function<void()> noViewer) override;
  void MovePointer(const QPoint& globalPos) override;
};
