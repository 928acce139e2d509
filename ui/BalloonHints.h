#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QApplication;
class TBalloonWindow;

// Every tool tip of the application shown as a balloon: left-aligned text in Arial Narrow 16 px on the info
// colours, a tail at its right pointing at the mouse pointer, a shadow. It appears 500 ms after the pointer
// enters a control with a tip and stays for the display time, or until the pointer leaves, a button goes
// down or the pointer moves onto it; it shows once per entry into the control. Clicks that still land on it
// go to the window beneath.
class TBalloonHints : public QObject {
  Q_OBJECT
 public:
  explicit TBalloonHints(QObject* parent = nullptr);
  ~TBalloonHints() override;

  void install(QApplication& app);  // application-wide event filter + tool-tip look
  void setDisplayTime(int ms);      // applies from the next balloon shown
  int displayTime() const { return FDisplayTime; }

  static constexpr int kDelayMs = 500;
  static constexpr int kMinTextWidth = 100;  // the caption width: narrower texts still get this much room
  static constexpr int kMaxTextWidth = 300;  // longer texts wrap here
  static constexpr int kPointerGap = 4;      // the tail's tip lies this far off the pointer, across and down

  // The balloon itself, for tests; null until the first balloon was shown.
  QWidget* balloon() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Track(QWidget* widget);
  bool PointerOnTarget() const;
  void PassOn(QEvent* event);
  void ShowBalloon();
  void HideBalloon();

  int FDisplayTime = 2500;
  QPointer<QWidget> FTarget;
  QTimer FDelayTimer;
  QTimer FHideTimer;
  TBalloonWindow* FWindow = nullptr;
};
