#include "ui/desktop/Accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTabBar>

#include <map>
#include <memory>

namespace Accessibility {

namespace {

const char* const SpokenValue = "spokenValue";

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

  QVariant currentValue() const override { return Slider()->value(); }
  void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Slider()->maximum(); }
  QVariant minimumValue() const override { return Slider()->minimum(); }
  QVariant minimumStepSize() const override { return Slider()->singleStep(); }

 private:
  QAbstractSlider* Slider() const { return static_cast<QAbstractSlider*>(object()); }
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

// A drop-down list (not editable): named after its label, as other controls
// are (Qt's own names it after its current text on Linux), and its value is
// the chosen entry, or that entry's spoken text (a blank entry says "No
// item"). The open list is a window of its own, read as any list.
class TComboBox : public QAccessibleWidget {
 public:
  explicit TComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
    addControllingSignal(QLatin1String("activated(int)"));
  }
  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Value) return QAccessibleWidget::text(type);
    const QComboBox* combo = Combo();
    const QVariant spoken = combo->itemData(combo->currentIndex(), Qt::AccessibleTextRole);
    return spoken.isValid() ? spoken.toString() : combo->currentText();
  }
  QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      Combo()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(object()); }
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
    const QString spoken = bar_->accessibleTabName(index_);
    return spoken.isEmpty() ? WithoutMnemonic(bar_->tabText(index_)) : spoken;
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

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("QSlider")) return new TSlider(static_cast<QAbstractSlider*>(object));
  if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(object)->isEditable()) {
    return new TComboBox(static_cast<QComboBox*>(object));
  }
  // Only strips that carry a name of their own.
  if (className == QLatin1String("QTabBar") && !static_cast<QTabBar*>(object)->accessibleName().isEmpty()) {
    return new TTabStrip(static_cast<QTabBar*>(object));
  }
  // A notice inside the window is an alert: screen readers speak it when it shows.
  if (className == QLatin1String("TNoticeBar")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  }
  if (auto* dialog = qobject_cast<QDialog*>(object); dialog && className == dialog->metaObject()->className()) {
    // Only our own dialogs and QDialog itself; Qt's message and file dialogs
    // keep their own interfaces.
    if (className.startsWith(QLatin1String("Tfrm")) || className == QLatin1String("QDialog"))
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

void TabTextChanged(QTabBar* bar, int index) {
  QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
  if (QAccessibleInterface* tab = strip ? strip->child(index) : nullptr) {
    QAccessibleEvent event(tab, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void SetSpokenValue(QAbstractSlider* slider, const QString& text) {
  if (slider->property(SpokenValue).toString() == text) return;
  slider->setProperty(SpokenValue, text);
  slider->setAccessibleDescription(text);
  QAccessibleValueChangeEvent event(slider, slider->value());
  QAccessible::updateAccessibility(&event);
}

}  // namespace Accessibility
