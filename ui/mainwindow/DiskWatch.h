#pragma once
// Tells the window when the file it shows may have changed on disk: the file
// is watched, and so is its folder, since emulators and their front ends
// replace files by renaming a new one over them (which ends a watch on the
// file itself). Changes come in bursts (a write, a rename, attributes); one
// signal follows each burst. The watch says only that something happened:
// whether the content changed is for the document to tell, by content.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class TDiskWatch : public QObject {
  Q_OBJECT

 public:
  explicit TDiskWatch(QObject* parent);
  // Watches path (and its folder) from now on, instead of what was watched.
  void Watch(const QString& path);

 signals:
  void Touched();

 private:
  void Rearm();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  QString path_;
};
