#include "ui/mainwindow/DiskWatch.h"

#include <QFileInfo>

namespace {
// Long enough to see a write and the rename after it as one change.
constexpr int SettleMs = 250;
}  // namespace

TDiskWatch::TDiskWatch(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(SettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    Rearm();
    emit Touched();
  });
  const auto touched = [this] { settle_.start(); };
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, touched);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, touched);
}

void TDiskWatch::Watch(const QString& path) {
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  settle_.stop();
  path_ = path;
  Rearm();
}

// A file replaced by a rename, or removed and written again, is a new file
// to the system: it is watched again whenever it is there.
void TDiskWatch::Rearm() {
  if (path_.isEmpty()) return;
  const QString folder = QFileInfo(path_).absolutePath();
  if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
  // Removed first: a watch can outlive the file it began on.
  if (watcher_.files().contains(path_)) watcher_.removePath(path_);
  if (QFileInfo::exists(path_)) watcher_.addPath(path_);
}
