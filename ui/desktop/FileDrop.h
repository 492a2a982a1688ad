#pragma once
// A file dropped from the file manager: one local file is taken, from
// anywhere it is watched (the window and the lists that take drops of their
// own); several files, text and remote addresses are refused.

#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QMimeData;
class QWidget;

class TFileDrop : public QObject {
 public:
  // open receives the dropped file's path once the drop has finished, run
  // guarded for owner.
  TFileDrop(QWidget* owner, std::function<void(const QString& path)> open);

  // Handles a drag entering or moving and a drop; returns whether the event
  // was one of them.
  bool Filter(QEvent* event);

 private:
  static QString DroppedFile(const QMimeData* data);

  QWidget* owner_;
  std::function<void(const QString&)> open_;
};
