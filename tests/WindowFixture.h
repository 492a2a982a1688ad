#pragma once
// Drives the real main window headless: finds controls by object name, answers
// boxes and file dialogs through Platform::Script, writes generated saves.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "SaveImages.h"
#include "ui/desktop/Platform.h"
#include "ui/mainwindow/MainWindow.h"

// What the window announces to screen readers while this lives: the text of
// each announcement, as the notification that carries it shows.
class Announcements : public QObject {
 public:
  Announcements() { qApp->installEventFilter(this); }
  ~Announcements() override { qApp->removeEventFilter(this); }
  QStringList said;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("announcer")) {
      QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
      if (shown && shown->role() == QAccessible::Notification) said << shown->text(QAccessible::Name);
    }
    return false;
  }
};

class WindowFixture {
 public:
  WindowFixture() {
    Platform::Script::Start();
    window = std::make_unique<TfrmPri>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("window did not become active");
    // The hidden pages are built right after the first frame.
    if (!QTest::qWaitFor([this] { return window->PagesBuilt(); }))
      qFatal("the pages were not built after the first frame");
  }
  ~WindowFixture() {
    window.reset();
    Platform::Script::Stop();
  }

  template <class T = QWidget>
  T* Find(const QString& name) const {
    T* found = window->findChild<T*>(name);
    if (!found) qFatal("no control named %s", qPrintable(name));
    return found;
  }
  QAction* Action(const QString& name) const { return Find<QAction>(name); }
  QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
  TCVsave& Document() const { return window->Document(); }
  QTabBar* SlotTabs() const { return Find<QTabBar>("tabCtrlPartidas"); }
  // The title as the desktop shows it ("[*]" made the mark of unsaved changes).
  QString ShownTitle() const {
    return window->windowHandle() ? window->windowHandle()->title() : window->windowTitle();
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  // Writes image to a file and opens it through the Open command.
  QString OpenImage(const TImage& image, const QString& name = "game.srm") {
    const QString path = Path(name);
    TestImages::Write(path, image);
    OpenPath(path);
    return path;
  }
  void OpenPath(const QString& path) {
    Platform::Script::FileName(path);
    Action("acAbrir")->trigger();
  }

  void Save(Platform::Answer backup) {
    Platform::Script::Answer(backup);
    Action("acSalvar")->trigger();
  }

  // Selects slot tab index as a click would: the tab bar takes the focus first.
  void ChooseSlot(int index) {
    SlotTabs()->setFocus(Qt::MouseFocusReason);
    SlotTabs()->setCurrentIndex(index);
  }

  void Type(QWidget* widget, const QString& keys) {
    widget->setFocus(Qt::TabFocusReason);
    for (QChar c : keys) {
      if (c.unicode() < 128) {
        QTest::keyClick(widget, c.toLatin1());
      } else {  // QTest only knows ASCII keys
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
      }
    }
  }

  // Moves the focus away, as leaving a field does.
  void Leave() { SlotTabs()->setFocus(Qt::TabFocusReason); }

  QStringList Errors() const {
    QStringList errors;
    for (const auto& box : Platform::Script::Boxes()) {
      if (box.icon == QMessageBox::Critical) errors << box.text;
    }
    return errors;
  }

  QTemporaryDir dir;
  std::unique_ptr<TfrmPri> window;
};
