#pragma once
// One page of the slot view. Its controls are a snapshot of one save slot,
// not a live view of it: Show copies the slot into them, Store copies them
// back. The window runs both over every page.

#include <QLineEdit>
#include <QList>

#include "model/CVsave.h"

#include <QWidget>

class QLineEdit;

// Builds a page's form into it. Children made inside a widget that is
// already shown stay hidden until they are shown one by one: a page built
// while it is the current one is hidden for the moment, so that its
// controls show with it.
template <class Form>
void SetUpPageForm(Form& form, QWidget* page) {
  const bool shown = page->isVisible();
  if (shown) page->hide();
  form.setupUi(page);
  if (shown) page->show();
}

class TSlotPage {
 public:
  virtual ~TSlotPage() = default;

  virtual void Show(const TPartida& slot) = 0;
  // The slot shown already, shown again after an undo, a redo or a reload:
  // what moved or came back is where the player is.
  virtual void ShowAgain(const TPartida& slot) { Show(slot); }
  // Throws EConvertError for a field that does not convert; the fields
  // stored before it stay stored.
  virtual void Store(TPartida& slot) const = 0;
  // Every control of the page; the page itself stays selectable.
  virtual void SetEnabled(bool enabled) = 0;
  // The tab widget's page the controls were built into.
  virtual QWidget* Page() const = 0;
  // The page's numeric fields whose numbers are width bytes wide.
  virtual QList<QLineEdit*> NumberFields(std::size_t /*width*/) const { return {}; }
};

// Shows text in a field where it differs from what the field shows, or where
// the field still holds typing of its own to undo (setting the text ends
// that typing's history, as every showing of a slot always has). A field
// left alone sends nothing to a screen reader: an undo shows the whole slot
// again, and some seventy rewritten fields flooded it.
inline void SetTextIfOther(QLineEdit* field, const QString& text) {
  if (field->text() != text || field->isUndoAvailable() || field->isRedoAvailable()) field->setText(text);
}
