#pragma once

#include <QLabel>

// Covers the board while the game is paused, so nothing of it shows and no click reaches it;
// a click on it goes on.
class TPausePanel : public QLabel {
  Q_OBJECT
 public:
  explicit TPausePanel(QWidget* parent = nullptr);
  // Light grey, or the dark board's ground.
  void setDark(bool dark);

 signals:
  void mouseDown();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
