#pragma once
// Start-up measurement: with CVSE_STARTUP_PROBE set in the environment, the
// program prints, once its main window has been painted for the first time,
//   painted TIME PEAK
// (wall-clock time, CLOCK_REALTIME, in microseconds, and peak memory in
// kilobytes), and then, once the work it had queued behind that first frame
// is done (the editor builds its hidden pages there),
//   settled PEAK
// and quits. scripts/startup.sh runs the editor and the minimal windows this
// way, alternately. Without the variable it does nothing.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/System.h"

class TStartupProbe : public QObject {
 public:
  // Watches window when the variable is set; otherwise does nothing.
  static void Watch(QWidget* window) {
    if (std::getenv("CVSE_STARTUP_PROBE") == nullptr) return;
    window->installEventFilter(new TStartupProbe(window));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The first paint has been handed to the window system once the event
    // loop comes round again.
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      QTimer::singleShot(0, watched, [this] {
        const auto now =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        std::printf("painted %lld %ld\n", static_cast<long long>(now.count()), System::PeakKilobytes());
        std::fflush(stdout);
        // Low-priority events run after everything queued before them.
        QCoreApplication::postEvent(this, new QEvent(SettledEvent()), Qt::LowEventPriority);
      });
    }
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != SettledEvent()) return QObject::event(event);
    std::printf("settled %ld\n", System::PeakKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
    return true;
  }

 private:
  using QObject::QObject;

  static QEvent::Type SettledEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  bool reported_ = false;
};
