#pragma once
// The window's 33 numeric fields (money and the characters' statistics):
// digits only from the keyboard, clamped to their field's range as the user
// types, normalised when left. The window owns them.

#include <QList>
#include <QObject>

class QLineEdit;
class QWidget;

class TNumericFields : public QObject {
  Q_OBJECT

 public:
  // Errors of the handlers are shown over owner.
  explicit TNumericFields(QWidget* owner);

  // Fields of one byte (0 to 255) and of two (0 to 65535).
  void Add(const QList<QLineEdit*>& bytes, const QList<QLineEdit*>& words);
  // A field still being typed in (a save by shortcut, say) is normalised as
  // if it had been left, so that what is stored is what the field will show.
  void NormaliseFocused(QWidget* focused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* Field(QObject* object) const;
  void EditByteChange(QLineEdit* edit);
  void EditWordChange(QLineEdit* edit);
  void EditNumEnter(QLineEdit* edit);
  void EditExit(QLineEdit* edit);

  QWidget* owner_;
  QList<QLineEdit*> bytes_;
  QList<QLineEdit*> words_;
};
