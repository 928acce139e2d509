// The window's own costs: painting the board, and getting from nothing to a painted window.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "Dialogs.h"
#include "Fonts.h"
#include "MainFormDriver.h"
#include "PaintBox.h"

namespace {

// Nothing modal, nothing waits, the pointer stays where it is.
class TSilentDialogs : public TDialogs {
 public:
  TCloseAnswer AskYesNoCancel(QWidget*, const QString&) override { return TCloseAnswer::No; }
  void Information(QWidget*, const QString&, const QString&) override {}
  void Error(QWidget*, const QString&, const QString&) override {}
  bool InputBox(QWidget*, const QString&, const QString&, const QString&, QString&) override { return false; }
  void ExecModal(QDialog*) override {}
  void OpenFile(const QString&, std::function<void()>) override {}
  void MovePointer(const QPoint&) override {}
};

// Notes the first paint event that reaches the board.
class TPaintWatch : public QObject {
 public:
  bool Painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted = true;
    return false;
  }
};

QString ExePath(const QTemporaryDir& dir) {
  return dir.filePath(QStringLiteral("olvane9x9"));
}

// One window from nothing to its first painted board, then gone again.
bool StartUpOnce(const QString& exePath, TDialogs& dialogs) {
  TPaintWatch watch;
  auto form = std::make_unique<TMainFormDriver>(exePath, &dialogs);
  form->pb->installEventFilter(&watch);
  form->show();
  QElapsedTimer limit;
  limit.start();
  while (!watch.Painted && limit.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return watch.Painted;
}

// The first window of the process pays for fonts, style and glyph caches, as the player's start does.
void BM_StartUpToFirstPaintCold(benchmark::State& state) {
  QTemporaryDir dir;
  TSilentDialogs dialogs;
  for (auto _ : state)
    if (!StartUpOnce(ExePath(dir), dialogs)) state.SkipWithError("the board was never painted");
}
BENCHMARK(BM_StartUpToFirstPaintCold)->Iterations(1)->Unit(benchmark::kMillisecond);

// Windows started one after another over the files in dir.
void StartUpRepeatedly(benchmark::State& state, const QTemporaryDir& dir) {
  TSilentDialogs dialogs;
  for (auto _ : state)
    if (!StartUpOnce(ExePath(dir), dialogs)) {
      state.SkipWithError("the board was never painted");
      break;
    }
}

void BM_StartUpToFirstPaint(benchmark::State& state) {
  QTemporaryDir dir;
  StartUpRepeatedly(state, dir);
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_DrawBoard(benchmark::State& state) {
  QTemporaryDir dir;
  TSilentDialogs dialogs;
  TMainFormDriver form(ExePath(dir), &dialogs);
  form.show();
  QCoreApplication::processEvents();
  form.Btn1MouseDown();  // deals puzzle 67387906
  form.FGame.SetHiliteRowAndColumn(true);
  form.FGame.SetHiliteCell(true);
  form.FHoverCol = 5;
  form.FHoverRow = 4;
  form.FHoverBox = 5;
  for (auto _ : state) {
    form.DrawBoard(form.FGame.Play());  // the picture; the board's paint event shows it later
    benchmark::DoNotOptimize(form.FBoardBitmap.constBits());
  }
  form.FGame.SetInProgressForTest(false);  // no save question on the way out
}
// The goal: at most 150 us of CPU.
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

// The paint event on its own: the picture put on screen, nothing rendered again.
void BM_PaintBoard(benchmark::State& state) {
  QTemporaryDir dir;
  TSilentDialogs dialogs;
  TMainFormDriver form(ExePath(dir), &dialogs);
  form.show();
  QCoreApplication::processEvents();
  form.Btn1MouseDown();  // deals puzzle 67387906
  form.DrawBoard(form.FGame.Play());
  for (auto _ : state) form.pb->repaint();
  form.FGame.SetInProgressForTest(false);
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMicrosecond);

// A named step's links routed afresh around a crowded board: row 5 full of digits between a link's
// ends, rows 4 and 6 full of notes, a forcing chain's dozen links across it. The window routes once
// per step shown (the pointer's repaints reuse the ways); the goal: at most 60 ms of CPU.
void BM_RouteStepLinks(benchmark::State& state) {
  TBoardView views[2];
  for (TBoardView& view : views) {
    const int row5[] = {0, 1, 8, 3, 6, 5, 9, 4, 0};
    for (int col = 2; col <= 8; ++col) view.Board.At(col, 5) = {row5[col - 1], true};
    for (int col = 2; col <= 8; ++col)
      for (const int row : {4, 6}) view.Notes.SetMask(col, row, kAllNotes);
    for (int k = 0; k < 12; ++k) {
      const int fromCol = 1 + k % 9, toCol = 9 - k % 9, fromRow = 1 + k % 3, toRow = 9 - k % 3;
      view.Step.Shown.SetMask(fromCol, fromRow, NoteBit(1 + k % 9) | view.Step.Shown.Mask(fromCol, fromRow));
      view.Step.Shown.SetMask(toCol, toRow, NoteBit(1 + k % 9) | view.Step.Shown.Mask(toCol, toRow));
      view.Step.Links.push_back({fromCol, fromRow, 1 + k % 9, toCol, toRow, 1 + k % 9, k % 2 == 0});
    }
  }
  views[1].Square = 45;  // another view each time, so nothing is reused
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StepLinkCurves(views[i++ & 1]).size());
}
BENCHMARK(BM_RouteStepLinks)->Unit(benchmark::kMillisecond);

// Every mark at once: all nine notes in every open square, conflicts shown, the same-digit tint and
// the keyboard cursor. The goal: at most 200 us of CPU.
void BM_DrawBoardWithEveryMark(benchmark::State& state) {
  QTemporaryDir dir;
  TSilentDialogs dialogs;
  TMainFormDriver form(ExePath(dir), &dialogs);
  form.show();
  QCoreApplication::processEvents();
  form.Btn1MouseDown();  // deals puzzle 67387906
  TGame& game = form.FGame;
  game.SetHiliteRowAndColumn(true);
  game.SetHiliteCell(true);
  game.SetHiliteErrors(true);
  game.SetSameDigit(true);
  game.SetSquareForTest(2, 1, {3, false});  // repeats the given 3 of [1, 1]
  game.SetSquareForTest(4, 2, {7, false});  // repeats the given 7 of [6, 2]
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (game.Play().At(col, row).Value == 0) game.SetNoteMaskForTest(col, row, kAllNotes);
  game.MoveCursor(TCursorKey::Down, 1, 1);  // on a 3: the same-digit tint follows it
  form.FHoverCol = 5;
  form.FHoverRow = 4;
  form.FHoverBox = 5;
  for (auto _ : state) {
    form.DrawBoard(game.Play());
    benchmark::DoNotOptimize(form.FBoardBitmap.constBits());
  }
  game.SetInProgressForTest(false);
}
BENCHMARK(BM_DrawBoardWithEveryMark)->Unit(benchmark::kMicrosecond);

// A player's start in Chinese: the translation loaded and every text set again before the first paint.
void BM_StartUpToFirstPaintInChinese(benchmark::State& state) {
  QTemporaryDir dir;
  QFile ini(dir.filePath(QStringLiteral("olvane9x9.ini")));
  if (!ini.open(QIODevice::WriteOnly) || ini.write("[player]\r\nLanguage=zh\r\n") < 0) {
    state.SkipWithError("no settings file");
    return;
  }
  ini.close();
  StartUpRepeatedly(state, dir);
}
BENCHMARK(BM_StartUpToFirstPaintInChinese)->Unit(benchmark::kMillisecond);

// One change of language from the menu, there and back: translation swapped, every text set again.
void BM_SwitchLanguage(benchmark::State& state) {
  QTemporaryDir dir;
  TSilentDialogs dialogs;
  TMainFormDriver form(ExePath(dir), &dialogs);
  form.Btn1MouseDown();
  for (auto _ : state) {
    form.LanguageChinese1->trigger();
    form.LanguageEnglish1->trigger();
  }
  form.LanguageMixed1->trigger();
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
