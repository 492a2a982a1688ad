#pragma once
// The player's language: chosen from the system's at start-up (LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG on Linux, the user's display language on
// Windows), the first of the player's languages the program has a
// translation for, unless English comes first. English is the program's own
// text, so under English or the C locale nothing is installed and every text
// and number stays as it always was.

#include <QLocale>
#include <QString>

namespace Language {

// Installs the program's translation and Qt's own (file dialogs, standard
// buttons) for the player's language, for the window and for the messages
// of the layers below it. Returns the language installed ("de", "pt_BR"),
// or an empty string for English. Needs the application object.
QString Install();

// Whether a translation is installed (the program speaks another language
// than English).
bool Translated();

// The locale the program writes dates and numbers in: the translation's
// language, else C (as it always wrote them, whatever the system's).
QLocale Locale();

// A number as the player's language writes it ("65.535" in German); as
// ever ("65535") in English.
QString Number(qlonglong value);

}  // namespace Language
