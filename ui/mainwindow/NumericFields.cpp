// The 33 numeric fields: digits only from the keyboard, clamped to their
// field's range as the user types, normalised when left. Also the window's
// event filter, which routes the events of the fields and lists that need
// more than Qt's signals.

#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QToolBar>

#include "ui/rules/Convert.h"
#include "ui/widgets/ItemList.h"
#include "ui/desktop/Platform.h"
#include "ui/rules/TypedText.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui_MainWindow.h"
#include "ui_InventoryPage.h"

using Platform::Guard;

namespace {

const char* const DigitsOnly = "digitsOnly";

// A value beyond either end of the field's range becomes that end.
void Clamp(QLineEdit* edit, int limit) {
  const QString text = edit->text();
  if (text.isEmpty()) return;  // the user may clear the field while typing
  const int value = StrToInt(text);
  if (value > limit) {
    edit->setText(QString::number(limit));
  } else if (value < 0) {
    edit->setText(QStringLiteral("0"));
  }
}

// Focus that moves to a popup or another window is no exit from the field.
bool LeavesField(const QFocusEvent* event) {
  return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

void TfrmPri::ConnectNumericEdits(const QList<QLineEdit*>& bytes, const QList<QLineEdit*>& words) {
  byteEdits_ << bytes;
  wordEdits_ << words;
  for (QLineEdit* edit : bytes) {
    connect(edit, &QLineEdit::textChanged, this, Guard(this, [this, edit](const QString&) { EditByteChange(edit); }));
    edit->installEventFilter(this);
  }
  for (QLineEdit* edit : words) {
    connect(edit, &QLineEdit::textChanged, this, Guard(this, [this, edit](const QString&) { EditWordChange(edit); }));
    edit->installEventFilter(this);
  }
}

QLineEdit* TfrmPri::NumericEdit(QObject* object) const {
  auto* edit = qobject_cast<QLineEdit*>(object);
  return edit && (byteEdits_.contains(edit) || wordEdits_.contains(edit)) ? edit : nullptr;
}

void TfrmPri::EditByteChange(QLineEdit* edit) { Clamp(edit, 255); }
void TfrmPri::EditWordChange(QLineEdit* edit) { Clamp(edit, 65535); }

void TfrmPri::EditNumEnter(QLineEdit* edit) { edit->setProperty(DigitsOnly, true); }

void TfrmPri::EditExit(QLineEdit* edit) {
  if (edit->text().isEmpty()) edit->setText(QStringLiteral("0"));
  const QString normal = QString::number(StrToInt(edit->text()));
  if (normal != edit->text()) edit->setText(normal);
}

void TfrmPri::NormaliseFocusedEdit() {
  // A field still being typed in (a save by shortcut, say) is normalised as if
  // it had been left, so that what is stored is what the field will show.
  if (QLineEdit* edit = NumericEdit(focusWidget())) EditExit(edit);
}

bool TfrmPri::FilterNumericEvent(QLineEdit* edit, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      EditNumEnter(edit);
      return false;
    case QEvent::FocusOut:
      if (LeavesField(static_cast<QFocusEvent*>(event))) EditExit(edit);
      return false;
    case QEvent::KeyPress:
    case QEvent::InputMethod:
      if (!edit->property(DigitsOnly).toBool()) return false;
      return TypedText::Filter(edit, event, [](char32_t c) -> std::optional<QChar> {
        if (c >= '0' && c <= '9') return QChar(c);
        return std::nullopt;
      });
    default:
      return false;
  }
}

// The window's command shortcuts work anywhere in it: a field that would use
// the same keys itself (Ctrl+A selects a field's text) lets them pass.
bool TfrmPri::IsCommandShortcut(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* action : actions()) {
    if (action->isEnabled() && action->shortcut() == pressed) return true;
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

bool TfrmPri::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  Platform::RunGuarded(this, [&] {
    if (event->type() == QEvent::ShortcutOverride && IsCommandShortcut(static_cast<QKeyEvent*>(event))) {
      event->ignore();  // not taken by the field: the shortcut runs
      consumed = true;
    } else if (watched == ui->tabCtrlPartidas && event->type() == QEvent::KeyPress) {
      consumed = SlotTabsKey(static_cast<QKeyEvent*>(event));
    } else if (QLineEdit* edit = NumericEdit(watched)) {
      consumed = FilterNumericEvent(edit, event);
    } else if (watched == ui->edTitulo) {
      consumed = TypedText::Filter(ui->edTitulo, event, &TfrmPri::TitleCharacter);
      if (event->type() == QEvent::FocusOut && LeavesField(static_cast<QFocusEvent*>(event))) edTituloExit();
    } else if (watched == ui->ToolBarPri && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
      CoolBarPriResize();
    } else if (!PagesBuilt()) {
      // The inventory lists do not exist yet.
    } else if (watched == items_->lbxItemsTem && event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!key->isAutoRepeat()) lbxItemsTemKeyUp(key->key());
    } else if (watched == items_->lbxItemsTem->viewport()) {
      consumed = FilterDragEvent(items_->lbxItemsTem, event);
    } else if (watched == items_->lbxItemsTodos->viewport()) {
      consumed = FilterDragEvent(items_->lbxItemsTodos, event);
    }
  });
  return consumed || QMainWindow::eventFilter(watched, event);
}
