/*
 * Drives the main window through its named controls and actions, and checks the result in the
 * widgets, in the document and in the bytes on disk. A typical test builds a WindowFixture, opens
 * a generated save image, edits fields, triggers an action, and reads the file back. Message boxes
 * and file dialogs are played by Platform::Script: answers and file names are queued before the
 * action that needs them, and the boxes shown are read back afterwards. Tests that must see the
 * window before its first frame build TfrmPri themselves between Script::Start and Script::Stop.
 * Changes made by another program are staged in a box callback, at a flush, or by writing to the
 * open file.
 */
#include <QDir>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include "DragHelpers.h"
#include "FileFaults.h"
#include "WindowFixture.h"
#include "model/TitleCode.h"

using namespace TestImages;
using Platform::Answer;

namespace {

// Looks at the pixels the label really shows. Fully transparent pixels are skipped, because their
// colour is not seen; one visible pixel with unequal red, green and blue is enough for false. A
// picture without pixels also counts as gray, since the loops then find nothing to reject.
bool IsGray(const QLabel* picture) {
  const QImage image = picture->pixmap().toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue())) return false;
    }
  }
  return true;
}

// Notes whether the window was painted while its hidden pages were not built yet.
class PaintWatch : public QObject {
 public:
  // The watch must be constructed before the window is shown, or the paint it is meant to catch
  // may already be over. It does not own the window; declared after it in the same scope, it is
  // destroyed first, and QObject then removes the filter.
  explicit PaintWatch(TfrmPri* window) : window_(window) { window->installEventFilter(this); }
  // A filter sees the event before the window handles it, so PagesBuilt() is read as it stands
  // when the paint arrives. Returning false passes the event on; returning true would swallow the
  // window's own events.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !window_->PagesBuilt()) paintedBeforePages = true;
    return false;
  }
  // Set once and not cleared again, so later paints with the pages built do not hide the early
  // one.
  bool paintedBeforePages = false;

 private:
  TfrmPri* window_;
};

// Runs action at each flush of a file the save path makes (1, 2, ...).
class Flushes : public FileFaults::Injector {
 public:
  // The constructor registers this object as the injector and the destructor takes it out again,
  // so the action runs just within the object's scope. What the action captures by reference must
  // therefore be declared before the Flushes object.
  explicit Flushes(std::function<void(int)> action) : action_(std::move(action)) { FileFaults::Install(this); }
  ~Flushes() override { FileFaults::Install(nullptr); }
  // Copying is ruled out because the installed pointer names this one object: a copy's destructor
  // would uninstall the original while it is still in use.
  Flushes(const Flushes&) = delete;
  Flushes& operator=(const Flushes&) = delete;
  // Calls other than Fsync pass uncounted. The counter is raised before the action runs, so the
  // first flush is reported as 1. The action does its work by side effect; the 0 returned injects
  // no failure, and the saves made under this injector go through.
  int Before(FileFaults::Call call, const std::string&) override {
    if (call == FileFaults::Call::Fsync) action_(++count_);
    return 0;
  }

 private:
  std::function<void(int)> action_;
  int count_ = 0;
};

// The document's file as the tests name files (the system's own separators
// are the window's business).
QString OpenedFile(WindowFixture& f) {
  // FileName is a std::string, which fromStdString reads as UTF-8. Turning the separators into
  // slashes lets the result be compared directly with the fixture's Path().
  return QDir::fromNativeSeparators(QString::fromStdString(f.Document().FileName));
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the slot named without that ending, which then runs once for each row
// and reads the columns with QFETCH; names and types must match in both places. Enum answers
// travel through the tables as int, which needs no metatype registration, and are cast back to
// Answer at use.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Pins down the window with no file open: what is disabled, which captions and defaults it
  // shows, and that the document has no file name.
  void startState() {
    WindowFixture f;
    QCOMPARE(f.ShownTitle(), Identity::AppTitle);
    // These four need a document to work on; openShowsTheSelectedTabsSlot checks that the same
    // four become enabled once a file is open.
    for (const char* name : {"acSalvar", "acSalvComo", "acCopySave", "acReverter"})
      QVERIFY2(!f.Action(name)->isEnabled(), name);
    for (const char* name : {"acAbrir", "acSair", "acAjuda", "acSobre", "acShowTollBar"})
      QVERIFY2(f.Action(name)->isEnabled(), name);
    QVERIFY(!f.Find<QToolButton>("tBtnSalvar")->isEnabled());
    QVERIFY(!f.Find<QToolButton>("tBtnCopy")->isEnabled());
    QVERIFY(!f.Action("Salvarcomo1")->isEnabled());
    QVERIFY(f.Action("acShowTollBar")->isChecked());
    // Tab indexes start at 0 while slot numbers start at 1, so the tab with index 0 reads "1". The
    // same shift runs through the tests: ChooseSlot(2) selects slot 3.
    for (int i = 0; i < 5; ++i) QCOMPARE(f.SlotTabs()->tabText(i), QString::number(i + 1));
    QCOMPARE(f.SlotTabs()->currentIndex(), 0);
    QCOMPARE(f.Find<QTabWidget>("PgCtrlPri")->currentWidget()->objectName(), QString("tabGeral"));
    QStringList pages;
    for (int i = 0; i < 6; ++i) pages << f.Find<QTabWidget>("PgCtrlPri")->tabText(i);
    QCOMPARE(pages, (QStringList{"General", "Items", "VELA", "KIRI", "BRAM", "ZOLT"}));
    // Some of these controls sit on pages that are not shown at start, so the loop also needs
    // those pages to have been built by the time the fixture is ready.
    for (const char* name : {"edTitulo", "edGaldors", "cbSaveExist", "tbrPerPresente", "lbxItemsTem", "btnAdd",
                             "edVEEne", "cbxZOEscudo", "tbKIMagMap"}) {
      QVERIFY2(!f.Find(name)->isEnabled(), name);
    }
    // The portraits stay visible without a file, but drained of colour;
    // openShowsTheSelectedTabsSlot checks that one of them gets its colours back.
    for (const char* name : {"imgVE", "imgKI", "imgBR", "imgZO"}) {
      QVERIFY2(f.Find<QLabel>(name)->isVisible() && IsGray(f.Find<QLabel>(name)), name);
    }
    QCOMPARE(f.Edit("edGaldors")->text(), QString("0"));
    QCOMPARE(f.Find<QLabel>("lbItemCount")->text(), QString("No items"));
    // Slot 0 means that no slot has been chosen yet, although the first tab is already the current
    // one.
    QCOMPARE(f.window->CurrentSlot(), 0);
    QVERIFY(!f.window->IsOpened());
    QVERIFY(f.Document().FileName.empty());
  }

  // The pages not shown at start are built once the first frame is out,
  // without being asked for, and complete: lists filled, controls disabled
  // like the rest of the window.
  void hiddenPagesAreBuiltAfterTheFirstFrame() {
    // The script must be running before the window exists and may stop just after the window is
    // gone, which is what the inner block is for. The fixture is not used because the test has to
    // look at the window before it is shown.
    Platform::Script::Start();
    {
      TfrmPri window;
      QVERIFY(!window.PagesBuilt());
      // The control itself must be missing here, which shows that PagesBuilt() reports real
      // widgets and not merely a flag.
      QVERIFY(window.findChild<QLineEdit*>("edVEEne") == nullptr);
      PaintWatch firstFrame(&window);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // The macro keeps running the event loop until the condition holds or its time is up. No
      // page is selected in the meantime, so the pages have to be built from the window's own
      // deferred work.
      QTRY_VERIFY(window.PagesBuilt());
      // This proves the order: at least one paint reached the window while the pages were still
      // unbuilt. Building them inside show() would pass the check above but fail this one.
      QVERIFY(firstFrame.paintedBeforePages);
      // Checks that the late pages are finished and not just created: the item list has as many
      // rows as ItemNames has entries, and the shield box offers more than one choice.
      QCOMPARE(window.findChild<QListWidget*>("lbxItemsTodos")->count(), int(ItemNames.size()));
      QVERIFY(window.findChild<QComboBox*>("cbxZOEscudo")->count() > 1);
      for (const char* name : {"lbxItemsTem", "btnAdd", "edVEEne", "cbxKIArma", "edBRNiv", "tbZOMagMap"}) {
        QVERIFY2(!window.findChild<QWidget*>(name)->isEnabled(), name);
      }
    }
    Platform::Script::Stop();
  }

  // One row for each page not shown at start, with a control to look for on it. The page widgets
  // themselves exist from the beginning; it is their contents that are built later.
  void pageChosenBeforeItIsBuilt_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("Items") << "tabItens"
                           << "lbxItemsTodos";
    QTest::newRow("Vela") << "tabVela"
                          << "edVEEne";
    QTest::newRow("Kiri") << "tabKiri"
                          << "tbKIMagBat";
    QTest::newRow("Bram") << "tabBram"
                          << "cbxBRArma";
    QTest::newRow("Zolt") << "tabZolt"
                          << "lbZONomeMagMap";
  }
  // A page chosen before the first frame is built on the spot, and its
  // controls show with it.
  void pageChosenBeforeItIsBuilt() {
    QFETCH(QString, page);
    QFETCH(QString, control);
    Platform::Script::Start();
    {
      TfrmPri window;
      // No events are processed between show() and the page change, so the deferred building has
      // had no chance to run and the page change itself has to do it.
      window.show();
      auto* pages = window.findChild<QTabWidget*>("PgCtrlPri");
      pages->setCurrentWidget(window.findChild<QWidget*>(page));
      QVERIFY(window.PagesBuilt());
      QWidget* shown = window.findChild<QWidget*>(control);
      QVERIFY(shown != nullptr);
      // Existing is not enough: a child widget created under a parent that is already visible
      // stays hidden until it is shown itself.
      QVERIFY(shown->isVisible());
      // The button's icon is checked for the Items page alone, as btnAdd belongs to that page.
      if (page == "tabItens") QVERIFY(!window.findChild<QToolButton*>("btnAdd")->icon().isNull());
    }
    Platform::Script::Stop();
  }

  // Opening a file before the window has shown (the command line does, as
  // soon as the loop runs) builds the pages and fills them.
  void openBeforeTheFirstFrame() {
    QTemporaryDir dir;
    const QString path = dir.filePath("game.srm");
    TImage image = Plausible(3);
    // Plants a recognisable value in slot 1, in the byte that the field edVEEne shows. With 77 in
    // the file, the field must read "77" and not a default "0".
    image[Record(1, 0) + 1] = 77;
    Write(path, image);
    Platform::Script::Start();
    {
      TfrmPri window;
      // The window has not been shown yet, so the pages cannot have been built after a first
      // frame; opening must build them before it can fill them.
      window.OpenFileAsChosen(path);
      QVERIFY(window.IsOpened());
      QCOMPARE(window.findChild<QLineEdit*>("edVEEne")->text(), QString("77"));
      QVERIFY(window.findChild<QLineEdit*>("edVEEne")->isEnabled());
      QVERIFY(window.findChild<QListWidget*>("lbxItemsTodos")->isEnabled());
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // Runs whatever was postponed until after the first frame. The checks that follow repeat the
      // value and the row count, so building the pages a second time, or clearing them, would be
      // noticed.
      QCoreApplication::processEvents();
      QCOMPARE(window.findChild<QLineEdit*>("edVEEne")->text(), QString("77"));
      QCOMPARE(window.findChild<QListWidget*>("lbxItemsTodos")->count(), int(ItemNames.size()));
    }
    // The boxes are read before Stop(), while the script is still running, and after the window's
    // destructor, so a box raised during its destruction would count too.
    QVERIFY(Platform::Script::Boxes().empty());
    Platform::Script::Stop();
  }

  // A slot chosen before a file is opened is remembered, and opening fills the fields from that
  // slot instead of going back to the first.
  void openShowsTheSelectedTabsSlot() {
    WindowFixture f;
    f.ChooseSlot(2);  // before any file: shows an empty slot, stores nothing
    QCOMPARE(f.window->CurrentSlot(), 3);
    TImage image = Plausible(31);
    // Money is stored low byte first: 0x39 followed by 0x30 is 0x3039, that is 48 * 256 + 57 =
    // 12345, the text expected in edGaldors below.
    image[Money(3)] = 0x39;
    image[Money(3) + 1] = 0x30;
    f.OpenImage(image);
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(f.window->CurrentSlot(), 3);
    QCOMPARE(f.SlotTabs()->currentIndex(), 2);
    QCOMPARE(f.Edit("edTitulo")->text(), QString("A'B\"C"));
    QCOMPARE(f.Edit("edGaldors")->text(), QString("12345"));
    // A tab shows the slot number and the slot's title. Slot 2 has no title in this image, so its
    // tab keeps the bare number.
    QCOMPARE(f.SlotTabs()->tabText(0), QString("1 - HERO"));
    QCOMPARE(f.SlotTabs()->tabText(1), QString("2"));
    QCOMPARE(f.SlotTabs()->tabText(3), QString("4 - 12345"));
    for (const char* name : {"acSalvar", "acSalvComo", "acCopySave", "acReverter"})
      QVERIFY2(f.Action(name)->isEnabled(), name);
    QVERIFY(f.Edit("edTitulo")->isEnabled());
    QVERIFY(!IsGray(f.Find<QLabel>("imgVE")));
    QVERIFY(f.window->IsOpened());
  }

  // The title field takes exactly the characters the file can keep: each
  // printable character typed, one at a time (a lower-case letter becomes its
  // capital), is in the field and comes back from the saved file, or is not
  // taken at all.
  void titleTakesWhatTheFileKeeps() {
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(31));
    QLineEdit* title = f.Edit("edTitulo");
    // The range from space to tilde covers the printable ASCII characters. The expected result
    // comes from IsTitleCharacter, so the field's filter and the model's rule cannot drift apart
    // unnoticed.
    for (char c = ' '; c <= '~'; ++c) {
      const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
      // Emptying the field for each character keeps the five-character limit from refusing a valid
      // one.
      title->clear();
      f.Type(title, QString(QChar(c)));
      QCOMPARE(title->text(), IsTitleCharacter(upper) ? QString(QChar(upper)) : QString());
    }
    title->clear();
    f.Type(title, "#a'?");  // '#' is no title character
    f.Leave();
    f.Save(Answer::No);
    // A separate TCVsave reads the file back, so the comparison covers what was written and not
    // what the window remembers. Partidas is indexed by slot number, so slot 1 is element 1. Of
    // the four characters typed, '#' is dropped and 'a' becomes 'A', which leaves A'? in the file.
    TCVsave saved;
    saved.Open(path.toStdString());
    QCOMPARE(QString::fromStdString(saved.Partidas[1].Title), QString("A'?"));
  }

  // Each field's hint states the limit the file sets.
  void hintsStateTheLimits_data() {
    // The limits follow from the storage: a one-byte field holds up to 255 and a two-byte field up
    // to 65535. The rows take examples of both sizes from several pages.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("title") << "edTitulo"
                           << "Name of the game (max 5 char)";
    QTest::newRow("money") << "edGaldors"
                           << "Amount of money (max 65535)";
    QTest::newRow("Vela's level") << "edVENiv"
                                  << "Vela Level (max 255)";
    QTest::newRow("Kiri's experience") << "edKIEsp"
                                       << "Kiri Experience (max 65535)";
    QTest::newRow("Zolt's defense") << "edZODef"
                                    << "Zolt Defense (max 255)";
  }
  void hintsStateTheLimits() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    WindowFixture f;
    f.OpenImage(Plausible(30));
    QCOMPARE(f.Find(control)->toolTip(), hint);
    // These two do not depend on the row. They check that the controls enforce their limits and do
    // not merely announce them in the hint.
    QCOMPARE(f.Edit("edTitulo")->maxLength(), 5);
    QCOMPARE(f.Find<QSlider>("tbrPerPresente")->maximum(), 3);
  }

  // Edits made in one slot must survive a visit to another: they go into the document when the
  // field is left, and come back from there when the slot is shown again.
  void switchingSlotsKeepsEdits() {
    WindowFixture f;
    f.OpenImage(Plausible(32));
    // Selecting the old text first makes the typed text replace it. Without that, a full title of
    // five characters would refuse new ones.
    f.Edit("edTitulo")->selectAll();
    f.Type(f.Edit("edTitulo"), "zed");
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "4321");
    f.Find<QCheckBox>("cbSaveExist")->setChecked(true);
    f.Leave();
    QCOMPARE(f.SlotTabs()->tabText(0), QString("1 - ZED"));  // leaving the title refreshes its tab
    // A field left is a committed edit: stored, and a step of the history.
    QCOMPARE(QString::fromStdString(f.Document().Partidas[1].Title), QString("ZED"));
    // Moves to slot 2. The title and money of slot 1 are then checked in the document, because the
    // fields now show another slot.
    f.ChooseSlot(1);
    QCOMPARE(f.window->CurrentSlot(), 2);
    QCOMPARE(QString::fromStdString(f.Document().Partidas[1].Title), QString("ZED"));
    QCOMPARE(int(f.Document().Partidas[1].Galdors), 4321);
    f.ChooseSlot(0);
    QCOMPARE(f.Edit("edTitulo")->text(), QString("ZED"));
    QCOMPARE(f.Edit("edGaldors")->text(), QString("4321"));
    QVERIFY(f.Find<QCheckBox>("cbSaveExist")->isChecked());
  }

  void keyboardOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("General") << 0 << QStringList{"edTitulo", "cbSaveExist", "edGaldors", "tbrPerPresente"};
    QTest::newRow("Items") << 1 << QStringList{"lbxItemsTem", "lbxItemsTodos"};
  }

  // Walks the page with the Tab key from the first control named and records where the focus
  // lands.
  void keyboardOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    WindowFixture f;
    f.OpenImage(Plausible(30));
    f.Find<QTabWidget>("PgCtrlPri")->setCurrentIndex(page);
    f.Find(order.first())->setFocus(Qt::TabFocusReason);
    QStringList visited{order.first()};
    // The loop ends after a fixed number of key presses, three for the four controls of General.
    // It does not wait for the last name, so a wrong order ends in a failed comparison and not in
    // an endless loop.
    while (visited.size() < order.size()) {
      // The key goes to whichever widget has the focus at that moment, as a real key press would;
      // sending it to a fixed widget would test a single step over and over.
      QTest::keyClick(f.window->focusWidget(), Qt::Key_Tab);
      visited << f.window->focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
  }

  // The expected text is what remains after the filter. The accepted signs are spread over two
  // rows because a title holds five characters at the most.
  void titleKeyFilter_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lower case becomes upper case") << "abc"
                                                   << "ABC";
    QTest::newRow("space, underscore, accented letter discarded") << QString(" _\u00e9") << "";
    QTest::newRow("sixth character refused") << "ABCDEF"
                                             << "ABCDE";
    QTest::newRow("every accepted sign") << "!\"',"
                                         << "!\"',";
    QTest::newRow("more signs and digits") << "-.;?9"
                                           << "-.;?9";
    QTest::newRow("other signs discarded") << "a*b/c"
                                           << "ABC";
  }

  // Types into an emptied title field and checks both the filter and that editing keys still get
  // past it.
  void titleKeyFilter() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    WindowFixture f;
    f.OpenImage(Plausible(33));
    QLineEdit* title = f.Edit("edTitulo");
    title->clear();
    f.Type(title, keys);
    QCOMPARE(title->text(), shown);
    // Backspace is no title character, so a filter that refused it would leave the user unable to
    // correct the text. "ABCDE" must become "ABCD". In the row where nothing was accepted,
    // left(-1) returns the whole string, which is empty, so the comparison still holds.
    QTest::keyClick(title, Qt::Key_Backspace);
    QCOMPARE(title->text(), shown.left(shown.size() - 1));
  }

  // The limit is applied to the value and not to the number of digits. "0255" keeps its four
  // characters while it is typed, since it is worth 255; "0256" is worth 256 and turns into "255"
  // at the last key. Leading zeros go when the field is left. The list in texts needs one entry
  // for each key, ignored keys included.
  void numericTyping_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("texts");  // after each key
    QTest::addColumn<QString>("left");       // after leaving the field
    QTest::newRow("byte clamps at 255") << "edVEEne"
                                        << "300" << QStringList{"3", "30", "255"} << "255";
    QTest::newRow("word clamps at 65535") << "edGaldors"
                                          << "70000" << QStringList{"7", "70", "700", "7000", "65535"} << "65535";
    QTest::newRow("65535 itself stays") << "edKIEsp"
                                        << "65535" << QStringList{"6", "65", "655", "6553", "65535"} << "65535";
    QTest::newRow("leading zero kept until left") << "edBRDef"
                                                  << "0255" << QStringList{"0", "02", "025", "0255"} << "255";
    QTest::newRow("0256 clamps at once") << "edZONiv"
                                         << "0256" << QStringList{"0", "02", "025", "255"} << "255";
    QTest::newRow("000 becomes 0") << "edVEAta"
                                   << "000" << QStringList{"0", "00", "000"} << "0";
    QTest::newRow("letters and minus ignored") << "edKIMag"
                                               << "a-1x" << QStringList{"", "", "1", "1"} << "1";
  }

  // Sends one key at a time and compares after each, so a clamp that came late, or only on leaving
  // the field, would show up.
  void numericTyping() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    QFETCH(QString, left);
    WindowFixture f;
    f.OpenImage(Plausible(34));
    QLineEdit* edit = f.Edit(field);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    for (int i = 0; i < keys.size(); ++i) {
      // An ignored key still uses up an entry of texts: for "a-1x" the entries are empty, empty,
      // "1" and "1".
      QTest::keyClick(edit, keys[i].toLatin1());
      QCOMPARE(edit->text(), texts[i]);
    }
    f.Leave();
    QCOMPARE(edit->text(), left);
    QVERIFY(f.Errors().isEmpty());
  }

  // An emptied field stays empty while it has the focus, so that a new number can be typed, and
  // turns into 0 when it is left.
  void clearedFieldBecomesZeroWhenLeft() {
    WindowFixture f;
    f.OpenImage(Plausible(35));
    QLineEdit* edit = f.Edit("edZOMaxEne");
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    QCOMPARE(edit->text(), QString());
    f.Leave();
    QCOMPARE(edit->text(), QString("0"));
  }

  // Pasted text falls into two groups. Whole numbers are brought into range without a message: -5
  // becomes 0, and 99999 becomes 255 in a one-byte field. Text that cannot be read as an integer,
  // or is too large for 32 bits such as 12345678901, stays as it is so the user can correct it,
  // and is reported.
  void pastedText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("errors");  // error boxes after pasting and leaving
    QTest::newRow("not a number") << "edVEEne"
                                  << "12a"
                                  << "12a" << 2;
    QTest::newRow("negative becomes 0") << "edVEEne"
                                        << "-5"
                                        << "0" << 0;
    QTest::newRow("negative word becomes 0") << "edGaldors"
                                             << "-05"
                                             << "0" << 0;
    QTest::newRow("beyond 32 bits") << "edGaldors"
                                    << "12345678901"
                                    << "12345678901" << 2;
    QTest::newRow("large number clamps") << "edBRMag"
                                         << "99999"
                                         << "255" << 0;
  }

  void pastedText() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, errors);
    WindowFixture f;
    f.OpenImage(Plausible(36));
    QLineEdit* edit = f.Edit(field);
    edit->setFocus(Qt::TabFocusReason);
    // With the old text selected, insert() replaces it, so the field holds exactly the pasted
    // text.
    edit->selectAll();
    edit->insert(pasted);  // pasting bypasses the key filter
    QCOMPARE(edit->text(), shown);
    f.Leave();
    // Leaving the field must not change the text again: a bad value stays visible and a corrected
    // one stays corrected.
    QCOMPARE(edit->text(), shown);
    QCOMPARE(f.Errors().size(), errors);
    if (errors) QCOMPARE(f.Errors().first(), "'" + pasted + "' is not a valid integer value.");
  }

  // A field that cannot be stored blocks both ways of storing it, saving and changing the slot,
  // and each attempt adds one error.
  void badFieldStopsSaveAndSlotChange() {
    WindowFixture f;
    const TImage image = Plausible(37);
    const QString path = f.OpenImage(image);
    // The text is added to the number already there; the letter makes the whole field invalid
    // whatever that number is.
    f.Edit("edKIDef")->insert("9x");
    f.Leave();
    // Inserting and leaving may already have raised errors. Counting from here ties the two
    // further ones to the save and to the slot change.
    const int before = static_cast<int>(f.Errors().size());
    f.Save(Answer::No);
    QCOMPARE(f.Errors().size(), before + 1);
    QCOMPARE(Read(path), image);  // nothing written
    // Index 3 stands for slot 4. The tab bar has to go back to index 0 as well, or it would name a
    // slot other than the one whose fields are shown.
    f.ChooseSlot(3);
    QCOMPARE(f.Errors().size(), before + 2);
    QCOMPARE(f.window->CurrentSlot(), 1);  // stayed on the slot that could not be stored
    QCOMPARE(f.SlotTabs()->currentIndex(), 0);
  }

  // Storing must not rely on the focus leaving the field first, because a keyboard shortcut saves
  // while the field still has it.
  void fieldBeingTypedIsNormalisedBeforeStore() {
    WindowFixture f;
    f.OpenImage(Plausible(38));
    QLineEdit* money = f.Edit("edGaldors");
    money->setFocus(Qt::TabFocusReason);
    money->clear();  // empty, still focused: a save by shortcut stores 0
    // The file name is queued before the key press, since the dialog asks for it while the
    // shortcut is being handled.
    Platform::Script::FileName(f.Path("as.srm"));
    QTest::keyClick(money, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);  // Save As
    QVERIFY2(f.Errors().isEmpty(), qPrintable(f.Errors().join("; ")));
    QCOMPARE(money->text(), QString("0"));
    QCOMPARE(Word(Read(f.Path("as.srm")), Money(1)), 0);

    money->setFocus(Qt::TabFocusReason);
    // Reads "0255" while the field is being edited; what has to reach the document is the number
    // 255.
    money->setText("0255");
    f.ChooseSlot(1);  // clicking a slot tab leaves the field first
    QCOMPARE(int(f.Document().Partidas[1].Galdors), 255);
  }

  void saveAnswers_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes: backup, then save") << int(Answer::Yes);
    QTest::newRow("No: save without backup") << int(Answer::No);
    QTest::newRow("Cancel: nothing") << int(Answer::Cancel);
    QTest::newRow("box closed: nothing") << int(Answer::Closed);
  }

  // Runs the same edit through the four possible answers and checks the save, the backup and the
  // document after each.
  void saveAnswers() {
    QFETCH(int, answer);
    WindowFixture f;
    const TImage image = Plausible(39);
    const QString path = f.OpenImage(image);
    // A backup with other content is put there beforehand. That separates "backup replaced" from
    // "backup left alone", which a missing file could not do.
    const TImage older = Plausible(40);
    Write(path + ".bak", older);
    f.Edit("edGaldors")->setText("777");
    f.Save(Answer(answer));
    QCOMPARE(Platform::Script::Boxes().last().text, QString("Create backup file \"game.srm.bak\"?"));
    QCOMPARE(Platform::Script::Boxes().last().icon, QMessageBox::Question);
    // Yes and No both write the save and differ just in the backup. Cancel and closing the box
    // must leave both files and the document as they were.
    const bool saved = answer == int(Answer::Yes) || answer == int(Answer::No);
    QCOMPARE(Word(Read(path), Money(1)), saved ? 777 : Word(image, Money(1)));
    // A new backup holds the content from before this save, so it equals the opened image and does
    // not contain the 777.
    QCOMPARE(Read(path + ".bak"), answer == int(Answer::Yes) ? image : older);
    QCOMPARE(int(f.Document().Partidas[1].Galdors), saved ? 777 : Word(image, Money(1)));  // Cancel stores nothing
    QVERIFY(f.Errors().isEmpty());
  }

  // If the backup that was asked for cannot be made, the save is not written either, so the user
  // does not lose the old content believing that a copy exists.
  void failedBackupStopsTheSave() {
    WindowFixture f;
    const TImage image = Plausible(41);
    const QString path = f.OpenImage(image);
    // A directory under the backup's name makes writing it fail without any injected fault, and
    // the system's reason has to appear in the message.
    QDir().mkdir(path + ".bak");  // the backup cannot be written
    f.Edit("edGaldors")->setText("778");
    f.Save(Answer::Yes);
    QCOMPARE(f.Errors().size(), 1);
    QVERIFY2(f.Errors().first().contains(QDir::toNativeSeparators(path + ".bak")) &&
                 f.Errors().first().contains("Is a directory"),
             qPrintable(f.Errors().first()));
    QCOMPARE(Read(path), image);
    // The refused save has not used up the edit: the field still holds 778, and this attempt
    // writes it.
    f.Save(Answer::No);  // the user can still save without a backup
    QCOMPARE(Word(Read(path), Money(1)), 778);
  }

  // Names outside the regional code page open, show and save as they are,
  // with the system's separators in the title's file name and in messages
  // (on Windows the test programs run without the editor's UTF-8 code page).
  void namesOutsideTheCodePage() {
    WindowFixture f;
    // A Cyrillic name given as UTF-8 bytes, which keeps the test independent of the encoding the
    // compiler assumes for the source.
    const QString name = QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd0\xb6.srm");
    const QString path = f.OpenImage(Plausible(45), name);
    QCOMPARE(f.Errors(), QStringList());
    QCOMPARE(f.ShownTitle(), name + " - " + Identity::AppTitle);
    // The second literal is split because a hex escape takes in the hex digits that follow it:
    // without the break, the letter e after \x9f would become part of the escape.
    const QString copy =
        f.Path(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                 "e \xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96.srm"));
    Platform::Script::FileName(copy);
    f.Action("acSalvComo")->trigger();
    QCOMPARE(f.Errors(), QStringList());
    // No field was edited, so Save As has to reproduce the opened file byte for byte.
    QCOMPARE(Read(copy), Read(path));
    QCOMPARE(f.ShownTitle(), QFileInfo(copy).fileName() + " - " + Identity::AppTitle);
    QCOMPARE(Platform::Script::LastPreset(), QDir::toNativeSeparators(path));

    // A folder whose name looks like a save cannot be opened as one. The error must quote its path
    // unharmed, which takes the non-ASCII name through the message path too.
    const QString folder = f.Path(QString::fromUtf8("\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0.srm"));
    QVERIFY(QDir().mkpath(folder));
    f.OpenPath(folder);
    QCOMPARE(f.Errors().size(), 1);
    QVERIFY2(f.Errors()[0].contains("\"" + QDir::toNativeSeparators(folder) + "\""), qPrintable(f.Errors()[0]));
  }

  // The first Open starts in the user's documents (or home), not in the
  // folder the program started in; later ones where the last file was.
  void firstOpenStartsInTheDocuments() {
    WindowFixture f;
    f.Action("acAbrir")->trigger();  // cancelled
    // The preset is recorded even though the dialog was cancelled, which lets the test see where
    // it would have started.
    const QString first = Platform::Script::LastPreset();
    QVERIFY2(QDir::isAbsolutePath(first) && QDir(first).exists(), qPrintable(first));
    QVERIFY(QDir(first) != QDir(QCoreApplication::applicationDirPath()));
    const QString path = f.OpenImage(Plausible(46));
    f.Action("acAbrir")->trigger();
    QCOMPARE(Platform::Script::LastPreset(), QDir::toNativeSeparators(path));
  }

  // After Save As the window works on the new file: later saves go there, the backup question
  // names it, and the original is not touched again.
  void saveAsThenSave() {
    WindowFixture f;
    const TImage image = Plausible(42);
    const QString path = f.OpenImage(image);
    f.Edit("edGaldors")->setText("1000");
    Platform::Script::FileName(f.Path("copy.sav"));
    f.Action("acSalvComo")->trigger();
    QCOMPARE(Platform::Script::LastPreset(), QDir::toNativeSeparators(path));  // offers the file last opened
    QCOMPARE(Read(path), image);
    QCOMPARE(Word(Read(f.Path("copy.sav")), Money(1)), 1000);
    // A second value tells the two writes to copy.sav apart.
    f.Edit("edGaldors")->setText("2000");
    f.Save(Answer::No);
    QCOMPARE(Platform::Script::Boxes().last().text, QString("Create backup file \"copy.sav.bak\"?"));
    QCOMPARE(Word(Read(f.Path("copy.sav")), Money(1)), 2000);
    QCOMPARE(Read(path), image);
    f.Action("acSalvComo")->trigger();  // cancelled; the preset is still the opened file
    QCOMPARE(Platform::Script::LastPreset(), QDir::toNativeSeparators(path));
  }

  // Revert reloads the whole file and not just the slot on show, and keeps the slot that is
  // selected.
  void revertDropsEditsOfAllSlots() {
    WindowFixture f;
    const TImage image = Plausible(43);
    f.OpenImage(image);
    f.Edit("edGaldors")->setText("1");
    // Changing the slot stores the 1 typed in slot 1. The edits made next in slot 2 exist just in
    // the fields when Revert is chosen, so both kinds have to be dropped.
    f.ChooseSlot(1);
    f.Edit("edGaldors")->setText("2");
    f.Edit("edTitulo")->setText("NEW");
    // The refused Revert comes first: the field must still read 2 before the accepted one is
    // tried.
    Platform::Script::Answer(Answer::No);
    f.Action("acReverter")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), QString("2"));
    Platform::Script::Answer(Answer::Yes);
    f.Action("acReverter")->trigger();
    QCOMPARE(Platform::Script::Boxes().last().text,
             QString("This will discard changes made to the save gama.\nAre you sure you want to revert to the "
                     "previously saved version?"));
    QCOMPARE(f.window->CurrentSlot(), 2);
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(Word(image, Money(2))));
    QCOMPARE(f.Edit("edTitulo")->text(), QString());
    QCOMPARE(int(f.Document().Partidas[1].Galdors), Word(image, Money(1)));
  }

  void rejectedFileChangesNothing_data() {
    QTest::addColumn<bool>("fileOpen");
    QTest::newRow("no file open") << false;
    QTest::newRow("a file open") << true;
  }

  // A file that cannot be loaded must leave the window as it was, both when it was empty and when
  // it held a document with an unsaved edit.
  void rejectedFileChangesNothing() {
    QFETCH(bool, fileOpen);
    WindowFixture f;
    QString path;
    const TImage image = Plausible(44);
    if (fileOpen) {
      path = f.OpenImage(image);
      f.Edit("edGaldors")->setText("555");
    }
    TImage bad = Plausible(45);
    // One wrong byte at the very start is enough to fail the signature check, while the rest of
    // the image stays plausible.
    bad[0] = 'c';
    Write(f.Path("bad.srm"), bad);
    // With an edited document open, the question about unsaved edits comes before the new file is
    // read. Discard there must not throw the edit away when the file then turns out to be
    // unusable, as the 555 checked below shows.
    if (fileOpen) Platform::Script::Answer(Answer::Discard);  // the edit is not saved first
    f.OpenPath(f.Path("bad.srm"));
    QCOMPARE(f.Errors(), QStringList{"Invalid file format.\nThe file does not start with the save signature: it may be "
                                     "another game's save or a save state."});
    // The state of the controls has to match the state before the attempt, so fileOpen itself is
    // the expected value.
    QCOMPARE(f.window->IsOpened(), fileOpen);
    QCOMPARE(f.Action("acSalvar")->isEnabled(), fileOpen);
    QCOMPARE(f.Edit("edTitulo")->isEnabled(), fileOpen);
    QCOMPARE(f.Edit("edGaldors")->text(), QString(fileOpen ? "555" : "0"));
    if (!fileOpen) return;
    f.Save(Answer::No);  // still saves the earlier file, never the rejected one
    QCOMPARE(Read(f.Path("bad.srm")), bad);
    QCOMPARE(Word(Read(path), Money(1)), 555);
    // A missing file is the other way for opening to fail; its message gives the name and the
    // system's reason.
    f.OpenPath(f.Path("missing.srm"));
#ifdef _WIN32
    const char* reason = ": ";  // the system's own words, which differ between Windows versions
#else
    const char* reason = "No such file or directory";
#endif
    QVERIFY2(f.Errors().last().contains("missing.srm") && f.Errors().last().contains(reason),
             qPrintable(f.Errors().last()));
  }

  // Another program (an emulator) writes the file while it is open here.
  void changedOnDiskAsksFirst_data() {
    // A backup value of -1 marks the rows where the first answer ends the save, so no backup
    // question may follow.
    QTest::addColumn<int>("replace");
    QTest::addColumn<int>("backup");
    QTest::newRow("No keeps the other program's file") << int(Answer::No) << -1;
    QTest::newRow("box closed keeps it too") << int(Answer::Closed) << -1;
    QTest::newRow("Yes, no backup") << int(Answer::Yes) << int(Answer::No);
    QTest::newRow("Yes with a backup of the other version") << int(Answer::Yes) << int(Answer::Yes);
  }

  void changedOnDiskAsksFirst() {
    QFETCH(int, replace);
    QFETCH(int, backup);
    WindowFixture f;
    const TImage image = Plausible(46);
    const QString path = f.OpenImage(image);
    f.Edit("edGaldors")->setText("4444");
    // The other version differs from the opened image in two places the user did not edit, so it
    // can be told apart from what the window would write.
    TImage theirs = image;
    theirs[15000] ^= 0x55;     // a byte outside the slots
    theirs[Money(3)] ^= 0x01;  // and a slot the user never looked at
    Write(path, theirs);
    // The file's time is moved an hour into the past. A check that looked for a newer time alone
    // would miss the change.
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);

    // Answers are used up in the order they are queued: first the changed-on-disk question, then
    // the backup question if the row expects one.
    Platform::Script::Answer(Answer(replace));
    if (backup >= 0) Platform::Script::Answer(Answer(backup));
    f.Action("acSalvar")->trigger();

    const auto& boxes = Platform::Script::Boxes();
    // Counts back from the end of the list: with a backup question the one wanted is the last but
    // one, otherwise it is the last.
    const Platform::Shown& question = boxes[boxes.size() - (backup >= 0 ? 2 : 1)];
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.caption, Identity::AppTitle);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(question.text.contains(QDir::toNativeSeparators(path)) &&
                 question.text.contains("Another program changed") &&
                 question.text.contains("No keeps the file on disk") && question.text.contains("Revert"),
             qPrintable(question.text));
    if (backup < 0) {
      QCOMPARE(boxes.size(), 1);  // no backup question after No
      QCOMPARE(Read(path), theirs);
      QVERIFY(!QFile::exists(path + ".bak"));
      return;
    }
    QCOMPARE(boxes.last().text, QString("Create backup file \"game.srm.bak\"?"));
    QCOMPARE(Word(Read(path), Money(1)), 4444);
    // The backup holds the other program's version, the content that this save replaced, and not
    // the image opened at the start.
    if (backup == int(Answer::Yes)) QCOMPARE(Read(path + ".bak"), theirs);
    QVERIFY(f.Errors().isEmpty());
    // Saved: the next save asks nothing more than the backup question.
    f.Save(Answer::No);
    QCOMPARE(Platform::Script::Boxes().last().text, QString("Create backup file \"game.srm.bak\"?"));
  }

#ifndef _WIN32  // on Windows: tst_savepath_windows
  // An emulator rewriting the save within one tick of a coarse clock leaves
  // size and time as they were: the question must come all the same.
  void sameSizeSameTimeRewriteAsks() {
    WindowFixture f;
    const TImage image = Plausible(50);
    const QString path = f.OpenImage(image);
    TImage theirs = image;
    // Flips one bit, so the content differs while the length stays the same.
    theirs[Money(2)] ^= 0x10;
    {
      // Opened without truncation, so the bytes are overwritten in the same file. The block closes
      // the file before its time is set back; a write flushed on closing would otherwise renew the
      // time.
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadWrite));
      file.write(reinterpret_cast<const char*>(theirs.data()), qint64(theirs.size()));
    }
    const std::int64_t ns = f.Document().Stamp.modifiedNs;
    // The first entry leaves the access time alone. The second splits the remembered nanoseconds
    // into seconds and remainder: 1500000000 would give 1 second and 500000000 nanoseconds. With
    // size and time equal again, the change has to be noticed by something else.
    const struct timespec stamped[2] = {{0, UTIME_OMIT}, { ns / 1000000000, ns % 1000000000 }};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), stamped, 0), 0);
    Platform::Script::Answer(Answer::No);
    f.Action("acSalvar")->trigger();
    QVERIFY(Platform::Script::Boxes().last().text.contains("Another program changed"));
    QCOMPARE(Read(path), theirs);
  }

#endif

#ifndef _WIN32  // a second hard link makes the save write in place
  // A save written into the file itself whose write and repair both failed
  // keeps the previous content in a copy and says so; the next Open offers
  // it: Yes writes it back into the file itself, No keeps the file and
  // removes the copy, closing the box decides nothing.
  void recoveryCopyIsOfferedAtOpen_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("copyStays");
    QTest::newRow("Yes restores it") << int(Answer::Yes) << true << false;
    QTest::newRow("No keeps the file") << int(Answer::No) << false << false;
    QTest::newRow("closed: nothing decided") << int(Answer::Closed) << false << true;
  }
  void recoveryCopyIsOfferedAtOpen() {
    QFETCH(int, answer);
    QFETCH(bool, restored);
    QFETCH(bool, copyStays);
    WindowFixture f;
    // Two pieces of a write: the second one fails.
    const TImage previous = Plausible(55, (std::size_t{1} << 20) + 4096);
    // The path is put together without opening the file in the window, because the damage has to
    // happen before the window sees it.
    const QString path = f.Path("game.srm");
    Write(path, previous);
    // Replacing the file by a renamed one would separate the two names, so a file with a second
    // link is written in place, and that is the case in which a failed write leaves damage behind.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(f.Path("alias.srm")).constData()), 0);
    Write(f.Path("other.srm.recovery-00001234.tmp"), previous);  // not the editor's: never offered
    // The failing save is made with a TCVsave of its own, which stands in for an earlier session
    // that was cut short.
    TCVsave save;
    save.Open(path.toStdString());
    // The fill runs from byte 20000 to the end and so changes data in both pieces of the write.
    // The piece that succeeds alters the file, and the one that fails leaves it incomplete.
    std::fill(save.Image.begin() + 20000, save.Image.end(), 0x5A);
    QString failure;
    {
      // The inner scope ends the faults before the window opens the file; otherwise they could hit
      // the restoring write as well.
      Faults faults;
      faults.failing = FileFaults::Call::Write;
      // One write passes and the next one fails; with repairFails set, the old content cannot be
      // put back either, which is the situation that leaves a recovery copy.
      faults.passes = 1;
      faults.repairFails = true;
      try {
        save.Save(path.toStdString());
      } catch (const EFileError& error) {
        failure = QString::fromLocal8Bit(error.what());
      }
    }
    const QStringList copies = QDir(f.Path("")).entryList({"game.srm.recovery-*.tmp"});
    QCOMPARE(copies.size(), 1);
    QVERIFY2(failure.contains("is kept in") && failure.contains(copies.first()), qPrintable(failure));
    const TImage damaged = Read(path);
    // Makes sure the file really was damaged; if it were still whole, the rows for Yes and No
    // could not be told apart.
    QVERIFY(damaged != previous);

    Platform::Script::Answer(Answer(answer));
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    const QString question = Platform::Script::Boxes().first().text;
    QVERIFY2(question.contains("\"game.srm\" was stopped before it finished") && question.contains(copies.first()),
             qPrintable(question));
    QCOMPARE(Read(path), restored ? previous : damaged);
    // The window must show what is now on disk, so a restored file has to be loaded after the
    // restoring and not before it.
    QCOMPARE(f.Document().Image, restored ? previous : damaged);
    // The copy goes away once the user has decided, with either Yes or No. After the box is closed
    // it stays.
    QCOMPARE(QFile::exists(f.Path(copies.first())), copyStays);
    QVERIFY(QFile::exists(f.Path("other.srm.recovery-00001234.tmp")));
  }
#endif

  // The save is deleted while the backup question is open: a backup the user
  // asked for cannot be made, and the user is asked before the file is
  // written again without one.
  void deletedWhileTheBackupQuestionIsOpen_data() {
    // The last row expects no second question; its second answer is queued all the same and must
    // stay unused, which the count of boxes checks.
    QTest::addColumn<int>("backup");
    QTest::addColumn<int>("withoutBackup");  // the answer to the second question, if asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::newRow("backup, then save without one") << int(Answer::Yes) << int(Answer::Yes) << true << true;
    QTest::newRow("backup, then No: nothing written") << int(Answer::Yes) << int(Answer::No) << true << false;
    QTest::newRow("backup, then the box closed") << int(Answer::Yes) << int(Answer::Closed) << true << false;
    QTest::newRow("no backup: written without a question") << int(Answer::No) << int(Answer::Yes) << false << true;
  }
  void deletedWhileTheBackupQuestionIsOpen() {
    QFETCH(int, backup);
    QFETCH(int, withoutBackup);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(54));
    f.Edit("edGaldors")->setText("4321");
    f.Leave();
    // The callback runs while the next box is open, here the backup question. The file was there
    // when the save began and is gone when the answer arrives.
    Platform::Script::WhileNextBoxIsOpen([&] { QFile::remove(path); });
    Platform::Script::Answer(Answer(backup));
    Platform::Script::Answer(Answer(withoutBackup));
    f.Action("acSalvar")->trigger();
    QCOMPARE(f.Errors(), QStringList());
    const QList<Platform::Shown> boxes = Platform::Script::Boxes();
    // Two boxes when a backup was wanted, one when it was not: without a backup to make, the
    // missing file is simply written again.
    QCOMPARE(boxes.size(), asked ? 2 : 1);
    if (asked) {
      QCOMPARE(boxes[1].text, "The file \"" + QDir::toNativeSeparators(path) +
                                  "\" is no longer there, so there is nothing to back up.\n"
                                  "Do you want to save the file without a backup?");
    }
    QCOMPARE(QFile::exists(path), written);
    if (written) QCOMPARE(Word(Read(path), Money(1)), 4321);
    // No row may leave a backup behind, because there was nothing left to copy at the time it
    // would have been made.
    QVERIFY(!QFile::exists(path + ".bak"));
  }

  // The save is deleted while it is being saved with a backup: the backup
  // was already made; the window writes the save again, without asking for
  // a backup of a file that is no longer there, and reports nothing.
  void deletedWhileSavingWithABackup() {
    WindowFixture f;
    const TImage image = Plausible(53);
    const QString path = f.OpenImage(image);
    f.Edit("edGaldors")->setText("4321");
    f.Leave();
    // The backup is flushed first, then the new content: deleted between
    // that flush and the moment the new content would replace the file.
    Flushes deleteAtSecondFlush([&](int flush) {
      if (flush == 2) QFile::remove(path);
    });
    f.Save(Answer::Yes);
    QVERIFY2(f.Errors().isEmpty(), qPrintable(f.Errors().join('\n')));
    QCOMPARE(Word(Read(path), Money(1)), 4321);
    // The backup keeps the content as it was opened. A second backup step after the deletion would
    // have found nothing to copy.
    QCOMPARE(Read(path + ".bak"), image);
  }

  // The disk is looked at again after every question: a change made while
  // the backup question is open gets the changed-on-disk question after it.
  void changeWhileTheBackupQuestionIsOpen_data() {
    QTest::addColumn<int>("backup");
    QTest::addColumn<int>("replace");
    QTest::newRow("backup, then No keeps the other program's save") << int(Answer::Yes) << int(Answer::No);
    QTest::newRow("backup, then Yes backs up the other program's save") << int(Answer::Yes) << int(Answer::Yes);
    QTest::newRow("no backup, then Yes") << int(Answer::No) << int(Answer::Yes);
  }

  // Changes the file behind an open question and checks that the answer is not acted on with
  // outdated knowledge of the disk.
  void changeWhileTheBackupQuestionIsOpen() {
    QFETCH(int, backup);
    QFETCH(int, replace);
    WindowFixture f;
    // The older image goes into the existing backup, so the test can see whether the backup was
    // replaced and with which version.
    const TImage image = Plausible(51), older = Plausible(52);
    const QString path = f.OpenImage(image);
    Write(path + ".bak", older);
    f.Edit("edGaldors")->setText("4321");
    TImage theirs = image;
    theirs[Money(5)] ^= 0x08;
    // Set up before the answers are used: the first box is the backup question, and the other
    // program's save lands on disk while it is open.
    Platform::Script::WhileNextBoxIsOpen([&] { Write(path, theirs); });
    Platform::Script::Answer(Answer(backup));
    Platform::Script::Answer(Answer(replace));
    f.Action("acSalvar")->trigger();
    const auto& boxes = Platform::Script::Boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].text, QString("Create backup file \"game.srm.bak\"?"));
    QVERIFY2(boxes[1].text.contains("Another program changed"), qPrintable(boxes[1].text));
    // The second answer decides. After No the file keeps the other program's bytes, and the backup
    // stays the older one even where a backup had been agreed to, so agreeing to one does not
    // write it at once.
    const bool saved = replace == int(Answer::Yes);
    QCOMPARE(Word(Read(path), Money(1)), saved ? 4321 : Word(theirs, Money(1)));
    if (!saved) QCOMPARE(Read(path), theirs);
    // A backup made here holds the other program's version, since that is the content the save
    // replaces.
    QCOMPARE(Read(path + ".bak"), saved && backup == int(Answer::Yes) ? theirs : older);
    QVERIFY(f.Errors().isEmpty());
  }

  // A change while the file is being written stops the write before the
  // replace, and the question comes again.
  void changeDuringTheWriteAsksAgain_data() {
    QTest::addColumn<int>("replace");
    QTest::newRow("No keeps the other program's save") << int(Answer::No);
    QTest::newRow("Yes writes the save shown here") << int(Answer::Yes);
  }

  // The change comes after the checks made at the start of the save, so it has to be noticed again
  // just before the replace.
  void changeDuringTheWriteAsksAgain() {
    QFETCH(int, replace);
    WindowFixture f;
    const TImage image = Plausible(53);
    const QString path = f.OpenImage(image);
    f.Edit("edGaldors")->setText("2222");
    TImage theirs = image;
    theirs[Money(3)] ^= 0x01;
    // The backup is declined below, so flush 1 is already that of the new content. Writing to the
    // file at that point changes it while the replacement is not in place yet.
    Flushes flushes([&](int flush) {
      if (flush == 1) Write(path, theirs);
    });
    Platform::Script::Answer(Answer::No);
    Platform::Script::Answer(Answer(replace));
    f.Action("acSalvar")->trigger();
    const auto& boxes = Platform::Script::Boxes();
    // Two boxes mean that the backup question is not repeated when the write is tried again.
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[1].text.contains("Another program changed"), qPrintable(boxes[1].text));
    // This question comes up in the middle of file work, so the busy cursor has to be taken off
    // before it is shown.
    QVERIFY(!boxes[1].underBusyCursor);
    if (replace == int(Answer::Yes)) {
      QCOMPARE(Word(Read(path), Money(1)), 2222);
      // Yes writes the window's whole image, so the other program's change in slot 3 is replaced
      // as well and not merged.
      QCOMPARE(Word(Read(path), Money(3)), Word(image, Money(3)));
    } else {
      QCOMPARE(Read(path), theirs);
    }
    QVERIFY(f.Errors().isEmpty());
  }

  // Where no backup can be made (the save is gone, or its name leaves no
  // room for ".bak"), the editor says so and offers to save without one.
  void noRoomForABackupOffersToSaveWithoutOne_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answer");
    // The two ways to end up without a backup: the file is gone, or its name is too long. Names of
    // 252 and 255 bytes stand for a name that cannot take the ending and for one with no room left
    // at all.
    QTest::newRow("save deleted, Yes") << "deleted" << int(Answer::Yes);
    QTest::newRow("save deleted, No") << "deleted" << int(Answer::No);
    QTest::newRow("252-byte name, Yes") << "long name" << int(Answer::Yes);
    QTest::newRow("255-byte name, box closed") << "longest name" << int(Answer::Closed);
  }

  void noRoomForABackupOffersToSaveWithoutOne() {
    QFETCH(QString, kind);
    QFETCH(int, answer);
    WindowFixture f;
    const TImage image = Plausible(54);
    // 248 letters and ".srm" make 252 bytes; adding ".bak" would give 256, one more than the 255
    // bytes common file systems allow for a name. With 251 letters the name is already 255 bytes
    // long.
    const QString name =
        kind == "deleted" ? QString("game.srm") : QString(kind == "long name" ? 248 : 251, 'x') + ".srm";
    const QString path = f.OpenImage(image, name);
    f.Edit("edGaldors")->setText("3030");
    // Deleted before the save starts, so the offer to save without a backup takes the place of the
    // usual question and is the single box shown.
    if (kind == "deleted") QFile::remove(path);
    f.Save(Answer(answer));
    const auto& boxes = Platform::Script::Boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(boxes[0].text.contains(kind == "deleted" ? "is no longer there" : "too long to add \".bak\"") &&
                 boxes[0].text.contains("without a backup"),
             qPrintable(boxes[0].text));
    const bool saved = answer == int(Answer::Yes);
    QCOMPARE(QFile::exists(path), saved || kind != "deleted");
    // For the 252-byte name this also shows that the temporary file used by the save gets a name
    // that fits.
    if (saved) QCOMPARE(Word(Read(path), Money(1)), 3030);
    if (!saved && kind != "deleted") QCOMPARE(Read(path), image);
    QVERIFY(f.Errors().isEmpty());
    // Counts hidden files too, so a temporary file left behind would be found. One file is
    // expected where the save exists and none where it was deleted and not written again.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), saved || kind != "deleted" ? 1 : 0);
  }

  // The title names the open file before the application; boxes keep the
  // application's title as their caption.
  void windowTitleNamesTheOpenFile() {
    WindowFixture f;
    const QString app = Identity::AppTitle;
    f.OpenImage(Plausible(55));
    QCOMPARE(f.ShownTitle(), "game.srm - " + app);
    Platform::Script::FileName(f.Path("copy.sav"));
    f.Action("acSalvComo")->trigger();
    QCOMPARE(f.ShownTitle(), "copy.sav - " + app);
    // 20000 bytes are enough for a save, so the file is refused for its content and not for its
    // length.
    Write(f.Path("bad.srm"), TImage(20000, 'b'));
    f.OpenPath(f.Path("bad.srm"));  // refused: the open file stays
    QCOMPARE(f.ShownTitle(), "copy.sav - " + app);
    QCOMPARE(Platform::Script::Boxes().last().caption, app);
  }

  void openDialogOffersAllFiles() {
    WindowFixture f;
    Platform::Script::FileName(QString());
    f.Action("acAbrir")->trigger();
    // The endings are listed in both cases because name filters may distinguish them, as on
    // systems with case-sensitive file names.
    QCOMPARE(Platform::Script::LastFilter(), QString("Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)"));
  }

  // A new time alone is no change: the content decides, so a file rewritten with the same bytes
  // must not raise the question.
  void touchedFileSavesWithoutTheQuestion() {
    WindowFixture f;
    const TImage image = Plausible(47);
    const QString path = f.OpenImage(image);
    Write(path, image);  // written again with the same bytes
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    f.Edit("edGaldors")->setText("99");
    f.Save(Answer::No);
    // The single box is the backup question; a second one would mean the new time had been taken
    // for a change.
    QCOMPARE(Platform::Script::Boxes().size(), 1);
    QCOMPARE(Word(Read(path), Money(1)), 99);
  }

  // Choosing the open file's own name in Save As is an overwrite like Save, so the check for
  // changes by another program applies there too.
  void saveAsOntoTheChangedOwnFileAsksToo() {
    WindowFixture f;
    const TImage image = Plausible(48);
    const QString path = f.OpenImage(image);
    TImage theirs = image;
    theirs[Money(2)] ^= 0x04;
    Write(path, theirs);
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    // The dialog returns the path that is already open.
    Platform::Script::FileName(path);
    Platform::Script::Answer(Answer::No);
    f.Action("acSalvComo")->trigger();
    QVERIFY(Platform::Script::Boxes().last().text.contains("Another program changed"));
    QCOMPARE(Read(path), theirs);
  }

  // The file became empty (an emulator stopped right after truncating it)
  // or something else while it was open: Save, and Save As to its own
  // name, ask first; Yes writes the edits (a backup, when asked for, keeps
  // what was there), No leaves the file as it is.
  void emptiedOrReplacedFileAsksBeforeSaving_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    // An empty file and 20000 bytes of another kind get different wording. The second is longer
    // than the smallest save, so its size alone does not give it away.
    const QByteArray empty, other(20000, 'q');
    const QString isEmpty = "is empty now: the program writing it may have been stopped.\nWrite your edits to it?";
    const QString noSave = "no longer holds a Crimson Vault save";
    QTest::newRow("empty, Save, Yes with a backup") << empty << false << int(Answer::Yes) << isEmpty;
    QTest::newRow("empty, Save, No") << empty << false << int(Answer::No) << isEmpty;
    QTest::newRow("empty, Save As to its own name, Yes") << empty << true << int(Answer::Yes) << isEmpty;
    QTest::newRow("no save, Save, Yes with a backup") << other << false << int(Answer::Yes) << noSave;
    QTest::newRow("no save, Save As to its own name, No") << other << true << int(Answer::No) << noSave;
  }
  void emptiedOrReplacedFileAsksBeforeSaving() {
    QFETCH(QByteArray, content);
    QFETCH(bool, saveAs);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(49));
    f.Edit("edGaldors")->setText("321");
    f.Leave();
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(content);
    }
    // The first answer is for the question about the file's state, the second for the backup
    // question. Save As does not ask about a backup and leaves the second one unused.
    Platform::Script::Answer(Answer(answer));
    Platform::Script::Answer(Answer::Yes);  // the backup question, for Save
    if (saveAs) {
      Platform::Script::FileName(path);
      f.Action("acSalvComo")->trigger();
    } else {
      f.Action("acSalvar")->trigger();
    }
    QCOMPARE(f.Errors(), QStringList());
    const QString question = Platform::Script::Boxes().first().text;
    QVERIFY2(question.contains(QDir::toNativeSeparators(path)) && question.contains(asked), qPrintable(question));
    if (Answer(answer) == Answer::No) {
      // After No nothing more may be asked, and both the file and the edit in the field stay as
      // they were.
      QCOMPARE(Platform::Script::Boxes().size(), 1);
      QCOMPARE(Read(path), TImage(content.begin(), content.end()));
      QCOMPARE(f.Edit("edGaldors")->text(), "321");
      return;
    }
    QCOMPARE(Word(Read(path), Money(1)), 321);
    QVERIFY(!f.window->isWindowModified());
    // The backup holds what was found on disk even if that is nothing: in the first row it is an
    // empty file.
    if (!saveAs) QCOMPARE(Read(path + ".bak"), TImage(content.begin(), content.end()));
  }

  // A Revert that fails leaves the edits; Save As to another file still works.
  void failedRevertKeepsTheEdits() {
    // Revert has to read and check the file before it gives up the document. If it cleared the
    // fields first, the edits would be lost with no file to load in their place.
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(49));
    f.Edit("edGaldors")->setText("321");
    const TImage other(20000, 'q');  // another program put something else there
    Write(path, other);
    // Confirms the question whether to drop the changes, so the failure comes from reading the
    // file and not from the user's refusal.
    Platform::Script::Answer(Answer::Yes);
    f.Action("acReverter")->trigger();
    QCOMPARE(f.Errors(), QStringList{"Invalid file format.\nThe file does not start with the save signature: it may be "
                                     "another game's save or a save state."});
    QCOMPARE(Read(path), other);
    // Another name keeps the foreign file out of the way, and the 321 written there proves that
    // the whole document was still usable.
    Platform::Script::FileName(f.Path("rescued.srm"));
    f.Action("acSalvComo")->trigger();
    QCOMPARE(Word(Read(f.Path("rescued.srm")), Money(1)), 321);
  }

  void fileWorkShowsTheBusyCursor() {
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(50));
    // Later spans are counted from here, because opening the file has already produced at least
    // one.
    const int afterOpen = Platform::Script::BusySpans();
    QVERIFY(afterOpen >= 1);
    f.Save(Answer::Yes);
    Platform::Script::Answer(Answer::Yes);
    f.Action("acReverter")->trigger();
    Platform::Script::FileName(f.Path("other.srm"));
    f.Action("acSalvComo")->trigger();
    // At least one span each for the save with its backup, for Revert and for Save As.
    QVERIFY(Platform::Script::BusySpans() >= afterOpen + 3);
    // An override cursor that is set has to be restored as well; one left over would keep the
    // whole application looking busy.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    for (const auto& box : Platform::Script::Boxes()) QVERIFY2(!box.underBusyCursor, qPrintable(box.text));
    // An error box after a failed Open is not shown under the busy cursor either.
    f.OpenPath(f.Path("missing.srm"));
    QVERIFY(!Platform::Script::Boxes().last().underBusyCursor);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  void saveQuestionOffersYesNoCancel() {
    WindowFixture f;
    f.OpenImage(Plausible(51));
    f.Save(Answer::Cancel);
    QCOMPARE(Platform::Script::Boxes().last().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  }

  // Quitting through the action and closing the window ask the same question, and No keeps the
  // window open both ways.
  void closeQuery() {
    WindowFixture f;
    Platform::Script::Answer(Answer::No);
    f.Action("acSair")->trigger();
    QVERIFY(f.window->isVisible());
    QCOMPARE(Platform::Script::Boxes().last().text, "Do you really want to quit the " + Identity::AppTitle + "?");
    QCOMPARE(Platform::Script::Boxes().last().caption, Identity::AppTitle);
    Platform::Script::Answer(Answer::No);
    // close() returns false when the window refuses the close event, so the answer can be checked
    // on its result.
    QVERIFY(!f.window->close());  // the close box asks the same
    Platform::Script::Answer(Answer::Yes);
    QVERIFY(f.window->close());
  }

  // Hiding the tool bar must shrink the window by the height of the bar instead of giving the
  // space to the page area, which stays 430 pixels high.
  void toolBarHidesAndShows() {
    WindowFixture f;
    auto* toolBar = f.Find<QToolBar>("ToolBarPri");
    const int menuHeight = f.window->menuBar()->height();
    const int full = f.window->height();
    QCOMPARE(full, menuHeight + toolBar->height() + 430);
    QCOMPARE(f.window->width(), 353);
    QCOMPARE(f.window->centralWidget()->height(), 430);
    f.Action("acShowTollBar")->trigger();
    QVERIFY(!f.Action("acShowTollBar")->isChecked());
    QVERIFY(!toolBar->isVisible());
    // The tool bar's share is gone from the sum of menu, bar and 430, and showing the bar again
    // has to restore the full height exactly.
    QCOMPARE(f.window->height(), menuHeight + 430);
    f.Action("acShowTollBar")->trigger();
    QVERIFY(toolBar->isVisible());
    QCOMPARE(f.window->height(), full);
  }

  void contentsBox() {
    WindowFixture f;
    f.Action("acAjuda")->trigger();
    QCOMPARE(Platform::Script::Boxes().last().icon, QMessageBox::Information);
    QCOMPARE(
        Platform::Script::Boxes().last().text,
        "If you need some help, have a question, sugestion or a bug, send me a e-mail.\n" + Identity::ContactAddress);
  }

  // Follows one edit of title, saved mark and money from the keyboard to the file, and checks that
  // no byte outside these changes.
  void editTitleSavedAndMoneyEndToEnd() {
    WindowFixture f;
    TImage image = Plausible(46);
    // The mark is cleared beforehand so that ticking the box has something to change.
    image[SavedFlag(2)] = 0;
    const QString path = f.OpenImage(image);
    f.ChooseSlot(1);
    f.Edit("edTitulo")->clear();
    f.Type(f.Edit("edTitulo"), "q-7");
    f.Find<QCheckBox>("cbSaveExist")->setChecked(true);
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "65000");
    f.Save(Answer::No);
    QVERIFY(f.Errors().isEmpty());

    // The expected file starts from the opened image and gets just the intended changes, so a
    // stray write elsewhere would show as a difference.
    TImage expected = image;
    // A span of fixed length over the 36 bytes of slot 2's title block; EncodeTitle writes into
    // the expected image through it.
    std::span<std::uint8_t, 36> block(expected.data() + TitleBlock(2), 36);
    EncodeTitle(block, "Q-7");
    expected[SavedFlag(2)] = 1;
    // 65000 is 253 * 256 + 232, so the low byte 232 comes first and 253 follows.
    expected[Money(2)] = 65000 & 0xFF;
    expected[Money(2) + 1] = 65000 >> 8;
    QCOMPARE(FirstDifference(Read(path), expected), QString());
  }

  // ---- Files dropped from a file manager --------------------------------------

  // The file opens once the drop has finished, never inside the drop
  // handler: the file manager must not wait behind an error box.
  void droppedFileOpensAfterTheDrop() {
    WindowFixture f;
    Write(f.Path("dropped.srm"), Plausible(78));
    // The events carry a plain pointer to the mime data, so this owner has to outlive both of
    // them.
    const auto data = Urls({QUrl::fromLocalFile(f.Path("dropped.srm"))});
    const QPoint point = f.window->rect().center();
    // The two events are sent by hand here so that the test can look at the window between the end
    // of the drop and the opening of the file.
    QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &enter);
    QDropEvent drop(QPointF(point), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.get(), &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(!f.window->IsOpened());  // not yet: the drop is still being delivered
    // Runs the event loop, which the postponed opening needs; up to this point no event has been
    // processed since the drop.
    QTRY_VERIFY(f.window->IsOpened());
    QCOMPARE(OpenedFile(f), f.Path("dropped.srm"));
  }

  // One local file opens wherever it is dropped, also on widgets that handle drops of their own.
  // Several files, text, a remote address and a folder are refused.
  void droppedFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opens");
    QTest::newRow("one file on the window") << "one"
                                            << "window" << true;
    QTest::newRow("one file on the title field") << "one"
                                                 << "edTitulo" << true;
    QTest::newRow("one file on the owned items") << "one"
                                                 << "items" << true;
    QTest::newRow("two files") << "two"
                               << "window" << false;
    QTest::newRow("text") << "text"
                          << "window" << false;
    QTest::newRow("text on the title field") << "text"
                                             << "edTitulo" << false;
    QTest::newRow("a remote address") << "remote"
                                      << "window" << false;
    QTest::newRow("a folder") << "folder"
                              << "window" << false;
  }

  void droppedFile() {
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(bool, opens);
    WindowFixture f;
    // Two different images, so the money value tells which of the files the document came from.
    const TImage first = Plausible(71), second = Plausible(72);
    f.OpenImage(first, "first.srm");
    Write(f.Path("second.srm"), second);
    std::unique_ptr<QMimeData> data;
    if (kind == "one") data = Urls({QUrl::fromLocalFile(f.Path("second.srm"))});
    if (kind == "two")
      data = Urls({QUrl::fromLocalFile(f.Path("second.srm")), QUrl::fromLocalFile(f.Path("first.srm"))});
    if (kind == "remote") data = Urls({QUrl("https://vx8.example/second.srm")});
    if (kind == "folder") data = Urls({QUrl::fromLocalFile(f.dir.path())});
    if (kind == "text") {
      data = std::make_unique<QMimeData>();
      data->setText("HELLO");
    }
    // A list receives drag events through its viewport and not through its own widget, so the
    // items target uses the viewport.
    QWidget* widget = target == "window"  ? static_cast<QWidget*>(f.window.get())
                      : target == "items" ? f.Find<QListWidget>("lbxItemsTem")->viewport()
                                          : f.Find<QWidget>(target);
    const QString titleBefore = f.Edit("edTitulo")->text();
    // Compares the outcome of the drop with the row: a drop that would not open a file must be
    // refused, so that its source is not told it was taken.
    QCOMPARE(DragAndDrop(widget, data.get()), opens);
    QCOMPARE(OpenedFile(f), opens ? f.Path("second.srm") : f.Path("first.srm"));
    // The shift binds tighter than the bitwise or, so this reads low | (high << 8); the bytes 0x39
    // and 0x30 would give 12345.
    QCOMPARE(int(f.Document().Partidas[1].Galdors),
             (opens ? second : first)[Money(1)] | (opens ? second : first)[Money(1) + 1] << 8);
    // A line edit normally takes dropped text. The title must not, since dropped text would get
    // round the filter for typed characters.
    if (!opens) QCOMPARE(f.Edit("edTitulo")->text(), titleBefore);
    QVERIFY(f.Errors().isEmpty());
  }

  // With unsaved edits, opening another file (Open, a dropped file) asks
  // first: Save writes them through the usual Save and opens the other
  // file, Discard opens it without them, Cancel (or closing the box) keeps
  // the document, its edits and its history.
  void unsavedEditsAreNeverDroppedUnasked_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    // Both ways of opening go through the same four answers, which gives eight rows.
    for (const char* how : {"Open", "a dropped file"}) {
      QTest::addRow("%s, Save", how) << how << int(Answer::Save);
      QTest::addRow("%s, Discard", how) << how << int(Answer::Discard);
      QTest::addRow("%s, Cancel", how) << how << int(Answer::Cancel);
      QTest::addRow("%s, the box closed", how) << how << int(Answer::Closed);
    }
  }
  void unsavedEditsAreNeverDroppedUnasked() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    WindowFixture f;
    const TImage first = Plausible(80), second = Plausible(81);
    const QString firstPath = f.OpenImage(first, "first.srm");
    Write(f.Path("second.srm"), second);
    // Five backspaces clear the longest number the field can hold, 65535, and the new value is
    // then typed as a user would type it.
    f.Type(f.Edit("edGaldors"), "\b\b\b\b\b555");
    f.Leave();
    QVERIFY(f.window->isWindowModified());
    Platform::Script::Answer(Answer(answer));
    // Queued for every row, but used just where the answer is Save.
    Platform::Script::Answer(Answer::No);  // the backup question, when Save runs
    if (how == "Open") {
      f.OpenPath(f.Path("second.srm"));
    } else {
      const auto data = Urls({QUrl::fromLocalFile(f.Path("second.srm"))});
      QVERIFY(DragAndDrop(f.window.get(), data.get()));
    }
    QCOMPARE(f.Errors(), QStringList());
    const QString question = Platform::Script::Boxes().first().text;
    QVERIFY2(question.contains("\"first.srm\" has unsaved edits"), qPrintable(question));
    QCOMPARE(Platform::Script::Boxes().first().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    const bool goesOn = Answer(answer) == Answer::Save || Answer(answer) == Answer::Discard;
    // Only Save may change the first file. After Discard, Cancel or closing the box it still holds
    // the money it was opened with.
    QCOMPARE(Word(Read(firstPath), Money(1)), Answer(answer) == Answer::Save ? 555 : Word(first, Money(1)));
    QCOMPARE(OpenedFile(f), goesOn ? f.Path("second.srm") : firstPath);
    if (goesOn) {
      QCOMPARE(f.Edit("edGaldors")->text(), QString::number(Word(second, Money(1))));
      QVERIFY(!f.window->isWindowModified());
      return;
    }
    // Kept: the edit, the mark and the step that undoes it.
    QCOMPARE(f.Edit("edGaldors")->text(), "555");
    QVERIFY(f.window->isWindowModified());
    QVERIFY(f.Action("acUndo")->isEnabled());
    // The undo step must lead back to the value from the file, so the refused opening has neither
    // cleared nor added to the history.
    f.Action("acUndo")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(Word(first, Money(1))));
  }

  // The quit question keeps its words; with unsaved edits it adds a line
  // that says they are lost.
  void quitQuestionSaysWhatIsLost_data() {
    QTest::addColumn<bool>("edited");
    QTest::newRow("no edits") << false;
    QTest::newRow("unsaved edits") << true;
  }
  void quitQuestionSaysWhatIsLost() {
    QFETCH(bool, edited);
    WindowFixture f;
    f.OpenImage(Plausible(82));
    // The text is set without leaving the field, so an edit that has not been committed yet must
    // count as unsaved too.
    if (edited) f.Edit("edGaldors")->setText("4321");
    Platform::Script::Answer(Answer::No);
    f.window->close();
    QVERIFY(f.window->isVisible());
    const QString question = Platform::Script::Boxes().last().text;
    // The start of the question is the same in both rows; the extra line may appear just when
    // there is something to lose.
    QVERIFY(question.startsWith("Do you really want to quit the " + Identity::AppTitle + "?"));
    QCOMPARE(question.contains("\ngame.srm has unsaved edits; they are lost if you quit."), edited);
  }

  // Another program wrote the open file: what the window holds is no longer
  // on disk, so it counts as unsaved until Save or Revert.
  void outsideWriteMarksTheDocumentUnsaved() {
    WindowFixture f;
    const TImage image = Plausible(83);
    const QString path = f.OpenImage(image);
    QVERIFY(!f.window->isWindowModified());
    TImage theirs = image;
    theirs[Money(2)] ^= 0x10;
    Write(path, theirs);
    // The change is noticed while the event loop runs, not at the moment of the write, so the test
    // waits for up to five seconds.
    QVERIFY(QTest::qWaitFor([&] { return f.window->isWindowModified(); }, 5000));
    Platform::Script::Answer(Answer::Yes);  // load that version
    // Revert loads the other version, after which window and disk agree and the mark goes.
    f.Action("acReverter")->trigger();
    QVERIFY(!f.window->isWindowModified());
    // The window now holds the other version, so writing the first image back is again a change
    // from outside.
    Write(path, image);
    QVERIFY(QTest::qWaitFor([&] { return f.window->isWindowModified(); }, 5000));
    Platform::Script::Answer(Answer::Yes);  // replace the changed file
    Platform::Script::Answer(Answer::No);   // no backup
    f.Action("acSalvar")->trigger();
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY(!f.window->isWindowModified());
    // Save puts the window's content back on disk, which since the Revert is the other version and
    // not the image opened first.
    QCOMPARE(Read(path), theirs);
  }

  void droppedFileThatIsNoSave() {
    WindowFixture f;
    // One hundred bytes of value 1 are both too short and without the signature, so the message
    // has to give both reasons; the longer files used in other tests get the signature reason
    // alone.
    Write(f.Path("bad.srm"), TImage(100, 1));
    const auto data = Urls({QUrl::fromLocalFile(f.Path("bad.srm"))});
    DragAndDrop(f.window.get(), data.get());
    QCOMPARE(f.Errors(), QStringList{"Invalid file format.\nThe file is 100 bytes long (a save is at least 16384 "
                                     "bytes) and does not start with the save signature: it may be another "
                                     "game's save or a save state."});
    QVERIFY(!f.window->IsOpened());
  }
};

// Creates the QApplication that the widgets need and runs the test class. The moc output is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
