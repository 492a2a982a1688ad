#pragma once
// The fixed form in another language: every control stands where the form
// puts it, sized for its English text. A translated text that needs more
// room than its control has takes the room beside it (to the right; to the
// left for a label before its field or aligned to the right), within its
// page. In English nothing moves.

class QWidget;

namespace TextFit {

// Widens each label, check box, radio button and push button of form that
// is placed by coordinates (not by a layout) and too narrow for its text;
// does nothing unless a translation is installed.
void Widen(QWidget* form);

}  // namespace TextFit
