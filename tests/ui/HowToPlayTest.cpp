// 帮助 › 玩法与按键 and the ways into the menus by keyboard: the page lists every key of the key
// table, fits the window at its opening size and reads in the chosen language; F1 opens it; the
// menus have mnemonics in English and 中文 while the window's own captions stay as they were.
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

#include "HowToPlayUnit.h"
#include "KeyTable.h"
#include "TestSupport.h"

namespace {

void Activate(TMainFormDriver& f) {
  f.show();
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
}

struct TPage {
  QString Rules;
  QStringList Keys, Does;
  bool Fits = false;
};

// What the page opened by open() showed: each row's keys and what they do, and whether all of it
// fits at once inside the window (no scrolling sideways, no row cut short, the window not outgrown).
TPage ReadPage(TFormHarness& h, TMainFormDriver& f, const std::function<void()>& open) {
  TPage page;
  h.Dialogs.OnModal = [&](QDialog* dialog) {
    auto* form = qobject_cast<THowToPlayForm*>(dialog);
    QVERIFY(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    page.Rules = form->Rules->text();
    bool rowsWhole = true;
    for (int r = 0; r < form->Keys->rowCount(); ++r) {
      page.Keys << form->Keys->item(r, 0)->text();
      page.Does << form->Keys->item(r, 1)->text();
      const int width = form->Keys->columnWidth(1) - 8;
      const QRect needed = form->Keys->fontMetrics().boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap,
                                                                  page.Does.back());
      rowsWhole = rowsWhole && form->Keys->rowHeight(r) >= needed.height();
    }
    page.Fits = rowsWhole && form->Keys->horizontalScrollBar()->maximum() == 0 &&
                form->width() <= f.width() && form->height() <= f.height() &&
                form->Rules->heightForWidth(form->Rules->width()) <= form->Rules->height();
    form->Buttons->button(QDialogButtonBox::Close)->click();
  };
  open();
  h.Dialogs.OnModal = nullptr;
  return page;
}

// The key names of each tagged paragraph in the KEYS section of a man page, as the reader sees them:
// ".TP" then ".B Ctrl+Y, Ctrl+Shift+Z" gives {"Ctrl+Y", "Ctrl+Shift+Z"}.
std::vector<QStringList> ManPageKeyTags(const QString& page) {
  std::vector<QStringList> tags;
  const QStringList lines = page.split(QLatin1Char('\n'));
  bool inKeys = false;
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].startsWith(QStringLiteral(".SH"))) inKeys = lines[i] == QStringLiteral(".SH KEYS");
    if (!inKeys || lines[i] != QStringLiteral(".TP") || i + 1 == lines.size()) continue;
    QString tag = lines[i + 1];
    tag.remove(QRegularExpression(QStringLiteral("^\\.[BI]R? ")));
    tag.remove(QLatin1Char('"'));
    tag.replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .replace(QStringLiteral("\\(en"), QStringLiteral("–"));
    tag.remove(QRegularExpression(QStringLiteral("\\\\(f[BIRP]|&)")));
    tags.push_back(tag.split(QStringLiteral(", ")));
  }
  return tags;
}

}  // namespace

class HowToPlayTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  // Every key of the table is on the page with what it does; F1 opens it, 关于 stays in the menu.
  void f1OpensThePageAndItListsEveryKey() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    Activate(f);
    const TPage page = ReadPage(h, f, [&] { QTest::keyClick(&f, Qt::Key_F1); });
    QCOMPARE(h.Dialogs.Modals, std::vector<QString>{QStringLiteral("玩法与按键")});
    QVERIFY(page.Rules.contains(QStringLiteral("1 到 9")));

    for (const TKeyBinding& binding : KeyTable()) {
      if (binding.Key == 0) continue;  // by its place: the same key by name is listed
      const QString name =
          binding.Role == TKeyRole::Digit
              ? QStringLiteral("1–9")
              : QKeySequence(QKeyCombination(binding.Modifiers, Qt::Key(binding.Key))).toString();
      const QString does = THowToPlayForm::RoleText(binding.Role).isEmpty()
                               ? f.ActionFor(binding.Role)->text()
                               : THowToPlayForm::RoleText(binding.Role);
      bool listed = false;
      for (int r = 0; r < page.Keys.size(); ++r)
        listed = listed || (page.Keys[r].split(QStringLiteral(", ")).contains(name) && page.Does[r] == does);
      QVERIFY2(listed, qPrintable(name + QStringLiteral(" for ") + does));
    }
    for (const QString& does : page.Does) QVERIFY(!does.isEmpty());
    QCOMPARE(page.Keys.size(), page.Does.size());
    QCOMPARE(QStringList(page.Keys).removeDuplicates(), 0);
    QVERIFY(page.Fits);

    // 关于 keeps its place and loses its key; the page is below a separator at the end of 帮助.
    const QList<QAction*> help = f.Help1->actions();
    QCOMPARE(help.size(), 3);
    QVERIFY(help[0] == f.About1 && help[1]->isSeparator() && help[2] == f.HowToPlay1);
    QVERIFY(f.About1->shortcut().isEmpty());
    QCOMPARE(f.HowToPlay1->shortcut(), QKeySequence(Qt::Key_F1));
  }

  // The manual's KEYS section and the key table name the same keys, and the keys of one role share a
  // paragraph: a key added to the table, dropped or moved to another command fails here until the
  // manual says so.
  void theManualListsEveryKeyOfTheTable() {
    QFile file(QStringLiteral(OLVANE_MAN_PAGE));
    QVERIFY2(file.open(QIODevice::ReadOnly), OLVANE_MAN_PAGE);
    const std::vector<QStringList> tags = ManPageKeyTags(QString::fromUtf8(file.readAll()));
    QVERIFY(tags.size() > 20);
    QSet<QString> documented, known;
    for (const QStringList& tag : tags)
      for (const QString& name : tag) documented.insert(name);

    std::vector<TKeyRole> roles;
    for (const TKeyBinding& binding : KeyTable())
      if (std::find(roles.begin(), roles.end(), binding.Role) == roles.end()) roles.push_back(binding.Role);
    for (const TKeyRole role : roles) {
      const QStringList names =
          THowToPlayForm::KeysText(role).split(QStringLiteral(", "), Qt::SkipEmptyParts);
      QVERIFY(!names.isEmpty());
      for (const QString& name : names) known.insert(name);
      const bool together = std::any_of(tags.begin(), tags.end(), [&](const QStringList& tag) {
        return std::all_of(names.begin(), names.end(),
                           [&](const QString& name) { return tag.contains(name); });
      });
      QVERIFY2(together,
               qPrintable(QStringLiteral("the manual has no paragraph for %1").arg(names.join(", "))));
    }
    for (const QString& name : documented)
      QVERIFY2(known.contains(name),
               qPrintable(QStringLiteral("the manual lists %1, a key the game does not have").arg(name)));
  }

  // In either language the page reads in it, and still fits the window at its opening size.
  void thePageReadsInTheChosenLanguageAndFits() {
    static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    for (QAction* language : {f.LanguageEnglish1, f.LanguageChinese1}) {
      language->trigger();
      const bool english = language == f.LanguageEnglish1;
      const TPage page = ReadPage(h, f, [&] { f.HowToPlay1->trigger(); });
      QVERIFY(page.Fits);
      const QStringList texts = QStringList(page.Does) << page.Rules;
      for (const QString& text : texts) {
        // Ctrl names a key in both.
        const QString bare = QString(text).remove(QStringLiteral("Ctrl"));
        QVERIFY2(english ? !bare.contains(chinese) : !bare.contains(englishWord), qPrintable(text));
      }
      QCOMPARE(h.Dialogs.Modals.back(),
               english ? QStringLiteral("How to play and keys") : QStringLiteral("玩法与按键"));
    }
    f.LanguageMixed1->trigger();
  }

  // Alt and a letter open a menu in English and 中文; the window's own captions keep theirs as they were.
  void menusHaveMnemonicsInEitherLanguageOnly() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    Activate(f);
    const struct {
      QAction* Language;
      QStringList Titles;
    } cases[] = {
        {f.LanguageMixed1, {"文件", "选局", "设置", "帮助"}},
        {f.LanguageEnglish1, {"&File", "&Game", "&Options", "&Help"}},
        {f.LanguageChinese1, {"文件(&F)", "选局(&G)", "设置(&O)", "帮助(&H)"}},
    };
    for (const auto& c : cases) {
      c.Language->trigger();
      QCOMPARE(QStringList({f.File1->title(), f.Goto1->title(), f.Options1->title(), f.Help1->title()}),
               c.Titles);
      if (c.Language == f.LanguageMixed1) continue;
      QTest::keyClick(&f, Qt::Key_G, Qt::AltModifier);
      QTRY_VERIFY(f.Goto1->isVisible());
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
      QTRY_VERIFY(!f.Goto1->isVisible());
    }
    f.LanguageMixed1->trigger();
  }

  // 填写候选数 and 每日谜题 have keys of their own.
  void fillCandidatesAndTodaysPuzzleHaveKeys() {
    TFormHarness h;
    TMainFormDriver& f = h.Open();
    Activate(f);
    f.Btn1MouseDown();
    QCOMPARE(f.FillCandidates1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    QCOMPARE(f.DailyPuzzle1->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    int open = 0;
    for (int c = 1; c <= 9; ++c)
      if (f.FGame.Play().At(c, 1).Value == 0) open = c;
    QVERIFY(open && f.FGame.Notes().Mask(open, 1) == 0);
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.FGame.Notes().Mask(open, 1) != 0);
    QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(f.HelpLbl->text().startsWith(QStringLiteral("Puzzle of the day for ") +
                                         QDate::currentDate().toString(QStringLiteral("yyyy"))));
  }
};

QTEST_MAIN(HowToPlayTest)
#include "HowToPlayTest.moc"
