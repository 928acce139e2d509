#include "BalloonHints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "Fonts.h"

namespace {

constexpr int kPadding = 6;
constexpr int kRadius = 6;
constexpr int kTailHeight = 12;
constexpr int kShadow = 3;

}  // namespace

// The balloon: a rounded body with a tail at its right whose tip points at the mouse pointer. The tail hangs
// from the lower right corner, or rises from the upper right one where the screen leaves no room above.
class TBalloonWindow : public QWidget {
 public:
  TBalloonWindow()
      // Meant to let the pointer through; under X it still takes what lands on it, so it keeps off the
      // pointer and the hints hand on whatever reaches it.
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                             Qt::BypassWindowManagerHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ArialNarrowFont(16));
  }

  void ShowAt(const QString& text, const QPoint& pointer) {
    FText = text;
    const QFontMetrics fm(font());
    const int natural = fm.horizontalAdvance(text);
    const int textWidth = std::clamp(natural, TBalloonHints::kMinTextWidth, TBalloonHints::kMaxTextWidth);
    FTextRect = fm.boundingRect(QRect(0, 0, textWidth, 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
    FTextRect.setWidth(textWidth);
    FBody = QRect(0, 0, textWidth + 2 * kPadding, FTextRect.height() + 2 * kPadding);
    const QSize total(FBody.width() + kShadow, FBody.height() + kTailHeight + kShadow);

    // The whole window, shadow included, stays clear of the pointer's hot spot: under X a window there would
    // take the clicks meant for the control beneath, whatever its input flags say.
    const int gap = TBalloonHints::kPointerGap;
    const QPoint above(pointer.x() - gap, pointer.y() - gap);
    QPoint topLeft(above.x() - (FBody.width() - 1), above.y() - (total.height() - kShadow - 1));
    FTailUp = false;
    QRect avail;
    if (QScreen* screen = QGuiApplication::screenAt(pointer)) avail = screen->availableGeometry();
    if (avail.isValid() && topLeft.y() < avail.top() &&
        pointer.y() + gap + total.height() <= avail.bottom() + 1) {
      FTailUp = true;
      topLeft.setY(pointer.y() + gap);
    }
    if (avail.isValid()) topLeft.setX(std::max(topLeft.x(), avail.left()));
    FBody.moveTop(FTailUp ? kTailHeight : 0);
    FTextRect.moveTopLeft(FBody.topLeft() + QPoint(kPadding, kPadding));

    resize(total);
    const QPainterPath outline = Outline();
    setMask(QRegion(outline.toFillPolygon().toPolygon())
                .united(QRegion(outline.translated(kShadow, kShadow).toFillPolygon().toPolygon())));
    move(topLeft);
    show();
    raise();
    update();
  }

  QString Text() const { return FText; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPainterPath outline = Outline();
    p.fillPath(outline.translated(kShadow, kShadow), QColor(110, 110, 110));
    p.fillPath(outline, palette().color(QPalette::ToolTipBase));
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(outline);
    p.setPen(palette().color(QPalette::ToolTipText));
    p.setFont(font());
    p.drawText(FTextRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FText);
  }

 private:
  QPainterPath Outline() const {
    // Body with rounded corners, and a tail from its right end to the tip at the body's right edge.
    const QRectF body = QRectF(FBody).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, kRadius, kRadius);
    QPainterPath tail;
    const qreal right = body.right();
    if (FTailUp) {
      tail.moveTo(right - 14, body.top() + 1);
      tail.lineTo(right, body.top() - kTailHeight);
      tail.lineTo(right - 4, body.top() + 1);
    } else {
      tail.moveTo(right - 14, body.bottom() - 1);
      tail.lineTo(right, body.bottom() + kTailHeight);
      tail.lineTo(right - 4, body.bottom() - 1);
    }
    tail.closeSubpath();
    return path.united(tail);
  }

  QString FText;
  QRect FTextRect;
  QRect FBody;
  bool FTailUp = false;
};

TBalloonHints::TBalloonHints(QObject* parent) : QObject(parent) {
  FDelayTimer.setSingleShot(true);
  FDelayTimer.setInterval(kDelayMs);
  FHideTimer.setSingleShot(true);
  FHideTimer.setTimerType(Qt::PreciseTimer);  // a coarse timer may cut a 3 s balloon short by 150 ms
  connect(&FDelayTimer, &QTimer::timeout, this, &TBalloonHints::ShowBalloon);
  connect(&FHideTimer, &QTimer::timeout, this, &TBalloonHints::HideBalloon);
}

TBalloonHints::~TBalloonHints() {
  delete FWindow;
}

void TBalloonHints::install(QApplication& app) {
  app.installEventFilter(this);
  // Tips that reach Qt's own tool tip anyway look the same.
  QToolTip::setFont(ArialNarrowFont(16));
}

void TBalloonHints::setDisplayTime(int ms) {
  FDisplayTime = std::max(0, ms);
}

QWidget* TBalloonHints::balloon() const {
  return FWindow;
}

namespace {

// The nearest control with a tip; children without one share their parent's.
QWidget* TipOwner(QWidget* widget) {
  QWidget* owner = widget;
  while (owner && owner->toolTip().isEmpty() && !owner->isWindow()) owner = owner->parentWidget();
  return owner && !owner->toolTip().isEmpty() ? owner : nullptr;
}

}  // namespace

void TBalloonHints::Track(QWidget* widget) {
  QWidget* owner = TipOwner(widget);
  if (owner == FTarget) return;
  // Qt enters the pointer's whole chain of widgets again when a window over it goes away; that is no new
  // entry into the control still under the pointer, and must not bring its balloon back.
  if (FTarget && widget->isAncestorOf(FTarget) && PointerOnTarget()) return;
  HideBalloon();
  FTarget = owner;
  if (owner) FDelayTimer.start();
}

bool TBalloonHints::PointerOnTarget() const {
  return FTarget && FTarget->isVisible() && FTarget->rect().contains(FTarget->mapFromGlobal(QCursor::pos()));
}

void TBalloonHints::ShowBalloon() {
  FDelayTimer.stop();
  if (!FTarget || FTarget->toolTip().isEmpty() || !FTarget->isVisible()) return;
  if (!FWindow) FWindow = new TBalloonWindow();
  FWindow->ShowAt(FTarget->toolTip(), QCursor::pos());
  FHideTimer.start(FDisplayTime);
}

void TBalloonHints::HideBalloon() {
  FDelayTimer.stop();
  FHideTimer.stop();
  if (FWindow) FWindow->hide();
}

void TBalloonHints::PassOn(QEvent* event) {
  // Hidden first, so the window found under the pointer is the one the player sees there.
  HideBalloon();
  QPoint global;
  if (event->type() == QEvent::Wheel)
    global = static_cast<QWheelEvent*>(event)->globalPosition().toPoint();
  else
    global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
  QWindow* beneath = QGuiApplication::topLevelAt(global);
  if (!beneath || beneath == FWindow->windowHandle()) {
    beneath = FTarget ? FTarget->window()->windowHandle() : nullptr;
    if (!beneath || !beneath->geometry().contains(global)) return;
  }
  const QPointF local = beneath->mapFromGlobal(global);
  if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    QWheelEvent copy(local, QPointF(global), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                     wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                     wheel->pointingDevice());
    QCoreApplication::sendEvent(beneath, &copy);
  } else {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QMouseEvent copy(mouse->type(), local, local, QPointF(global), mouse->button(), mouse->buttons(),
                     mouse->modifiers(), mouse->pointingDevice());
    QCoreApplication::sendEvent(beneath, &copy);
  }
}

bool TBalloonHints::eventFilter(QObject* watched, QEvent* event) {
  if (FWindow && (watched == FWindow || watched == FWindow->windowHandle())) {
    // Nothing may act on the balloon: what lands on it belongs to the window beneath. A pointer that moves
    // onto it sends it away for good (until the next entry).
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        PassOn(event);
        return true;
      case QEvent::Enter:
      case QEvent::MouseMove:
        HideBalloon();
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
  if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::ToolTip:
      // Qt's own tip comes late; ours is already on its way. A control Qt reports but that never got an
      // enter event (a disabled one, say) gets its balloon now.
      // A balloon that timed out stays hidden until the pointer enters again.
      if (TipOwner(widget) != FTarget) {
        Track(widget);
        ShowBalloon();
      }
      return true;
    case QEvent::Enter:
      Track(widget);
      break;
    case QEvent::Leave:
      // A leave while the pointer is still over the control comes from a window laid over it, not from the
      // pointer moving away.
      if (widget == FTarget && !PointerOnTarget()) {
        HideBalloon();
        FTarget = nullptr;
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      HideBalloon();
      break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
      if (widget == FTarget && !widget->isVisible()) {
        HideBalloon();
        FTarget = nullptr;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
