// The main window: its frame and commands, the slot view over the pages, the
// file commands and the dialogs' commands. Undo and the list of changes are
// TEditRecorder's (EditRecorder.cpp).

#include "ui/mainwindow/MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabBar>

#include "model/SaveQuestions.h"
#include "ui/art/Artwork.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/FileDrop.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/Platform.h"
#include "ui/desktop/TextFit.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ChangesDialog.h"
#include "ui/dialogs/CopySaveDialog.h"
#include "ui/mainwindow/CharacterPage.h"
#include "ui/mainwindow/DiskWatch.h"
#include "ui/mainwindow/EditRecorder.h"
#include "ui/mainwindow/FileQuestions.h"
#include "ui/mainwindow/GeneralPage.h"
#include "ui/mainwindow/InventoryPage.h"
#include "ui/mainwindow/NumericFields.h"
#include "ui/mainwindow/VersionsView.h"
#include "ui/rules/Changes.h"
#include "ui/rules/Convert.h"
#include "ui/rules/SlotLabel.h"
#include "ui/widgets/FocusMark.h"
#include "ui/widgets/NoticeBar.h"
#include "ui_MainWindow.h"

using Platform::Guard;

namespace {

constexpr int WindowWidth = 353;
constexpr int TabControlHeight = 427;
constexpr int TabControlGap = 3;

std::string LocalPath(const QString& path) { return Platform::FileName(path); }
QString ShownPath(const std::string& path) { return Platform::ShownFileName(path); }

// Where the first Open looks: the user's documents, not the folder the
// program happens to start in (its own, when started from a shortcut).
QString FirstFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir::toNativeSeparators(QDir(documents).exists() ? documents : QDir::homePath());
}

}  // namespace

TfrmPri::TfrmPri(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TfrmPri>()), questions_(this) {
  Accessibility::Install();
  setFont(Fonts::Form(11));
  ui->setupUi(this);
  // The program's title, kept in one place, in every caption that names it.
  setWindowTitle(Identity::AppTitle);
  // Both About captions are kept word for word, the action's stray "o" too:
  // the program's own texts since its first version.
  ui->acSobre->setText(tr("&About o %1...").arg(Identity::AppTitle));
  ui->Sobre1->setText(tr("&About %1...").arg(Identity::AppTitle));
  // The window takes the application's icon (set once in main).
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setContextMenuPolicy(Qt::NoContextMenu);  // no way to hide the bars but the command

  QTabBar* slotTabs = ui->tabCtrlPartidas;
  slotTabs->setShape(QTabBar::RoundedWest);
  slotTabs->setFont(Fonts::Form(13));
  slotTabs->setExpanding(false);
  slotTabs->setUsesScrollButtons(false);
  // Clicking a slot tab takes the focus, so a numeric field being typed in is
  // normalised (left) before its slot is stored.
  slotTabs->setFocusPolicy(Qt::StrongFocus);
  for (int n = 1; n <= SlotCount; ++n) slotTabs->addTab(QString::number(n));
  for (int page = 0; page < ui->PgCtrlPri->count(); ++page) ui->PgCtrlPri->setTabIcon(page, Artwork::Portrait(page));
  // Both strips carry names of their own, not their current tab's.
  Accessibility::NameTabStrip(slotTabs, tr("Save slots"));
  Accessibility::NameTabStrip(ui->PgCtrlPri->tabBar(), tr("Pages"));
  focusMark_ = new TFocusMark(this);
  for (QWidget* control : std::initializer_list<QWidget*>{slotTabs, ui->PgCtrlPri->tabBar()}) {
    focusMark_->Watch(control);
  }
  general_ = new TGeneralPage(ui->tabGeral, this, focusMark_);
  TextFit::Widen(ui->tabGeral);
  connect(general_, &TGeneralPage::titleLeft, this, Guard(this, [this] {
            if (FSlot >= 1) SetSlotLabel(FSlot, SlotLabel(FSlot, general_->Title()));
          }));
  // Menus are windows of their own and take no font from the form: they are
  // given it, as the form's part. Message boxes and file dialogs keep the
  // desktop's font.
  for (QMenu* menu : findChildren<QMenu*>()) menu->setFont(font());

  notice_ = new TNoticeBar(ui->centralwidget);
  notice_->installEventFilter(this);  // the window grows and shrinks with it
  diskWatch_ = new TDiskWatch(this);
  connect(diskWatch_, &TDiskWatch::Touched, this, Guard(this, [this] { CheckDisk(); }));

  CreateCommands();
  CreateEditCommands();
  connect(slotTabs, &QTabBar::currentChanged, this, Guard(this, [this](int index) { tabCtrlPartidasChange(index); }));
  connect(ui->PgCtrlPri, &QTabWidget::currentChanged, this, Guard(this, [this](int) {
            BuildPages();
            if (ui->PgCtrlPri->currentWidget() == ui->tabItens) inventory_->LoadArrows();
          }));
  numericFields_ = new TNumericFields(this);
  numericFields_->Add(general_->NumberFields(1), general_->NumberFields(2));
  FSave = std::make_unique<TCVsave>();
  EnableEditing(false);
  ui->PgCtrlPri->setCurrentWidget(ui->tabGeral);

  // Files dropped anywhere on the window open.
  fileDrop_ = new TFileDrop(this, [this](const QString& path) { OpenFileAsChosen(path); });
  setAcceptDrops(true);
  PrepareControls(this);
  ui->ToolBarPri->installEventFilter(this);
  CoolBarPriResize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

// The fields take no dropped text, which would get past their key filters;
// command shortcuts win over the fields' own keys, and the slot strip takes
// Up and Down.
void TfrmPri::PrepareControls(QWidget* root) {
  for (QLineEdit* edit : root->findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (widget->focusPolicy() != Qt::NoFocus) widget->installEventFilter(this);
  }
}

namespace {
const QEvent::Type BuildPagesEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

// The five hidden pages are not needed for the first frame, so they are
// built once it has been handed to the window system: the request is posted
// at low priority from that paint, so it runs after it, before the user can
// have reached a hidden page (the start-up figures are in the README).
bool TfrmPri::event(QEvent* event) {
  if (event->type() == BuildPagesEvent) {
    Platform::RunGuarded(this, [this] { BuildPages(); });
    return true;
  }
  if (event->type() == QEvent::Paint && !pagesPosted_ && !PagesBuilt()) {
    pagesPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(BuildPagesEvent), Qt::LowEventPriority);
  }
  return QMainWindow::event(event);
}

void TfrmPri::BuildPages() {
  if (PagesBuilt()) return;
  inventory_ = new TInventoryPage(ui->tabItens, this, [this](QEvent* event) { return fileDrop_->Filter(event); });
  QWidget* const characterTabs[] = {ui->tabVela, ui->tabKiri, ui->tabBram, ui->tabZolt};
  for (int i = 0; i < CharacterCount; ++i) {
    auto* page = new TCharacterPage(characterTabs[i], i, this, focusMark_);
    characters_[static_cast<std::size_t>(i)] = page;
    numericFields_->Add(page->NumberFields(1), page->NumberFields(2));
    PrepareControls(page->Page());
  }
  PrepareControls(ui->tabItens);
  for (QWidget* page : characterTabs) TextFit::Widen(page);
  TextFit::Widen(ui->tabItens);
  inventory_->SetEnabled(FOpened);
  for (TCharacterPage* page : characters_) page->SetEnabled(FOpened);
  if (ui->PgCtrlPri->currentWidget() == ui->tabItens) inventory_->LoadArrows();
  edits_->Watch(ui->PgCtrlPri, inventory_, ui->tabItens);
}

std::vector<TSlotPage*> TfrmPri::Pages() const {
  std::vector<TSlotPage*> pages{general_};
  if (!PagesBuilt()) return pages;
  pages.push_back(inventory_);
  pages.insert(pages.end(), characters_.begin(), characters_.end());
  return pages;
}

TfrmPri::~TfrmPri() {
  // Controls that lose the focus while the window goes report a finished
  // edit; nothing records it any more.
  edits_->Stop();
}

void TfrmPri::CreateCommands() {
  struct Command {
    QAction* action;
    int picture;  // -1: none
    void (TfrmPri::*handler)();
  };
  const Command commands[] = {
      {ui->acAbrir, 0, &TfrmPri::acAbrirExecute},
      {ui->acReverter, 1, &TfrmPri::acReverterExecute},
      {ui->acSalvar, 2, &TfrmPri::acSalvarExecute},
      {ui->acSalvComo, 3, &TfrmPri::acSalvComoExecute},
      {ui->acSair, 4, &TfrmPri::acSairExecute},
      {ui->acCopySave, 5, &TfrmPri::acCopySaveExecute},
      {ui->acShowTollBar, -1, &TfrmPri::acShowTollBarExecute},
      {ui->acAjuda, 7, &TfrmPri::acAjudaExecute},
      {ui->acSobre, 8, &TfrmPri::acSobreExecute},
  };
  for (const Command& command : commands) {
    if (command.picture >= 0) command.action->setIcon(Artwork::ToolbarImage(command.picture));
    command.action->setShortcutContext(Qt::WindowShortcut);
    addAction(command.action);  // shortcuts work anywhere in the window, menu or not
    connect(command.action, &QAction::triggered, this,
            Guard(this, [this, handler = command.handler] { (this->*handler)(); }));
  }

  // The pages change from anywhere in the window, also from the slot strip
  // and from inside a list (which keeps its own Ctrl+arrow keys).
  const std::pair<QList<QKeySequence>, int> pageKeys[] = {
      {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, +1},
      {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
       -1}};
  for (const auto& [keys, step] : pageKeys) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, Guard(this, [this, step = step] { ChangePage(step); }));
  }

  // Two menu items carry captions of their own; they mirror their action's
  // picture, shortcut and enabled state and run it. The shortcut belongs to the
  // menu only (the action holds the window's), so the two never compete.
  const std::pair<QAction*, QAction*> items[] = {{ui->Salvarcomo1, ui->acSalvComo}, {ui->Sobre1, ui->acSobre}};
  for (auto [item, action] : items) {
    // The menu shows the command's shortcut; the item's name stays free of it.
    item->setShortcut(action->shortcut());
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setIcon(action->icon());
    item->setEnabled(action->isEnabled());
    connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
    connect(item, &QAction::triggered, action, &QAction::trigger);
  }

  versionsAction_ = new QAction(tr("&Versions..."), this);
  versionsAction_->setObjectName("acVersions");
  versionsAction_->setEnabled(false);
  // In the File menu, after Save As, before the separator above Exit.
  QAction* beforeExit = nullptr;
  for (QAction* item : ui->Arquivo1->actions()) {
    if (item->isSeparator()) {
      beforeExit = item;
      break;
    }
  }
  ui->Arquivo1->insertAction(beforeExit, versionsAction_);
  connect(versionsAction_, &QAction::triggered, this, Guard(this, [this] { acVersionsExecute(); }));

  const std::pair<QAction*, const char*> buttons[] = {{ui->acAbrir, "tBtnAbrir"},
                                                      {ui->acSalvar, "tBtnSalvar"},
                                                      {ui->acCopySave, "tBtnCopy"},
                                                      {ui->acSobre, "tBtnSobre"},
                                                      {ui->acSair, "tBtnSair"}};
  for (auto [action, name] : buttons) ui->ToolBarPri->widgetForAction(action)->setObjectName(name);
}

void TfrmPri::EnableEditing(bool enabled) {
  for (QAction* action : {ui->acSalvar, ui->acSalvComo, ui->acCopySave, ui->acReverter, versionsAction_}) {
    action->setEnabled(enabled);
  }
  for (TSlotPage* page : Pages()) page->SetEnabled(enabled);
}

// ---- Slot view --------------------------------------------------------------

void TfrmPri::ShowSlot() { ShowSlot(false); }
void TfrmPri::ShowSlotAgain() { ShowSlot(true); }

void TfrmPri::ShowSlot(bool again) {
  BuildPages();
  for (int n = 1; n <= SlotCount; ++n) SetSlotLabel(n, SlotLabel(n, FSave->Partidas[n].Title));
  for (TSlotPage* page : Pages()) {
    if (again) {
      page->ShowAgain(FSave->Partidas[FSlot]);
    } else {
      page->Show(FSave->Partidas[FSlot]);
    }
  }
}

void TfrmPri::StoreSlot() {
  if (!FOpened) return;
  numericFields_->NormaliseFocused(focusWidget());
  for (TSlotPage* page : Pages()) page->Store(FSave->Partidas[FSlot]);
}

void TfrmPri::tabCtrlPartidasChange(int index) {
  // The tab bar has already moved on; FSlot still names the slot being left.
  try {
    StoreSlot();
  } catch (...) {
    // The slot left could not be stored: stay on it, so that the controls and
    // the selected tab keep describing the same slot.
    const QSignalBlocker blocker(ui->tabCtrlPartidas);
    ui->tabCtrlPartidas->setCurrentIndex(FSlot - 1);
    throw;
  }
  FSlot = index + 1;
  ShowSlot();
}

// A changed label is announced, so a screen reader does not keep the old one.
void TfrmPri::SetSlotLabel(int slot, const QString& label) {
  QTabBar* tabs = ui->tabCtrlPartidas;
  if (tabs->tabText(slot - 1) == label) return;
  tabs->setTabText(slot - 1, label);
  Accessibility::TabTextChanged(tabs, slot - 1);
}

void TfrmPri::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  Platform::RunGuarded(this, [&] { FormCloseQuery(canClose); });
  if (canClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TfrmPri::FormCloseQuery(bool& canClose) {
  // The question keeps its words; a line is added when edits would go.
  QString question = tr("Do you really want to quit the %1?").arg(Identity::AppTitle);
  if (FOpened) {
    edits_->CommitPending();
    if (HasUnsavedEdits()) {
      question +=
          "\n" +
          tr("%1 has unsaved edits; they are lost if you quit.").arg(QFileInfo(ShownPath(FSave->FileName)).fileName());
    }
  }
  const auto answer = Platform::Ask(this, question);
  if (answer == Platform::Answer::No) canClose = false;
}

void TfrmPri::acSairExecute() { close(); }

void TfrmPri::acShowTollBarExecute() {
  // The action ticks and unticks itself when triggered.
  ui->ToolBarPri->setVisible(ui->acShowTollBar->isChecked());
  CoolBarPriResize();
}

void TfrmPri::CoolBarPriResize() {
  const int menuHeight = menuBar()->sizeHint().height();
  const int toolHeight = ui->ToolBarPri->isVisibleTo(this) ? ui->ToolBarPri->sizeHint().height() : 0;
  const int noticeHeight = notice_->isVisibleTo(this) ? notice_->HeightFor(WindowWidth) : 0;
  notice_->setGeometry(0, TabControlGap + TabControlHeight, WindowWidth, noticeHeight);
  setFixedSize(WindowWidth, menuHeight + toolHeight + TabControlGap + TabControlHeight + noticeHeight);
}

// ---- File commands --------------------------------------------------------

void TfrmPri::acAbrirExecute() {
  // Saves are recognised by content, whatever their name: a save named .bin
  // or without an extension can be chosen under "All files".
  const QString path = Platform::ChooseOpenFile(this, tr("Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)"),
                                                lastOpenChosen_.isEmpty() ? FirstFolder() : lastOpenChosen_);
  if (path.isEmpty()) return;
  OpenFileAsChosen(path);
}

void TfrmPri::OpenFileAsChosen(const QString& path) { OpenLocalFileAsChosen(LocalPath(path)); }

void TfrmPri::OpenLocalFileAsChosen(const std::string& path) {
  lastOpenChosen_ = ShownPath(path);  // the open dialog remembers its last choice
  if (!MayDropEdits()) return;
  OpenFile(path);
}

bool TfrmPri::HoldsEdits() const {
  if (edits_->Modified()) return true;
  // A field still being typed in counts too: what the controls would store
  // into a copy of the slot, against the slot as the history holds it.
  TPartida shown = FSave->Partidas[FSlot];
  try {
    for (TSlotPage* page : Pages()) page->Store(shown);
  } catch (const EConvertError&) {
    return true;  // typed, and not yet a number
  }
  TImage state = edits_->State();
  shown.WriteTo(state);
  return state != edits_->State();
}

bool TfrmPri::HasUnsavedEdits() const { return FOpened && (edits_->Modified() || diskDiffers_); }

// Opening another file starts a new history: edits dropped there could not
// be undone, so they are never dropped without a word.
bool TfrmPri::MayDropEdits() {
  if (!FOpened) return true;
  edits_->CommitPending();
  if (!HasUnsavedEdits()) return true;
  switch (questions_.DropEdits(FSave->FileName)) {
    case Platform::Answer::Save: return SaveTo(FSave->FileName, TSaveRequest{true, std::nullopt, nullptr});
    case Platform::Answer::Discard: return true;
    default: return false;
  }
}

// ---- A file dropped from the file manager ------------------------------------

void TfrmPri::dragEnterEvent(QDragEnterEvent* event) { fileDrop_->Filter(event); }
void TfrmPri::dragMoveEvent(QDragMoveEvent* event) { fileDrop_->Filter(event); }
void TfrmPri::dropEvent(QDropEvent* event) { fileDrop_->Filter(event); }

void TfrmPri::OpenFile(const std::string& path) {
  bool cutShort = false;
  try {
    Platform::BusyCursor busy;
    FSave->Open(path);
  } catch (const ECutShortSave&) {
    // An emulator stopped while it wrote the save in place: the whole save
    // is still there, and it would write a blank one over it next time.
    if (!questions_.OpenCutShort(path)) return;
    Platform::BusyCursor busy;
    FSave->Open(path, true);
    cutShort = true;
  } catch (const EInvalidFile&) {
    // A save stopped midway can leave a file that is no save at all: the
    // copy of its previous content is its way back.
    if (!OfferRecovery(path, false)) throw;
    return;
  }
  FSlot = ui->tabCtrlPartidas->currentIndex() + 1;
  ShowSlot();
  FOpened = true;
  edits_->Reset(FSave->EncodedSlots());
  EnableEditing(true);
  ShowFileInTitle();
  FileSettled();
  if (cutShort) {
    diskDiffers_ = true;  // the file on disk is not whole until it is saved
    ShowModified();
  }
  OfferRecovery(path, true);
}

bool TfrmPri::OfferRecovery(const std::string& path, bool opened) {
  std::optional<TRecoveryOffer> offer;
  {
    Platform::BusyCursor busy;
    offer = TCVsave::RecoveryOfferFor(path);
  }
  if (!offer) return false;
  const Platform::Answer answer = questions_.Recovery(path, *offer);
  switch (answer) {
    case Platform::Answer::Yes: break;
    case Platform::Answer::No: RemoveRecoveryCopy(offer->copy); return false;
    default: return false;  // Escape or Cancel: nothing decided
  }
  if (opened) edits_->CommitPending();  // so that undoing the restore brings every edit back
  std::string kept;
  {
    Platform::BusyCursor busy;
    kept = FSave->RestoreFrom(path, offer->copy);
  }
  if (opened) {
    ShowSlotAgain();
    // One step: Undo gives back what the file held, to be saved again.
    edits_->RecordReloaded(tr("Restore"));
  } else {
    FSlot = ui->tabCtrlPartidas->currentIndex() + 1;
    ShowSlot();
    FOpened = true;
    edits_->Reset(FSave->EncodedSlots());
    EnableEditing(true);
  }
  ShowFileInTitle();
  FileSettled();
  // The box that says where the file's own bytes went is spoken whole;
  // without one, the result is announced.
  if (!kept.empty()) {
    questions_.Restored(path, kept);
  } else {
    Accessibility::Announce(this, TFileQuestions::RestoredFrom(path));
  }
  return true;
}

// The next or previous page, round the end as a tab widget's own keys go.
void TfrmPri::ChangePage(int step) {
  QTabWidget* pages = ui->PgCtrlPri;
  const int page = (pages->currentIndex() + step + pages->count()) % pages->count();
  pages->setCurrentIndex(page);
  // A focus that stays outside the pages (on the slot strip) tells a screen
  // reader nothing of the change.
  const QWidget* focus = QApplication::focusWidget();
  if (focus && focus != pages->tabBar() && !pages->currentWidget()->isAncestorOf(focus)) {
    Accessibility::Announce(this, tr("%1 page").arg(Accessibility::SpokenTabName(pages->tabBar(), page)));
  }
}

// The open file's name comes first, as desktop windows name their document,
// with the form it is kept in when that is not the plain one.
void TfrmPri::ShowFileInTitle() {
  const QString form = FSave->Form == TSaveForm::Compressed ? tr(" (compressed)") : QString();
  // [*]: the desktop's mark of unsaved changes (a star on Linux and Windows).
  setWindowTitle(QFileInfo(ShownPath(FSave->FileName)).fileName() + "[*]" + form + " - " + Identity::AppTitle);
}

void TfrmPri::FileSettled() {
  noticed_.reset();
  diskDiffers_ = false;
  ShowModified();
  notice_->hide();
  diskWatch_->Watch(ShownPath(FSave->FileName));
}

void TfrmPri::changeEvent(QEvent* event) {
  // Coming back from the emulator is when a player needs to know.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    Platform::RunGuarded(this, [this] { CheckDisk(); });
  QMainWindow::changeEvent(event);
}

void TfrmPri::CheckDisk() {
  if (!FOpened) return;
  TOutsideChange change;
  try {
    change = FSave->OutsideChange();
  } catch (const EFileError&) {
    return;  // unreadable for the moment: the next change or Save tells
  }
  const TDiskState state = change.state;
  if (state == TDiskState::Unchanged) return;
  if (noticed_ == change.content) return;
  noticed_ = change.content;
  const bool edits = HoldsEdits();
  // What the window holds is no longer on disk: quitting would lose it.
  diskDiffers_ = true;
  ShowModified();
  // The emulator now keeps the save in the other form: the title shows the
  // form on disk, and Save writes the form the player last saw.
  const bool formChanged = state == TDiskState::Changed && change.form != FSave->Form;
  if (formChanged) {
    FSave->Form = change.form;
    FSave->ChunkSize = change.chunkSize;
    ShowFileInTitle();
  }
  const QString notice = TFileQuestions::Notice(FSave->FileName, change, edits) +
                         (formChanged ? TFileQuestions::FormNow(change.form) : QString());
  notice_->Show(notice);
  // Screen readers take the notice's showing for an alert they do not
  // speak on their own: it is announced too, once per change.
  Accessibility::Announce(this, notice);
}

void TfrmPri::acReverterExecute() {
  if (!questions_.Revert()) return;
  edits_->CommitPending();  // so that undoing the Revert brings every edit back
  {
    Platform::BusyCursor busy;
    FSave->Open(FSave->FileName);
  }
  ShowSlotAgain();
  edits_->RecordReloaded(tr("Revert"));
  ShowFileInTitle();
  FileSettled();
  Accessibility::Announce(this, TFileQuestions::Reloaded());
}

// Writes the document to path, the questions answered on the way.
bool TfrmPri::SaveTo(const std::string& path, TSaveRequest request) {
  request.keepVersion = true;  // every save keeps what it replaces
  request.beforeWrite = [this] {
    edits_->CommitPending();
    StoreSlot();
  };
  TSaveOutcome outcome;
  {
    Platform::BusyCursor busy;  // a large file is read to tell a touch from a change
    outcome = SaveAsking(*FSave, path, request, [this, &path](TSaveQuestion question) {
      return questions_.BeforeSaving(question, path, FSave->FileName);
    });
  }
  if (outcome == TSaveOutcome::SaveAsked) return SaveAsChosen();
  if (outcome != TSaveOutcome::Saved) return false;
  if (!FSave->VersionNotKept.empty() && !versionNotKeptSaid_) {
    versionNotKeptSaid_ = true;  // once: every later save would say the same
    questions_.VersionNotKept(FSave->VersionNotKept);
  }
  edits_->MarkSaved(FSave->EncodedSlots());
  ShowFileInTitle();  // Save As names another file, or another form
  FileSettled();
  Accessibility::Announce(this, TFileQuestions::Saved(FSave->FileName));
  return true;
}

void TfrmPri::acSalvarExecute() { SaveTo(FSave->FileName, TSaveRequest{true, std::nullopt, nullptr}); }

void TfrmPri::acSalvComoExecute() { SaveAsChosen(); }

bool TfrmPri::SaveAsChosen() {
  // Both forms are offered, the file's own first.
  std::array<std::pair<TSaveForm, QString>, 2> types{{
      {TSaveForm::Plain, tr("Crimson Vault SRAM (*.srm *.sav)")},
      {TSaveForm::Compressed, tr("Crimson Vault SRAM, compressed (*.srm)")},
  }};
  if (types[0].first != FSave->Form) std::swap(types[0], types[1]);
  int chosenType = 0;
  const QString chosen =
      Platform::ChooseSaveFile(this, lastOpenChosen_, {types[0].second, types[1].second}, &chosenType);
  if (chosen.isEmpty()) return false;
  return SaveTo(LocalPath(chosen),
                TSaveRequest{false, types[static_cast<std::size_t>(chosenType == 1)].first, nullptr});
}

void TfrmPri::acAjudaExecute() {
  // Kept word for word ("sugestion", "a e-mail"): the program's own text.
  Platform::Inform(this, tr("If you need some help, have a question, sugestion or a bug, send me a e-mail.\n%1")
                             .arg(Identity::ContactAddress));
}

// The window's command shortcuts work anywhere in it: a field that would use
// the same keys itself (Ctrl+A selects a field's text) lets them pass.
bool TfrmPri::IsCommandShortcut(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* action : actions()) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
  }
  return false;
}

bool TfrmPri::SlotTabsKey(const QKeyEvent* key) {
  // The strip stands upright: Up and Down move between slots, as Left and Right do.
  const bool upOrDown = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
  if (!upOrDown || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  QTabBar* tabs = ui->tabCtrlPartidas;
  const int step = key->key() == Qt::Key_Up ? -1 : 1;
  const int next = tabs->currentIndex() + step;
  if (next >= 0 && next < tabs->count()) tabs->setCurrentIndex(next);
  return true;
}

// The window watches every control for command shortcuts, and the slot
// strip and the tool bar for what Qt's signals do not tell.
bool TfrmPri::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  Platform::RunGuarded(this, [&] {
    if (event->type() == QEvent::ShortcutOverride && IsCommandShortcut(static_cast<QKeyEvent*>(event))) {
      event->ignore();  // not taken by the field: the shortcut runs
      consumed = true;
    } else if (watched == ui->tabCtrlPartidas && event->type() == QEvent::KeyPress) {
      consumed = SlotTabsKey(static_cast<QKeyEvent*>(event));
    } else if ((watched == ui->ToolBarPri || watched == notice_) &&
               (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
      CoolBarPriResize();
    }
  });
  return consumed || QMainWindow::eventFilter(watched, event);
}

// ---- Dialogs ----------------------------------------------------------------

void TfrmPri::acCopySaveExecute() {
  // The shown slot is stored first, so the dialog lists its current title and
  // a copy takes its edits. A field that does not convert shows its error and
  // the dialog does not open, as for a save.
  StoreSlot();
  TfrmCopySave dialog(this);
  if (dialog.Execute(*FSave) == 1) {
    ShowSlotAgain();
    edits_->Record(nullptr, tr("Copy Save"));
    // The copy shows only in the other slot's tab: said, for those who
    // do not see it.
    Accessibility::Announce(this, tr("Slot %1 copied over slot %2").arg(dialog.Source()).arg(dialog.Destination()));
  }
}

void TfrmPri::acSobreExecute() {
  TfrmSobre dialog(this);
  dialog.exec();
}

// ---- Undo, redo and the list of changes -------------------------------------

void TfrmPri::CreateEditCommands() {
  TEditHost host;
  host.editing = [this] { return FOpened && PagesBuilt(); };
  host.currentSlot = [this] { return FSlot; };
  host.document = [this]() -> TCVsave& { return *FSave; };
  host.storeSlot = [this] { StoreSlot(); };
  host.showSlot = [this] { ShowSlotAgain(); };
  host.fieldInUse = [this]() -> QWidget* {
    QWidget* focused = focusWidget();
    return focused && ui->PgCtrlPri->isAncestorOf(focused) ? focused : nullptr;
  };
  host.stepName = [this](QWidget* control) { return StepName(control); };
  host.goTo = [this](int slot, QWidget* control) { GoTo(slot, control); };
  host.controlOf = [this](const Changes::TChange& change) { return ControlOf(change); };
  host.rows = [this](const std::vector<Changes::TChange>& changes) { return RowsOf(changes); };
  host.screenOrder = [this](const Changes::TChange& change) { return ScreenOrderOf(change); };
  edits_ = new TEditRecorder(this, ui->Editar1, std::move(host));
  connect(edits_, &TEditRecorder::changed, this, [this] { ShowModified(); });
}

// "Level of VELA", "Title", "Galdors": what a step changed, by the names the
// controls have for a screen reader and the character page they are on.
QString TfrmPri::StepName(QWidget* control) const {
  if (control == nullptr) return tr("Edit");
  QString name = Accessibility::SpokenName(control);
  for (const TCharacterPage* character : characters_) {
    if (character && character->Page()->isAncestorOf(control)) {
      const int page = ui->PgCtrlPri->indexOf(character->Page());
      return tr("%1 of %2").arg(name, Accessibility::SpokenTabName(ui->PgCtrlPri->tabBar(), page));
    }
  }
  return name.isEmpty() ? tr("Edit") : name;
}

// Shows a slot, and the page and control of a field (null: the slot strip).
void TfrmPri::GoTo(int slot, QWidget* control) {
  if (slot != FSlot) ui->tabCtrlPartidas->setCurrentIndex(slot - 1);  // stores the slot left, shows this one
  if (control == nullptr) {
    ui->tabCtrlPartidas->setFocus(Qt::OtherFocusReason);
    return;
  }
  for (int page = 0; page < ui->PgCtrlPri->count(); ++page) {
    QWidget* widget = ui->PgCtrlPri->widget(page);
    if (widget == control || widget->isAncestorOf(control)) ui->PgCtrlPri->setCurrentIndex(page);
  }
  if (control == ui->tabItens) control = ui->tabItens->findChild<QWidget*>("lbxItemsTem");
  if (control) control->setFocus(Qt::OtherFocusReason);
}

// The control that edits a changed field (the Items page for an item).
QWidget* TfrmPri::ControlOf(const Changes::TChange& change) const {
  if (change.character >= 0) {
    return characters_[static_cast<std::size_t>(change.character)]->Control(change.characterField);
  }
  return change.IsItem() ? ui->tabItens : general_->Control(change.slotField);
}

// Page, then the control's place in the Tab order of its page (an item by
// its row on the Items page).
int TfrmPri::ScreenOrderOf(const Changes::TChange& change) const {
  QWidget* control = ControlOf(change);
  int page = 0;
  while (page < ui->PgCtrlPri->count() && !ui->PgCtrlPri->widget(page)->isAncestorOf(control) &&
         ui->PgCtrlPri->widget(page) != control) {
    ++page;
  }
  int place = 0;
  if (change.IsItem()) {
    place = change.item;
  } else if (control != nullptr) {
    // Bounded: the chain is a ring through every control of the window.
    const QWidget* start = ui->PgCtrlPri->widget(std::min(page, ui->PgCtrlPri->count() - 1));
    for (const QWidget* w = start->nextInFocusChain(); w != start && w != control && place < 5000;
         w = w->nextInFocusChain()) {
      ++place;
    }
  }
  return page * 10000 + place;
}

void TfrmPri::ShowModified() {
  setWindowModified(HasUnsavedEdits());
  if (versions_ != nullptr) versions_->Refresh();  // an undo changes what differs from the version compared
}

QList<TChangeRow> TfrmPri::RowsOf(const std::vector<Changes::TChange>& changes) const {
  QList<TChangeRow> rows;
  for (const Changes::TChange& change : changes) {
    TChangeRow row;
    row.slot = ui->tabCtrlPartidas->tabText(change.slot - 1).replace("&&", "&");
    row.before = change.before;
    row.after = change.after;
    if (change.character >= 0) {
      const TCharacterPage* character = characters_[static_cast<std::size_t>(change.character)];
      row.character = Accessibility::SpokenTabName(ui->PgCtrlPri->tabBar(), ui->PgCtrlPri->indexOf(character->Page()));
    }
    row.field = change.IsItem() ? tr("Item %1").arg(change.item + 1) : Accessibility::SpokenName(ControlOf(change));
    rows << row;
  }
  return rows;
}

// ---- Versions ------------------------------------------------------------------

void TfrmPri::acVersionsExecute() {
  if (!FOpened) return;
  edits_->CommitPending();
  if (versions_ == nullptr) {
    TVersionsHost host;
    host.fileName = [this] { return FSave->FileName; };
    host.state = [this] { return edits_->State(); };
    host.rows = [this](const std::vector<Changes::TChange>& changes) { return RowsOf(changes); };
    host.take = [this](const std::function<void(TSlots&)>& take, const QString& step) { TakeFromVersion(take, step); };
    host.lastFolder = [this] { return lastOpenChosen_; };
    versions_ = new TVersionsView(this, std::move(host));
  }
  versions_->Show();
}

// One step of the history, shown and announced; the comparison follows
// through ShowModified.
void TfrmPri::TakeFromVersion(const std::function<void(TSlots& document)>& take, const QString& step) {
  edits_->CommitPending();
  take(FSave->Partidas);
  ShowSlotAgain();
  edits_->Record(nullptr, step);
  Accessibility::Announce(this, step);
}
