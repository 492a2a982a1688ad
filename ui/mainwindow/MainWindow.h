#pragma once
// The editor's main window.
//
// The controls are a snapshot of one save slot, the current slot
// FSave->Partidas[FSlot], not a live view of it: ShowSlot copies the slot into
// every control, StoreSlot copies every control back. StoreSlot runs when the
// user leaves a slot (tab change), before every save and before a slot copy;
// Open and Revert run ShowSlot without storing first, so they drop unstored
// edits.
// Every handler runs through Platform::Guard: an exception ends the handler
// and is shown in the error box.

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

#include "model/CVsave.h"
#include "ui/rules/Spells.h"

namespace Ui {
class TfrmPri;
class TItemsPage;
}
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMimeData;
class QSlider;
class TItemList;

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
  bool PagesBuilt() const { return items_ != nullptr; }

  // Read access for the dialogs and the tests.
  TCVsave& Document() { return *FSave; }
  int CurrentSlot() const { return FSlot; }
  bool IsOpened() const { return FOpened; }

  // Frame and commands.
  void EnableEditing(bool enabled);
  void FormCloseQuery(bool& canClose);
  void acSairExecute();
  void acShowTollBarExecute();
  void CoolBarPriResize();

  // Slot view.
  void ShowSlot();
  void StoreSlot();
  void tabCtrlPartidasChange(int index);
  void edTituloExit();

  // Characters and the party roster.
  void ShowCharacter(int index);
  void StoreCharacter(int index);
  void MagicSliderChange(int index, Spells::Kind kind);
  void tbrPerPresenteChange();

  // Inventory.
  void InsertSelectedItems(int position);
  void DeleteSelectedItems();
  void btnAddClick();
  void btnDelClick();
  void btnMcimaClick();
  void btnMbaixoClick();
  bool lbxItemsTemDragOver(QObject* source);
  void lbxItemsTemDragDrop(QObject* source, const QPoint& point);
  bool lbxItemsTodosDragOver(QObject* source);
  void lbxItemsTodosDragDrop(QObject* source);
  void lbxItemsTemStartDrag();
  void lbxItemsTodosStartDrag();
  void lbxItemsTemKeyUp(int key);
  void lbxItemsTodosClick();

  // Numeric fields.
  void EditByteChange(QLineEdit* edit);
  void EditWordChange(QLineEdit* edit);
  void EditNumEnter(QLineEdit* edit);
  void EditExit(QLineEdit* edit);

  // File commands.
  void acAbrirExecute();
  void acReverterExecute();
  void acSalvarExecute();
  void acSalvComoExecute();
  void acAjudaExecute();
  // Opens a file as the Open command does once its dialog has chosen it
  // (the command line and a dropped file come here too).
  void OpenFileAsChosen(const QString& path);
  // The same for a name as the system gave it (the command line), which
  // need not be valid UTF-8.
  void OpenLocalFileAsChosen(const std::string& path);

  // Dialogs.
  void acCopySaveExecute();
  void acSobreExecute();


 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One character's page: the control of each field of the record, in the
  // order of CharacterFields (null for a field without one, and for the
  // magic of Bram, who knows none), and the two spell labels.
  struct TCharacterControls {
    std::array<QWidget*, CharacterFields.size()> fields{};
    QLabel* battleNames = nullptr;
    QLabel* mapNames = nullptr;
    QWidget* page = nullptr;
    QSlider* Magic(Spells::Kind kind) const;
  };

  void FormCreate();
  void CreateCommands();
  void PrepareControls(QWidget* root);
  void BuildCharacterPages();
  void EnablePages(bool enabled);
  void ConnectSlotView();
  void ConnectCharacters();
  void ConnectInventory();
  void ConnectNumericEdits(const QList<QLineEdit*>& bytes, const QList<QLineEdit*>& words);
  void FillCatalogueLists();
  void LayoutRoster(int position);
  void LayoutRosterLabel(QLabel* label, int pictureLeft);
  void DrawRosterPictures(bool colour);
  void NormaliseFocusedEdit();
  bool MayWriteOver(const std::string& path, std::optional<TFileStamp>& agreed);
  std::optional<bool> AskForBackup(const std::string& path, const std::optional<TFileStamp>& agreed);
  void SaveOver(const std::string& path, std::optional<TFileStamp> agreed, bool backup);
  void OpenFile(const std::string& path);
  static QString DroppedFile(const QMimeData* data);
  bool FilterFileDrop(QEvent* event);
  static std::optional<QChar> TitleCharacter(char32_t c);
  bool IsCommandShortcut(const QKeyEvent* key) const;
  bool SlotTabsKey(const QKeyEvent* key);
  void KeepFocusedRow();
  void LoadArrowsWhenShown();
  bool FilterNumericEvent(QLineEdit* edit, QEvent* event);
  bool FilterDragEvent(TItemList* list, QEvent* event);
  void MoveSelectedRows(int step);
  void WriteCount(const QString& caption);
  QLineEdit* NumericEdit(QObject* object) const;

  std::unique_ptr<Ui::TfrmPri> ui;
  std::unique_ptr<Ui::TItemsPage> items_;  // null until the pages are built
  bool pagesPosted_ = false;
  std::unique_ptr<TCVsave> FSave;
  int FSlot = 0;
  bool FOpened = false;
  QString lastOpenChosen_;
  std::array<TCharacterControls, CharacterCount> characters_{};
  QList<QLineEdit*> byteEdits_;
  QList<QLineEdit*> wordEdits_;
};
