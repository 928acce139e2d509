// The window's menus and its keys in no menu, built from one list of rows: where each item stands,
// what it runs, and its key table role, from which it takes its shortcuts.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <span>

#include "KeyTable.h"
#include "MainUnit.h"
#include "RatedDeal.h"

struct TMainForm::TMenuRow {
  QMenu* TMainForm::*Menu;  // null: a key of the window in no menu
  // Null with a menu: a separator (its member, when it has one, names it).
  QAction* TMainForm::*Action;
  void (*Run)(TMainForm&);
  std::optional<TKeyRole> Role;  // the key table's role its shortcuts come from
  bool Checkable = false;
};

std::span<const TMainForm::TMenuRow> TMainForm::MenuRows() {
  using F = TMainForm;
  using enum TKeyRole;
  // Each menu top to bottom; a level item leaves its button down, as a left click on it would, after
  // the deal, so the game it replaces keeps its own button.
  static const TMenuRow rows[] = {
      {&F::File1, &F::Load1, [](F& f) { f.Load1Click(); }, Load},
      {&F::File1, &F::Save1, [](F& f) { f.Save1Click(); }, Save},
      {&F::File1, &F::Print1, [](F& f) { f.Print1Click(); }, Print},
      {&F::File1, &F::N1, nullptr, {}},
      {&F::File1, &F::Exit1, [](F& f) { f.Exit1Click(); }, Exit},
      {&F::File1, &F::N2, nullptr, {}},
      {&F::File1, &F::Undo1, [](F& f) { f.Undo1Click(); }, Undo},
      {&F::File1, &F::Redo1, [](F& f) { f.Redo1Click(); }, Redo},
      {&F::File1, &F::Pause1, [](F& f) { f.Pause1Click(); }, Pause, true},
      {&F::File1, &F::N5, nullptr, {}},
      {&F::File1, &F::PrintBook1, [](F& f) { f.PrintBook1Click(); }, {}},

      {&F::Goto1, &F::Gotopuzzle1, [](F& f) { f.Gotopuzzle1Click(); }, GotoPuzzle},
      {&F::Goto1, &F::N3, nullptr, {}},
      {&F::Goto1, &F::New1, [](F& f) { f.BtnNewClick(); }, NewGame},
      {&F::Goto1, &F::Easy1, [](F& f) { f.BtnMouseDown(), f.Btn->setChecked(true); }, Easy},
      {&F::Goto1, &F::Normal1, [](F& f) { f.Btn1MouseDown(), f.Btn1->setChecked(true); }, Normal},
      {&F::Goto1, &F::Hard1, [](F& f) { f.Btn2MouseDown(), f.Btn2->setChecked(true); }, Hard},
      {&F::Goto1, &F::Expert1, [](F& f) { f.Btn3MouseDown(), f.Btn3->setChecked(true); }, Expert},
      {&F::Goto1, &F::Restart1, [](F& f) { f.BtnRefreshClick(); }, Restart},
      {&F::Goto1, &F::Check1, [](F& f) { f.BtnPostClick(); }, Check},
      {&F::Goto1, &F::Hint1, [](F& f) { f.BtnHelpClick(); }, Hint},
      {&F::Goto1, &F::Finish1, [](F& f) { f.BtnFinishClick(); }, Solve},
      {&F::Goto1, &F::BestTimes1, [](F& f) { f.BestTimes1Click(); }, BestTimes},
      {&F::Goto1, &F::N6, nullptr, {}},
      {&F::Goto1, &F::CopyPuzzle1, [](F& f) { f.CopyPuzzle1Click(); }, CopyPuzzle},
      {&F::Goto1, &F::PastePuzzle1, [](F& f) { f.PastePuzzle1Click(); }, PastePuzzle},
      {&F::Goto1, &F::EnterPuzzle1, [](F& f) { f.EnterPuzzle1Click(); }, EnterPuzzle},
      {&F::Goto1, &F::N7, nullptr, {}},
      {&F::Goto1, &F::FillCandidates1, [](F& f) { f.FillCandidates1Click(); }, FillCandidates},
      {&F::Goto1, &F::DailyPuzzle1, [](F& f) { f.DailyPuzzle1Click(); }, DailyPuzzle},
      {&F::Goto1, &F::Explain1, [](F& f) { f.Explain1Click(); }, Explain},
      {&F::Goto1, &F::Statistics1, [](F& f) { f.Statistics1Click(); }, {}},
      {&F::Goto1, &F::N10, nullptr, {}},  // the rated and practice submenus follow

      {&F::Options1, &F::HiliteRowandColumn1, [](F& f) { f.HiliteRowandColumn1Click(); }, {}, true},
      {&F::Options1, &F::HiliteCell1, [](F& f) { f.HiliteCell1Click(); }, {}, true},
      {&F::Options1, &F::TimedGame1, [](F& f) { f.TimedGame1Click(); }, {}, true},
      {&F::Options1, &F::N4, nullptr, {}},
      {&F::Options1, &F::HiliteErrors1, [](F& f) { f.HiliteErrors1Click(); }, HiliteErrors, true},
      {&F::Options1, &F::SameDigit1, [](F& f) { f.SameDigit1Click(); }, SameDigit, true},
      {&F::Options1, &F::Dark1, [](F& f) { f.Dark1Click(); }, {}, true},
      {&F::Options1, &F::DigitsLeft1, [](F& f) { f.DigitsLeft1Click(); }, {}, true},
      {&F::Options1, &F::ContinueAtStart1, [](F& f) { f.ContinueAtStart1Click(); }, {}, true},
      {&F::Options1, &F::N8, nullptr, {}},  // the language submenu follows

      {&F::Help1, &F::About1, [](F& f) { f.About1Click(); }, {}},
      {&F::Help1, &F::N9, nullptr, {}},
      {&F::Help1, &F::HowToPlay1, [](F& f) { f.HowToPlay1Click(); }, HowToPlay},

      {nullptr, &F::MenuKey1, [](F& f) { f.MenuKey1Click(); }, OpenMenu},
      {nullptr, &F::ZoomIn1, [](F& f) { f.ZoomBy(1); }, ZoomIn},
      {nullptr, &F::ZoomOut1, [](F& f) { f.ZoomBy(-1); }, ZoomOut},
      {nullptr, &F::ZoomReset1, [](F& f) { f.ZoomBy(0); }, ZoomReset},
  };
  return rows;
}

void TMainForm::CreateMenu() {
  QMenuBar* bar = menuBar();
  for (QMenu* TMainForm::*menu : {&TMainForm::File1, &TMainForm::Goto1, &TMainForm::Options1, &TMainForm::Help1})
    this->*menu = bar->addMenu(QString());

  for (const TMenuRow& row : MenuRows()) {
    if (!row.Run) {
      this->*row.Action = (this->*row.Menu)->addSeparator();
      continue;
    }
    QAction* action = row.Menu ? (this->*row.Menu)->addAction(QString()) : new QAction(this);
    if (!row.Menu) addAction(action);
    action->setCheckable(row.Checkable);
    connect(action, &QAction::triggered, this, [this, run = row.Run] { run(*this); });
    this->*row.Action = action;
    // Every shortcut comes from the key table. They work while the menus are closed; the window
    // takes every key itself.
    if (row.Role) {
      action->setShortcuts(ShortcutsFor(*row.Role));
      action->setShortcutContext(Qt::WindowShortcut);
    }
  }

  // Every family and technique the rated table has puzzles for, in the solver's order; singles are
  // the level deal's.
  Harder1 = Goto1->addMenu(QString());
  for (int f = static_cast<int>(TRating::Intersection); f < static_cast<int>(TRating::Search); ++f) {
    const auto family = static_cast<TRating>(f);
    if (HasRatedDeals(family))
      HarderItems.emplace_back(Harder1->addAction(QString(), this, [this, family] { DealRatedClick(family); }), family);
  }
  // The techniques in a submenu a family, titled as the harder puzzles' items (MainTexts.cpp reads
  // the family from the submenu's data); a family with no technique to practise has none.
  Practice1 = Goto1->addMenu(QString());
  QMenu* familyMenu = nullptr;
  for (int t = static_cast<int>(TTechnique::Pointing); t < kTechniqueCount; ++t) {
    const auto technique = static_cast<TTechnique>(t);
    if (!HasPracticeDeals(technique)) continue;
    const TRating family = FamilyOf(technique);
    if (!familyMenu || familyMenu->menuAction()->data().toInt() != static_cast<int>(family)) {
      familyMenu = Practice1->addMenu(QString());
      familyMenu->menuAction()->setData(static_cast<int>(family));
    }
    PracticeItems.emplace_back(
        familyMenu->addAction(QString(), this, [this, technique] { DealPracticeClick(technique); }), technique);
  }

  // The languages, each named in its own words; the window's own captions stay the default.
  Language1 = Options1->addMenu(QString());
  LanguageMixed1 = Language1->addAction(QString(), this, [this] { ChooseLanguage(""); });
  LanguageChinese1 = Language1->addAction(QString(), this, [this] { ChooseLanguage("zh"); });
  LanguageEnglish1 = Language1->addAction(QString(), this, [this] { ChooseLanguage("en"); });
  auto* languages = new QActionGroup(this);
  for (QAction* language : {LanguageMixed1, LanguageChinese1, LanguageEnglish1}) {
    language->setCheckable(true);
    languages->addAction(language);
  }

  // Once a menu closes, the keys go to the board again, not to a highlighted menu title.
  for (QMenu* menu : {File1, Goto1, Options1, Help1})
    connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &TMainForm::LeaveMenuBar); });
  bar->installEventFilter(this);
}

QAction* TMainForm::ActionFor(TKeyRole role) const {
  for (const TMenuRow& row : MenuRows())
    if (row.Role == role) return this->*row.Action;
  return nullptr;
}
