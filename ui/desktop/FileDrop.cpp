// A file dropped from the file manager.

#include "ui/desktop/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include "ui/desktop/Platform.h"

// Turns drag and drop events into at most one path for open_. Filter puts every enter, move and
// drop through DroppedFile, so the cursor's promise and the drop follow one rule. An accepted path
// reaches open_ later, from the event loop.
TFileDrop::TFileDrop(QWidget* owner, std::function<void(const QString& path)> open)
    : QObject(owner), owner_(owner), open_(std::move(open)) {}

QString TFileDrop::DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  const QString path = urls.first().toLocalFile();
  // A folder is a local URL too, so it is refused here; a path that does not exist still passes.
  return QFileInfo(path).isDir() ? QString() : path;
}

bool TFileDrop::Filter(QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DroppedFile(drag->mimeData()).isEmpty()) {
        drag->ignore();
      } else {
        // Copy, whatever the source proposed: a move could let it delete the original.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      }
      // True for refused drags as well: it means handled, not accepted.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DroppedFile(drop->mimeData());
      if (path.isEmpty()) {
        drop->ignore();
        return true;
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // Opened once the drop has finished: the file manager is not kept
      // waiting on an error box.
      QTimer::singleShot(0, this, Platform::Guard(owner_, [this, path] { open_(path); }));
      return true;
    }
    default: return false;
  }
}
