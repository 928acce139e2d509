// Shared fixture of the window tests: a scripted stand-in for every box, a temporary folder
// for the executable's files, and a few board helpers.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "Fonts.h"
#include "MainFormDriver.h"
#include "TestBoards.h"

struct TFakeDialogs : TDialogs {
  struct TBox {
    QString Caption, Text;
  };
  std::deque<TCloseAnswer> CloseAnswers;      // the player's answers in order; Cancel when none is left
  std::deque<std::optional<QString>> Inputs;  // nullopt: Cancel
  std::vector<QString> Questions;
  std::vector<TBox> Informations, Errors;
  std::vector<QStringList> InputBoxes;  // caption, prompt, initial text
  std::vector<QString> Modals;          // window titles of the dialogs shown
  std::vector<QString> OpenedFiles;
  std::vector<std::function<void()>> NoViewerCallbacks;  // one per opened file, for the test to run
  std::vector<QPoint> PointerMoves;
  // The player at a modal dialog: fills it in and presses its buttons; nothing pressed is a Cancel.
  std::function<void(QDialog*)> OnModal;

  TCloseAnswer AskYesNoCancel(QWidget*, const QString& text) override {
    Questions.push_back(text);
    if (CloseAnswers.empty()) return TCloseAnswer::Cancel;
    const TCloseAnswer a = CloseAnswers.front();
    CloseAnswers.pop_front();
    return a;
  }
  void Information(QWidget*, const QString& caption, const QString& text) override {
    Informations.push_back({caption, text});
  }
  void Error(QWidget*, const QString& caption, const QString& text) override {
    Errors.push_back({caption, text});
  }
  bool InputBox(QWidget*, const QString& caption, const QString& prompt, const QString& initial,
                QString& text) override {
    InputBoxes.push_back({caption, prompt, initial});
    if (Inputs.empty() || !Inputs.front()) {
      if (!Inputs.empty()) Inputs.pop_front();
      return false;
    }
    text = *Inputs.front();
    Inputs.pop_front();
    return true;
  }
  void ExecModal(QDialog* dialog) override {
    Modals.push_back(dialog->windowTitle());
    if (OnModal) OnModal(dialog);
  }
  void OpenFile(const QString& path, std::function<void()> noViewer) override {
    OpenedFiles.push_back(path);
    NoViewerCallbacks.push_back(std::move(noViewer));
  }
  void MovePointer(const QPoint& globalPos) override { PointerMoves.push_back(globalPos); }
};

// A window over a temporary folder, as if the executable lay there.
struct TFormHarness {
  QTemporaryDir Dir;
  TFakeDialogs Dialogs;
  std::unique_ptr<TMainFormDriver> Form;

  QString ExePath() const { return Dir.filePath(QStringLiteral("olvane9x9")); }
  QString IniPath() const { return Dir.filePath(QStringLiteral("olvane9x9.ini")); }
  QString SavPath() const { return Dir.filePath(QStringLiteral("olvane9x9.sav")); }

  void WriteFile(const QString& path, const QByteArray& bytes) const {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
  QByteArray ReadFile(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  TMainFormDriver& Open() {
    Form = std::make_unique<TMainFormDriver>(ExePath(), &Dialogs);
    return *Form;
  }
};

// Plays a started on-screen solve to its end at once, as its timer would.
inline void PlaySolve(TMainFormDriver& f) {
  while (f.SolveTimer->isActive()) {
    f.SolveTimer->stop();
    f.SolveTimerTimer();
  }
}

inline int CountFilled(const TBoard& board) {
  int n = 0;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 9; ++r) n += board.At(c, r).Value != 0;
  return n;
}

inline QRgb Pixel(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}
inline QRgb Rgb(int r, int g, int b) {
  return static_cast<QRgb>((r << 16) | (g << 8) | b);
}

// WCAG's relative luminance and contrast ratio.
inline double Luminance(QRgb rgb) {
  auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}
inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
