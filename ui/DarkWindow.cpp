#include "DarkWindow.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace {

// The outline of a menu's check box in the dark look. The style draws it a shade darker than the
// menu, which on a dark menu leaves an unticked box all but invisible; this grey stands at 3:1 or
// more against the menu and the box's own fill.
constexpr QRgb kDarkCheckOutline = qRgb(0x9A, 0x9A, 0x9A);

// The application's style with the check boxes of the menus outlined; everything else as it draws.
class TDarkMenuStyle : public QProxyStyle {
 public:
  TDarkMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(kDarkCheckOutline));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

}  // namespace

const QPalette& DarkWindowPalette() {
  static const QPalette palette = [] {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QRgb rgb) { p.setColor(role, QColor(rgb)); };
    set(QPalette::Window, qRgb(0x2B, 0x2B, 0x2B));
    set(QPalette::WindowText, qRgb(0xE6, 0xE6, 0xE6));
    set(QPalette::Base, qRgb(0x1E, 0x1E, 0x1E));
    set(QPalette::AlternateBase, qRgb(0x26, 0x26, 0x26));
    set(QPalette::Text, qRgb(0xE6, 0xE6, 0xE6));
    set(QPalette::PlaceholderText, qRgb(0xA0, 0xA0, 0xA0));
    set(QPalette::Button, qRgb(0x33, 0x33, 0x33));
    set(QPalette::ButtonText, qRgb(0xE6, 0xE6, 0xE6));
    set(QPalette::BrightText, qRgb(0xFF, 0xFF, 0xFF));
    set(QPalette::Highlight, qRgb(0x2F, 0x65, 0xCA));
    set(QPalette::HighlightedText, qRgb(0xFF, 0xFF, 0xFF));
    set(QPalette::ToolTipBase, qRgb(0x3A, 0x3A, 0x3A));
    set(QPalette::ToolTipText, qRgb(0xF0, 0xF0, 0xF0));
    set(QPalette::Link, qRgb(0x8A, 0xB4, 0xF8));
    set(QPalette::LinkVisited, qRgb(0xC5, 0x8A, 0xF9));
    // The bevels: grooves, sunken panes and button edges.
    set(QPalette::Light, qRgb(0x55, 0x55, 0x55));
    set(QPalette::Midlight, qRgb(0x40, 0x40, 0x40));
    set(QPalette::Mid, qRgb(0x24, 0x24, 0x24));
    set(QPalette::Dark, qRgb(0x18, 0x18, 0x18));
    set(QPalette::Shadow, qRgb(0x0A, 0x0A, 0x0A));
    // Greyed, yet still readable on every ground.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      p.setColor(QPalette::Disabled, role, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Disabled, QPalette::Light, QColor(0x2B, 0x2B, 0x2B));  // no light etching
    return p;
  }();
  return palette;
}

void ShowDarkWindow(QWidget* window, bool dark) {
  static std::optional<QPalette> light;
  if (dark && !light) {
    light = QApplication::palette();
    QApplication::setPalette(DarkWindowPalette());
  } else if (!dark && light) {
    QApplication::setPalette(*light);
    light.reset();
  }
  // The application's palette reaches the widgets made from now on (dialogs, boxes), and those already
  // there only once the event loop runs; the window and its menus, which are windows of their own,
  // take it at once. An empty palette gives them back to the application's.
  const QPalette own = dark ? DarkWindowPalette() : QPalette();
  window->setPalette(own);
  // Made once and kept: a menu may hold on to it until the next call.
  static TDarkMenuStyle* const menuStyle = [] {
    auto* style = new TDarkMenuStyle;
    style->setParent(qApp);
    return style;
  }();
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    menu->setPalette(own);
    // Back in the light look the menus draw in the application's style again, to the pixel; a menu
    // that never went dark is left alone.
    if (dark)
      menu->setStyle(menuStyle);
    else if (menu->style() == menuStyle)
      menu->setStyle(nullptr);
  }
  // A style sheet fixes the palette its widget had when it was set: set again, it takes the new one.
  for (QWidget* styled : window->findChildren<QWidget*>())
    if (!styled->styleSheet().isEmpty()) styled->setStyleSheet(styled->styleSheet());
}
