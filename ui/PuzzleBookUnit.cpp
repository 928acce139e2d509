#include "PuzzleBookUnit.h"

#include "RatedDeal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "ExplainStep.h"
#include "Fonts.h"
#include "GameTextView.h"

namespace {

const int kPerPageChoices[] = {1, 2, 4, 6};

}  // namespace

TPuzzleBookForm::TPuzzleBookForm(QWidget* owner, const TBookOptions& defaults)
    : QDialog(owner), FDefaults(defaults) {
  setWindowTitle(tr("打印谜题集"));
  setFont(SansSerifFont(11));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  Level = new QComboBox(this);
  for (const QString& name : {tr("简单"), tr("一般"), tr("困难"), tr("超难")}) Level->addItem(name);
  Level->setCurrentIndex(std::clamp(defaults.Level, 1, 4) - 1);
  form->addRow(tr("难度"), Level);

  // The item data is the family's TRating; the first item stands for the level's book.
  Rating = new QComboBox(this);
  Rating->addItem(tr("按难度"));
  // The families 更难的谜题 offers: those the rated table has puzzles for.
  for (int f = static_cast<int>(TRating::Intersection); f < static_cast<int>(TRating::Search); ++f)
    if (HasRatedDeals(static_cast<TRating>(f)))
      Rating->addItem(ShownText(FamilyTitle(static_cast<TRating>(f))), f);
  if (defaults.Deal == TBookDeal::Rating) Rating->setCurrentIndex(std::max(0, Rating->findData(defaults.Target)));
  form->addRow(tr("技巧"), Rating);
  connect(Rating, &QComboBox::currentIndexChanged, this, [this](int index) { Level->setEnabled(index == 0); });
  Level->setEnabled(Rating->currentIndex() == 0);

  Count = new QSpinBox(this);
  Count->setRange(1, kBookDialogMaxPuzzles);
  Count->setValue(defaults.Count);
  form->addRow(tr("题数"), Count);

  PerPage = new QComboBox(this);
  for (const int n : kPerPageChoices) {
    PerPage->addItem(QString::number(n), n);
    if (n == defaults.PerPage) PerPage->setCurrentIndex(PerPage->count() - 1);
  }
  form->addRow(tr("每页题数"), PerPage);

  Answers = new QCheckBox(tr("附答案"), this);
  Answers->setChecked(defaults.Answers);
  form->addRow(QString(), Answers);

  FirstNumber = new QSpinBox(this);
  FirstNumber->setRange(0, INT_MAX);
  FirstNumber->setValue(defaults.FirstNumber);
  form->addRow(tr("起始局号"), FirstNumber);

  Paper = new QComboBox(this);
  Paper->addItem(QStringLiteral("A4"), int(TPaper::A4));
  Paper->addItem(tr("Letter"), int(TPaper::Letter));
  Paper->setCurrentIndex(Paper->findData(int(defaults.Paper)));
  form->addRow(tr("纸张"), Paper);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(Buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TBookOptions TPuzzleBookForm::Options() const {
  TBookOptions options = FDefaults;
  options.Level = Level->currentIndex() + 1;
  options.Deal = Rating->currentIndex() == 0 ? TBookDeal::Level : TBookDeal::Rating;
  options.Target = Rating->currentIndex() == 0 ? 0 : Rating->currentData().toInt();
  options.Count = Count->value();
  options.PerPage = PerPage->currentData().toInt();
  options.Answers = Answers->isChecked();
  options.FirstNumber = FirstNumber->value();
  options.Paper = TPaper(Paper->currentData().toInt());
  return options;
}

TBookOptions BookDialogDefaults(int32_t firstNumber, int32_t level) {
  TBookOptions options;
  options.FirstNumber = firstNumber;
  options.Level = level >= 1 && level <= 4 ? level : 2;
  options.Count = 12;
  options.PerPage = 4;
  options.Answers = true;
  return options;
}

std::string BookPathFor(const std::string& sheetPath) {
  const size_t slash = sheetPath.rfind('/');
  return (slash == std::string::npos ? std::string() : sheetPath.substr(0, slash + 1)) + "PuzzleBook.pdf";
}
