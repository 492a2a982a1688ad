// Keyboard use on every layout, focus marks, literal captions, the check
// boxes, the mail link and the names a screen reader reads.

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include "ModalHelpers.h"
#include "WindowFixture.h"
#include "ui/desktop/Accessibility.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/CopySaveDialog.h"

using namespace TestImages;
using Platform::Answer;

namespace {

void SendKey(QWidget* widget, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

void Commit(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

QString AccessibleName(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// What a screen reader says for a control: its name, or on Linux (where a
// drop-down list's name is its current text) the label it is labelled by.
QString SpokenName(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (!accessible) return {};
  for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
    if (!label->text(QAccessible::Name).isEmpty()) return label->text(QAccessible::Name);
  }
  return accessible->text(QAccessible::Name);
}

// Every control a Tab can reach in widget's window, by name, lacking a name
// a screen reader would read.
QStringList Unnamed(QWidget* window) {
  QStringList unnamed;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || widget->window() != window) continue;
    if (qobject_cast<QAbstractScrollArea*>(widget->parentWidget())) continue;  // a list's viewport: the list speaks
    if (SpokenName(widget).trimmed().isEmpty())
      unnamed << widget->objectName() + " (" + widget->metaObject()->className() + ")";
  }
  return unnamed;
}

// A title whose second cell decodes to '&' (the glyph byte past the table).
TImage WithAmpersandTitle(int slot) {
  TImage image = Plausible(80);
  std::span<std::uint8_t, 36> block(image.data() + TitleBlock(slot), 36);
  // The glyph of the cell that shows the X becomes the one that decodes to '&'.
  for (std::size_t k = 0; k < 7; ++k) {
    EncodeTitle(block, "AXB");
    block[22 + 2 * k] = static_cast<std::uint8_t>('&' + 0x8A);
    if (DecodeTitle(block) == "A&B") break;
  }
  return image;
}

}  // namespace

// The events the program sends to assistive tools while this lives (Qt
// itself drops them offscreen, where no screen reader listens).
class AccessibleUpdates {
 public:
  AccessibleUpdates() {
    Accessibility::WatchSent([this](const QAccessibleEvent& event) {
      seen_.append({event.type(), event.object(), event.child()});
    });
  }
  ~AccessibleUpdates() { Accessibility::WatchSent({}); }
  AccessibleUpdates(const AccessibleUpdates&) = delete;
  AccessibleUpdates& operator=(const AccessibleUpdates&) = delete;

  // Whether object was reported as the active window.
  bool ReportedActive(const QObject* object) const {
    for (const auto& [type, from, index] : seen_) {
      if (type == QAccessible::StateChanged && from == object) return true;
    }
    return false;
  }

  // How many times child of object was reported focused.
  int TimesFocused(const QObject* object, int child) const {
    int times = 0;
    for (const auto& [type, from, index] : seen_)
      times += type == QAccessible::Focus && from == object && index == child;
    return times;
  }

  // The child last reported focused of object (-1: none).
  int FocusedChild(const QObject* object) const {
    int child = -1;
    for (const auto& [type, from, index] : seen_) {
      if (type == QAccessible::Focus && from == object) child = index;
    }
    return child;
  }

 private:
  struct Update {
    QAccessible::Event type;
    const QObject* object;
    int child;
  };
  QList<Update> seen_;
};

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  // The system gives the window the keyboard back while a popup of a
  // closing file dialog (its name's completions) is still open: Qt 6.4
  // makes no window active then, and keys and the screen reader were lost.
  // Once the dialog has gone, the window is active and says so.
  void windowIsActiveAgainAfterAFileDialog() {
    WindowFixture f;
    f.OpenImage(Plausible(150));
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QMenu completions;
    completions.addAction("game.srm");
    completions.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&completions));
    f.window->windowHandle()->requestActivate();  // the system's word, during the popup
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window->windowHandle());
    completions.close();
    other.hide();
    QApplication::processEvents();
    QVERIFY2(QApplication::activeWindow() != f.window.get(), "Qt no longer leaves the window inactive here");
    AccessibleUpdates updates;
    Platform::Script::FileName(QString());  // the dialog is cancelled
    f.Action("acAbrir")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f.window.get()));
    QVERIFY(updates.ReportedActive(f.window.get()));
  }

  // Text that arrives with Alt, AltGr or Meta, through an input method, or
  // as a character outside the field's set changes nothing.
  void typedTextIsFiltered_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    const struct {
      const char* name;
      const char* field;
    } fields[] = {{"title", "edTitulo"}, {"money", "edGaldors"}, {"Vela's level", "edVENiv"}};
    for (const auto& [name, field] : fields) {
      const auto row = [&](const char* what) { return QByteArray(name).append(": ").append(what); };
      QTest::newRow(row("Alt+k")) << field << "key" << int(Qt::AltModifier) << "k";
      QTest::newRow(row("Alt+1")) << field << "key" << int(Qt::AltModifier) << "1";
      QTest::newRow(row("Meta+a")) << field << "key" << int(Qt::MetaModifier) << "a";
      QTest::newRow(row("AltGr+q (@)")) << field << "key" << int(Qt::GroupSwitchModifier) << "@";
      QTest::newRow(row("Ctrl+Alt+e (AltGr elsewhere)"))
          << field << "key" << int(Qt::ControlModifier | Qt::AltModifier) << QString(QChar(0x20AC));
      QTest::newRow(row("dead key, then e")) << field << "input method" << 0 << QString(QChar(0xE9));
      QTest::newRow(row("compose u \"")) << field << "input method" << 0 << QString(QChar(0xFC));
      QTest::newRow(row("an emoji key")) << field << "key" << 0 << QString::fromUtf8("\xF0\x9F\x98\x80");
      QTest::newRow(row("an emoji committed")) << field << "input method" << 0 << QString::fromUtf8("\xF0\x9F\x98\x80");
      if (QByteArray(field) != "edTitulo")
        QTest::newRow(row("minus")) << field << "key" << 0 << "-";  // the title takes one
    }
  }

  void typedTextIsFiltered() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    WindowFixture f;
    f.OpenImage(Plausible(81));
    f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(field == "edVENiv" ? 2 : 0);
    QLineEdit* edit = f.Edit(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText("1");
    edit->end(false);
    if (how == "key") {
      SendKey(edit, Qt::KeyboardModifiers(modifiers), text);
    } else {
      Commit(edit, text);
    }
    QCOMPARE(edit->text(), QString("1"));
    QVERIFY(f.Errors().isEmpty());
  }

  void inputMethodTextThatBelongsIsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("title: a letter becomes its capital") << "edTitulo"
                                                         << "a"
                                                         << "1A";
    QTest::newRow("title: of two letters the one that belongs") << "edTitulo" << QString("b") + QChar(0xE9) << "1B";
    QTest::newRow("money: digits") << "edGaldors"
                                   << "23"
                                   << "123";
    QTest::newRow("money: of digit and letter the digit") << "edGaldors"
                                                          << "4x"
                                                          << "14";
  }

  void inputMethodTextThatBelongsIsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    WindowFixture f;
    f.OpenImage(Plausible(82));
    QLineEdit* edit = f.Edit(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText("1");
    edit->end(false);
    Commit(edit, committed);
    QCOMPARE(edit->text(), shown);
  }

  // An input method's commit may replace text before the cursor (a
  // correction): the filtered text replaces that range, and the composition
  // ends (no preedit text is left behind).
  void inputMethodCommitReplacesItsRange() {
    WindowFixture f;
    f.OpenImage(Plausible(83));
    QLineEdit* edit = f.Edit("edGaldors");
    edit->setFocus(Qt::TabFocusReason);
    edit->setText("123");
    edit->end(false);
    QInputMethodEvent composing(QStringLiteral("4"), {});
    QApplication::sendEvent(edit, &composing);
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("4x"), -1, 1);  // replaces the "3" before the cursor
    QApplication::sendEvent(edit, &event);
    QCOMPARE(edit->text(), QString("124"));
    QVERIFY(!edit->hasAcceptableInput() || edit->inputMethodQuery(Qt::ImSurroundingText).toString() == "124");
    QCOMPARE(edit->cursorPosition(), 3);
  }

  // The pages change from anywhere: the slot strip, a field, inside a list
  // (where Ctrl+PgDn would otherwise move the list).
  void pageKeysWorkEverywhere_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");
    const int ctrl = int(Qt::ControlModifier), ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab on the slot strip") << "tabCtrlPartidas" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab on the slot strip, round the start")
        << "tabCtrlPartidas" << int(Qt::Key_Backtab) << ctrlShift << 5;
    QTest::newRow("Ctrl+PgDn in the money field") << "edGaldors" << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+PgUp in the title") << "edTitulo" << int(Qt::Key_PageUp) << ctrl << 5;
  }

  void pageKeysWorkEverywhere() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    WindowFixture f;
    f.OpenImage(Plausible(84));
    QWidget* widget = f.Find(from);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.Find<QTabWidget>("PgCtrlPri")->currentIndex(), page);
  }

  void pageKeysInsideAList() {
    WindowFixture f;
    f.OpenImage(Plausible(85));
    auto* pages = f.Find<QTabWidget>("PgCtrlPri");
    pages->setCurrentIndex(1);
    auto* list = f.Find<QListWidget>("lbxItemsTodos");
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentRow(3);
    QTest::keyClick(list, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 2);
    pages->setCurrentIndex(1);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);  // the list's own key
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(list->currentRow(), 4);
  }

  // Sliders speak what their value means: the spells known (or "Nothing"),
  // how many characters travel and who.
  void slidersSpeakTheirMeaning_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("number");
    QTest::newRow("Vela's battle magic, 3") << "tbVEMagBat" << 2 << 3 << "Battle magic"
                                            << "MEND - ARC - VEIL" << 3;
    QTest::newRow("Vela's battle magic, 0") << "tbVEMagBat" << 2 << 0 << "Battle magic"
                                            << "Nothing" << 0;
    QTest::newRow("Zolt's map magic, 5") << "tbZOMagMap" << 5 << 5 << "Map magic"
                                         << "CURE - WARP - TREM - SAFE - HOME" << 5;
    // The number is how many travel, not the slider's position.
    QTest::newRow("active characters, 1") << "tbrPerPresente" << 0 << 1 << "Active characters"
                                          << "2 characters: VELA, KIRI" << 2;
    QTest::newRow("active characters, 0") << "tbrPerPresente" << 0 << 0 << "Active characters"
                                          << "1 character: VELA" << 1;
  }

  void slidersSpeakTheirMeaning() {
    QFETCH(QString, slider);
    QFETCH(int, page);
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(int, number);
    WindowFixture f;
    f.OpenImage(Plausible(87));
    f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(page);
    auto* control = f.Find<QSlider>(slider);
    control->setValue(control->maximum() == value ? 0 : control->maximum());  // away from the value first
    {
      // Unfocused, a change is not announced (a slot shown, say).
      Announcements events;
      control->setValue(value);
      QCOMPARE(events.said, QStringList());
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), spoken);
    QCOMPARE(accessible->text(QAccessible::Description), spoken);
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), number);
    QCOMPARE(accessible->valueInterface()->maximumValue().toInt() - number, control->maximum() - value);
    // A change by key is announced with its meaning: the value change itself
    // reaches a screen reader without its text.
    control->setValue(value == 0 ? 1 : value - 1);
    control->setFocus(Qt::TabFocusReason);
    Announcements events;
    QTest::keyClick(control, value == 0 ? Qt::Key_Left : Qt::Key_Right);
    QCOMPARE(control->value(), value);
    QCOMPARE(events.said, QStringList{spoken});
  }

  // Drop-down lists are named by their label and speak their entry; the blank
  // entry (no item) is spoken as "No item" but still shown blank.
  void equipmentListsSpeakLabelAndEntry() {
    WindowFixture f;
    TImage image = Plausible(92);
    image[Record(1, 1) + 10] = 0;  // Kiri holds no weapon
    image[Record(1, 1) + 11] = 17;
    f.OpenImage(image);
    auto* weapon = f.Find<QComboBox>("cbxKIArma");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(weapon);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Weapon:"));
    QCOMPARE(weapon->currentText(), QString(" "));
    QCOMPARE(accessible->text(QAccessible::Value), QString("No item"));
    auto* armour = f.Find<QComboBox>("cbxKIArmadura");
    QCOMPARE(QAccessible::queryAccessibleInterface(armour)->text(QAccessible::Name), QString("Armour:"));
    QCOMPARE(QAccessible::queryAccessibleInterface(armour)->text(QAccessible::Value), armour->currentText());
    QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The entry is the list's text too, where Orca reads a list's entry, and
    // the list it opens is its child with the current entry selected, also
    // after a change by key.
    QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()), QString("No item"));
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), weapon->view());
    QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
    weapon->setFocus(Qt::TabFocusReason);
    Announcements events;
    AccessibleUpdates updates;
    for (int step = 1; step <= 2; ++step) {
      QTest::keyClick(weapon, Qt::Key_Down);
      // The entry a key chose is reported as the list's entry taking the
      // focus, as in an open list, not announced as a result.
      QCOMPARE(updates.FocusedChild(weapon->view()), step);
      QCOMPARE(events.said, QStringList());
      QCOMPARE(weapon->currentIndex(), step);
      QCOMPARE(accessible->text(QAccessible::Value), weapon->currentText());
      QCOMPARE(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
               weapon->currentText());
      const QModelIndexList selected = weapon->view()->selectionModel()->selectedIndexes();
      QCOMPARE(selected.size(), 1);
      QCOMPARE(selected.first().row(), step);
    }
    // Unfocused (a slot shown), nothing is reported.
    weapon->clearFocus();
    weapon->setCurrentIndex(0);
    QCOMPARE(updates.FocusedChild(weapon->view()), 2);
    // Lists without a name of their own (the file dialog's) keep Qt's own interface.
    QComboBox plain;
    plain.addItems({"Crimson Vault saves (*.srm)", "All files (*)"});
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&plain);
    QCOMPARE(own->role(), QAccessible::ComboBox);
    QVERIFY(own->textInterface() == nullptr);  // the equipment lists' interface has one
  }

  // A page changed with Ctrl+Tab while the focus stays on the slot strip is
  // announced (the strips' own focus is heard in the Orca test).
  void pageChangesFromTheSlotStripAreAnnounced() {
    WindowFixture f;
    f.OpenImage(Plausible(94));
    f.SlotTabs()->setFocus(Qt::TabFocusReason);
    Announcements events;
    QTest::keyClick(f.SlotTabs(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.Find<QTabWidget>("PgCtrlPri")->currentIndex(), 1);
    QCOMPARE(events.said, QStringList{"Items page"});
    QTest::keyClick(f.SlotTabs(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(events.said, (QStringList{"Items page", "General page"}));
    // From a field the focus moves onto the new page, which a reader speaks.
    events.said.clear();
    f.Edit("edTitulo")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.Edit("edTitulo"), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.Find<QTabWidget>("PgCtrlPri")->currentIndex(), 1);
    QCOMPARE(events.said, QStringList());
  }

  // Both strips carry fixed names; their tabs are read fresh, so a slot's new
  // title is what a reader hears.
  void tabStripsAreNamedAndTheirTabsFollowTitles() {
    WindowFixture f;
    f.OpenImage(Plausible(93));
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(f.SlotTabs());
    QAccessibleInterface* pages = QAccessible::queryAccessibleInterface(f.Find<QTabWidget>("PgCtrlPri")->tabBar());
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), QString("Save slots"));
    QCOMPARE(pages->text(QAccessible::Name), QString("Pages"));
    QCOMPARE(strip->childCount(), 5);
    QCOMPARE(pages->childCount(), 6);
    QCOMPARE(pages->child(2)->text(QAccessible::Name), QString("VELA"));
    QCOMPARE(strip->child(0)->role(), QAccessible::PageTab);
    QCOMPARE(strip->child(0)->text(QAccessible::Name), QString("1 - HERO"));
    QVERIFY(strip->child(0)->state().selected);
    f.Edit("edTitulo")->setFocus(Qt::TabFocusReason);
    f.Edit("edTitulo")->setText("HERO!");
    f.Leave();
    QCOMPARE(strip->child(0)->text(QAccessible::Name), QString("1 - HERO!"));
    QCOMPARE(strip->text(QAccessible::Name), QString("Save slots"));
    strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.window->CurrentSlot(), 2);
    QVERIFY(strip->child(1)->state().selected && !strip->child(0)->state().selected);
    QCOMPARE(strip->indexOfChild(strip->child(3)), 3);
  }

  // A strip that takes the focus reports its current tab as focused, so a
  // screen reader says which slot or page is current, not just "tab list".
  void focusedStripReportsItsCurrentTab_data() {
    QTest::addColumn<QString>("strip");
    QTest::addColumn<int>("current");
    QTest::newRow("save slots, slot 4 current") << "tabCtrlPartidas" << 3;
    QTest::newRow("pages, KIRI current") << "PgCtrlPri" << 3;
  }
  void focusedStripReportsItsCurrentTab() {
    QFETCH(QString, strip);
    QFETCH(int, current);
    WindowFixture f;
    f.OpenImage(Plausible(95));
    QTabBar* bar = strip == "PgCtrlPri" ? f.Find<QTabWidget>(strip)->tabBar() : f.Find<QTabBar>(strip);
    bar->setCurrentIndex(current);
    f.Edit("edGaldors")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const AccessibleUpdates updates;
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return updates.FocusedChild(bar) == current; }));
  }

  // An entry chosen on an equipment list is reported once as the list's
  // entry taking the focus, whether chosen by key on the closed list or in
  // the open one (Qt 6.4's own report of the change is not spoken), and is
  // not announced as a result.
  void equipmentEntryIsReportedOnce_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("closed list, Down") << false;
    QTest::newRow("open list, Down and Enter") << true;
  }
  void equipmentEntryIsReportedOnce() {
    QFETCH(bool, open);
    WindowFixture f;
    f.OpenImage(Plausible(96));
    f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(3);
    auto* weapon = f.Find<QComboBox>("cbxKIArma");
    weapon->setCurrentIndex(0);
    weapon->setFocus(Qt::TabFocusReason);
    Announcements heard;
    AccessibleUpdates updates;
    if (open) {
      weapon->showPopup();
      QVERIFY(QTest::qWaitFor([&] { return weapon->view()->isVisible(); }));
      QTest::keyClick(weapon->view(), Qt::Key_Down);
      QTest::keyClick(weapon->view(), Qt::Key_Return);
      QVERIFY(QTest::qWaitFor([&] { return !weapon->view()->isVisible(); }));
    } else {
      QTest::keyClick(weapon, Qt::Key_Down);
    }
    QCOMPARE(weapon->currentIndex(), 1);
    QApplication::processEvents();
    QCOMPARE(updates.TimesFocused(weapon->view(), 1), 1);
    QCOMPARE(heard.said, QStringList());
  }

  // A tab says it has the focus only while its strip has it.
  void tabFocusFollowsTheStrip() {
    WindowFixture f;
    f.OpenImage(Plausible(94));
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(f.SlotTabs());
    f.Edit("edTitulo")->setFocus(Qt::TabFocusReason);
    QVERIFY(strip->child(0)->state().selected);
    QVERIFY(!strip->child(0)->state().focused);
    f.SlotTabs()->setFocus(Qt::TabFocusReason);
    QVERIFY(strip->child(0)->state().focused);
    QVERIFY(!strip->child(1)->state().focused);
  }

  // A '&' in a title (the game's code holds more characters than the title
  // field types) is spoken as it is shown; only a single '&' marks a shortcut.
  void ampersandsInTabNames_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("A&B") << QByteArray("A&B") << "2 - A&B";
    QTest::newRow("&&") << QByteArray("&&") << "2 - &&";
    QTest::newRow("&A") << QByteArray("&A") << "2 - &A";
  }
  void ampersandsInTabNames() {
    QFETCH(QByteArray, title);
    QFETCH(QString, spoken);
    TImage image = Plausible(96);
    // Glyph bytes as the game stores them: character + 138, blanks after.
    const std::size_t block = TitleBlock(2);
    for (int k = 1; k <= 5; ++k) {
      image[block + 4 + 2 * k] = 0xC0;
      image[block + 22 + 2 * k] = k <= title.size() ? static_cast<std::uint8_t>(title[k - 1] + 138) : 0xC0;
    }
    WindowFixture f;
    f.OpenImage(image);
    QCOMPARE(f.Document().Partidas[2].Title, title.toStdString());
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(f.SlotTabs());
    QCOMPARE(strip->child(1)->text(QAccessible::Name), spoken);
  }

  void rosterPicturesAndBlankEquipmentAreNamed() {
    WindowFixture f;
    f.OpenImage(Plausible(89));
    const std::pair<const char*, const char*> pictures[] = {
        {"imgVE", "VELA"}, {"imgKI", "KIRI"}, {"imgBR", "BRAM"}, {"imgZO", "ZOLT"}};
    for (auto [picture, name] : pictures) QCOMPARE(AccessibleName(f.Find(picture)), QString(name));
    auto* weapons = f.Find<QComboBox>("cbxKIArma");
    QCOMPARE(weapons->itemText(0), QString(" "));  // shown blank
    QCOMPARE(weapons->itemData(0, Qt::AccessibleTextRole).toString(), QString("No item"));
  }

  // Both dialogs tell assistive tools that they are modal.
  void dialogsAreModalForAssistiveTools() {
    WindowFixture f;
    f.OpenImage(Plausible(90));
    bool about = false, copy = false;
    WhenShown<TfrmSobre>([&](TfrmSobre* dialog) {
      about = QAccessible::queryAccessibleInterface(dialog)->state().modal &&
              AccessibleName(dialog->findChild<QWidget*>("Panel1")) == "About " + Identity::AppTitle;
      dialog->accept();
    });
    f.Action("acSobre")->trigger();
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      copy = QAccessible::queryAccessibleInterface(dialog)->state().modal;
      dialog->reject();
    });
    f.Action("acCopySave")->trigger();
    QVERIFY(about);
    QVERIFY(copy);
  }

  // Pasting is not filtered; a character without an 8-bit code is one blank
  // cell, an emoji included (two UTF-16 units, one character).
  void pastedTitleKeepsOneCellPerCharacter() {
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(83));
    QLineEdit* title = f.Edit("edTitulo");
    title->setFocus(Qt::TabFocusReason);
    title->clear();
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8("A\xF0\x9F\x98\x80"
                          "B"));
    title->paste();
    f.Save(Answer::No);
    QCOMPARE(QString::fromStdString(f.Document().Partidas[1].Title), QString("A B"));
    TCVsave reread;
    reread.Open(path.toStdString());
    QCOMPARE(QString::fromStdString(reread.Partidas[1].Title), QString("A B"));
  }

  // The window's command shortcuts win over a field's own use of the keys.
  void commandShortcutsWinInFields_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("title") << "edTitulo";
    QTest::newRow("money") << "edGaldors";
    QTest::newRow("Kiri's experience") << "edKIEsp";
  }

  void commandShortcutsWinInFields() {
    QFETCH(QString, field);
    WindowFixture f;
    f.OpenImage(Plausible(84));
    if (field == "edKIEsp") f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(3);
    QLineEdit* edit = f.Edit(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText("12");
    edit->setCursorPosition(1);
    bool aboutShown = false;
    WhenShown<TfrmSobre>([&](TfrmSobre* dialog) {
      aboutShown = true;
      dialog->accept();
    });
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(aboutShown);
    QVERIFY(!edit->hasSelectedText());
    // The field keeps its other editing keys.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("1212"));
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("copies");
    QTest::newRow("Cancelar") << "btnCancel" << false;
    QTest::newRow("OK") << "btnOK" << true;
    QTest::newRow("a slot row (OK is the default)") << "rgPara4" << true;
  }

  void enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(bool, copies);
    WindowFixture f;
    TImage image = Plausible(85);
    f.OpenImage(image);
    const int before = f.Document().Partidas[4].Galdors;
    const int source = f.Document().Partidas[1].Galdors;
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      dialog->ToRow(3)->click();
      QWidget* target = dialog->findChild<QWidget*>(focus);
      target->setFocus(Qt::TabFocusReason);
      QTest::keyClick(target, Qt::Key_Return);
      if (dialog->isVisible()) dialog->reject();
    });
    f.Action("acCopySave")->trigger();
    QCOMPARE(int(f.Document().Partidas[4].Galdors), copies ? source : before);
  }

  void slotStripTakesUpAndDown() {
    WindowFixture f;
    f.OpenImage(Plausible(86));
    QTabBar* tabs = f.SlotTabs();
    tabs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs, Qt::Key_Down);
    QTest::keyClick(tabs, Qt::Key_Down);
    QCOMPARE(f.window->CurrentSlot(), 3);
    QTest::keyClick(tabs, Qt::Key_Up);
    QCOMPARE(f.window->CurrentSlot(), 2);
    QTest::keyClick(tabs, Qt::Key_Up);
    QTest::keyClick(tabs, Qt::Key_Up);  // stays on the first
    QCOMPARE(f.window->CurrentSlot(), 1);
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(f.Document().Partidas[1].Galdors));
  }

  void pageTabsDrawAFocusMark() {
    WindowFixture f;
    QTabBar* pages = f.Find<QTabWidget>("PgCtrlPri")->tabBar();
    f.Edit("edTitulo")->setFocus(Qt::TabFocusReason);  // disabled before a file is open: focus elsewhere
    f.SlotTabs()->setFocus(Qt::TabFocusReason);
    const QImage without = pages->grab().toImage();
    pages->setFocus(Qt::TabFocusReason);
    QVERIFY(pages->hasFocus());
    const QImage with = pages->grab().toImage();
    QVERIFY(with != without);
  }

  // A focused slider or tab strip carries a frame in the highlight colour,
  // on light and dark palettes, also when the focus came without a key (the
  // slot strip right after Open).
  void focusMarksAreClear_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
      const QByteArray palette = dark ? " (dark palette)" : "";
      QTest::newRow("slot strip after Open" + palette) << "tabCtrlPartidas" << 0 << dark;
      QTest::newRow("page strip" + palette) << "pages" << 2 << dark;
      QTest::newRow("Active characters" + palette) << "tbrPerPresente" << 0 << dark;
      QTest::newRow("Kiri's map magic" + palette) << "tbKIMagMap" << 3 << dark;
    }
  }

  void focusMarksAreClear() {
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark) {
      QPalette palette;
      palette.setColor(QPalette::Window, QColor(45, 45, 48));
      palette.setColor(QPalette::WindowText, Qt::white);
      palette.setColor(QPalette::Button, QColor(53, 53, 56));
      palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
      QApplication::setPalette(palette);
    }
    {
      WindowFixture f;
      f.OpenImage(Plausible(91));
      auto* pages = f.Find<QTabWidget>("PgCtrlPri");
      pages->setCurrentIndex(page);
      QWidget* widget = control == "pages" ? pages->tabBar() : f.Find(control);
      f.Edit("edTitulo")->setFocus(Qt::OtherFocusReason);
      const QImage without = widget->grab().toImage();
      widget->setFocus(Qt::OtherFocusReason);  // not by a key
      QVERIFY(widget->hasFocus());
      const QImage with = widget->grab().toImage();
      QVERIFY(with != without);
      QRect frame = widget->rect();
      if (auto* tabs = qobject_cast<QTabBar*>(widget)) frame = tabs->tabRect(tabs->currentIndex());
      const qreal ratio = with.devicePixelRatio();
      const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
      const QPoint onFrame(int((frame.left() + 1) * ratio), int(frame.center().y() * ratio));
      QCOMPARE(with.pixelColor(onFrame).rgb(), highlight.rgb());
    }
    QApplication::setPalette(before);
  }

  void ampersandTitlesShowLiterally() {
    WindowFixture f;
    f.OpenImage(WithAmpersandTitle(2));
    QCOMPARE(f.Document().Partidas[2].Title, std::string("A&B"));
    QCOMPARE(f.SlotTabs()->tabText(1), QString("2 - A&&B"));  // "&&" shows one '&'
    QString fromRow, toRow;
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      fromRow = dialog->FromRow(1)->text();
      toRow = dialog->ToRow(1)->text();
      dialog->reject();
    });
    f.Action("acCopySave")->trigger();
    QCOMPARE(fromRow, QString("2 - A&&B"));
    QCOMPARE(toRow, QString("2 - A&&B"));
  }

  // Flags are set exactly when they equal 1; anything else shows clear and
  // is stored as 0.
  void flagsOtherThanOne_data() {
    QTest::addColumn<int>("byte");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("0xFF") << 0xFF;
  }

  void flagsOtherThanOne() {
    QFETCH(int, byte);
    WindowFixture f;
    TImage image = Plausible(87);
    image[SavedFlag(1)] = static_cast<std::uint8_t>(byte);
    image[Record(1, 0)] = static_cast<std::uint8_t>(byte);
    const QString path = f.OpenImage(image);
    QCOMPARE(f.Find<QCheckBox>("cbSaveExist")->isChecked(), byte == 1);
    QCOMPARE(f.Find<QCheckBox>("cbVEVivo")->isChecked(), byte == 1);
    f.Save(Answer::No);
    const TImage saved = Read(path);
    QCOMPARE(int(saved[SavedFlag(1)]), byte == 1 ? 1 : 0);
    QCOMPARE(int(saved[Record(1, 0)]), byte == 1 ? 1 : 0);
  }

  void checkBoxesTakeClicksAnywhere_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("x");
    QTest::newRow("Saved, left edge") << "cbSaveExist" << 2;
    QTest::newRow("Saved, before the caption") << "cbSaveExist" << 12;
    QTest::newRow("Saved, on the box") << "cbSaveExist" << 62;
    QTest::newRow("Live, left edge") << "cbVEVivo" << 2;
    QTest::newRow("Live, on the caption") << "cbVEVivo" << 30;
  }

  void checkBoxesTakeClicksAnywhere() {
    QFETCH(QString, box);
    QFETCH(int, x);
    WindowFixture f;
    f.OpenImage(Plausible(88));
    if (box == "cbVEVivo") f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(2);
    auto* check = f.Find<QCheckBox>(box);
    const bool before = check->isChecked();
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(x, check->height() / 2));
    QCOMPARE(check->isChecked(), !before);
  }

  void mailLink_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("starts");
    QTest::newRow("click on the link") << "click" << true;
    QTest::newRow("press on the link, release elsewhere") << "drag off" << false;
    QTest::newRow("press elsewhere, release on the link") << "drag on" << false;
    QTest::newRow("Tab to it, Enter") << "Return" << true;
    QTest::newRow("Tab to it, Space") << "Space" << true;
  }

  void mailLink() {
    QFETCH(QString, how);
    QFETCH(bool, starts);
    WindowFixture f;
    WhenShown<TfrmSobre>([&](TfrmSobre* dialog) {
      const std::unique_ptr<TfrmSobre, void (*)(TfrmSobre*)> closeAtEnd(dialog,
                                                                        [](TfrmSobre* shown) { shown->accept(); });
      QApplication::setActiveWindow(dialog);  // offscreen, a modal dialog is not always made active
      QVERIFY(QTest::qWaitForWindowActive(dialog));
      auto* link = dialog->findChild<QPushButton*>("Label6");
      const QPoint inside = link->rect().center(), outside(-30, -30);
      if (how == "click") {
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, inside);
      } else if (how == "drag off") {
        QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, outside);
      } else if (how == "drag on") {
        QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, inside);
      } else {
        // The link is a Tab stop.
        dialog->findChild<QPushButton*>("Button1")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4 && !link->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(link->hasFocus(), QApplication::focusWidget()
                                       ? QApplication::focusWidget()->objectName().toLatin1().constData()
                                       : "none");
        QTest::keyClick(link, how == "Return" ? Qt::Key_Return : Qt::Key_Space);
      }
    });
    f.Action("acSobre")->trigger();
    QCOMPARE(Platform::Script::OpenedUrls().size(), starts ? 1 : 0);
    if (starts) QCOMPARE(Platform::Script::OpenedUrls().first(), QUrl("mailto:" + Identity::ContactAddress));
  }

  void everyControlHasAName() {
    WindowFixture f;
    f.OpenImage(Plausible(89));
    QCOMPARE(Unnamed(f.window.get()).join(", "), QString());
    // A few names as a screen reader reads them.
    QCOMPARE(AccessibleName(f.Edit("edTitulo")), QString("Title:"));
    QCOMPARE(AccessibleName(f.Edit("edGaldors")), QString("Galdors:"));
    QCOMPARE(AccessibleName(f.Edit("edZOMaxMag")), QString("MaxMagic:"));
    QCOMPARE(SpokenName(f.Find<QWidget>("cbxKIArmadura")), QString("Armour:"));
    QCOMPARE(AccessibleName(f.Find<QWidget>("tbVEMagMap")), QString("Map magic"));
    QCOMPARE(AccessibleName(f.Find<QWidget>("lbxItemsTem")), QString("Owned items"));
    QCOMPARE(AccessibleName(f.Find<QWidget>("btnMbaixo")), QString("Move item down"));

    QStringList dialogs;
    WhenShown<TfrmCopySave>([&](TfrmCopySave* dialog) {
      dialogs << Unnamed(dialog);
      dialog->reject();
    });
    f.Action("acCopySave")->trigger();
    WhenShown<TfrmSobre>([&](TfrmSobre* dialog) {
      dialogs << Unnamed(dialog);
      for (const char* picture : {"imgVela", "imgCV", "imgSE", "imgLogo"}) {
        if (AccessibleName(dialog->findChild<QLabel*>(picture)).isEmpty()) dialogs << picture;
      }
      dialog->accept();
    });
    f.Action("acSobre")->trigger();
    QCOMPARE(dialogs.join(", "), QString());
  }

  void menuItemNamesCarryNoShortcutText() {
    WindowFixture f;
    for (QAction* item : {f.Action("Salvarcomo1"), f.Action("Sobre1")}) {
      QVERIFY2(!item->text().contains('\t'), qPrintable(item->text()));
      QVERIFY(!item->shortcut().isEmpty());  // the menu still shows it
    }
    QMenu* file = f.window->menuBar()->findChildren<QMenu*>().first();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i) names << menu->child(i)->text(QAccessible::Name);
    QVERIFY2(names.contains("Salve as..."), qPrintable(names.join(" | ")));
  }

  // The forms keep their 11 px font; the standard dialogs use the desktop's.
  void standardDialogsUseTheDesktopFont() {
    WindowFixture f;
    QCOMPARE(f.window->font().pixelSize(), 11);
    QMessageBox box(QMessageBox::Question, Identity::AppTitle, "?", QMessageBox::Yes, f.window.get());
    QFileDialog dialog(f.window.get());
    QCOMPARE(box.font(), QApplication::font());
    QCOMPARE(dialog.font(), QApplication::font());
    QVERIFY(QApplication::font().pixelSize() != 11);
    QCOMPARE(f.window->menuBar()->findChildren<QMenu*>().first()->font().pixelSize(), 11);
  }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
