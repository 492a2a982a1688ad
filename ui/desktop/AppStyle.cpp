#include "ui/desktop/AppStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <optional>

namespace {

// Stands for one of the style's pictures and asks the style for it the first
// time it is needed.
class TDeferredIconEngine : public QIconEngine {
 public:
  // Only the option's base part is kept (the layout direction picks the
  // picture); the widget may be gone by the time the picture is drawn.
  TDeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
      : style_(style), which_(which) {
    if (option != nullptr) option_.emplace(*option);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Asking would load the picture; the style's pictures are never null.
  bool isNull() override { return style_.isNull() || (icon_ && icon_->isNull()); }
  QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
  QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

 private:
  QIcon& Icon() {
    if (!icon_) icon_ = style_ ? style_->standardIcon(which_, option_ ? &*option_ : nullptr) : QIcon();
    return *icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  std::optional<QStyleOption> option_;
  std::optional<QIcon> icon_;
};

}  // namespace

void InstallAppStyle() {
  const QString chosen = QApplication::style()->name();
  QApplication::setStyle(chosen.isEmpty() ? new TAppStyle : new TAppStyle(chosen));
}

QIcon TAppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new TDeferredIconEngine(baseStyle(), which, option));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}
