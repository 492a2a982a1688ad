/*
 * Compares the open document with another version of its save and copies chosen parts of that
 * version into the document. Show makes the dialog once, List fills sources_ and the dialog's rows
 * in the same order, and CompareWith decodes the chosen file into compared_. ShowComparison and
 * TakeField both compute the differences between the host's current state and compared_, so a row
 * number means the same change in both. Every take goes through host_.take, and none happens while
 * compared_ is empty.
 */
#include "ui/mainwindow/VersionsView.h"

#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>
#include <QScreen>
#include <QWidget>

#include "files/Versions.h"
#include "ui/desktop/Language.h"
#include "ui/desktop/Platform.h"
#include "ui/dialogs/VersionsDialog.h"

using Platform::Guard;

namespace {
QString ShownPath(const std::string& path) { return Platform::ShownFileName(path); }
}  // namespace

TVersionsView::TVersionsView(QWidget* window, TVersionsHost host)
    : QObject(window), window_(window), host_(std::move(host)) {}

TVersionsView::~TVersionsView() = default;

void TVersionsView::Show() {
  // The dialog is made and connected once and reused by later calls; connecting on every Show
  // would run each take several times.
  if (dialog_ == nullptr) {
    dialog_ = new TVersionsDialog(window_);
    connect(dialog_, &TVersionsDialog::sourceChosen, this, Guard(window_, [this](int source) { CompareWith(source); }));
    connect(dialog_, &TVersionsDialog::takeField, this, Guard(window_, [this](int row) { TakeField(row); }));
    connect(dialog_, &TVersionsDialog::takeSlot, this, Guard(window_, [this](int from, int into) {
              if (!compared_) return;
              // The function captures from and into by reference, so host_.take must run it before
              // returning and must not keep it. Slot numbers start at 1.
              host_.take([&](TSlots& document) { document[into].CopyFrom((*compared_)[from]); },
                         tr("Take slot %1 into slot %2").arg(from).arg(into));
            }));
    connect(dialog_, &TVersionsDialog::takeAll, this, Guard(window_, [this] {
              if (!compared_) return;
              host_.take(
                  [&](TSlots& document) {
                    for (int n = 1; n <= SlotCount; ++n) document[n].CopyFrom((*compared_)[n]);
                  },
                  tr("Take all slots"));
            }));
  }
  // Rebuilt on every Show, since the files may have changed meanwhile. It must come before
  // CompareWith below, which uses the row as an index into sources_.
  List();
  // Beside the window, not over the field a take shows: on the side with
  // room, else as far aside as the screen allows.
  const QRect screen = window_->screen()->availableGeometry();
  const QRect frame = window_->frameGeometry();
  const int width = dialog_->frameGeometry().width();
  const int right = frame.right() + 8, left = frame.left() - 8 - width;
  // With a screen from 0 to 1919 and a dialog 500 wide, a window ending at 1200 puts it at 1208. A
  // window from 700 to 1700 has no room on the right, so it goes to 192. A window filling the
  // screen leaves neither side, and it goes to 1419, over the window's right part.
  const int x = right + width <= screen.right() ? right : left >= screen.left() ? left : screen.right() - width;
  dialog_->move(x, std::max(screen.top(), frame.top()));
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
  // With no current row this is -1, which CompareWith ignores.
  CompareWith(dialog_->Sources()->currentRow());
}

void TVersionsView::Refresh() {
  // A hidden dialog is not kept up to date; Show compares afresh when it opens again.
  if (dialog_ != nullptr && dialog_->isVisible()) ShowComparison();
}

// The file on disk now, its backup, the earlier versions kept (newest
// first) and another save, each with the slots in which it differs.
void TVersionsView::List() {
  sources_.clear();
  const std::string file = host_.fileName();
  const QString name = QFileInfo(ShownPath(file)).fileName();
  sources_.push_back({tr("The file on disk now"), file, tr("the file on disk now")});
  const std::string backup = TCVsave::BackupNameOf(file);
  const QString backupName = name + TCVsave::BackupSuffix;
  if (StampOf(backup).known) {
    sources_.push_back({tr("The backup, %1").arg(backupName), backup, tr("the backup, %1").arg(backupName)});
  }
  for (const TVersion& version : VersionsOf(file)) {
    // Nanoseconds to milliseconds: 1,500,000,000 becomes 1500, and any remainder is dropped.
    const QString when = Language::Locale().toString(QDateTime::fromMSecsSinceEpoch(version.madeNs / 1'000'000),
                                                     tr("yyyy-MM-dd HH:mm:ss"));
    sources_.push_back({tr("Saved over on %1").arg(when), version.path, tr("saved over on %1").arg(when)});
  }
  const auto current = TSlots::Decode(host_.state());
  QStringList labels;
  for (const TSource& source : sources_) {
    const std::string& path = source.path;
    QString described = source.label;
    // Each file has its own try, so one that cannot be read gets the reason in its label and the
    // others are still listed.
    try {
      TCVsave other;
      other.Open(path);
      const std::vector<int> differing = Changes::SlotsThatDiffer(*current, other.Partidas);
      QStringList numbers;
      for (const int n : differing) numbers << QString::number(n);
      described = differing.empty()       ? tr("%1: the same as this window").arg(described)
                  : differing.size() == 1 ? tr("%1: slot %2 differs").arg(described, numbers.join(", "))
                                          : tr("%1: slots %2 differ").arg(described, numbers.join(", "));
    } catch (const std::exception& error) {
      // Section -1 is the text after the last line break, or the whole message if it has none,
      // which keeps the label to one line.
      described =
          tr("%1: cannot be read (%2)").arg(described, QString(Platform::ShownMessage(error.what())).section('\n', -1));
    }
    labels << described;
  }
  // Added after the loop because it has no file to open yet. Its empty path is what makes
  // CompareWith ask for one.
  sources_.push_back({tr("Another save..."), std::string(), QString()});
  labels << sources_.back().label;
  dialog_->SetSources(labels);
}

void TVersionsView::CompareWith(int source) {
  if (source < 0 || source >= static_cast<int>(sources_.size())) return;
  const TSource& chosenSource = sources_[static_cast<std::size_t>(source)];
  const std::string& file = chosenSource.path;
  std::string path = file;
  // Dropped before anything can fail: after a cancelled choice or an unreadable file the takes
  // find nothing, instead of copying from the version chosen earlier.
  compared_.reset();
  if (path.empty()) {
    const QString chosen = Platform::ChooseOpenFile(
        dialog_, tr("Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)"), host_.lastFolder());
    if (chosen.isEmpty()) {
      dialog_->ShowDifferences(tr("Choose another save to compare with."), {}, {}, false);
      return;
    }
    path = Platform::FileName(chosen);
  }
  try {
    TCVsave other;
    {
      // The block ends the busy cursor as soon as the file is read, or before the handler below
      // shows the error.
      Platform::BusyCursor busy;
      other.Open(path);
    }
    compared_ = TSlots::Decode(other.EncodedSlots());
    comparedName_ = file.empty() ? "\"" + QFileInfo(ShownPath(path)).fileName() + "\"" : chosenSource.inSentence;
  } catch (const std::exception& error) {
    dialog_->ShowDifferences(Platform::ShownMessage(error.what()), {}, {}, false);
    return;
  }
  ShowComparison();
}

void TVersionsView::ShowComparison() {
  if (dialog_ == nullptr || !compared_) return;
  // The document is the "before" side and the chosen version the "after" side, so a row's second
  // value is what taking it brings in.
  const auto changes = Changes::Between(*TSlots::Decode(host_.state()), *compared_);
  QList<int> rowSlots;
  for (const Changes::TChange& change : changes) rowSlots << change.slot;
  const QString summary = changes.empty() ? tr("This window holds the same as %1.").arg(comparedName_)
                          : changes.size() == 1
                              ? tr("1 field differs between this window and %1:").arg(comparedName_)
                              : tr("%1 fields differ between this window and %2:")
                                    .arg(Language::Number(static_cast<qlonglong>(changes.size())), comparedName_);
  dialog_->ShowDifferences(summary, host_.rows(changes), rowSlots, true);
}

void TVersionsView::TakeField(int row) {
  if (!compared_) return;
  // Computed again rather than stored; the row fits only while the dialog shows the comparison of
  // the current document, which Refresh renews after a change.
  const auto all = Changes::Between(*TSlots::Decode(host_.state()), *compared_);
  if (row < 0 || row >= static_cast<int>(all.size())) return;
  const Changes::TChange change = all[static_cast<std::size_t>(row)];
  // An owned item is taken with the whole list it belongs to.
  const QString field = change.IsItem() ? tr("Owned items") : host_.rows({change}).value(0).field;
  host_.take([&](TSlots& document) { Changes::Take(change, *compared_, document); }, tr("Take %1").arg(field));
}
