/*
 * Builds the statistics dialog from one TStatistics snapshot. It makes a read-only table with a
 * row for each difficulty level, then a row for each rated family, and six columns: started,
 * completed, rate, best time, average time and hints. Below the table sit a label with the
 * daily-puzzle run and a Close button. Every value is turned into text inside the constructor, so
 * the dialog keeps no link to `statistics` afterwards.
 */
#include "StatisticsUnit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "BestTimesUnit.h"
#include "ExplainStep.h"
#include "Fonts.h"
#include "GameTextView.h"

TStatisticsForm::TStatisticsForm(QWidget* owner, const TStatistics& statistics) : QDialog(owner) {
  setWindowTitle(tr("统计"));
  setFont(SansSerifFont(11));
  auto* layout = new QVBoxLayout(this);

  // QT_TR_NOOP only marks these literals for translation extraction; the tr() call in the loop
  // below does the actual runtime lookup.
  const char* const levelNames[TStatistics::kLevels] = {QT_TR_NOOP("简单"), QT_TR_NOOP("一般"),
                                                        QT_TR_NOOP("困难"), QT_TR_NOOP("超难")};
  // The levels, then the rated families (from intersections on).
  std::vector<const TPlayCounts*> rows;
  QStringList names;
  for (int l = 0; l < TStatistics::kLevels; ++l) {
    // These pointers into `statistics` are read only within this constructor, while the caller's
    // object is still alive.
    rows.push_back(&statistics.Levels[size_t(l)]);
    names << tr(levelNames[l]);
  }
  for (int f = 0; f < TStatistics::kFamilies; ++f) {
    rows.push_back(&statistics.Families[size_t(f)]);
    // Family index f maps to rating f + 1, so the first family row shows rating 1's title.
    names << ShownText(FamilyTitle(static_cast<TRating>(f + 1)));
  }
  // The row count is kLevels + kFamilies; the 6 columns must agree with the six header labels and
  // the six-entry cells array.
  Table = new QTableWidget(int(rows.size()), 6, this);
  Table->setHorizontalHeaderLabels({tr("开局"), tr("完成"), tr("完成率"), tr("最佳"), tr("平均"), tr("提示")});
  Table->setVerticalHeaderLabels(names);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionMode(QAbstractItemView::NoSelection);
  Table->setFocusPolicy(Qt::NoFocus);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int l = 0; l < int(rows.size()); ++l) {
    const TPlayCounts& c = *rows[size_t(l)];
    // With no completed games the best and average times have nothing to show, so those cells get
    // a dash; the rate likewise needs at least one started game.
    const bool done = c.Completed > 0;
    const QString cells[] = {QString::number(c.Started),
                             QString::number(c.Completed),
                             c.Started > 0 ? QStringLiteral("%1%").arg(CompletionPercent(c)) : QStringLiteral("-"),
                             done ? BestTimeText(c.Best) : QStringLiteral("-"),
                             done ? BestTimeText(AverageSeconds(c)) : QStringLiteral("-"),
                             QString::number(c.Hints)};
    for (int col = 0; col < 6; ++col) {
      auto* item = new QTableWidgetItem(cells[col]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Table->setItem(l, col, item);
    }
  }
  layout->addWidget(Table);

  const TDailyRun& run = statistics.Daily;
  // Each chained arg() fills the lowest remaining marker: %1 takes Days, %2 Current, %3 Longest.
  Daily = new QLabel(tr("Today's puzzle: played on %1 days, %2 in a row now, %3 at most")
                         .arg(run.Days)
                         .arg(run.Current)
                         .arg(run.Longest),
                     this);
  layout->addWidget(Daily);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("关闭"));
  // A Close button has the reject role, so its click arrives as rejected() and shuts the dialog
  // through reject().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The width is at least 520 pixels, or wider if the layout asks for more; the height starts at
  // 400.
  resize(std::max(520, sizeHint().width()), 400);
}
