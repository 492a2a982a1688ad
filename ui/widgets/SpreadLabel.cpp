/*
 * Paints two-part text at both ends of the label and leaves other text to QLabel.
 */
#include "ui/widgets/SpreadLabel.h"

#include <QPainter>
#include <QRegularExpression>

void TSpreadLabel::paintEvent(QPaintEvent* event) {
  // Single blanks stay inside a part; only runs of two or more separate.
  const QStringList parts = text().split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts);
  if (parts.size() != 2) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, parts[0]);
  painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, parts[1]);
}
