#include "ui/desktop/Accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>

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

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("QSlider")) return new TSlider(static_cast<QAbstractSlider*>(object));
  if (auto* dialog = qobject_cast<QDialog*>(object); dialog && className == dialog->metaObject()->className()) {
    // Only our own dialogs and QDialog itself; Qt's message and file dialogs
    // keep their own interfaces.
    if (className.startsWith(QLatin1String("Tfrm")) || className == QLatin1String("QDialog")) return new TDialog(dialog);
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

void SetSpokenValue(QAbstractSlider* slider, const QString& text) {
  if (slider->property(SpokenValue).toString() == text) return;
  slider->setProperty(SpokenValue, text);
  slider->setAccessibleDescription(text);
  QAccessibleValueChangeEvent event(slider, slider->value());
  QAccessible::updateAccessibility(&event);
}

}  // namespace Accessibility
