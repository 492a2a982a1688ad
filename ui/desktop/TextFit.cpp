#include "ui/desktop/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

#include "ui/desktop/Language.h"

namespace TextFit {
namespace {

bool PlacedByLayout(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return parent != nullptr && parent->layout() != nullptr && parent->layout()->indexOf(widget) >= 0;
}

// The width the control's text needs, or 0 for a control left as it is.
int NeededWidth(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()) return 0;
    return label->sizeHint().width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    if (button->text().isEmpty() || qobject_cast<const QToolButton*>(button) != nullptr) return 0;
    return button->sizeHint().width();
  }
  return 0;
}

}  // namespace

void Widen(QWidget* form) {
  if (!Language::Translated()) return;
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (widget->isWindow() || PlacedByLayout(widget)) continue;
    const int needed = NeededWidth(widget);
    if (needed <= widget->width()) continue;
    const QWidget* parent = widget->parentWidget();
    QRect place = widget->geometry();
    const auto* label = qobject_cast<const QLabel*>(widget);
    // A label before its field, or aligned to the right, keeps its right
    // edge where the form put it, next to what follows.
    const QWidget* buddy = label != nullptr ? label->buddy() : nullptr;
    const bool beforeItsField = buddy != nullptr && buddy->parentWidget() == parent && buddy->x() > widget->x();
    const bool towardsLeft = label != nullptr && (beforeItsField || (label->alignment() & Qt::AlignRight));
    if (towardsLeft) {
      place.setLeft(place.right() + 1 - needed);
    } else {
      place.setWidth(needed);
    }
    // Kept inside its page: what would stick out moves back in.
    if (parent != nullptr) {
      if (place.right() >= parent->width()) place.moveRight(parent->width() - 1);
      if (place.left() < 0) place.moveLeft(0);
    }
    widget->setGeometry(place);
  }
}

}  // namespace TextFit
