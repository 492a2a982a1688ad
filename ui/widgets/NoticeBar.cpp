/*
 * Shows one message at a time beside a button that hides it. The bar starts hidden; Show fills and
 * reveals it, and HeightFor works out a height from the wrapped text.
 */
#include "ui/widgets/NoticeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TNoticeBar::TNoticeBar(QWidget* parent) : QFrame(parent) {
  setObjectName("pnNotice");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);  // stands out on light and dark palettes alike
  text_ = new QLabel(this);
  text_->setObjectName("lbNotice");
  text_->setWordWrap(true);
  text_->setForegroundRole(QPalette::ToolTipText);
  text_->setTextFormat(Qt::PlainText);  // a file name is shown as it is, never as markup
  dismiss_ = new QPushButton(tr("Dismiss"), this);
  dismiss_->setObjectName("btnNoticeDismiss");
  dismiss_->setAccessibleDescription(tr("Hides this notice"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  // The stretch gives the text the width the button leaves, which HeightFor reckons with.
  layout->addWidget(text_, 1);
  layout->addWidget(dismiss_, 0, Qt::AlignVCenter);
  connect(dismiss_, &QPushButton::clicked, this, &QWidget::hide);
  hide();
}

void TNoticeBar::Show(const QString& text) {
  text_->setText(text);
  // The frame itself carries the text as its name, for tools that meet the bar and not the label.
  setAccessibleName(text);
  // Shown afresh, so that assistive tools announce it again.
  if (isVisible()) hide();
  show();
}

QString TNoticeBar::Text() const { return text_->text(); }

int TNoticeBar::HeightFor(int width) const {
  const QMargins margins = layout()->contentsMargins();
  const int textWidth = width - margins.left() - margins.right() - layout()->spacing() - dismiss_->sizeHint().width();
  // The taller of text and button counts: a text of 30 and a button of 24 give 30 + 4 + 4 plus the
  // frame on both edges.
  return std::max(text_->heightForWidth(textWidth), dismiss_->sizeHint().height()) + margins.top() + margins.bottom() +
         2 * frameWidth();
}
