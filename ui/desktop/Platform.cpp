/*
 * Shows message boxes, file dialogs and links, or stands in for them while a script is active.
 * Every box goes through one routine, which lifts the busy cursor first and arranges for the
 * owner's window to get the keyboard back afterwards; the file dialogs share only the second step.
 * One state object holds the queued replies and the record of what was asked, so a scripted call
 * never enters a modal loop. Exceptions are turned into text here and end in the same error box.
 */
#include "ui/desktop/Platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTimer>
#include <QWindow>

#include <new>
#include <utility>

#include "ui/desktop/Accessibility.h"

namespace Platform {

namespace {

// The default values are also the reset state: starting and stopping a script both assign a fresh
// object.
struct ScriptState {
  bool active = false;
  QQueue<Answer> answers;
  QQueue<QString> fileNames;
  int saveFilter = 0;
  QList<Shown> boxes;
  QList<QUrl> urls;
  QString lastPreset;
  QString lastFilter;
  int busySpans = 0;
  std::function<void()> whileOpen;
};

ScriptState& State() {
  static ScriptState state;
  return state;
}

Answer ScriptedAnswer(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                      QMessageBox::StandardButton preselected) {
  // Recorded before the action below runs, so that action already finds this box as the last
  // entry.
  State().boxes.append(
      {icon, Identity::AppTitle, text, buttons, QGuiApplication::overrideCursor() != nullptr, preselected});
  // The slot is emptied before the call, so a box opened by the action does not run it again. The
  // answer is taken only afterwards: one queued by the action still counts, and a nested box takes
  // its answer first.
  if (const auto action = std::exchange(State().whileOpen, nullptr)) action();
  return State().answers.isEmpty() ? Answer::Closed : State().answers.dequeue();
}

QString ScriptedFileName(const QString& preset) {
  State().lastPreset = preset;
  return State().fileNames.isEmpty() ? QString() : State().fileNames.dequeue();
}

// No box is shown under a busy cursor: work that asks on its way (a save)
// runs under one, and the user answers with the normal pointer.
class TCursorLifted {
 public:
  TCursorLifted() {
    // Override cursors form a stack and each restore pops one entry, so the loop runs until none
    // is left. The shape is read first because the pointer refers to the entry about to go.
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
      lifted_.push_back(cursor->shape());
      QGuiApplication::restoreOverrideCursor();
    }
  }
  ~TCursorLifted() {
    // Put back in reverse, since the topmost was saved first: with Wait below Arrow, lifted_ holds
    // Arrow, Wait, and Wait must be set before Arrow.
    for (auto shape = lifted_.rbegin(); shape != lifted_.rend(); ++shape) QGuiApplication::setOverrideCursor(*shape);
  }
  TCursorLifted(const TCursorLifted&) = delete;
  TCursorLifted& operator=(const TCursorLifted&) = delete;

 private:
  std::vector<Qt::CursorShape> lifted_;
};

// A box or file dialog that closes hands the keyboard back to its owner's
// window (see TakeBackActivation), once the dialog's own events are through.
class TOwnerActiveAfter {
 public:
  explicit TOwnerActiveAfter(QWidget* owner) : owner_(owner ? owner->window() : nullptr) {}
  ~TOwnerActiveAfter() {
    if (!owner_) return;
    // A zero timer fires once control is back in an event loop. The window may be destroyed by
    // then, so it is both the timer's context and held through a QPointer.
    QTimer::singleShot(0, owner_, [owner = owner_] {
      if (owner) TakeBackActivation(owner);
    });
  }
  TOwnerActiveAfter(const TOwnerActiveAfter&) = delete;
  TOwnerActiveAfter& operator=(const TOwnerActiveAfter&) = delete;

 private:
  QPointer<QWidget> owner_;
};

Answer ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
               QMessageBox::StandardButton preselected = QMessageBox::NoButton) {
  // Both guards stand before the scripted branch, so a scripted box meets the same cursor handling
  // as a real one. They also outlive the box, which is destroyed first on return.
  const TCursorLifted normalPointer;
  const TOwnerActiveAfter keyboardBack(owner);
  if (State().active) return ScriptedAnswer(icon, text, buttons, preselected);
  QMessageBox box(icon, Identity::AppTitle, text, buttons, owner);
  if (preselected != QMessageBox::NoButton) box.setDefaultButton(preselected);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    default: return Answer::Closed;
  }
}

}  // namespace

void TakeBackActivation(QWidget* window) {
  // Acts only when Qt knows no active window while the system's focus is on this one; a window
  // that is already active is left alone.
  if (QApplication::activeWindow() != nullptr || QGuiApplication::focusWindow() != window->windowHandle()) return;
  QApplication::setActiveWindow(window);
  // Qt's bridge tells screen readers only of the system's activations.
  Accessibility::ReportActive(window);
}

Answer Ask(QWidget* owner, const QString& text, bool withCancel) {
  const auto buttons =
      withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No;
  return ShowBox(owner, QMessageBox::Question, text, buttons);
}

Answer AskSaveDiscardCancel(QWidget* owner, const QString& text) {
  return ShowBox(owner, QMessageBox::Warning, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                 QMessageBox::Save);
}

Answer AskUrgingNothing(QWidget* owner, const QString& text) {
  return ShowBox(owner, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                 QMessageBox::Cancel);
}

void Inform(QWidget* owner, const QString& text) { ShowBox(owner, QMessageBox::Information, text, QMessageBox::Ok); }

void ShowError(QWidget* owner, const QString& message) {
  QString text = message;
  // "Disk full" becomes "Disk full."; a text that already ends in a full stop is unchanged.
  if (!text.endsWith('.')) text += '.';
  ShowBox(owner, QMessageBox::Critical, text, QMessageBox::Ok);
}

QString ChooseOpenFile(QWidget* owner, const QString& filter, const QString& preset) {
  const TOwnerActiveAfter keyboardBack(owner);
  if (State().active) {
    State().lastFilter = filter;
    return ScriptedFileName(preset);
  }
  return QFileDialog::getOpenFileName(owner, QString(), preset, filter);
}

QString ChooseSaveFile(QWidget* owner, const QString& preset, const QStringList& filters, int* chosenFilter) {
  const TOwnerActiveAfter keyboardBack(owner);
  if (State().active) {
    State().lastFilter = filters.join(";;");
    // The preset index serves one dialog: it falls back to 0 as it is read, and is read only if
    // the caller asks for the chosen filter.
    if (chosenFilter != nullptr) *chosenFilter = std::exchange(State().saveFilter, 0);
    return ScriptedFileName(preset);
  }
  // The dialog itself asks before it replaces an existing file.
  QString selected = filters.value(0);
  // selected goes in as the filter to start with and comes back as the one the user left.
  const QString path = QFileDialog::getSaveFileName(owner, QString(), preset, filters.join(";;"), &selected);
  // indexOf gives -1 when the text is not in the list, for example with no filters; that becomes
  // 0. The index is written after a cancel too, so the returned path tells whether it matters.
  if (chosenFilter != nullptr) *chosenFilter = std::max<int>(0, static_cast<int>(filters.indexOf(selected)));
  return path;
}

std::string FileName(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
#ifdef _WIN32
  return native.toStdString();
#else
  return QFile::encodeName(native).toStdString();
#endif
}

QString ShownFileName(const std::string& path) {
#ifdef _WIN32
  return QDir::toNativeSeparators(QString::fromStdString(path));
#else
  return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

QString ShownMessage(const char* message) {
#ifdef _WIN32
  return QString::fromUtf8(message);
#else
  return QFile::decodeName(message);
#endif
}

void OpenUrl(const QUrl& url) {
  if (State().active) {
    State().urls.append(url);
    return;
  }
  QDesktopServices::openUrl(url);
}

BusyCursor::BusyCursor() {
  // Counts spans entered and is not lowered when one ends; only a script's start or stop resets
  // it.
  ++State().busySpans;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// Pops one entry, matching the one the constructor pushed, so spans can nest. A box shown in
// between puts back as many entries as it lifted, which keeps the pairing right.
BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

// Rethrows to sort the exception by type, so error must not be null. bad_alloc has to come before
// its base std::exception, or its own what() text would be shown.
void ShowException(QWidget* owner, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    ShowError(owner, QCoreApplication::translate("Platform", "Out of memory"));
  } catch (const std::exception& exception) {
    ShowError(owner, ShownMessage(exception.what()));
  } catch (...) {
    ShowError(owner, QCoreApplication::translate("Platform", "Unexpected error"));
  }
}

void Script::Start() {
  // Drops everything left from an earlier script, so answers and file names must be queued after
  // this call.
  State() = ScriptState{};
  State().active = true;
}
// Clears the records as well: boxes and URLs have to be read before stopping.
void Script::Stop() { State() = ScriptState{}; }
bool Script::Active() { return State().active; }
void Script::Answer(Platform::Answer answer) { State().answers.enqueue(answer); }
void Script::FileName(const QString& path) { State().fileNames.enqueue(path); }
void Script::SaveFilter(int index) { State().saveFilter = index; }
void Script::WhileNextBoxIsOpen(std::function<void()> action) { State().whileOpen = std::move(action); }
QList<Shown>& Script::Boxes() { return State().boxes; }
QList<QUrl>& Script::OpenedUrls() { return State().urls; }
QString Script::LastPreset() { return State().lastPreset; }
QString Script::LastFilter() { return State().lastFilter; }
int Script::BusySpans() { return State().busySpans; }

}  // namespace Platform
