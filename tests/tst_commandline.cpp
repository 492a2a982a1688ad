// The command line (app/CommandLine): what it parses, what it prints
// without a display, and how the file it names is opened.

#include <QProcess>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "WindowFixture.h"
#include "app/CommandLine.h"
#include "ui/desktop/Identity.h"

using namespace TestImages;
using Platform::Answer;

namespace {

// Takes the name as bytes, which lets it read a file whose name is not UTF-8 and would not survive
// a QString.
TImage ReadBytes(const std::string& path) { return ReadWholeFile(path); }

// Lists a folder by the raw bytes of its names, sorted because readdir promises no order. A folder
// that cannot be opened gives an empty list, which a comparison with expected names then reports.
QList<QByteArray> NamesIn(const QString& folder) {
  QList<QByteArray> names;
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  // With no folder open the condition is null at once and the loop body never runs. The check is
  // repeated before closedir, which needs a valid handle.
  while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
    // The string_view makes this a comparison of text; two plain char pointers would compare
    // addresses.
    if (entry->d_name != std::string_view(".") && entry->d_name != std::string_view("..")) names << entry->d_name;
  }
  if (dir) ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Tests at three depths: ParseCommandLine by itself, the built program as a separate process, and
// OpenFromCommandLine on a window inside the test.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exits");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("printed");
    QTest::newRow("nothing") << QStringList{} << false << 0 << ""
                             << "";
    QTest::newRow("a file") << QStringList{"game.srm"} << false << 0 << "game.srm"
                            << "";
    QTest::newRow("a file after --") << QStringList{"--", "-odd.srm"} << false << 0 << "-odd.srm"
                                     << "";
    QTest::newRow("--help") << QStringList{"--help"} << true << 0 << ""
                            << "Usage: cvsaveeditor [options] [--] [FILE]";
    // Help wins over a file: the run is to end with code 0, and the file stays empty although one
    // was given.
    QTest::newRow("-h with a file") << QStringList{"x.srm", "-h"} << true << 0 << ""
                                    << "Usage: cvsaveeditor";
    QTest::newRow("--version") << QStringList{"--version"} << true << 0 << ""
                               << "cvsaveeditor " + Identity::Version + "\n";
    // Wrong use ends with code 2, and the message names the mistake before the usage line.
    QTest::newRow("two files") << QStringList{"a.srm", "b.srm"} << true << 2 << ""
                               << "Only one file can be opened, but 2 were given.\nUsage: cvsaveeditor";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << 2 << ""
                                    << "Unknown option 'frobnicate'";
    // Read as a bundle of short options this would be d, a, s, h and so on, and the h would print
    // the help with code 0. The whole word has to be reported as unknown instead.
    QTest::newRow("unknown short option, not -h in disguise")
        << QStringList{"-dash.srm"} << true << 2 << ""
        << "Unknown option 'dash.srm'.\nUsage: cvsaveeditor [options] [--] [FILE]";
    // The style option takes the next word as its value. If that were not known, Fusion would
    // count as a second file and the line would be refused.
    QTest::newRow("Qt's options are left to Qt")
        << QStringList{"-style", "Fusion", "-reverse", "game.srm"} << false << 0 << "game.srm"
        << "";
    QTest::newRow("Qt's option with =") << QStringList{"-platform=offscreen", "game.srm"} << false << 0 << "game.srm"
                                        << "";
  }

  void parse() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, exits);
    QFETCH(int, code);
    QFETCH(QString, file);
    QFETCH(QString, printed);
    // The first entry is the program's own name, as in argv, and is not taken for a file.
    const TCommandLine line = ParseCommandLine(QStringList{"cvsaveeditor"} + arguments);
    QCOMPARE(line.exit, exits);
    QCOMPARE(line.exitCode, code);
    QCOMPARE(QString::fromStdString(line.file), file);
    // Help and version go to the output text, complaints to the error text, so the exit code tells
    // which of the two to read. The rows give just a part of the text; the full help is compared
    // in the next test.
    const QString text = code == 0 ? line.output : line.error;
    QVERIFY2(text.contains(printed), qPrintable(text));
  }

  // The whole help text, as a user reads it: every line, no line more.
  void helpTextInFull() {
    const TCommandLine line = ParseCommandLine({"cvsaveeditor", "--help"});
    QCOMPARE(line.output, QString("Usage: cvsaveeditor [options] [--] [FILE]\n"
                                  "Edits the save files (.srm, .sav) of the role-playing game Crimson Vault.\n"
                                  "FILE, when given, is opened as soon as the window shows. A FILE that starts\n"
                                  "with a dash is given after --.\n"
                                  "\n"
                                  "Options:\n"
                                  "  -h, --help     Displays help on commandline options.\n"
                                  "  --help-all     Displays help including Qt specific options.\n"
                                  "  -v, --version  Displays version information.\n"
                                  "\n"
                                  "Arguments:\n"
                                  "  FILE           The save file to open.\n"));
    QVERIFY(line.error.isEmpty());
  }

  // The program itself, with no display at all: it must print and end with
  // the right code without ever creating a window (which would fail without
  // a display), also for a wrong command line.
  void commandLineNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");  // LANGUAGE; none for English
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << "Usage: cvsaveeditor [options] [--] [FILE]";
    QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << "cvsaveeditor " + Identity::Version;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "" << 2
                                    << "Unknown option 'bogus'.\nUsage: cvsaveeditor [options] [--] [FILE]";
    QTest::newRow("two files") << QStringList{"a.srm", "b.srm"} << "" << 2
                               << "Only one file can be opened, but 2 were given.\nUsage: cvsaveeditor";
    QTest::newRow("-dash.srm") << QStringList{"-dash.srm"} << "" << 2 << "Unknown option 'dash.srm'";
    // In the player's language, Qt's own words (the options) too.
    QTest::newRow("--help in German") << QStringList{"--help"} << "de" << 0
                                      << "Aufruf: cvsaveeditor [Optionen] [--] [DATEI]";
    QTest::newRow("--help in Portuguese") << QStringList{"--help"} << "pt_BR" << 0 << "Argumentos:\n  ARQUIVO";
    QTest::newRow("unknown option in German")
        << QStringList{"--bogus"} << "de" << 2 << "Unbekannte Option 'bogus'.\nAufruf: cvsaveeditor";
    QTest::newRow("two files in French") << QStringList{"a.srm", "b.srm"} << "fr" << 2
                                         << "Un seul fichier peut être ouvert, mais 2 ont été donnés.";
    QTest::newRow("two files in Spanish")
        << QStringList{"a.srm", "b.srm"} << "es" << 2 << "Pruebe «cvsaveeditor --help» para más información.";
    // LANGUAGE is a list in order of preference, so with en in front the German texts must not be
    // used, although they exist.
    QTest::newRow("English first") << QStringList{"--help"} << "en:de" << 0
                                   << "Usage: cvsaveeditor [options] [--] [FILE]";
  }

  void commandLineNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, printed);
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed first so that the language of whoever runs the tests does not leak into the rows
    // that expect English.
    env.remove("LANGUAGE");
    if (!language.isEmpty()) env.insert("LANGUAGE", language);
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // The xcb platform needs an X server, and with DISPLAY gone there is none to reach. A program
    // that created its GUI application would abort here. Setting the variable also overrides an
    // offscreen platform inherited from the test run, which would let that pass unnoticed.
    env.insert("QT_QPA_PLATFORM", "xcb");
    editor.setProcessEnvironment(env);
    editor.start(EDITOR_PATH, arguments);
    // Gives up after 20 seconds, and is false as well when the program could not be started.
    QVERIFY(editor.waitForFinished(20000));
    // Comes before the exit code, which means something just after a normal end and not after a
    // crash.
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), code);
    // Decoded as UTF-8 because the translated rows hold accents and quotation marks outside ASCII.
    const QString out = QString::fromUtf8(code == 0 ? editor.readAllStandardOutput() : editor.readAllStandardError());
    QVERIFY2(out.contains(printed), qPrintable(out));
  }

  // The file named on the command line opens as the Open command opens it:
  // the same boxes, the same state afterwards.
  void commandLineOpensAsOpenDoes_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a save") << "save";
    QTest::newRow("a missing file") << "missing";
    QTest::newRow("a file that is no save") << "rejected";
  }

  void commandLineOpensAsOpenDoes() {
    QFETCH(QString, kind);
    QTemporaryDir files;
    const QString path = files.filePath("game.srm");
    const TImage image = Plausible(70);
    // The "missing" row writes nothing, so the path then names a file that does not exist.
    if (kind == "save") Write(path, image);
    if (kind == "rejected") Write(path, TImage(20000, 'r'));

    struct Result {
      QStringList errors;
      bool opened;
      int slot;
      QString galdors, preset;
      std::string fileName;
    };
    // Opens the same path in a fresh window by one of the two ways and records what can be seen
    // afterwards, so the two results can be compared field by field.
    const auto run = [&](bool fromCommandLine) {
      WindowFixture f;
      // Leaves the first slot before opening, so that a way of opening which handled the slot
      // differently would show. The index counts from 0, so this is the slot that CurrentSlot
      // calls 3.
      f.ChooseSlot(2);
      if (fromCommandLine) {
        // The path is given with a needless "/./" in it. The document's name and the Save As
        // preset must still come out as the plain path, so this way has to tidy it first.
        OpenFromCommandLine(*f.window,
                            (files.path() + "/./" + QDir(files.path()).relativeFilePath(path)).toStdString());
      } else {
        f.OpenPath(path);
      }
      // The errors are collected before Save As is triggered, so nothing from that command can get
      // among them.
      Result result{f.Errors(), f.window->IsOpened(), f.window->CurrentSlot(), f.Edit("edGaldors")->text(), {}, {}};
      f.Action("acSalvComo")->trigger();  // cancelled; shows what it offers
      result.preset = Platform::Script::LastPreset();
      result.fileName = f.Document().FileName;
      return result;
    };
    const Result byOpen = run(false), byCommandLine = run(true);
    QCOMPARE(byCommandLine.errors, byOpen.errors);
    QCOMPARE(byCommandLine.opened, byOpen.opened);
    QCOMPARE(byCommandLine.slot, byOpen.slot);
    QCOMPARE(byCommandLine.galdors, byOpen.galdors);
    if (kind == "save") {
      QCOMPARE(byCommandLine.slot, 3);
      // The money is two bytes, low byte first, taken from the third slot, which is the one shown.
      QCOMPARE(byCommandLine.galdors, QString::number(image[Money(3)] | image[Money(3) + 1] << 8));
      QCOMPARE(byCommandLine.preset, path);
      QCOMPARE(byCommandLine.fileName, path.toStdString());
    } else {
      QCOMPARE(byCommandLine.errors.size(), 1);
    }
  }

  void absolutePath_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");
    // CWD stands for the temporary folder, whose path is known just when the test runs, and is
    // replaced in the comparison.
    QTest::newRow("a name") << "s.srm"
                            << "CWD/s.srm";
    QTest::newRow("dots and doubled separators go") << ".//a/./b.srm"
                                                    << "CWD/a/b.srm";
    // Shortening this to s.srm would be wrong when lnk is a link, as its parent is then that of
    // the folder it points to. So ".." is kept, while "." and doubled separators, which change
    // nothing, are dropped.
    QTest::newRow("a link's parent stays for the system") << "lnk/../s.srm"
                                                          << "CWD/lnk/../s.srm";
    QTest::newRow("up from here") << "../up.srm"
                                  << "CWD/../up.srm";
    QTest::newRow("already absolute") << "/abs//dir/./f.sav"
                                      << "/abs/dir/f.sav";
  }

  void absolutePath() {
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const std::string made = AbsolutePath(given.toStdString());
    // The current folder belongs to the whole process. It is put back before the comparison, since
    // a failing QCOMPARE returns at once and would leave later tests in the temporary folder.
    QDir::setCurrent(before);
    QCOMPARE(QString::fromStdString(made), expected.replace("CWD", folder.path()));
  }

  // "lnk/../s.srm" with lnk a link to a folder names s.srm beside the folder
  // the link points to, not beside the link: the command line opens and
  // saves that file.
  void commandLinePathMeansWhatTheSystemMeans() {
    QTemporaryDir files;
    QDir(files.path()).mkpath("real/sub");
    QVERIFY(QFile::link(files.filePath("real/sub"), files.filePath("lnk")));
    // Two different images, one in each place the path could mean, so the contents tell which file
    // was opened.
    const TImage meant = Plausible(75), other = Plausible(76);
    Write(files.filePath("real/s.srm"), meant);
    Write(files.filePath("s.srm"), other);
    WindowFixture f;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(files.path()));
    OpenFromCommandLine(*f.window, "lnk/../s.srm");
    QDir::setCurrent(before);
    QVERIFY2(f.Errors().isEmpty(), qPrintable(f.Errors().join('\n')));
    QCOMPARE(f.Edit("edGaldors")->text(), QString::number(Word(meant, Money(1))));
    f.Edit("edGaldors")->setText("1357");
    f.Save(Platform::Answer::No);
    // The change must land in the file behind the link, and the one beside the link must stay the
    // same to the last byte.
    QCOMPARE(Word(Read(files.filePath("real/s.srm")), Money(1)), 1357);
    QCOMPARE(Read(files.filePath("s.srm")), other);
  }

  // Old memory cards and other systems give names that are not UTF-8: they
  // open from the command line, save under the same bytes, and show with a
  // replacement character.
  void nameThatIsNotUtf8() {
    QTemporaryDir files;
    // The byte E9 would have to be followed by two more bytes to be UTF-8, but here a dot follows,
    // so the name is not valid.
    const std::string path = QFile::encodeName(files.path()).toStdString() + "/sav\xE9.srm";
    const TImage image = Plausible(77);
    {
      // Created by system calls because they take the name as bytes. O_EXCL makes the call fail if
      // the name is already there.
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      QVERIFY(fd >= 0);
      QCOMPARE(::write(fd, image.data(), image.size()), ssize_t(image.size()));
      ::close(fd);
    }
    // Builds the arguments as main receives them. They go to the parser as bytes, because decoding
    // them in the usual way would turn E9 into a replacement character and the file would no
    // longer be found.
    char* argv[] = {const_cast<char*>("cvsaveeditor"), const_cast<char*>(path.c_str())};
    const TCommandLine line = ParseCommandLine(ArgumentsAsBytes(2, argv));
    QCOMPARE(line.file, path);
    WindowFixture f;
    OpenFromCommandLine(*f.window, line.file);
    QVERIFY2(f.Errors().isEmpty(), qPrintable(f.Errors().join('\n')));
    QCOMPARE(f.Document().FileName, path);
    f.Edit("edGaldors")->setText("2468");
    f.Save(Platform::Answer::Yes);
    // The question shows the replacement character, while the name used for the file keeps its
    // byte, as the next two comparisons prove.
    QCOMPARE(Platform::Script::Boxes().last().text, QString("Create backup file \"sav\uFFFD.srm.bak\"?"));
    QCOMPARE(Word(ReadBytes(path), Money(1)), 2468);
    // The backup holds the file as it was before this save, with the old money value.
    QCOMPARE(ReadBytes(path + ".bak"), image);
    // Only the two files: nothing was written under a changed name. (Qt's own
    // folder listing skips names that are not UTF-8, so the system's is read.)
    QCOMPARE(NamesIn(files.path()), (QList<QByteArray>{"sav\xE9.srm", "sav\xE9.srm.bak"}));
    ::chmod(path.c_str(), 0444);
    // The file has just been made read-only so that this save fails, and its message too must show
    // the name with the replacement character.
    f.Save(Platform::Answer::No);
    QVERIFY2(f.Errors().last().contains(QString("sav\uFFFD.srm")), qPrintable(f.Errors().last()));
  }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
