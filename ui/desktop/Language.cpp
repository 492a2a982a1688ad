#include "ui/desktop/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "files/Words.h"

namespace Language {
namespace {

bool Installed = false;

// The layers below the window word their messages through this.
std::string TranslateWords(const char* context, const char* text) {
  const QString translated = QCoreApplication::translate(context, text);
  if (translated == QLatin1String(text)) return {};
  return translated.toStdString();
}

std::string WriteNumber(std::int64_t value) { return Number(value).toStdString(); }

// Where Qt's own translations are: beside the program (the Windows zip
// carries them in translations/), else where Qt was installed (Debian's
// qt6-translations-l10n).
QStringList QtTranslationFolders() {
  return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool IsEnglish(const QString& language) {
  return language == QLatin1String("C") || language.startsWith(QLatin1String("en"));
}

// Installs the translation for one of the player's languages, if the
// program has one; returns the language installed.
QString InstallFor(const QString& language) {
  const QLocale locale(language);
  if (locale.language() == QLocale::C || locale.language() == QLocale::English) return {};
  auto* program = new QTranslator(QCoreApplication::instance());
  if (!program->load(locale, QStringLiteral("cvsaveeditor"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    delete program;
    return {};
  }
  QCoreApplication::installTranslator(program);
  for (const QString& folder : QtTranslationFolders()) {
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(qt);
      break;
    }
    delete qt;
  }
  Words::SetTranslator(TranslateWords);
  Words::SetNumberWriter(WriteNumber);
  // Dates and numbers in the messages follow the language they are in.
  QLocale::setDefault(locale);
  Installed = true;
  return program->language();
}

}  // namespace

QString Install() {
  // The player's languages in order; the first one translated wins, and
  // English, the program's own, wins where it comes first.
  for (const QString& language : QLocale::system().uiLanguages()) {
    if (IsEnglish(language)) return {};
    const QString installed = InstallFor(language);
    if (!installed.isEmpty()) return installed;
  }
  return {};
}

bool Translated() { return Installed; }

QLocale Locale() { return Installed ? QLocale() : QLocale::c(); }

// The C locale writes no group separators: "65535", as QString::number.
QString Number(qlonglong value) { return Locale().toString(value); }

}  // namespace Language
