// The print command end to end: the sheet it writes is read back with poppler-utils, and the
// window's tints, clock and boxes are checked around it.
#include <QAction>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "BlinkLabel.h"
#include "FileSizeLimit.h"
#include "TestSupport.h"

namespace {

const QRgb kWhite = Rgb(255, 255, 255);
const QRgb kRed = Rgb(255, 0, 0);

QRgb Inside(const QImage& image, int col, int row) {
  return Pixel(image, (col - 1) * 44 + 5, (row - 1) * 44 + 5);
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The words that poppler finds with their top within a point of topPt, and their joint box (points).
struct TLine {
  QString Text;
  double Left = 1e9, Top = 1e9, Right = -1e9;
};
TLine LineAt(const QString& pdf, double topPt) {
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>)re"));
  TLine line;
  auto it =
      word.globalMatch(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    if (std::abs(m.captured(2).toDouble() - topPt) > 1) continue;
    line.Text += (line.Text.isEmpty() ? QString() : QStringLiteral(" ")) + m.captured(4);
    line.Left = std::min(line.Left, m.captured(1).toDouble());
    line.Top = std::min(line.Top, m.captured(2).toDouble());
    line.Right = std::max(line.Right, m.captured(3).toDouble());
  }
  return line;
}

// The sheet's one picture, as pdfimages extracts it.
QImage PictureIn(const QString& pdf, const QDir& scratch) {
  Run(QStringLiteral("pdfimages"), {pdf, scratch.filePath(QStringLiteral("board"))});
  return QImage(scratch.filePath(QStringLiteral("board-000.ppm"))).convertToFormat(QImage::Format_RGB888);
}

// The print writes to the working folder: each test gets its own.
struct TWorkingFolder {
  QTemporaryDir Dir;
  QString Old = QDir::currentPath();
  TWorkingFolder() { QDir::setCurrent(Dir.path()); }
  ~TWorkingFolder() { QDir::setCurrent(Old); }
  QString Sheet() const { return Dir.filePath(QStringLiteral("Puzzle.pdf")); }
};

void WriteExecutable(const QString& path, const QByteArray& text) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(text);
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

class PrintCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void anEnteredPuzzleIsTitledSo() {
    TWorkingFolder folder;
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    QVERIFY(f.FGame.PastePuzzle(kPuzzle67387906).Clock == TClockCommand::Start);
    f.BtnPrintClick();
    QCOMPARE(LineAt(folder.Sheet(), 56.25).Text, QStringLiteral("Entered puzzle"));
    f.FGame.SetInProgressForTest(false);
  }

  void sheetHoldsTheTitleAndTheUntintedBoard() {
    const struct {
      int32_t Number;
      std::string Rows;
    } cases[] = {{0, ""}, {67387906, kPuzzle67387906}, {2147483647, kPuzzle67387906}};
    for (const auto& c : cases) {
      const QString trace = QString::number(c.Number);
      TWorkingFolder folder;
      TFormHarness h;
      TMainFormDriver& f = h.Open();
      f.FGame.SetPuzzleNumberForTest(c.Number);
      f.FGame.SetPlayForTest(BoardFromRows(c.Rows, TGivens::EveryDigit));
      f.FGame.SetHiliteRowAndColumn(true);
      f.FGame.SetHiliteCell(true);
      f.pbMouseMove(4 * 44 + 10, 4 * 44 + 10);  // row 5, column 5 and box 5 tinted
      const QImage tinted = f.FBoardBitmap.convertToFormat(QImage::Format_RGB888);

      f.BtnPrint->click();
      QVERIFY2(h.Dialogs.Errors.empty(), qPrintable(trace));
      QVERIFY2(h.Dialogs.OpenedFiles == std::vector<QString>{folder.Sheet()}, qPrintable(trace));

      const TLine title = LineAt(folder.Sheet(), 56.25);
      QCOMPARE(title.Text, QStringLiteral("Puzzle number %1").arg(c.Number));
      QVERIFY2(std::abs(title.Top - 56.25) < 0.05, qPrintable(trace));
      QVERIFY2(std::abs((title.Left + title.Right) / 2 - 601.02 / 2) < 0.05, qPrintable(trace));
      const TLine footer = LineAt(folder.Sheet(), (1133.3472 - 100) * 0.75);
      QCOMPARE(footer.Text, QString::fromUtf8(kSheetFooter));
      QVERIFY2(std::abs((footer.Left + footer.Right) / 2 - 601.02 / 2) < 0.05, qPrintable(trace));

      // The picture is the board without tints; the window has its tints back afterwards.
      f.FGame.SetHiliteRowAndColumn(false);
      f.FGame.SetHiliteCell(false);
      f.DrawBoard(f.FGame.Play());
      const QImage untinted = f.FBoardBitmap.convertToFormat(QImage::Format_RGB888);
      const QImage picture = PictureIn(folder.Sheet(), QDir(folder.Dir.path()));
      QCOMPARE(picture.size(), QSize(399, 399));
      QVERIFY2(picture == untinted, qPrintable(trace));
      QVERIFY(picture != tinted);
    }
  }

  void markedSquareIsRedButTheBlinkMarkerIsLeftOut() {
    TWorkingFolder folder;
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetPlayForTest(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    f.FGame.SetMarkForTest(2, 3);
    f.Print1->trigger();
    QCOMPARE(Inside(PictureIn(folder.Sheet(), QDir(folder.Dir.path())), 2, 3), kRed);

    f.BlinkLbl->show();  // a hint's marker stands on the square instead
    f.BtnPrint->click();
    QCOMPARE(Inside(PictureIn(folder.Sheet(), QDir(folder.Dir.path())), 2, 3), kWhite);
    QCOMPARE(h.Dialogs.OpenedFiles.size(), size_t{2});
  }

  // Notes, the keyboard cursor, conflicts and the same-digit tint are the player's working marks:
  // the sheet shows the board without them, and the window has them back afterwards.
  void sheetLeavesOutThePlayersMarks() {
    TWorkingFolder folder;
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetHiliteRowAndColumn(false);
    f.FGame.SetHiliteCell(false);
    f.FGame.SetPlayForTest(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    f.FGame.SetSquareForTest(2, 1, {3, false});  // repeats the given 3 of [1, 1]
    f.DrawBoard(f.FGame.Play());
    const QImage bare = f.FBoardBitmap.convertToFormat(QImage::Format_RGB888);

    f.FGame.SetNoteMaskForTest(4, 1, kAllNotes);
    f.FGame.SetNoteMaskForTest(9, 9, NoteBit(4));
    f.FGame.SetHiliteErrors(true);
    f.FGame.SetSameDigit(true);
    f.FGame.MoveCursor(TCursorKey::Down, 1, 1);  // on a 3
    f.DrawBoard(f.FGame.Play());
    const QImage marked = f.FBoardBitmap.convertToFormat(QImage::Format_RGB888);
    QVERIFY(marked != bare);

    f.BtnPrintClick();
    QCOMPARE(PictureIn(folder.Sheet(), QDir(folder.Dir.path())), bare);
    QCOMPARE(f.FBoardBitmap.convertToFormat(QImage::Format_RGB888), marked);
  }

  // The dark board is the window's look only: the sheet is the same file with it on as off.
  void darkBoardLeavesTheSheetBlackOnWhite() {
    TWorkingFolder folder;
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    f.FGame.SetPlayForTest(BoardFromRows(kPuzzle67387906, TGivens::EveryDigit));
    f.FGame.SetMarkForTest(2, 3);
    f.Print1->trigger();
    const QByteArray light = h.ReadFile(folder.Sheet());
    QVERIFY(!light.isEmpty());

    f.Dark1->trigger();
    QVERIFY(Inside(f.FBoardBitmap, 1, 1) != kWhite);
    f.Print1->trigger();
    QCOMPARE(h.ReadFile(folder.Sheet()), light);
    QCOMPARE(Inside(PictureIn(folder.Sheet(), QDir(folder.Dir.path())), 1, 1), kWhite);
  }

  // A disk that fills up while the sheet is written: the reason in plain words, the older sheet kept.
  void aSheetCutShortIsReportedAndTheOlderSheetKept() {
    TWorkingFolder folder;
    QFile older(folder.Sheet());
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older sheet") == 11);
    older.close();
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    {
      TFileSizeLimit full(4000);
      f.BtnPrintClick();
    }
    QCOMPARE(h.Dialogs.Errors.size(), size_t{1});
    // The system's reason comes in the player's language, as the C library words it.
    QCOMPARE(
        h.Dialogs.Errors[0].Text,
        QStringLiteral("File could not be written: %1.").arg(QString::fromLocal8Bit(std::strerror(EFBIG))));
    QVERIFY(h.Dialogs.OpenedFiles.empty());
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older sheet"));
    QCOMPARE(QDir(folder.Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("Puzzle.pdf")});
  }

  // Success or failure, the tints come back and the clock follows the time option.
  void tintsAndClockAreRestoredAndAFailureIsReported() {
    const struct {
      bool Fails, ShowTimer;
    } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& c : cases) {
      const QString trace = QStringLiteral("fails %1, time shown %2").arg(c.Fails).arg(c.ShowTimer);
      TWorkingFolder folder;
      if (c.Fails) QVERIFY(QDir(folder.Dir.path()).mkdir(QStringLiteral("Puzzle.pdf")));
      TFormHarness h;
      TMainFormDriver& f = h.Open();
      f.FGame.SetShowTimer(c.ShowTimer);
      c.ShowTimer ? f.Timer1->stop() : f.Timer1->start();  // the opposite of what must follow
      f.FGame.SetHiliteRowAndColumn(true);
      f.FGame.SetHiliteCell(false);
      f.pbMouseMove(10, 10);

      f.BtnPrintClick();
      QVERIFY2(f.FGame.HiliteRowAndColumn() && !f.FGame.HiliteCell(), qPrintable(trace));
      QVERIFY2(Inside(f.FBoardBitmap, 1, 9) != kWhite, qPrintable(trace));  // column 1 tinted again
      QVERIFY2(f.Timer1->isActive() == c.ShowTimer, qPrintable(trace));
      if (c.Fails) {
        QCOMPARE(h.Dialogs.Errors.size(), size_t{1});
        QCOMPARE(h.Dialogs.Errors[0].Caption, QStringLiteral("Olvane 9x9 Puzzle"));
        QCOMPARE(
            h.Dialogs.Errors[0].Text,
            QStringLiteral("File could not be created!\r\n\r\nPossible cause: It could be in use by some "
                           "other application."));
        QVERIFY2(h.Dialogs.OpenedFiles.empty(), qPrintable(trace));
        QCOMPARE(QDir(folder.Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("Puzzle.pdf")});  // the folder in the way, nothing else
      } else {
        QVERIFY2(h.Dialogs.Errors.empty(), qPrintable(trace));
        QCOMPARE(h.Dialogs.OpenedFiles.size(), size_t{1});
      }
    }
  }

  // The sheet stays in the working folder while that can be written, and goes to the sheet folder
  // (the player's documents) when it cannot; it is opened from where it went.
  void sheetGoesElsewhereOnlyWhenTheWorkingFolderCannotBeWritten() {
    for (const bool removed : {false, true}) {
      TWorkingFolder folder;
      QTemporaryDir documents, home;
      TFakeDialogs dialogs;
      TFilePlaces places = BesideExecutable(home.filePath(QStringLiteral("olvane9x9")).toStdString());
      places.SheetFolder = documents.path().toStdString();
      TMainFormDriver f(places, &dialogs);
      f.Btn1MouseDown();
      if (removed) QVERIFY(folder.Dir.remove());  // a removed folder takes no new file

      f.BtnPrintClick();
      const QString sheet = removed ? documents.filePath(QStringLiteral("Puzzle.pdf")) : folder.Sheet();
      QVERIFY2(dialogs.Errors.empty(),
               qPrintable(dialogs.Errors.empty() ? QString() : dialogs.Errors[0].Text));
      QCOMPARE(dialogs.OpenedFiles, std::vector<QString>{sheet});
      QCOMPARE(LineAt(sheet, 56.25).Text, QStringLiteral("Puzzle number 67387906"));
      QCOMPARE(QFile::exists(documents.filePath(QStringLiteral("Puzzle.pdf"))), removed);
    }
  }

  // When nothing opens the sheet the player learns where it is; the sheet stays. The answer may come
  // after the window has closed, and then nothing is shown.
  void noViewerTellsWhereTheSheetIs() {
    TWorkingFolder folder;
    TFormHarness h;
    h.Open().Btn1MouseDown();
    h.Form->BtnPrintClick();
    QCOMPARE(h.Dialogs.NoViewerCallbacks.size(), size_t{1});
    QVERIFY(h.Dialogs.Informations.empty());
    h.Dialogs.NoViewerCallbacks[0]();
    QCOMPARE(h.Dialogs.Informations.size(), size_t{1});
    QCOMPARE(h.Dialogs.Informations[0].Caption, QStringLiteral("Information"));
    QCOMPARE(
        h.Dialogs.Informations[0].Text,
        QStringLiteral("No PDF viewer was found to open the sheet.\r\nIt is saved as ") + folder.Sheet());
    QCOMPARE(LineAt(folder.Sheet(), 56.25).Text, QStringLiteral("Puzzle number 67387906"));

    h.Form->BtnPrintClick();
    h.Form.reset();
    h.Dialogs.NoViewerCallbacks[1]();
    QCOMPARE(h.Dialogs.Informations.size(), size_t{1});
  }

  // The real opener hears xdg-open's answer: a missing xdg-open, "no method" (3) and a failed
  // opener (4) mean no viewer; a viewer that opened (0) and a bad call (1) do not.
  void openerReportsNoViewerFromXdgOpensAnswer() {
    const QByteArray oldPath = qgetenv("PATH");
    const struct {
      const char* Script;  // nullptr: no xdg-open on PATH at all
      bool NoViewer;
    } cases[] = {{nullptr, true}, {"exit 3", true}, {"exit 4", true}, {"exit 0", false}, {"exit 1", false}};
    for (const auto& c : cases) {
      const QString trace = QString::fromUtf8(c.Script ? c.Script : "none");
      QTemporaryDir bin;
      const QString sheet = bin.filePath(QStringLiteral("Puzzle.pdf"));
      if (c.Script) {
        WriteExecutable(bin.filePath(QStringLiteral("xdg-open")),
                        QByteArray("#!/bin/sh\nprintf '%s' \"$1\" >\"${0%/*}/arg\"\n") + c.Script + "\n");
      }
      qputenv("PATH", bin.path().toUtf8());
      TQtDialogs dialogs;
      bool told = false;
      dialogs.OpenFile(sheet, [&] { told = true; });
      qputenv("PATH", oldPath);
      // The opener's process object goes once its answer is in.
      QTRY_VERIFY_WITH_TIMEOUT(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(), 20000);
      QVERIFY2(told == c.NoViewer, qPrintable(trace));
      if (c.Script) {
        QFile arg(bin.filePath(QStringLiteral("arg")));
        QVERIFY2(arg.open(QIODevice::ReadOnly), qPrintable(trace));
        QCOMPARE(QString::fromUtf8(arg.readAll()), sheet);
      }
    }
  }
};

QTEST_MAIN(PrintCommandTest)
#include "PrintCommandTest.moc"
