#pragma once
// Start-up measurement: with CVSE_STARTUP_PROBE set in the environment, the
// program prints, once its main window has been painted for the first time,
// the wall-clock time (CLOCK_REALTIME, in microseconds) and its peak memory
// (kilobytes), then quits. scripts/startup.sh runs the editor and a minimal
// Qt window this way, alternately. Without the variable it does nothing.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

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
      QTimer::singleShot(0, watched, [] {
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("painted %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000,
                    usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  using QObject::QObject;
  bool reported_ = false;
};
