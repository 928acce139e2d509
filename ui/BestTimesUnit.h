#pragma once

#include <QDialog>

#include "BestTimes.h"

class QTabWidget;
class QTableWidget;

// The best times, one page a level: place, time, date, puzzle number and hints used. Made for each
// showing from the table as the game holds it.
class TBestTimesForm : public QDialog {
  Q_OBJECT
 public:
  // Opens on the page of level (1..4, or a rated family's table; any other opens the first page). A
  // rated family has a page once it has a time.
  TBestTimesForm(QWidget* owner, const TBestTimes& table, int level);

  QTabWidget* Pages;
  QTableWidget* Tables[TBestTimes::kLevels];
};

// " mm:ss" without its leading blank, the clock's way; a date in the locale's short format, or in
// Chinese (2026年12月13日) while the game speaks Chinese.
QString BestTimeText(int32_t seconds);
QString BestDateText(const TDate& date);
