// The window in one language: every caption, hint, accessible name, dialog, box and message the
// player can meet, walked in Chinese and in English, with none left in the other language and
// none looked up without a translation. And the default stays the window's own mixed captions.
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "Language.h"
#include "PaintBox.h"
#include "PausePanel.h"
#include "TestSupport.h"

namespace {

// Our own contexts; Qt's own (key names, a line edit's menu) are Qt's to translate.
const QSet<QString> kOurContexts = {"TMainForm",        "TAboutForm",    "TBestTimesForm", "TPuzzleBookForm",
                                    "TBoardAccessible", "TLedDisplay",   "THowToPlayForm", "TQtDialogs",
                                    "GameText",         "QPlatformTheme"};

// Passes every lookup to the real translation and writes down those it has no text for.
class TRecordingTranslator : public QTranslator {
 public:
  QTranslator Real;
  mutable QStringList Misses;
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    const QString text = Real.translate(context, source, disambiguation, n);
    if (text.isEmpty() && kOurContexts.contains(QString::fromUtf8(context)) && source && *source)
      Misses << QStringLiteral("%1: %2").arg(QString::fromUtf8(context), QString::fromUtf8(source));
    return text;
  }
  bool isEmpty() const override { return false; }
};

QString QmFile(const QString& code) {
  return code == "zh" ? QStringLiteral(":/i18n/olvane_zh_CN.qm") : QStringLiteral(":/i18n/olvane_en.qm");
}

// Names no translation touches: the product, the file format, the languages' own names and the
// letters and names of the techniques (XY翼, XYZ翼, XY链, ALS-XZ, Sue de Coq).
QString WithoutNames(QString text) {
  for (const char* name :
       {"Olvane 9x9 Puzzle", "PDF", "English", "中文", "ALS-XY翼", "ALS-XZ", "XYZ翼", "XY翼", "XY链", "Sue de Coq"})
    text.remove(QString::fromUtf8(name));
  return text;
}

// A text is in Chinese when no English word is left in it (a lone letter such as X or P names
// a key), in English when no Chinese character is.
bool InLanguage(const QString& text, const QString& code) {
  static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{2,}"));
  static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
  const QString bare = WithoutNames(text);
  return code == "zh" ? !bare.contains(englishWord) : !bare.contains(chinese);
}

// Every text a widget and its children show or give a screen reader.
QStringList TextsOf(QWidget* root) {
  QStringList texts;
  auto add = [&texts](const QString& text) {
    if (!text.isEmpty()) texts << text;
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    // The menu bar's overflow menu, made while a window not yet shown is narrow, repeats its titles.
    // The menu bar's overflow menu (untitled), made while a window not yet shown is narrow, repeats its
    // titles.
    if (auto* menu = qobject_cast<QMenu*>(w);
        menu && menu->title().isEmpty() && qobject_cast<QMenuBar*>(w->parent()))
      continue;
    add(w->windowTitle());
    add(w->toolTip());
    add(w->accessibleName());
    add(w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
    if (auto* menu = qobject_cast<QMenu*>(w)) add(menu->title());
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    if (auto* table = qobject_cast<QTableWidget*>(w))
      for (int c = 0; c < table->columnCount(); ++c)
        if (table->horizontalHeaderItem(c)) add(table->horizontalHeaderItem(c)->text());
    for (QAction* action : w->actions()) {
      add(action->text());
      add(action->toolTip());
    }
  }
  return texts;
}

// The names a screen reader reads for every square of the board.
QStringList BoardNames(TMainFormDriver& f) {
  QStringList names;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.pb);
  names << board->text(QAccessible::Name);
  QAccessibleTableInterface* table = board->tableInterface();
  for (int r = 0; r < 9; ++r) {
    names << table->rowDescription(r) << table->columnDescription(r);
    for (int c = 0; c < 9; ++c) names << table->cellAt(r, c)->text(QAccessible::Name);
  }
  return names;
}

// The text of a .ts element, whose control characters stand as <byte value="xd"/>.
QString ReadTsText(QXmlStreamReader& xml) {
  QString text;
  while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == u"byte")
      text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toInt(nullptr, 16));
    if (xml.atEnd()) break;
  }
  return text;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  // What went wrong in one language, each text with where it was met.
  QStringList FWrong;

  void Expect(const QString& where, const QStringList& texts, const QString& code) {
    if (texts.isEmpty()) FWrong << where + QStringLiteral(": nothing found to read");
    for (const QString& text : texts)
      if (!InLanguage(text, code)) FWrong << QStringLiteral("%1: \"%2\"").arg(where, text);
  }

  // A real box, opened by open(), read and closed.
  void ExpectBox(const QString& where, const std::function<void()>& open, const QString& code) {
    auto texts = std::make_shared<QStringList>();
    QTimer::singleShot(0, [texts] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        *texts = TextsOf(box);
        box->close();
      }
    });
    open();
    Expect(where, *texts, code);
  }

 private slots:
  void initTestCase() {
    InstallFontSubstitutions();
    QAccessible::setActive(true);
  }

  void everyTextIsInTheChosenLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("Chinese") << "zh";
    QTest::newRow("English") << "en";
  }

  void everyTextIsInTheChosenLanguage() {
    QFETCH(QString, code);
    FWrong.clear();
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    TRecordingTranslator recorder;
    QVERIFY(recorder.Real.load(QmFile(code)));
    (code == "zh" ? f.LanguageChinese1 : f.LanguageEnglish1)->trigger();
    QCoreApplication::installTranslator(&recorder);
    const auto back = qScopeGuard([&] {
      QCoreApplication::removeTranslator(&recorder);
      f.LanguageMixed1->trigger();
    });

    Expect("window at start", TextsOf(&f), code);
    Expect("board at start", BoardNames(f), code);

    // A game in play: a wrong digit, a note, a mark, a hint, a check, a step explained.
    QGuiApplication::clipboard()->clear();
    f.PastePuzzle1->trigger();
    Expect("paste of nothing", {f.HelpLbl->text()}, code);
    f.Btn1MouseDown();
    const TBoard& play = f.FGame.Play();
    int wrongCol = 0, wrongRow = 0;
    for (int c = 1; c <= 9 && !wrongCol; ++c)
      for (int r = 1; r <= 9 && !wrongCol; ++r)
        if (play.At(c, r).Value == 0) wrongCol = c, wrongRow = r;
    f.FGame.Enter(wrongCol, wrongRow, f.FGame.Solution().At(wrongCol, wrongRow).Value % 9 + 1);
    f.BtnPostClick();
    Expect("check", {f.HelpLbl->text()}, code);
    f.BtnHelpClick();
    Expect("hint", {f.HelpLbl->text()}, code);
    f.Undo1->trigger();
    f.Explain1->trigger();
    Expect("step explained", {f.HelpLbl->text()}, code);
    f.FillCandidates1->trigger();
    Expect("window in play", TextsOf(&f), code);
    Expect("board in play", BoardNames(f), code);
    f.Pause1->trigger();
    Expect("paused", TextsOf(f.PausePnl), code);
    f.Pause1->trigger();

    // The dialogs, read as the player meets them.
    QStringList dialogTexts;
    h.Dialogs.OnModal = [&dialogTexts](QDialog* dialog) { dialogTexts = TextsOf(dialog); };
    for (QAction* item : {f.About1, f.BestTimes1, f.PrintBook1, f.HowToPlay1}) {
      dialogTexts.clear();
      item->trigger();
      Expect(item->text(), dialogTexts, code);
    }
    h.Dialogs.OnModal = nullptr;

    // The messages: a missing saved game, a puzzle number asked for, a finished puzzle, the close
    // question, a sheet no viewer could open.
    f.Load1->trigger();
    h.Dialogs.Inputs.push_back(std::nullopt);
    f.Gotopuzzle1->trigger();
    QVERIFY(!h.Dialogs.InputBoxes.empty());
    Expect("puzzle number box", h.Dialogs.InputBoxes.back(), code);
    // Completed by the player, with the time and a new best.
    f.BtnRefreshClick();
    int lastCol = 0, lastRow = 0;
    for (int c = 1; c <= 9; ++c)
      for (int r = 1; r <= 9; ++r)
        if (f.FGame.Play().At(c, r).Value == 0) {
          if (lastCol) f.FGame.Enter(lastCol, lastRow, f.FGame.Solution().At(lastCol, lastRow).Value);
          lastCol = c, lastRow = r;
        }
    QTest::keyPress(&f, Qt::Key(Qt::Key_0 + f.FGame.Solution().At(lastCol, lastRow).Value));
    f.pbMouseDown(Qt::LeftButton, (lastCol - 1) * 44 + 22, (lastRow - 1) * 44 + 22);
    QTest::keyRelease(&f, Qt::Key(Qt::Key_0 + f.FGame.Solution().At(lastCol, lastRow).Value));
    QVERIFY(!f.FGame.GameInProgress() && !f.FinishLbl->text().isEmpty());
    Expect("completed",
           {f.HelpLbl->text(), f.FinishLbl->text(), f.RzStatusPane1->text(), f.RzStatusPane2->text()}, code);
    f.Btn1MouseDown();
    f.BtnFinishClick();
    PlaySolve(f);
    Expect("solved on screen", {f.HelpLbl->text()}, code);
    f.EnterPuzzle1->trigger();
    Expect("entering", {f.HelpLbl->text(), f.EnterPuzzle1->text(), f.RzStatusPane2->text()}, code);
    f.EnterPuzzle1->trigger();  // an empty grid: no single answer
    Expect("entered nothing", {f.HelpLbl->text()}, code);
    QTest::keyClick(&f, Qt::Key_Escape);
    f.DailyPuzzle1->trigger();
    Expect("daily puzzle", {f.HelpLbl->text()}, code);
    f.Btn2MouseDown();
    f.FGame.SetInProgressForTest(true);
    f.close();
    QVERIFY(!h.Dialogs.Questions.empty());
    f.Print1->trigger();
    QVERIFY(!h.Dialogs.NoViewerCallbacks.empty());
    h.Dialogs.NoViewerCallbacks.back()();
    QCOMPARE(h.Dialogs.Informations.size(), size_t{2});  // no saved game; no viewer
    for (auto box : h.Dialogs.Informations)
      Expect("information box", {box.Caption, box.Text.remove(h.Dialogs.OpenedFiles.back())}, code);
    Expect("close question", QStringList(h.Dialogs.Questions.begin(), h.Dialogs.Questions.end()), code);

    // The real boxes, buttons and all.
    TQtDialogs real;
    ExpectBox(
        "real question", [&] { real.AskYesNoCancel(nullptr, h.Dialogs.Questions.back()); }, code);
    ExpectBox(
        "real information", [&] { real.Information(nullptr, f.windowTitle(), f.HelpLbl->text()); }, code);
    ExpectBox(
        "real input",
        [&] {
          QString text;
          real.InputBox(nullptr, h.Dialogs.InputBoxes.back()[0], h.Dialogs.InputBoxes.back()[1], "1", text);
        },
        code);

    QVERIFY2(FWrong.isEmpty(), qPrintable(FWrong.join('\n')));
    QVERIFY2(recorder.Misses.isEmpty(), qPrintable(recorder.Misses.join('\n')));
  }

  // Every text marked in the sources, found as the translators' tool finds it, has a translation
  // in both languages, so no message is left in the mixed captions however rarely it shows.
  void everyMarkedTextHasBothTranslations() {
    QTemporaryDir dir;
    const QString extracted = dir.filePath("all.ts");
    const QString root = QStringLiteral(OLVANE_SOURCE_DIR);
    QProcess lupdate;
    lupdate.start(QStringLiteral(OLVANE_LUPDATE),
                  {"-silent", "-locations", "none", "-tr-function-alias", "QT_TRANSLATE_NOOP+=GAME_TEXT",
                   root + "/ui", root + "/game", root + "/storage", "-ts", extracted});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    QFile file(extracted);
    QVERIFY(file.open(QIODevice::ReadOnly));

    QTranslator chinese, english;
    QVERIFY(chinese.load(QmFile("zh")) && english.load(QmFile("en")));
    QStringList missing;
    int found = 0;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) {
        if (xml.isEndElement() && xml.name() == u"message") {
          ++found;
          const QByteArray c = context.toUtf8(), s = source.toUtf8(), d = comment.toUtf8();
          for (const QTranslator* t : {&chinese, &english})
            if (t->translate(c, s, d.isEmpty() ? nullptr : d.constData()).isEmpty())
              missing << QStringLiteral("%1 %2: %3").arg(t->language(), context, source);
        }
        continue;
      }
      if (xml.name() == u"name") context = xml.readElementText();
      if (xml.name() == u"message") source.clear(), comment.clear();
      if (xml.name() == u"source") source = ReadTsText(xml);
      if (xml.name() == u"comment") comment = ReadTsText(xml);
    }
    QVERIFY(!xml.hasError());
    QVERIFY2(found > 100, qPrintable(QString::number(found)));  // the tool found our texts at all
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
  }

  // A square in a sentence of the game reads as each language names it: 第1行第2列 in Chinese, r1c2 in
  // English and in the window's own captions.
  void squaresAreNamedAsEachLanguageReadsThem() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    std::string clash = kPuzzle67387906;
    clash[1] = '5';  // r1c2 repeats the 5 of r1c9
    const struct {
      QAction* Language;
      QString Said;
    } cases[] = {
        {f.LanguageMixed1, QStringLiteral("These givens clash: r1c2, r1c9")},
        {f.LanguageEnglish1, QStringLiteral("These givens clash: r1c2, r1c9")},
        {f.LanguageChinese1, QString::fromUtf8("这些已知数相互冲突：第1行第2列、第1行第9列")},
    };
    for (const auto& c : cases) {
      c.Language->trigger();
      QGuiApplication::clipboard()->setText(QString::fromStdString(clash));
      f.PastePuzzle1->trigger();
      QCOMPARE(f.HelpLbl->text(), c.Said);
      QTest::keyClick(&f, Qt::Key_Escape);
    }
    f.LanguageMixed1->trigger();
  }

  // A choice shows at once, is kept for the next start, and the window's own captions come back
  // exactly as they were.
  void aChoiceShowsAtOnceStaysAndGoesBack() {
    TFormHarness h;
    TMainFormDriver* f = &h.Open();
    const QStringList own = TextsOf(f) + BoardNames(*f);
    f->LanguageEnglish1->trigger();
    QCOMPARE(f->File1->title(), QStringLiteral("&File"));
    QCOMPARE(f->HelpLbl->text(),
             QStringLiteral("Click on the coloured buttons to choose a difficulty level"));
    f->LanguageChinese1->trigger();
    QCOMPARE(f->HelpLbl->text(), QString::fromUtf8("点击彩色按钮选择难度"));
    QCOMPARE(f->BtnFind->text(), QString::fromUtf8("选局"));
    QVERIFY(f->LanguageChinese1->isChecked() && !f->LanguageMixed1->isChecked());
    QVERIFY(f->close());
    QVERIFY(h.ReadFile(h.IniPath()).contains("[player]\r\nSameDigit=0\r\nLanguage=zh\r\n"));

    f = &h.Open();
    QVERIFY(f->LanguageChinese1->isChecked());
    QCOMPARE(f->BtnFind->text(), QString::fromUtf8("选局"));
    f->LanguageMixed1->trigger();
    QCOMPARE(TextsOf(f) + BoardNames(*f), own);
    QVERIFY(f->close());
    QVERIFY(h.ReadFile(h.IniPath()).contains("Language=\r\n"));
  }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
