// The game's sentences as the window shows them: English without translations, and with a
// translator every pattern, nested ones too, goes through it while literals stay as they are.
#include <QDir>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include "GameTextView.h"
#include "TestSupport.h"

namespace {

// Marks every game pattern it is asked for, turns "%1 and %2" round as another language might, and
// ends the write failure in a full stop of its own.
class TMarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArrayView(context) != "GameText") return {};
    const QString text = QString::fromUtf8(source);
    if (text == QStringLiteral("%1 and %2")) return QStringLiteral("%2 <and> %1");
    if (text == QStringLiteral("Unable to write to %1")) return QStringLiteral("<<%1>>\u3002");
    return QStringLiteral("<<") + text + QStringLiteral(">>");
  }
};

// Installed for one test only.
struct TInstalledTranslator {
  TMarkingTranslator Translator;
  TInstalledTranslator() { QCoreApplication::installTranslator(&Translator); }
  ~TInstalledTranslator() { QCoreApplication::removeTranslator(&Translator); }
};

std::vector<TText> Numbers(std::initializer_list<int> items) {
  std::vector<TText> texts;
  for (const int item : items) texts.push_back(TText::Number(item));
  return texts;
}

TText HiddenSingleInBox2() {
  return TText::Of("%1: %2 fits only one square of %3",
                   {TText::Of("Hidden single"), TText::Number(5), TText::Of("box %1", {TText::Number(2)})});
}

}  // namespace

class GameTextViewTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void withoutTranslationsTheTextIsTheGamesEnglish() {
    const TText texts[] = {
        HiddenSingleInBox2(),
        TText::Of(kCloseQuestion),
        TText::Of(
            "%1: %2 in %3 lies only in %4; the rest lose it",
            {TText::Of("X-wing"), AndList(Numbers({5})), TText::Of("rows %1", {CommaList(Numbers({2, 6}))}),
             TText::Of("columns %1", {CommaList(Numbers({3, 7}))})}),
        TText::Of("Unable to write to %1", {TText::Plain("/home/p%1/ü %2.sav")}),
        TText::Of("%1 and %2 more", {TText::Number(3)}),
        TText::Plain("r4c7"),
        TText{},
    };
    for (const TText& text : texts) QCOMPARE(ShownText(text), QString::fromStdString(text.English()));
  }

  void nestedPatternsAreTranslatedAndLiteralsAreNot() {
    TInstalledTranslator installed;
    QCOMPARE(ShownText(HiddenSingleInBox2()),
             QStringLiteral("<<<<Hidden single>>: 5 fits only one square of <<box 2>>>>"));
    // "2, (5 and 7)": each joint translated where it stands.
    QCOMPARE(ShownText(AndList(Numbers({2, 5, 7}))), QStringLiteral("<<2, 7 <and> 5>>"));
    QCOMPARE(ShownText(TText::Of("The number %1 does not belong here", {TText::Plain("/tmp/%1 and %2")})),
             QStringLiteral("<<The number /tmp/%1 and %2 does not belong here>>"));
    // A literal bringing in "%2" stays as it is, also where the translation puts %2 first.
    QCOMPARE(ShownText(TText::Of("%1 and %2", {TText::Plain("%2"), TText::Plain("b")})),
             QStringLiteral("b <and> %2"));
    QCOMPARE(ShownText(TText::Plain("Puzzle Complete")), QStringLiteral("Puzzle Complete"));
  }

  void theWindowShowsTheGameThroughItsTranslations() {
    TInstalledTranslator installed;
    TFormHarness h;
    QVERIFY(QDir(h.Dir.path()).mkdir(QStringLiteral("olvane9x9.sav")));  // the save fails
    TMainFormDriver& f = h.Open();
    f.show();
    f.Btn1MouseDown();
    QCOMPARE(f.RzStatusPane2->text(), QStringLiteral("<<Puzzle: %1>>").arg(f.FGame.PuzzleNumber()));
    QVERIFY(f.RzStatusPane1->text().startsWith(QStringLiteral("<<Progress: 0 so far, ")));
    f.BtnPostClick();
    QCOMPARE(f.HelpLbl->text(), QStringLiteral("<<Ok so far...>>"));

    f.BtnSaveClick();
    QCOMPARE(h.Dialogs.Errors.size(), size_t(1));
    // The translation's own full stop, and no second one.
    QCOMPARE(h.Dialogs.Errors[0].Text, QStringLiteral("<<%1>>\u3002").arg(h.SavPath()));

    h.Dialogs.CloseAnswers = {TCloseAnswer::Cancel};
    QVERIFY(!f.close());
    QCOMPARE(h.Dialogs.Questions.size(), size_t(1));
    QCOMPARE(h.Dialogs.Questions[0],
             QStringLiteral("<<You have a game in progress. \r\n\r\nWould you like to save it?>>"));
  }
};

QTEST_MAIN(GameTextViewTest)
#include "GameTextViewTest.moc"
