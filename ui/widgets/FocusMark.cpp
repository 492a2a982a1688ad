/*
 * Draws a frame over a watched control that has the focus, from an event filter. Focus changes
 * request a repaint; the paint event is then run through the control first and framed afterwards.
 */
#include "ui/widgets/FocusMark.h"

#include <QEvent>
#include <QPainter>
#include <QTabBar>
#include <QWidget>

TFocusMark::TFocusMark(QObject* parent) : QObject(parent) {}

void TFocusMark::Watch(QWidget* control) {
  control->installEventFilter(this);
  if (auto* tabs = qobject_cast<QTabBar*>(control)) {
    // The frame follows the current tab, so the whole bar is repainted to clear the old one.
    connect(tabs, &QTabBar::currentChanged, tabs, [tabs] { tabs->update(); });
  }
}

bool TFocusMark::eventFilter(QObject* watched, QEvent* event) {
  auto* control = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: control->update(); return false;
    case QEvent::Paint: {
      if (painting_ || !control->hasFocus()) return false;
      // The control paints itself first; the mark goes on top.
      painting_ = true;
      // Called through QObject, where event() is public; painting_ lets a paint event that arrives
      // meanwhile pass unframed.
      static_cast<QObject*>(control)->event(event);
      painting_ = false;
      QRect frame = control->rect();
      if (auto* tabs = qobject_cast<QTabBar*>(control); tabs && tabs->currentIndex() >= 0) {
        frame = tabs->tabRect(tabs->currentIndex());
      }
      QPainter painter(control);
      painter.setPen(QPen(control->palette().color(QPalette::Active, QPalette::Highlight), 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(QRectF(frame).adjusted(1.5, 1.5, -1.5, -1.5));
      // The control has painted already; false would make it paint again over the mark.
      return true;
    }
    default: return false;
  }
}
