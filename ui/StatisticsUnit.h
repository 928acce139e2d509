#pragma once

#include <QDialog>

#include "Statistics.h"

class QLabel;
class QTableWidget;

// The statistics, a row a level: dealt, completed, the rate, the best and average time, hints
// used; below, the days today's puzzle was played and since when the game counts.
class TStatisticsForm : public QDialog {
  Q_OBJECT
 public:
  TStatisticsForm(QWidget* owner, const TStatistics& statistics);

  QTableWidget* Table;
  QLabel* Daily;
};
