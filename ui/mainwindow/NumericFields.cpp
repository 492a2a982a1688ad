/*
 * Keeps number fields to digits within 0 to 255 or 0 to 65535. Add puts each field in one of two
 * lists, ties its text changes to the matching limit and installs this object as its event filter.
 * Keys and input-method text then reach eventFilter before the field, and every changed text
 * reaches Clamp. An empty field is allowed during typing and becomes 0 in EditExit, on focus loss
 * or through NormaliseFocused.
 */
#include "ui/mainwindow/NumericFields.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "ui/desktop/Accessibility.h"
#include "ui/desktop/Language.h"
#include "ui/desktop/Platform.h"
#include "ui/rules/Convert.h"
#include "ui/rules/TypedText.h"

using Platform::Guard;

namespace {

// A value beyond either end of the field's range becomes that end, which is
// said: a screen reader would otherwise not tell that 999 became 255.
void Clamp(QLineEdit* edit, int limit) {
  const QString text = edit->text();
  if (text.isEmpty()) return;  // the user may clear the field while typing
  const int value = StrToInt(text);
  if (value > limit) {
    // setText emits textChanged, so Clamp runs again inside this call: 999 in a byte field becomes
    // 255, and the inner pass finds 255 not above the limit and stops.
    edit->setText(QString::number(limit));
    Accessibility::Announce(edit,
                            QCoreApplication::translate("NumericFields", "Capped at %1").arg(Language::Number(limit)));
  } else if (value < 0) {
    edit->setText(QStringLiteral("0"));
  }
}

// Focus that moves to a popup or another window is no exit from the field.
bool LeavesField(const QFocusEvent* event) {
  return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

TNumericFields::TNumericFields(QWidget* owner) : QObject(owner), owner_(owner) {}

void TNumericFields::Add(const QList<QLineEdit*>& bytes, const QList<QLineEdit*>& words) {
  bytes_ << bytes;
  words_ << words;
  for (QLineEdit* edit : bytes) {
    connect(edit, &QLineEdit::textChanged, this, Guard(owner_, [this, edit](const QString&) { EditByteChange(edit); }));
    edit->installEventFilter(this);
  }
  for (QLineEdit* edit : words) {
    connect(edit, &QLineEdit::textChanged, this, Guard(owner_, [this, edit](const QString&) { EditWordChange(edit); }));
    edit->installEventFilter(this);
  }
}

QLineEdit* TNumericFields::Field(QObject* object) const {
  auto* edit = qobject_cast<QLineEdit*>(object);
  // Null for a null object, for one that is no line edit and for a line edit not given to Add, so
  // callers may pass whatever has the focus.
  return edit && (bytes_.contains(edit) || words_.contains(edit)) ? edit : nullptr;
}

void TNumericFields::NormaliseFocused(QWidget* focused) {
  if (QLineEdit* edit = Field(focused)) EditExit(edit);
}

void TNumericFields::EditByteChange(QLineEdit* edit) { Clamp(edit, 255); }
void TNumericFields::EditWordChange(QLineEdit* edit) { Clamp(edit, 65535); }

// Entering a field needs nothing: its key filter is always on.
void TNumericFields::EditNumEnter(QLineEdit*) {}

void TNumericFields::EditExit(QLineEdit* edit) {
  if (edit->text().isEmpty()) edit->setText(QStringLiteral("0"));
  // Leading zeros go here: "007" converts to 7 and is written back as "7".
  const QString normal = QString::number(StrToInt(edit->text()));
  // setText clears the undo history and moves the cursor, so a text already normal is left alone.
  if (normal != edit->text()) edit->setText(normal);
}

bool TNumericFields::eventFilter(QObject* watched, QEvent* event) {
  QLineEdit* edit = Field(watched);
  if (edit == nullptr) return QObject::eventFilter(watched, event);
  bool consumed = false;
  Platform::RunGuarded(owner_, [&] {
    switch (event->type()) {
      case QEvent::FocusIn: EditNumEnter(edit); break;
      case QEvent::FocusOut:
        if (LeavesField(static_cast<QFocusEvent*>(event))) EditExit(edit);
        break;
      case QEvent::KeyPress:
      case QEvent::InputMethod:
        consumed = TypedText::Filter(edit, event, [](char32_t c) -> std::optional<QChar> {
          if (c >= '0' && c <= '9') return QChar(c);
          return std::nullopt;
        });
        break;
      default: break;
    }
  });
  // True stops the event before the field handles it. Focus events leave it false, so the line
  // edit still does its own focus work.
  return consumed;
}
