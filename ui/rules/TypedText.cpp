#include "ui/rules/TypedText.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace TypedText {

QString Apply(const QString& text, const Rule& rule) {
  QString kept;
  for (const char32_t c : text.toUcs4()) {
    if (const auto allowed = rule(c)) kept += *allowed;
  }
  return kept;
}

namespace {

bool IsPrintable(const QString& text) {
  const QList<uint> characters = text.toUcs4();
  return !characters.isEmpty() && QChar::isPrint(characters.first());
}

bool FilterKey(QLineEdit* edit, const QKeyEvent* key, const Rule& rule) {
  const QString text = key->text();
  if (!IsPrintable(text)) return false;  // editing keys: arrows, Backspace, Delete ...
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  const bool control = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  // Ctrl alone makes a shortcut or an editing command (undo, copy, paste).
  // Ctrl with Alt is AltGr on some systems, and types a character.
  if (control && !alt) return false;
  // Alt or Meta with a key is a command, not typing, even when the key
  // carries text: nothing reaches the field.
  if ((alt || (modifiers & Qt::MetaModifier)) && !control) return true;
  const QString allowed = Apply(text, rule);
  if (allowed == text) return false;
  if (!allowed.isEmpty()) edit->insert(allowed);
  return true;
}

bool FilterInputMethod(QLineEdit* edit, QInputMethodEvent* event, const Rule& rule) {
  const QString commit = event->commitString();
  if (commit.isEmpty()) return false;  // composing: shown, not yet typed
  const QString allowed = Apply(commit, rule);
  if (allowed == commit) return false;
  // The same event with only what is allowed committed, so the input method's
  // composition state ends as it would have.
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(allowed, event->replacementStart(), event->replacementLength());
  QCoreApplication::sendEvent(edit, &filtered);
  return true;
}

}  // namespace

bool Filter(QLineEdit* edit, QEvent* event, const Rule& rule) {
  switch (event->type()) {
    case QEvent::KeyPress: return FilterKey(edit, static_cast<QKeyEvent*>(event), rule);
    case QEvent::InputMethod: return FilterInputMethod(edit, static_cast<QInputMethodEvent*>(event), rule);
    default: return false;
  }
}

}  // namespace TypedText
