#pragma once
// What assistive tools (screen readers) are told beyond Qt's defaults:
// sliders whose value means something other than its number speak that
// meaning, drop-down lists are named by their label, tab strips carry names
// of their own, dialogs say that they are modal, and a notice inside the
// window (TNoticeBar) is an alert, spoken when it shows.

class QAbstractSlider;
class QString;
class QTabBar;

namespace Accessibility {

// Installs the interfaces below for every slider, dialog, drop-down list
// and named tab strip; once is enough, more calls change nothing.
void Install();

// Tells assistive tools that a tab's caption changed (a slot's title).
void TabTextChanged(QTabBar* bar, int index);

// The slider's value as it is spoken ("MEND - ARC", "Nothing"): its value
// text, and its description too, where the desktop's bridge carries no value
// text. A change is announced as a change of the value.
void SetSpokenValue(QAbstractSlider* slider, const QString& text);

}  // namespace Accessibility
