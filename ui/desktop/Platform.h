#pragma once
// Desktop glue: the few services of the desktop that the editor needs,
// message boxes, the error box, file dialogs, the busy cursor and the mail
// link. All of them pass through here, so tests can preset the user's
// answers (Platform::Script) instead of fighting modal loops. Files under
// ui/desktop/ include Qt and nothing of the window.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include "ui/desktop/Identity.h"

#include <exception>
#include <functional>
#include <string>
#include <type_traits>

class QWidget;

namespace Platform {

enum class Answer { Yes, No, Cancel, Ok, Closed, Save, Discard };

// Question icon, Yes and No (withCancel: Yes, No and Cancel), the application
// title as caption, owned by owner.
Answer Ask(QWidget* owner, const QString& text, bool withCancel = false);
// Save, Discard and Cancel (Save preselected), for edits about to be dropped.
Answer AskSaveDiscardCancel(QWidget* owner, const QString& text);
// Yes, No and Cancel with Cancel preselected: Enter decides nothing.
Answer AskUrgingNothing(QWidget* owner, const QString& text);
// Information icon and OK.
void Inform(QWidget* owner, const QString& text);
// The standard error box: error icon, OK, the message with a final full stop.
void ShowError(QWidget* owner, const QString& message);

// Returns the chosen path, or an empty string when the user cancelled.
QString ChooseOpenFile(QWidget* owner, const QString& filter, const QString& preset);
// filters: the file types offered, the first selected; chosenFilter receives
// the index of the one the user left selected.
QString ChooseSaveFile(QWidget* owner, const QString& preset, const QStringList& filters = {},
                       int* chosenFilter = nullptr);

// A path as the file layer takes it, and back: the system's own bytes on
// POSIX (which need not be UTF-8), UTF-8 on Windows (turned into UTF-16 by
// the file layer), never a regional code page. Separators are the system's,
// so messages show paths as the system writes them.
std::string FileName(const QString& path);
QString ShownFileName(const std::string& path);
// A message of the file layer or the model (which may hold such paths).
QString ShownMessage(const char* message);

// Hands a URL (mailto:) to the desktop; no shell, no command line.
void OpenUrl(const QUrl& url);

// Shows the busy cursor while it lives: around file work that may take a
// while. Work that asks on its way (a save's questions) may run under it:
// every box lifts the cursor while it is shown and puts it back after, so
// the user always answers with the normal pointer.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Shows an exception that ended a handler in the error box.
void ShowException(QWidget* owner, std::exception_ptr error);

// Runs a handler; an exception that escapes it ends the handler and is shown
// in the error box, after which the program goes on.
template <class F>
void RunGuarded(QWidget* owner, F&& handler) {
  try {
    handler();
  } catch (...) {
    ShowException(owner, std::current_exception());
  }
}

// Wraps a handler for connect(): every connected handler goes through here.
// A handler may take the signal's arguments or none.
template <class F>
auto Guard(QWidget* owner, F handler) {
  return [owner, handler](auto&&... args) {
    RunGuarded(owner, [&] {
      if constexpr (std::is_invocable_v<const F&, decltype(args)...>) {
        handler(std::forward<decltype(args)>(args)...);
      } else {
        handler();
      }
    });
  };
}

// Test seam. While active, no box or dialog is shown: answers and file names
// come from the queues (an empty queue answers Closed or cancels), and every
// box is recorded.
struct Shown {
  QMessageBox::Icon icon;
  QString caption;
  QString text;
  QMessageBox::StandardButtons buttons;
  bool underBusyCursor;  // the busy cursor still showed with the box (never: a box lifts it)
  QMessageBox::StandardButton preselected = QMessageBox::NoButton;  // NoButton: the box's own (the first)
};

// The system has given window the keyboard, but Qt did not make it the
// active window: the system's word came while a popup of the dialog just
// closed was still open (a file name's completions), which Qt 6.4 ignores.
// No window of the program was then active: keys typed next were lost, and
// Orca, told only of the dialog's deactivation, fell silent. Makes window
// active and says so to assistive tools. Every box and file dialog calls it
// for its owner once it has closed; nothing happens where Qt got it right.
void TakeBackActivation(QWidget* window);

class Script {
 public:
  static void Start();
  static void Stop();
  static bool Active();
  static void Answer(Platform::Answer answer);
  static void FileName(const QString& path);
  // The file type the next save dialog returns as chosen (by default the
  // first it offers).
  static void SaveFilter(int index);
  // Runs action once, while the next box is shown (before it is answered):
  // what another program does while a question is open.
  static void WhileNextBoxIsOpen(std::function<void()> action);
  static QList<Shown>& Boxes();
  static QList<QUrl>& OpenedUrls();
  static QString LastPreset();
  static QString LastFilter();  // the open dialog's filter, or the save dialog's types joined by ";;"
  // How many busy-cursor spans have been entered.
  static int BusySpans();
};

}  // namespace Platform
