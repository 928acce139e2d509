#include "BalloonHints.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

#include "Fonts.h"

namespace {

constexpr int kPadding = 6;
constexpr int kRadius = 6;
constexpr int kTailHeight = 12;
constexpr int kShadow = 3;

}  // namespace

// The balloon: a rounded body with a tail at its lower right corner whose tip is the point it names.
class TBalloonWindow : public QWidget {
 public:
  TBalloonWindow()
      // Transparent for input: the tail's tip lies under the pointer, and a balloon that took the pointer
      // would make its control see a leave, hide it, see an enter and show it again, over and over.
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                             Qt::BypassWindowManagerHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(ArialNarrowFont(16));
  }

  void ShowAt(const QString& text, const QPoint& tip) {
    FText = text;
    const QFontMetrics fm(font());
    const int natural = fm.horizontalAdvance(text);
    const int textWidth = std::clamp(natural, TBalloonHints::kMinTextWidth, TBalloonHints::kMaxTextWidth);
    FTextRect = fm.boundingRect(QRect(0, 0, textWidth, 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
    FTextRect.setWidth(textWidth);
    FTextRect.moveTopLeft(QPoint(kPadding, kPadding));
    FBody = QRect(0, 0, textWidth + 2 * kPadding, FTextRect.height() + 2 * kPadding);
    const QSize total(FBody.width() + kShadow, FBody.height() + kTailHeight + kShadow);
    resize(total);
    setMask(QRegion(Outline().toFillPolygon().toPolygon())
                .united(QRegion(Outline().translated(kShadow, kShadow).toFillPolygon().toPolygon())));

    // The tail's tip sits on the point; keep the balloon on the screen without moving the corner it points
    // from.
    QPoint topLeft(tip.x() - (FBody.width() - 1), tip.y() - (FBody.height() + kTailHeight - 1));
    if (QScreen* screen = QGuiApplication::screenAt(tip)) {
      const QRect avail = screen->availableGeometry();
      topLeft.setX(std::max(topLeft.x(), avail.left()));
      topLeft.setY(std::max(topLeft.y(), avail.top()));
    }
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
    // Body with rounded corners, and a tail down from its lower right to the tip at the body's right edge.
    const QRectF body = QRectF(FBody).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, kRadius, kRadius);
    QPainterPath tail;
    const qreal right = body.right();
    tail.moveTo(right - 14, body.bottom() - 1);
    tail.lineTo(right, body.bottom() + kTailHeight);
    tail.lineTo(right - 4, body.bottom() - 1);
    tail.closeSubpath();
    return path.united(tail);
  }

  QString FText;
  QRect FTextRect;
  QRect FBody;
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

void TBalloonHints::Track(QWidget* widget) {
  // The nearest control with a tip owns the pointer; children without one share their parent's.
  QWidget* owner = widget;
  while (owner && owner->toolTip().isEmpty() && !owner->isWindow()) owner = owner->parentWidget();
  if (owner && owner->toolTip().isEmpty()) owner = nullptr;
  if (owner == FTarget) return;
  HideBalloon();
  FTarget = owner;
  if (owner) FDelayTimer.start();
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

bool TBalloonHints::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType() || watched == FWindow) return QObject::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::ToolTip:
      // Qt's own tip comes late; ours is already on its way. A control Qt reports but that never got an
      // enter event (a disabled one, say) gets its balloon now.
      // A balloon that timed out stays hidden until the pointer enters again.
      if (widget != FTarget) {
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
      if (widget == FTarget && !widget->rect().contains(widget->mapFromGlobal(QCursor::pos()))) {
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
