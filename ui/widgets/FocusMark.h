#pragma once
// A clear frame on a control while it has the focus, however the focus came
// (also right after Open, when no key was pressed yet), in the palette's
// highlight colour so that it shows on light and dark palettes alike. Styles
// mark a focused slider or tab strip faintly, or only after a key press.

#include <QObject>

class QWidget;

class TFocusMark : public QObject {
  Q_OBJECT

 public:
  explicit TFocusMark(QObject* parent);
  // Marks control while it has the focus; a tab bar's mark frames its
  // current tab.
  void Watch(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool painting_ = false;
};
