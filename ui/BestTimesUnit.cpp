/*
 * Builds the best-times dialog: a table page for each level filled from the held table, then one
 * page for each rated family whose list is not empty, and opens on the page asked for. Each entry
 * becomes a row of four cells formatted by BestTimeText and BestDateText. Tables keeps only the
 * level grids; the rated grids belong to the tab widget alone. The dialog's width comes from the
 * widest column across the level grids.
 */
#include "BestTimesUnit.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Fonts.h"
#include "Game.h"
#include "GameTextView.h"
#include "Language.h"

QString BestTimeText(int32_t seconds) {
  // trimmed() removes the blank the clock form starts with, so the cell text is not indented.
  return QString::fromStdString(ClockText(seconds, true)).trimmed();
}

QString BestDateText(const TDate& date) {
  // A day the calendar rejects, such as Year 7, Month 2, Day 30, becomes "0007-02-30" through the
  // zero-padded branch.
  const QDate day(date.Year, date.Month, date.Day);
  // A date the file holds damaged still shows as it stands.
  if (!day.isValid())
    return QStringLiteral("%1-%2-%3")
        .arg(date.Year, 4, 10, QLatin1Char('0'))
        .arg(date.Month, 2, 10, QLatin1Char('0'))
        .arg(date.Day, 2, 10, QLatin1Char('0'));
  // In Chinese the date reads as Chinese does, whatever the desktop's locale; otherwise the
  // locale's own short form, as the window has always shown it.
  if (InstalledLanguage() == "zh")
    return QStringLiteral("%1年%2月%3日").arg(date.Year).arg(date.Month).arg(date.Day);
  // The default QLocale follows the system's locale unless the application set another default.
  return QLocale().toString(day, QLocale::ShortFormat);
}

TBestTimesForm::TBestTimesForm(QWidget* owner, const TBestTimes& table, int level) : QDialog(owner) {
  setWindowTitle(tr("最佳成绩"));
  setFont(SansSerifFont(11));
  auto* layout = new QVBoxLayout(this);
  Pages = new QTabWidget(this);
  layout->addWidget(Pages);

  // QT_TR_NOOP only marks the names for translation; tr() translates them when each tab is added.
  // The array needs exactly kLevels entries, one per level page.
  const char* const levelNames[TBestTimes::kLevels] = {QT_TR_NOOP("简单"), QT_TR_NOOP("一般"),
                                                       QT_TR_NOOP("困难"), QT_TR_NOOP("超难")};
  auto makeGrid = [&](const std::vector<TBestTime>& list) {
    // Every grid has kKept rows whatever the list holds, so rows past the list's end stay blank.
    auto* grid = new QTableWidget(int(TBestTimes::kKept), 4, Pages);
    grid->setHorizontalHeaderLabels({tr("用时"), tr("日期"), tr("局号"), tr("提示")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    // The columns share the width and the rows the height, so the table fills its page; the
    // box is made wide enough below for every column's contents.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (size_t i = 0; i < list.size(); ++i) {
      const TBestTime& entry = list[i];
      const QString cells[] = {BestTimeText(entry.Seconds), BestDateText(entry.Date),
                               QString::number(entry.PuzzleNumber), QString::number(entry.Hints)};
      for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        // The date column is centred; time, puzzle number and hints are right-aligned so their
        // digits line up.
        item->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(int(i), c, item);
      }
    }
    return grid;
  };
  // Level l goes to Tables[l - 1] and to tab l - 1, so the tab index of a level is always its
  // number minus one.
  for (int l = 1; l <= TBestTimes::kLevels; ++l) {
    Tables[l - 1] = makeGrid(table.Level(l));
    Pages->addTab(Tables[l - 1], tr(levelNames[l - 1]));
  }
  // For example, level 3 opens tab 2; a number outside 1..kLevels opens tab 0 unless a rated page
  // below claims it.
  int page = level >= 1 && level <= TBestTimes::kLevels ? level - 1 : 0;
  for (int f = 0; f < TBestTimes::kRatedTables; ++f) {
    const auto family = static_cast<TRating>(f);
    const auto& list = table.Level(RatedTable(family));
    // Empty rated lists get no page, so a rated page's tab index depends on how many families
    // before it had times; it is therefore read with count() - 1 right after the tab is added.
    if (list.empty()) continue;
    Pages->addTab(makeGrid(list), ShownText(FamilyTitle(family)));
    if (level == RatedTable(family)) page = Pages->count() - 1;
  }
  Pages->setCurrentIndex(page);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("关闭"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  int widest = 0;
  // Only the level grids are measured, and the header hints are taken from Tables[0] because every
  // grid shares the same four labels.
  for (const QAbstractItemView* grid : Tables) {
    for (int c = 0; c < 4; ++c)
      widest =
          std::max({widest, grid->sizeHintForColumn(c), Tables[0]->horizontalHeader()->sectionSizeHint(c)});
  }
  // Margins: the layout's left margin counted on both sides, the row-number header, the grid's
  // frame on both sides and 16 more pixels.
  const int margins = 2 * layout->contentsMargins().left() + Tables[0]->verticalHeader()->sizeHint().width() +
                      2 * Tables[0]->frameWidth() + 16;
  // For example, widest 110 and margins 60 give 4 * 110 + 60 = 500; widest 80 gives 380, so the
  // 420 floor applies. The height stays at 260.
  resize(std::max(420, 4 * widest + margins), 260);
}
