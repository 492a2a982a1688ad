#include "ui/desktop/Accessibility.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include <map>
#include <memory>

namespace Accessibility {

namespace {

const char* const SpokenValue = "spokenValue";
const char* const CountsFrom = "spokenValueOffset";
const char* const ModalDialog = "modalForAssistiveTools";

// A slider: Qt's own interface speaks the number; this one speaks the
// slider's spoken value where it has one.
class TSlider : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TSlider(QAbstractSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) {
      const QVariant spoken = Slider()->property(SpokenValue);
      return spoken.isValid() ? spoken.toString() : QString::number(Slider()->value());
    }
    return QAccessibleWidget::text(type);
  }

  QVariant currentValue() const override { return Slider()->value() + Offset(); }
  void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt() - Offset()); }
  QVariant maximumValue() const override { return Slider()->maximum() + Offset(); }
  QVariant minimumValue() const override { return Slider()->minimum() + Offset(); }
  QVariant minimumStepSize() const override { return Slider()->singleStep(); }

 private:
  QAbstractSlider* Slider() const { return static_cast<QAbstractSlider*>(object()); }
  int Offset() const { return Slider()->property(CountsFrom).toInt(); }
};

// A dialog run with exec() blocks the rest of the program: say so.
class TDialog : public QAccessibleWidget {
 public:
  explicit TDialog(QDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal() || widget()->windowModality() != Qt::NonModal;
    return state;
  }
};

// An entry of a drop-down list as it is spoken: its spoken text where it has
// one (the blank entry says "No item"), else its caption.
QString SpokenEntry(const QComboBox* combo, int index) {
  const QVariant spoken = combo->itemData(index, Qt::AccessibleTextRole);
  return spoken.isValid() ? spoken.toString() : combo->itemText(index);
}

// A drop-down list that carries a name of its own (the equipment lists):
// named after its label, as other controls are (Qt's own names it after its
// current entry on Linux). Its current entry is its value and its text, where
// screen readers read a list's entry (Orca reads the text, or the selected
// entry of the list that is its child), and the list it opens is its child,
// with its selection kept on the current entry.
class TComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
    addControllingSignal(QLatin1String("activated(int)"));
    SelectInList(combo, combo->currentIndex());
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int index) {
      SelectInList(combo, index);
      // A change by key on the closed list: Qt 6.4's bridge reports it as a
      // name change (which Orca ignores for a drop-down list) and a selection
      // change (which it does not speak). Reported as the entry of the list
      // taking the focus, it is spoken as an entry, as in a list that is
      // open, and not as an announcement ("notification ...").
      if (combo->hasFocus() && !combo->view()->isVisible() && index >= 0) {
        QAccessibleEvent focused(combo->view(), QAccessible::Focus);
        focused.setChild(index);
        Send(focused);
      }
    });
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Value) return QAccessibleWidget::text(type);
    return Entry();
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Combo()->view() ? 0 : -1;
  }

  QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      Combo()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  // The current entry as read-only text.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return Entry().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Entry().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(object()); }
  QString Entry() const { return SpokenEntry(Combo(), Combo()->currentIndex()); }

  static void SelectInList(QComboBox* combo, int index) {
    QItemSelectionModel* selection = combo->view() ? combo->view()->selectionModel() : nullptr;
    if (!selection) return;
    const QModelIndex entry = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    // Selected only: a list view reports every change of its current entry
    // as a focus event, even while it is closed.
    selection->select(entry, QItemSelectionModel::ClearAndSelect);
  }
};

// A caption as it is read: "&&" shows one '&', a single '&' only marks the
// shortcut letter after it.
QString WithoutMnemonic(const QString& caption) {
  QString spoken;
  spoken.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) {
      spoken += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
      spoken += QLatin1Char('&');
      ++i;
    }
  }
  return spoken;
}

// A strip that takes the focus reports its current tab as focused too, after
// the strip itself (Qt reports the focus of a widget after its focus-in
// event), so a screen reader says which slot or page is current.
class TReportCurrentTab : public QObject {
 public:
  explicit TReportCurrentTab(QTabBar* bar) : QObject(bar) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* bar = static_cast<QTabBar*>(watched);
      QMetaObject::invokeMethod(
          bar,
          [bar] {
            if (!bar->hasFocus() || bar->currentIndex() < 0) return;
            QAccessibleEvent focus(bar, QAccessible::Focus);
            focus.setChild(bar->currentIndex());
            Send(focus);
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

// One tab of a tab strip.
class TTab : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QObject* object() const override { return nullptr; }
  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text type) const override {
    if (!isValid() || type != QAccessible::Name) return {};
    return SpokenTabName(bar_, index_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect tab = bar_->tabRect(index_);
    return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = bar_->currentIndex() == index_;
    state.focused = state.selected && bar_->hasFocus();
    state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
    state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
    return state;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (isValid() && action == pressAction()) bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// A tab strip with a name of its own ("Save slots", "Pages"): Qt's own names
// a strip after its current tab, so a screen reader that keeps the first
// name it heard keeps an old title. Its tabs are read fresh each time.
class TTabStrip : public QAccessibleWidget {
 public:
  explicit TTabStrip(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TTabStrip() override {
    for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Bar()->count()) return nullptr;
    auto found = tabs_.find(index);
    if (found == tabs_.end()) {
      found = tabs_.emplace(index, QAccessible::registerAccessibleInterface(new TTab(Bar(), index))).first;
    }
    return QAccessible::accessibleInterface(found->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < Bar()->count(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int index = Bar()->tabAt(Bar()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
  }
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && !Bar()->accessibleName().isEmpty()) return Bar()->accessibleName();
    return QAccessibleWidget::text(type);
  }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(object()); }
  mutable std::map<int, QAccessible::Id> tabs_;
};

// Speaks a short message through screen readers: a notification that shows
// for a moment. Qt 6.4's bridge sends name and description changes without
// their text and has no announcement event; a notification that shows is
// spoken with its name.
class TAnnouncer : public QWidget {
 public:
  explicit TAnnouncer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("QSlider")) return new TSlider(static_cast<QAbstractSlider*>(object));
  // Only lists that carry a name of their own: the others (the file
  // dialog's) keep Qt's own interface, which names them after their entry.
  if (className == QLatin1String("QComboBox")) {
    auto* combo = static_cast<QComboBox*>(object);
    if (!combo->isEditable() && !combo->accessibleName().isEmpty()) return new TComboBox(combo);
  }
  // Only strips that carry a name of their own.
  if (className == QLatin1String("QTabBar") && !static_cast<QTabBar*>(object)->accessibleName().isEmpty()) {
    return new TTabStrip(static_cast<QTabBar*>(object));
  }
  if (auto* announcer = dynamic_cast<TAnnouncer*>(object)) {
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  }
  // A notice inside the window is an alert: screen readers speak it when it shows.
  if (className == QLatin1String("TNoticeBar")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  }
  // Only the dialogs marked modal; Qt's message and file dialogs keep their
  // own interfaces.
  if (auto* dialog = qobject_cast<QDialog*>(object); dialog && dialog->property(ModalDialog).toBool()) {
    return new TDialog(dialog);
  }
  return nullptr;
}

}  // namespace

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

QString SpokenName(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  QString name = accessible ? accessible->text(QAccessible::Name) : QString();
  name.remove(QLatin1Char('&'));
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name.trimmed();
}

QString SpokenTabName(const QTabBar* bar, int index) {
  const QString spoken = bar->accessibleTabName(index);
  return spoken.isEmpty() ? WithoutMnemonic(bar->tabText(index)) : spoken;
}

void NameTabStrip(QTabBar* bar, const QString& name) {
  bar->setAccessibleName(name);
  bar->installEventFilter(new TReportCurrentTab(bar));
}

void TabTextChanged(QTabBar* bar, int index) {
  QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
  if (QAccessibleInterface* tab = strip ? strip->child(index) : nullptr) {
    QAccessibleEvent event(tab, QAccessible::NameChanged);
    Send(event);
  }
}

void SetSpokenValue(QAbstractSlider* slider, const QString& text) {
  if (slider->property(SpokenValue).toString() == text) return;
  slider->setProperty(SpokenValue, text);
  slider->setAccessibleDescription(text);
  QAccessibleValueChangeEvent event(slider, slider->value());
  Send(event);
  // The text itself reaches a screen reader only through an announcement.
  if (slider->hasFocus()) Announce(slider, text);
}

void MarkModal(QDialog* dialog) { dialog->setProperty(ModalDialog, true); }

namespace {
Watcher& SentWatcher() {
  static Watcher watcher;
  return watcher;
}
}  // namespace

void Send(QAccessibleEvent& event) {
  if (const Watcher& watcher = SentWatcher()) watcher(event);
  QAccessible::updateAccessibility(&event);
}

void WatchSent(Watcher watcher) { SentWatcher() = std::move(watcher); }

void SetSpokenNumberOffset(QAbstractSlider* slider, int offset) { slider->setProperty(CountsFrom, offset); }

void ReportActive(QWidget* window) {
  QAccessible::State changed;
  changed.active = true;
  QAccessibleStateChangeEvent event(window, changed);
  Send(event);
}

void Announce(QWidget* anywhere, const QString& text) {
  if (!anywhere || text.isEmpty()) return;
  QWidget* window = anywhere->window();
  TAnnouncer* announcer = nullptr;
  for (QWidget* child : window->findChildren<QWidget*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly)) {
    if ((announcer = dynamic_cast<TAnnouncer*>(child))) break;
  }
  if (!announcer) announcer = new TAnnouncer(window);
  announcer->hide();
  announcer->setAccessibleName(text);
  announcer->show();
}

}  // namespace Accessibility
