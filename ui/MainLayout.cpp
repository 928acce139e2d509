// The window's size: the zoom's steps, fitting on the screen, and placing the board panel's controls
// for the size, the board and everything over it growing together.
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "MainUnit.h"
#include "PaintBox.h"
#include "PausePanel.h"
#include "StatusProgressBar.h"

void TMainForm::Scale(QWidget* widget, const QRect& place, const QFont& font, bool hasFont) {
  FScaledWidgets.push_back({widget, place, font, hasFont});
}

int TMainForm::Zoomed(int length) const {
  return static_cast<int>(std::lround(length * FScale));
}

QSize TMainForm::WindowSizeFor(int square) const {
  const double scale = static_cast<double>(square) / kDefaultSquare;
  // Rounded up, so the panel holds the whole square it was sized for.
  return {1 + static_cast<int>(std::ceil(554 * scale)), 56 + static_cast<int>(std::ceil(498 * scale))};
}

void TMainForm::LayoutPanel() {
  QWidget* central = centralWidget();
  const int width = central->width(), height = central->height();
  RzToolbar1->setGeometry(0, 0, width, 29);
  RzStatusBar1->setGeometry(0, height - 22, width, 22);
  LayoutStatusBar();
  Panel1->setGeometry(0, 32, width - 1, height - 56);
  // The largest whole square whose panel fits; the panel's controls keep their places around it.
  const double fit = std::min(Panel1->width() / 554.0, Panel1->height() / 498.0);
  FSquare = std::max(kDefaultSquare, static_cast<int>(kDefaultSquare * fit));
  FScale = static_cast<double>(FSquare) / kDefaultSquare;
  const QPoint origin((Panel1->width() - Zoomed(554)) / 2, (Panel1->height() - Zoomed(498)) / 2);
  for (const TScaledWidget& scaled : FScaledWidgets) {
    if (scaled.HasFont) {
      QFont font = scaled.Font;
      if (font.pixelSize() > 0)
        font.setPixelSize(Zoomed(font.pixelSize()));
      else
        font.setPointSizeF(font.pointSizeF() * FScale);
      scaled.Widget->setFont(font);
    }
    if (scaled.Place.isNull()) continue;
    const QPoint offset = scaled.Widget->parentWidget() == Panel1 ? origin : QPoint();
    scaled.Widget->setGeometry(offset.x() + Zoomed(scaled.Place.x()), offset.y() + Zoomed(scaled.Place.y()),
                               Zoomed(scaled.Place.width()), Zoomed(scaled.Place.height()));
  }
  Label1->adjustSize();
  // The board's own size is whole squares in device pixels, so it is drawn at size, never stretched.
  const double ratio = pb->devicePixelRatioF();
  const int side =
      static_cast<int>(std::ceil(BoardSide(static_cast<int>(std::lround(FSquare * ratio))) / ratio));
  pb->resize(side, side);
  PausePnl->setGeometry(pb->geometry());
  FPaintRect = QRect(0, 0, pb->width(), pb->height());
  // The wheel closes rather than stay at its old place; the size is the player's from now on.
  RzPanel1->hide();
  const bool opening = QSize(width, height) == QSize(555, 554);
  if (size() != FBoundedSize) {
    FBoundedSize = QSize();
    FGame.RememberWindowSize(opening ? 0 : width, opening ? 0 : height);
  }
  DrawBoard(FGame.Play());
}

void TMainForm::LayoutStatusBar() {
  // The puzzle pane grows for a text that would not fit (a ten-digit number, an entered puzzle's
  // rating); the progress bar gives the room.
  const int puzzle = std::max(125, RzStatusPane2->sizeHint().width());
  RzStatusPane2->setGeometry(2, 2, puzzle, 18);
  RzStatusPane1->setGeometry(2 + puzzle, 2, 180, 18);
  RzProgressBar1->setGeometry(RzStatusPane1->geometry().right() + 1, 2,
                              RzStatusBar1->width() - RzStatusPane1->geometry().right() - 3, 18);
}

void TMainForm::ZoomBy(int steps) {
  if (isMaximized() || isFullScreen()) showNormal();
  const int step = kDefaultSquare / 4;
  const int square = steps == 0 ? kDefaultSquare : std::max(kDefaultSquare, (FSquare / step + steps) * step);
  const QSize inside = WindowSizeFor(square);
  // Never past the screen: the last step stops at the largest board that fits.
  FitOnScreen(QSize(inside.width(), inside.height() + menuBar()->height()), false);
  // The opening size goes back to the opening place too, centred on the screen the window is on, not
  // left in the corner where the larger window stood.
  if (steps == 0)
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TMainForm::FitOnScreen(QSize wanted, bool wished) {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    resize(wanted);
    return;
  }
  const QRect area = screen->availableGeometry();
  // Before the window is shown, and without a window manager, the frame is nothing.
  const QSize frame = frameGeometry().size() - size();
  const QSize fitted = wanted.boundedTo(area.size() - frame).expandedTo(minimumSize());
  // Set before the resize, whose layout may come at once and must not take the size as the player's.
  if (wished && fitted != wanted) FBoundedSize = fitted;
  resize(fitted);
  // The frame's corner, moved so the whole frame lies on the area.
  QPoint corner = pos();
  corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - fitted.width() - frame.width())));
  corner.setY(
      std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - fitted.height() - frame.height())));
  if (corner != pos()) move(corner);
}

