#pragma once
// What assistive tools (screen readers) are told beyond Qt's defaults:
// sliders whose value means something other than its number speak that
// meaning, drop-down lists are named by their label, tab strips carry names
// of their own, dialogs say that they are modal, and a notice inside the
// window (TNoticeBar) is an alert, spoken when it shows.

#include <functional>

class QAbstractSlider;
class QAccessibleEvent;
class QDialog;
class QString;
class QTabBar;
class QWidget;

namespace Accessibility {

// Installs the interfaces below for every slider, dialog, drop-down list
// and named tab strip; once is enough, more calls change nothing.
void Install();

// A dialog run with exec(), which blocks the rest of the program: assistive
// tools are told it is modal. Called before the dialog shows.
void MarkModal(QDialog* dialog);

// Names a tab strip ("Save slots"): the strip is read by that name, and
// when it takes the focus its current tab is reported as focused too.
void NameTabStrip(QTabBar* bar, const QString& name);

// A control's name as it is spoken, without a label's mnemonic and colon
// ("Level" for a field labelled "&Level:").
QString SpokenName(QWidget* control);

// A tab's caption as it is spoken ("&&" is one "&").
QString SpokenTabName(const QTabBar* bar, int index);

// Tells assistive tools that a tab's caption changed (a slot's title).
void TabTextChanged(QTabBar* bar, int index);

// The slider's value as it is spoken ("MEND - ARC", "Nothing"): its value
// text, and its description too, where the desktop's bridge carries no value
// text. A change is announced as a change of the value.
void SetSpokenValue(QAbstractSlider* slider, const QString& text);

// The number assistive tools are told is the slider's position plus offset
// (a slider whose positions 0 to 3 mean one to four travellers says 1 to 4).
void SetSpokenNumberOffset(QAbstractSlider* slider, int offset);

// Tells assistive tools that window is now the active window (for an
// activation that Qt made itself, of which its bridge says nothing).
void ReportActive(QWidget* window);

// Has screen readers speak text now (a command's result, a change they
// would not otherwise hear), from anywhere in a window.
void Announce(QWidget* anywhere, const QString& text);

// Every event the program itself sends to assistive tools (a focused tab,
// a changed caption, a slider's value) passes through Send. Qt drops them
// where no screen reader listens, which is where the tests run: a test
// watches them here instead.
void Send(QAccessibleEvent& event);
using Watcher = std::function<void(const QAccessibleEvent& event)>;
// Test seam: watcher sees every event Send passes on, until the next call
// (an empty watcher stops watching).
void WatchSent(Watcher watcher);

}  // namespace Accessibility
