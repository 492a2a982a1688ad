// The editor in the player's language, started as the program starts: the
// language comes from the environment the test runs in (LANGUAGE, set by
// the test's entry in CMake, one entry for each language and scale).
// Checks that the language is the one asked for, that the menus, pages, a
// refusal and a spoken result are in it, and that every text of the fixed
// form, its pages and its dialogs fits the control it is in.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "ModalHelpers.h"
#include "SaveImageBuilder.h"
#include "WindowFixture.h"
#include "ui/desktop/AppStyle.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/Language.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ChangesDialog.h"
#include "ui/dialogs/CopySaveDialog.h"
#include "ui/dialogs/VersionsDialog.h"

using namespace TestImages;

namespace {

// What a player reads in each language, written out here rather than taken
// from the translations, so that a lost or wrong translation shows.
struct TWords {
  QString installed;  // what Language::Install() reports
  QStringList menus;  // the menu bar
  QStringList pages;  // the first two page tabs
  QString refusal;    // opening a 100-byte file that is no save; %1: 16384 as the language writes it
  QString saved;      // spoken after a save
};

const QMap<QString, TWords>& Expected() {
  static const QMap<QString, TWords> words{
      {"en",
       {"",
        {"&File", "&Edit", "&View", "&Help"},
        {"General", "Items"},
        "Invalid file format.\nThe file is 100 bytes long (a save is at least %1 bytes) and does not start with the "
        "save signature: it may be another game's save or a save state.",
        "Saved game.srm"}},
      {"de",
       {"de",
        {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
        {"Allgemein", "Gegenstände"},
        "Ungültiges Dateiformat.\nDie Datei ist 100 Bytes lang (ein Spielstand hat mindestens %1 Bytes) und beginnt "
        "nicht mit der Spielstandkennung: es ist womöglich der Spielstand eines anderen Spiels oder ein "
        "Schnellspeicherstand.",
        "game.srm gespeichert"}},
      {"es",
       {"es",
        {"&Archivo", "&Editar", "&Ver", "Ay&uda"},
        {"General", "Objetos"},
        "Formato de archivo no válido.\nEl archivo mide 100 bytes (una partida tiene al menos %1 bytes) y no empieza "
        "con la firma de partida: puede ser la partida de otro juego o un estado guardado.",
        "game.srm guardado"}},
      {"fr",
       {"fr",
        {"&Fichier", "É&dition", "&Affichage", "A&ide"},
        {"Général", "Objets"},
        "Format de fichier non valide.\nLe fichier fait 100 octets (une sauvegarde en fait au moins %1) et ne "
        "commence pas par la signature des sauvegardes : c'est peut-être la sauvegarde d'un autre jeu ou un état de "
        "sauvegarde.",
        "game.srm enregistré"}},
      {"pt_BR",
       {"pt_BR",
        {"&Arquivo", "&Editar", "E&xibir", "Aj&uda"},
        {"Geral", "Itens"},
        "Formato de arquivo inválido.\nO arquivo tem 100 bytes (um save tem pelo menos %1 bytes) e não começa com a "
        "assinatura de save: pode ser o save de outro jogo ou um save state.",
        "game.srm salvo"}},
  };
  return words;
}

// The language this run is for: LANGUAGE as the test's entry sets it, or
// English where it sets none.
QString AskedFor() {
  const QString asked = qEnvironmentVariable("LANGUAGE");
  return asked.isEmpty() ? QStringLiteral("en") : asked;
}

QString WithoutMnemonic(QString text) {
  text.replace(QRegularExpression("&(?!&)"), QString());
  return text.replace("&&", "&");
}

// Why a control's text does not fit it, or an empty string when it does:
// the width the text needs against the room the control gives it.
QString Clipped(const QWidget* widget) {
  const QFontMetrics metrics(widget->font());
  int needed = 0;
  int room = 0;
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText) return {};
    text = label->text();
    if (label->wordWrap()) {
      // A wrapped text must fit the label's height at its width.
      if (label->heightForWidth(label->width()) > label->height()) {
        return QString("\"%1\" needs %2 px of height, has %3")
            .arg(text)
            .arg(label->heightForWidth(label->width()))
            .arg(label->height());
      }
      return {};
    }
    const QStringList lines = WithoutMnemonic(text).split('\n');
    for (const QString& line : lines) needed = std::max(needed, metrics.horizontalAdvance(line));
    room = label->contentsRect().width() - 2 * label->margin();
  } else if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
    // The room beside the box or the circle.
    const auto* button = static_cast<const QAbstractButton*>(widget);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    text = button->text();
    needed = metrics.horizontalAdvance(WithoutMnemonic(text));
    const auto contents =
        qobject_cast<const QCheckBox*>(widget) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    room = button->style()->subElementRect(contents, &option, button).width();
  } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
    if (push->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    text = push->text();
    needed =
        metrics.horizontalAdvance(WithoutMnemonic(text)) + (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
    room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width() -
           push->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, push);
  } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
    // A strip too narrow for its tabs elides their captions.
    const bool across = tabs->shape() == QTabBar::RoundedNorth || tabs->shape() == QTabBar::RoundedSouth;
    needed = across ? tabs->sizeHint().width() : tabs->sizeHint().height();
    room = across ? tabs->width() : tabs->height();
    for (int i = 0; i < tabs->count(); ++i) text += tabs->tabText(i) + " ";
  } else {
    return {};
  }
  if (needed <= room) return {};
  return QString("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room);
}

// Captions of one menu or window that underline the same letter, as
// "first / second".
QStringList SameLetter(const QStringList& captions) {
  QStringList clashes;
  QMap<QChar, QString> taken;
  for (const QString& caption : captions) {
    const QRegularExpressionMatch mnemonic = QRegularExpression("&([^&])").match(caption);
    if (!mnemonic.hasMatch()) continue;
    const QChar key = mnemonic.captured(1).at(0).toLower();
    if (taken.contains(key)) clashes << taken[key] + " / " + caption;
    taken[key] = caption;
  }
  return clashes;
}

bool IsTextControl(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
  return qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// Where a control draws, in its parent: a label's text where its alignment
// puts it, a check box's box and text, any other control whole.
QRect Drawn(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    const QFontMetrics metrics(label->font());
    const QString text = WithoutMnemonic(label->text());
    const QRect inside = label->contentsRect().translated(label->pos());
    const QRect line = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           metrics.size(0, text).boundedTo(inside.size()), inside);
    if (text.contains('\n')) return line;
    // One line: its glyphs, not the line's leading above and below them.
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent()) & line;
  }
  if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
    const QSize used(std::min(widget->width(), widget->sizeHint().width()), widget->height());
    return QStyle::alignedRect(widget->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, used, widget->geometry());
  }
  return widget->geometry();
}

// Each text control that does not fit, and each that overlaps a control
// beside it, among the visible children of form.
QStringList Faults(QWidget* form) {
  QStringList faults;
  const QString where = form->objectName();
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(form->window())) continue;
    const QString clipped = Clipped(widget);
    if (!clipped.isEmpty()) faults << where + "/" + widget->objectName() + ": " + clipped;
    if (!IsTextControl(widget)) continue;
    const QWidget* parent = widget->parentWidget();
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == widget || !other->isVisibleTo(form->window()) || other->isWindow()) continue;
      // A text over its neighbour: another text, a field or a list (a
      // picture behind a text is the artwork's own).
      const bool neighbour = IsTextControl(other) || other->focusPolicy() != Qt::NoFocus;
      const bool bothTexts = IsTextControl(other);
      if (neighbour && Drawn(widget).intersects(Drawn(other)) && (!bothTexts || widget < other)) {
        faults << where + "/" + widget->objectName() + " overlaps " + other->objectName();
      }
    }
  }
  return faults;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // As the program starts: the language first, then the style, then the
  // form's face where it is shipped beside the program (the Windows zip;
  // the Windows tests have it beside them too), so texts are measured in
  // the face players see.
  void initTestCase() {
    installed_ = Language::Install();
    InstallAppStyle();
    if (Fonts::LoadBundled(QCoreApplication::applicationDirPath() + "/fonts")) Fonts::UseFormFaceEverywhere();
    QVERIFY2(Expected().contains(AskedFor()), qPrintable("no expected words for " + AskedFor()));
  }

  void theSystemsLanguageIsInstalled() {
    QCOMPARE(installed_, Expected()[AskedFor()].installed);
    QCOMPARE(Language::Translated(), !installed_.isEmpty());
  }

  void menusPagesAndARefusalAreInTheLanguage() {
    const TWords& words = Expected()[AskedFor()];
    WindowFixture f;
    QStringList menus;
    for (QAction* menu : f.window->menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, words.menus);
    auto* pages = f.Find<QTabWidget>("PgCtrlPri");
    QCOMPARE((QStringList{pages->tabText(0), pages->tabText(1)}), words.pages);

    const QString bad = f.Path("short.srm");
    TestImages::Write(bad, TImage(100, 0x41));
    f.OpenPath(bad);
    const QString number = installed_.isEmpty() ? QString::number(16384) : QLocale().toString(16384);
    QCOMPARE(f.Errors(), QStringList{words.refusal.arg(number)});
  }

  // Alt and a letter reaches one menu, and in a menu one command: no two
  // captions of a menu bar, a menu or the Versions window underline the
  // same letter.
  void mnemonicsAreUniqueInEachMenuAndWindow() {
    WindowFixture f;
    const auto captions = [](const QList<QAction*>& actions) {
      QStringList texts;
      for (const QAction* action : actions) texts << action->text();
      return texts;
    };
    QStringList clashes = SameLetter(captions(f.window->menuBar()->actions()));
    for (QAction* title : f.window->menuBar()->actions()) {
      if (title->menu()) clashes << SameLetter(captions(title->menu()->actions()));
    }
    // And in the Versions window, its buttons and labelled lists.
    f.OpenImage(Plausible(3));
    f.Action("acVersions")->trigger();
    auto* versions = f.window->findChild<TVersionsDialog*>();
    QVERIFY(versions != nullptr);
    QStringList inWindow;
    for (QWidget* widget : versions->findChildren<QWidget*>()) {
      if (const auto* button = qobject_cast<QAbstractButton*>(widget)) inWindow << button->text();
      if (const auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) inWindow << label->text();
    }
    clashes << SameLetter(inWindow);
    versions->close();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
  }

  void aSavedFileIsSpokenInTheLanguage() {
    WindowFixture f;
    f.OpenImage(Plausible(7));
    Announcements heard;
    f.Save(Platform::Answer::No);
    QVERIFY2(heard.said.contains(Expected()[AskedFor()].saved), qPrintable(heard.said.join(" | ")));
  }

  // Every page of the window and every dialog, with a file open so that
  // every control shows.
  void everyTextFitsItsControl() {
    WindowFixture f;
    f.OpenImage(Plausible(11));
    QStringList faults;
    auto* pages = f.Find<QTabWidget>("PgCtrlPri");
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      QApplication::processEvents();
      faults << Faults(pages->widget(i));
    }
    faults << Faults(f.window->menuBar());
    for (QWidget* strip : {static_cast<QWidget*>(pages->tabBar()), static_cast<QWidget*>(f.SlotTabs())}) {
      const QString clipped = Clipped(strip);
      if (!clipped.isEmpty()) faults << strip->objectName() + ": " + clipped;
    }

    WhenShown<TfrmCopySave>([&faults](TfrmCopySave* dialog) {
      faults << Faults(dialog);
      dialog->findChild<QPushButton*>("btnCancel")->click();
    });
    f.Action("acCopySave")->trigger();
    WhenShown<TfrmSobre>([&faults](TfrmSobre* dialog) {
      faults << Faults(dialog);
      dialog->findChild<QPushButton*>("Button1")->click();
    });
    f.Action("acSobre")->trigger();

    // An edit, so the Changes window lists a row.
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "12");
    f.Leave();
    f.Action("acChanges")->trigger();
    auto* changes = f.window->findChild<TChangesDialog*>();
    QVERIFY(changes != nullptr && QTest::qWaitForWindowExposed(changes));
    faults << Faults(changes);
    changes->close();
    f.Action("acVersions")->trigger();
    auto* versions = f.window->findChild<TVersionsDialog*>();
    QVERIFY(versions != nullptr && QTest::qWaitForWindowExposed(versions));
    faults << Faults(versions);
    versions->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

 private:
  QString installed_;
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
