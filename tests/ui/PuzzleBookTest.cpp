// The puzzle book from the window: the dialog's defaults, the book it writes (read back with
// poppler-utils and against the book writer itself) and what the player is told.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "PuzzleBookUnit.h"
#include "RatedDeal.h"
#include "TestSupport.h"

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int PageCount(const QString& pdf) {
  static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
  return pages.match(Run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The puzzle labels of one page in reading order: "Puzzle 39 Level 3" reads as 39.
QList<int> PuzzlesOnPage(const QString& pdf, int page) {
  static const QRegularExpression label(QStringLiteral(R"(Puzzle (\d+)\s+(Level|Rating))"));
  const QString p = QString::number(page);
  QList<int> numbers;
  auto it =
      label.globalMatch(Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), p, QStringLiteral("-l"), p,
                                                          QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
  while (it.hasNext()) numbers << it.next().captured(1).toInt();
  return numbers;
}

// The book goes to the working folder: each case gets its own.
struct TWorkingFolder {
  QTemporaryDir Dir;
  QString Old = QDir::currentPath();
  TWorkingFolder() { QDir::setCurrent(Dir.path()); }
  ~TWorkingFolder() { QDir::setCurrent(Old); }
  QString Book() const { return Dir.filePath(QStringLiteral("PuzzleBook.pdf")); }
  QStringList Entries() const { return QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }
};

struct TChoice {
  int Level, Count, PerPage;
  bool Answers;
  int FirstNumber;
  TPaper Paper = TPaper::A4;
  int Rating = 0;  // the 技巧 choice: 0 by level, else the family (TRating) of a rated book
};

// pdfinfo's "Page size: 612 x 792 pts (letter)", without the name in brackets.
QString PageSize(const QString& pdf) {
  static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+ x [\d.]+ pts))"));
  return size.match(Run(QStringLiteral("pdfinfo"), {pdf})).captured(1);
}

// Fills the dialog the window shows next and presses OK, keeping what it opened with.
void ChooseAtNextDialog(TFakeDialogs& dialogs, const TChoice& choice, TBookOptions& shown) {
  dialogs.OnModal = [choice, &shown](QDialog* dialog) {
    auto* form = qobject_cast<TPuzzleBookForm*>(dialog);
    QVERIFY(form);
    shown = form->Options();
    form->Level->setCurrentIndex(choice.Level - 1);
    form->Rating->setCurrentIndex(choice.Rating == 0 ? 0 : form->Rating->findData(choice.Rating));
    form->Count->setValue(choice.Count);
    form->PerPage->setCurrentIndex(form->PerPage->findText(QString::number(choice.PerPage)));
    form->Answers->setChecked(choice.Answers);
    form->FirstNumber->setValue(choice.FirstNumber);
    form->Paper->setCurrentIndex(form->Paper->findData(int(choice.Paper)));
    form->Buttons->button(QDialogButtonBox::Ok)->click();
  };
}

}  // namespace

class PuzzleBookTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // 技巧 offers the level's book, then every family 更难的谜题 offers: those the rated table has puzzles for.
  void ratingChoicesAreTheFamiliesTheTableHas() {
    TPuzzleBookForm form(nullptr, TBookOptions{});
    QList<int> offered, expected;
    for (int i = 1; i < form.Rating->count(); ++i) offered << form.Rating->itemData(i).toInt();
    for (int r = static_cast<int>(TRating::Intersection); r < static_cast<int>(TRating::Search); ++r)
      if (HasRatedDeals(static_cast<TRating>(r))) expected << r;
    QCOMPARE(form.Rating->itemData(0), QVariant());
    QCOMPARE(offered, expected);
  }

  // The dialog opens on the number the next deal takes and the game's level; looking, and then
  // cancelling, draws nothing: the next deal is the one a window that never opened it makes.
  void defaultsPeekAtTheNextDealAndCancelWritesNothing() {
    const struct {
      const char* Name;
      std::function<void(TMainFormDriver&)> Before;
      int Level;
    } cases[] = {
        {"at start", [](TMainFormDriver&) {}, 2},
        {"after a level 4 deal", [](TMainFormDriver& f) { f.Btn3MouseDown(); }, 4},
        {"after a found puzzle", [](TMainFormDriver& f) { f.FGame.GoToPuzzle("39"); }, 2},
        {"after a level 1 deal and a restart",
         [](TMainFormDriver& f) {
           f.BtnMouseDown();
           f.BtnRefreshClick();
         },
         1},
    };
    for (const auto& c : cases) {
      const QString trace = QString::fromUtf8(c.Name);
      TWorkingFolder folder;
      TFormHarness h, twin;
      TMainFormDriver& f = h.Open();
      TMainFormDriver& g = twin.Open();
      c.Before(f);
      c.Before(g);

      std::optional<TBookOptions> shown;
      h.Dialogs.OnModal = [&](QDialog* dialog) {
        auto* form = qobject_cast<TPuzzleBookForm*>(dialog);
        QVERIFY(form);
        shown = form->Options();
        QCOMPARE(form->Count->minimum(), 1);
        QCOMPARE(form->Count->maximum(), 120);
        QCOMPARE(form->Level->count(), 4);
        QStringList perPage;
        for (int i = 0; i < form->PerPage->count(); ++i) perPage << form->PerPage->itemText(i);
        QCOMPARE(perPage, QStringList({"1", "2", "4", "6"}));
        QCOMPARE(form->Paper->count(), 2);
        QCOMPARE(form->Paper->itemText(0), QStringLiteral("A4"));
        QCOMPARE(form->Paper->itemText(1), QStringLiteral("Letter"));
        form->Buttons->button(QDialogButtonBox::Cancel)->click();
      };
      f.PrintBook1->trigger();
      QVERIFY2(shown, qPrintable(trace));
      QCOMPARE(h.Dialogs.Modals, std::vector<QString>{QStringLiteral("打印谜题集")});
      QVERIFY2(h.Dialogs.OpenedFiles.empty() && h.Dialogs.Errors.empty(), qPrintable(trace));
      QVERIFY2(folder.Entries().isEmpty(), qPrintable(trace));
      QVERIFY2(shown->Level == c.Level, qPrintable(trace));
      QVERIFY2(shown->Count == 12 && shown->PerPage == 4 && shown->Answers && shown->Paper == TPaper::A4,
               qPrintable(trace));

      f.BtnNewClick();
      g.BtnNewClick();
      QVERIFY2(f.FGame.PuzzleNumber() == shown->FirstNumber, qPrintable(trace));
      QVERIFY2(g.FGame.PuzzleNumber() == shown->FirstNumber, qPrintable(trace));
      QVERIFY2(f.FGame.Play() == g.FGame.Play(), qPrintable(trace));
    }
  }

  // OK writes the book the dialog describes, byte for byte what the book writer makes of the same
  // choices, beside where the sheet goes, and hands it to the viewer. The sheet is left alone and the
  // game's next deal is still the one the dialog offered.
  void okWritesTheChosenBookAndOpensIt() {
    const struct {
      TChoice Choice;
      int Pages;  // puzzle pages, then answer pages at 20 a page
      bool WorkingFolderGone;
    } cases[] = {
        {{3, 5, 2, true, 39}, 3 + 1, false},
        {{1, 13, 6, false, 2147483647, TPaper::Letter}, 3, false},
        {{4, 4, 4, true, 0}, 1 + 1, false},
        {{2, 21, 1, true, 67387906}, 21 + 2, true},
        {{2, 5, 4, true, 100, TPaper::A4, static_cast<int>(TRating::Wing)}, 2 + 1, false},
    };
    for (const auto& c : cases) {
      const TChoice& k = c.Choice;
      const QString trace = QStringLiteral("level %1 rating %7, %2 puzzles, %3 a page, answers %4, from %5, paper %6")
                                .arg(k.Level)
                                .arg(k.Count)
                                .arg(k.PerPage)
                                .arg(k.Answers)
                                .arg(k.FirstNumber)
                                .arg(int(k.Paper))
                                .arg(k.Rating);
      TWorkingFolder folder;
      QTemporaryDir documents, home;
      TFakeDialogs dialogs;
      TFilePlaces places = BesideExecutable(home.filePath(QStringLiteral("olvane9x9")).toStdString());
      places.SheetFolder = documents.path().toStdString();
      TMainFormDriver f(places, &dialogs);
      f.Btn1MouseDown();
      if (c.WorkingFolderGone) QVERIFY(folder.Dir.remove());
      const QString book =
          c.WorkingFolderGone ? documents.filePath(QStringLiteral("PuzzleBook.pdf")) : folder.Book();

      TBookOptions shown;
      ChooseAtNextDialog(dialogs, k, shown);
      f.PrintBook1->trigger();
      QVERIFY2(dialogs.Errors.empty(), qPrintable(dialogs.Errors.empty() ? trace : dialogs.Errors[0].Text));
      QCOMPARE(dialogs.OpenedFiles, std::vector<QString>{book});
      if (!c.WorkingFolderGone) QCOMPARE(folder.Entries(), QStringList{QStringLiteral("PuzzleBook.pdf")});
      QVERIFY2(QDir(documents.path()).exists(QStringLiteral("PuzzleBook.pdf")) == c.WorkingFolderGone,
               qPrintable(trace));

      TBookOptions expected;
      expected.FileName = documents.filePath(QStringLiteral("expected.pdf")).toStdString();
      expected.Level = k.Level;
      expected.Count = k.Count;
      expected.PerPage = k.PerPage;
      expected.Answers = k.Answers;
      expected.FirstNumber = k.FirstNumber;
      expected.Paper = k.Paper;
      if (k.Rating != 0) {
        expected.Deal = TBookDeal::Rating;
        expected.Target = k.Rating;
      }
      QVERIFY2(WritePuzzleBook(expected).Ok, qPrintable(trace));
      QVERIFY2(ReadAll(book) == ReadAll(QString::fromStdString(expected.FileName)), qPrintable(trace));

      QVERIFY2(PageCount(book) == c.Pages, qPrintable(trace));
      QVERIFY2(PageSize(book) == (k.Paper == TPaper::Letter ? "612 x 792 pts" : "595.276 x 841.89 pts"),
               qPrintable(trace + QStringLiteral(": ") + PageSize(book)));
      const QList<int> first = PuzzlesOnPage(book, 1);
      QVERIFY2(first.size() == std::min(k.Count, k.PerPage), qPrintable(trace));
      QVERIFY2(first[0] == k.FirstNumber, qPrintable(trace));

      f.BtnNewClick();
      QVERIFY2(f.FGame.PuzzleNumber() == shown.FirstNumber, qPrintable(trace));
    }
  }

  // A book that cannot be written is told as the sheet's failures are, and nothing is opened; when
  // nothing opens a written book the player learns where it is, unless the window is gone by then.
  void failureAndNoViewerAreTold() {
    {
      TWorkingFolder folder;
      QVERIFY(QDir(folder.Dir.path()).mkdir(QStringLiteral("PuzzleBook.pdf")));
      TFormHarness h;
      TMainFormDriver& f = h.Open();
      TBookOptions shown;
      ChooseAtNextDialog(h.Dialogs, {2, 3, 1, false, 5}, shown);
      f.PrintBook1->trigger();
      QCOMPARE(h.Dialogs.Errors.size(), size_t{1});
      QCOMPARE(h.Dialogs.Errors[0].Caption, QStringLiteral("Olvane 9x9 Puzzle"));
      // The book writer's words, with the system's reason as the C library words it.
      QCOMPARE(h.Dialogs.Errors[0].Text,
               QStringLiteral("The puzzle book PuzzleBook.pdf could not be created: %1.")
                   .arg(QString::fromLocal8Bit(std::strerror(EISDIR))));
      QVERIFY(h.Dialogs.OpenedFiles.empty());
      QCOMPARE(folder.Entries(), QStringList{QStringLiteral("PuzzleBook.pdf")});  // the folder in the way
    }
    {
      TWorkingFolder folder;
      TFormHarness h;
      TMainFormDriver& f = h.Open();
      TBookOptions shown;
      ChooseAtNextDialog(h.Dialogs, {2, 1, 1, false, 5}, shown);
      f.PrintBook1->trigger();
      QCOMPARE(h.Dialogs.NoViewerCallbacks.size(), size_t{1});
      QVERIFY(h.Dialogs.Informations.empty());
      h.Dialogs.NoViewerCallbacks[0]();
      QCOMPARE(h.Dialogs.Informations.size(), size_t{1});
      QCOMPARE(h.Dialogs.Informations[0].Caption, QStringLiteral("Information"));
      QCOMPARE(h.Dialogs.Informations[0].Text,
               QStringLiteral("No PDF viewer was found to open the puzzle book.\r\nIt is saved as ") +
                   folder.Book());

      ChooseAtNextDialog(h.Dialogs, {2, 1, 1, false, 5}, shown);
      f.PrintBook1->trigger();
      h.Form.reset();
      h.Dialogs.NoViewerCallbacks[1]();
      QCOMPARE(h.Dialogs.Informations.size(), size_t{1});
    }
  }
};

QTEST_MAIN(PuzzleBookTest)
#include "PuzzleBookTest.moc"
