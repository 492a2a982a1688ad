#pragma once
// Filters the text typed into a field, however it arrives: as a key press
// (with or without Alt, AltGr or Meta) or as input-method text (dead keys,
// compose sequences, on-screen keyboards). Pasting is not typing and is
// left alone.

#include <QString>

#include <functional>
#include <optional>

class QEvent;
class QLineEdit;

namespace TypedText {

// What one typed character becomes in the field, or nothing to discard it.
using Rule = std::function<std::optional<QChar>(char32_t)>;

// Handles a KeyPress or InputMethod event of edit by rule. Returns true when
// the event was consumed (what was allowed of it has been inserted).
bool Filter(QLineEdit* edit, QEvent* event, const Rule& rule);

// The text as rule lets it through, character by character (not by UTF-16
// unit: an emoji is one character).
QString Apply(const QString& text, const Rule& rule);

}  // namespace TypedText
