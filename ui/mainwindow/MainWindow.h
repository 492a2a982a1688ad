#pragma once
// TfrmPri ("form, principal") is the main window: the editor's frame, its
// commands, the slot tabs and the file work, whose words are
// TFileQuestions'. It owns the pages of the slot view (TGeneralPage, the
// Items page TInventoryPage and four TCharacterPage), the numeric fields
// (TNumericFields) and the recorder of edits (TEditRecorder, with the undo
// history and the Changes list). The names of its members and handlers are
// the program's historical ones (the README's glossary). Files under
// ui/mainwindow/ may include every other part of ui/, the model and the file
// layer; nothing below includes them.
//
// The controls are a snapshot of one save slot, the current slot
// FSave->Partidas[FSlot], not a live view of it: ShowSlot runs Show of every
// page, StoreSlot runs Store of every page. StoreSlot runs with every
// committed edit (a field left or confirmed, a box, a list entry, a slider,
// an inventory command), which is then a step of the undo history, when the
// user leaves a slot (tab change), before every save and before a slot copy.
// Open runs ShowSlot without storing first; Revert records the edits still
// being typed as a step first, so undoing it brings every edit back.
// Every handler runs through Platform::Guard: an exception ends the handler
// and is shown in the error box.

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/CVsave.h"
#include "model/SaveQuestions.h"
#include "ui/mainwindow/FileQuestions.h"

namespace Ui {
class TfrmPri;
}
class QKeyEvent;
class TVersionsView;
struct TChangeRow;
class TCharacterPage;
class TGeneralPage;
class TSlotPage;
namespace Changes {
struct TChange;
}
class TDiskWatch;
class TEditRecorder;
class TInventoryPage;
class TNoticeBar;
class TNumericFields;
class TFileDrop;
class TFocusMark;

class TfrmPri : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmPri(QWidget* parent = nullptr);
  ~TfrmPri() override;

  // The pages not shown at start (Items and the four characters) are built
  // once, right after the window's first frame, or earlier when something
  // needs them (an Open, a page change). Showing the window does not wait
  // for them.
  void BuildPages();
  bool PagesBuilt() const { return inventory_ != nullptr; }
  // The pages built so far, in the order of their tabs.
  std::vector<TSlotPage*> Pages() const;

  // The open document, for the dialogs, the tests and the benchmarks (which
  // also write through it, as the window's own edits would).
  TCVsave& Document() { return *FSave; }
  int CurrentSlot() const { return FSlot; }
  bool IsOpened() const { return FOpened; }
  TInventoryPage* Inventory() const { return inventory_; }

  // Opens a file as the Open command does once its dialog has chosen it
  // (the command line and a dropped file come here too).
  void OpenFileAsChosen(const QString& path);
  // The same for a name as the system gave it (the command line), which
  // need not be valid UTF-8.
  void OpenLocalFileAsChosen(const std::string& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Frame and commands.
  void CreateCommands();
  void PrepareControls(QWidget* root);
  void EnableEditing(bool enabled);
  void FormCloseQuery(bool& canClose);
  void acSairExecute();
  void acShowTollBarExecute();
  void CoolBarPriResize();
  bool IsCommandShortcut(const QKeyEvent* key) const;

  // Slot view.
  void ShowSlot();       // another slot or file
  void ShowSlotAgain();  // the slot shown, after an undo, a redo, a reload or a copy
  void ShowSlot(bool again);
  void StoreSlot();
  void tabCtrlPartidasChange(int index);
  bool SlotTabsKey(const QKeyEvent* key);
  void SetSlotLabel(int slot, const QString& label);
  void ChangePage(int step);

  // File commands.
  void acAbrirExecute();
  void acReverterExecute();
  void acSalvarExecute();
  void acSalvComoExecute();
  // Save As: the file dialog, then the save; whether the document was written.
  bool SaveAsChosen();
  void acAjudaExecute();
  void OpenFile(const std::string& path);
  // Before the document is replaced by another file: with unsaved edits,
  // asks Save / Discard / Cancel (Save runs the usual Save with its
  // questions). Whether the window may go on.
  bool MayDropEdits();
  // Whether the document holds edits the file on disk does not: steps
  // since the last Open, Save or Revert, or another program's write.
  bool HasUnsavedEdits() const;
  // Whether the window holds edits the file never had: steps since the last
  // Open, Save or Revert, or a field still being typed in.
  bool HoldsEdits() const;
  void ShowFileInTitle();
  // Whether the document was written.
  bool SaveTo(const std::string& path, TSaveRequest request);
  // After the window read or wrote its file: the notice goes, the watch
  // follows the file.
  void FileSettled();
  // At Open (opened: after it, else after the file was refused): a copy of
  // the file's previous content that an interrupted save left is offered
  // back. Yes restores it and opens the file (after an Open, as one step
  // Undo takes back), No removes it, Escape or Cancel decide nothing.
  // Returns whether the file was restored and opened.
  bool OfferRecovery(const std::string& path, bool opened);
  // Whether another program changed the file since the window read or
  // wrote it; a notice says so, once for each content.
  void CheckDisk();

  // Dialogs.
  void acCopySaveExecute();
  void acSobreExecute();

  // Undo, redo and the Changes list are TEditRecorder's; the window names
  // its controls and shows their places for it.
  void CreateEditCommands();
  // "Level of VELA", "Title", "Galdors": what a change of a control is called.
  QString StepName(QWidget* control) const;
  // Shows a slot, and the page and control of a field (null: the slot strip).
  void GoTo(int slot, QWidget* control);
  // The unsaved mark, and the Versions comparison, after every change.
  void ShowModified();
  // The control that edits a changed field (the Items page for an item).
  QWidget* ControlOf(const Changes::TChange& change) const;
  int ScreenOrderOf(const Changes::TChange& change) const;
  // The changes in the words of the Changes list.
  QList<TChangeRow> RowsOf(const std::vector<Changes::TChange>& changes) const;

  // File > Versions... (TVersionsView): each take is one step of the history.
  void acVersionsExecute();
  void TakeFromVersion(const std::function<void(TSlots& document)>& take, const QString& step);

  std::unique_ptr<Ui::TfrmPri> ui;
  TFileQuestions questions_;             // the file work's words
  TGeneralPage* general_ = nullptr;      // each page is owned by its tab
  TInventoryPage* inventory_ = nullptr;  // null until the pages are built
  std::array<TCharacterPage*, CharacterCount> characters_{};
  TNumericFields* numericFields_ = nullptr;
  TFocusMark* focusMark_ = nullptr;
  TFileDrop* fileDrop_ = nullptr;  // files dropped on the window and the Items page's lists
  TNoticeBar* notice_ = nullptr;
  TDiskWatch* diskWatch_ = nullptr;
  TEditRecorder* edits_ = nullptr;
  TVersionsView* versions_ = nullptr;  // made when first asked for
  QAction* versionsAction_ = nullptr;
  std::optional<std::uint64_t> noticed_;  // the content last noticed (0 for a missing file)
  bool diskDiffers_ = false;              // another program wrote the file since it was read or written
  bool versionNotKeptSaid_ = false;       // a version store that cannot be written is said once
  bool pagesPosted_ = false;
  std::unique_ptr<TCVsave> FSave;
  int FSlot = 0;
  bool FOpened = false;
  QString lastOpenChosen_;
};
