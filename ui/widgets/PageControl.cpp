/*
 * Draws tabs with the picture above the caption, using the style for the tab shape and the focus
 * frame. tabSizeHint reserves the room that paintEvent fills, so the two must keep the same icon
 * side and padding.
 */
#include "ui/widgets/PageControl.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace {
constexpr int IconSide = 24;
constexpr int Padding = 6;
}  // namespace

TPageTabBar::TPageTabBar(QWidget* parent) : QTabBar(parent) {
  setIconSize(QSize(IconSide, IconSide));
  setUsesScrollButtons(false);
  setExpanding(false);
  setDrawBase(true);
}

QSize TPageTabBar::tabSizeHint(int index) const {
  const QFontMetrics metrics = fontMetrics();
  // The mnemonic marker takes no width on screen, so it is not measured.
  const int textWidth = metrics.horizontalAdvance(tabText(index).remove('&'));
  // A caption 50 wide in a font 16 high gives 50 + 12 + 4 = 66 by 24 + 16 + 12 = 52.
  return {std::max(IconSide, textWidth) + 2 * Padding + 4, IconSide + metrics.height() + 2 * Padding};
}

void TPageTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    const QString text = option.text;
    const QIcon icon = option.icon;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_TabBarTabShape, option);

    // The current tab's content sits 2 higher: it starts 4 below the tab's top, the others 6.
    const QRect area = option.rect.adjusted(0, Padding - (i == currentIndex() ? 2 : 0), 0, 0);
    const QIcon::Mode mode = isEnabled() && isTabEnabled(i) ? QIcon::Normal : QIcon::Disabled;
    const QRect iconRect(area.left() + (area.width() - IconSide) / 2, area.top(), IconSide, IconSide);
    icon.paint(&painter, iconRect, Qt::AlignCenter, mode);
    // QRect::bottom() is the last row inside, hence the + 1: an icon from 6 covers 6 to 29 and the
    // text starts at 30.
    const QRect textRect(area.left(), iconRect.bottom() + 1, area.width(), fontMetrics().height());
    painter.drawItemText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, option.palette,
                         isTabEnabled(i), text, QPalette::WindowText);
    // The focus mark around the current tab's picture and caption: the tab
    // bar is a Tab stop, and a stop without a mark cannot be found.
    if (hasFocus() && i == currentIndex()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.state |= QStyle::State_KeyboardFocusChange;  // drawn only while the bar has the focus
      focus.rect = QRect(area.left() + 2, iconRect.top() - 2, area.width() - 4, textRect.bottom() - iconRect.top() + 4);
      focus.backgroundColor = option.palette.color(QPalette::Window);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }
}

// Qt wants the tab bar replaced before any page is added, so the constructor does it.
TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new TPageTabBar(this)); }
