#pragma once
// Works with modal dialogs run from the real window.

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs body on the modal dialog once it is up, while the command waits in exec().
template <class Dialog>
void WhenShown(std::function<void(Dialog*)> body) {
  QTimer::singleShot(0, [body] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      qWarning("no modal dialog of the expected kind");
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    body(dialog);
  });
}
