// The save path on Windows: replacing an existing file, files other programs
// hold, the read-only attribute, hard links, names outside the ANSI code page
// and beyond 260 characters, the document's own file under another name,
// device names, and nothing left behind after a fault at any step.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <chrono>
#include <thread>

#include "FileFaults.h"
#include "SaveImages.h"
#include "model/CVsave.h"

using namespace TestImages;

namespace {

std::wstring Wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// The system's own words for an error, as a message ends with them.
QString SystemText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  QString words = length > 0 && text ? QString::fromWCharArray(text, int(length)) : QString("Error %1").arg(error);
  if (text) ::LocalFree(text);
  while (words.endsWith('\n') || words.endsWith('\r') || words.endsWith('.')) words.chop(1);
  return words;
}

// Opens a file as another program that does not share it for deleting
// (an emulator, a scanner, a sync client) would; closes it after holdFor.
class Holder {
 public:
  Holder(const QString& path, std::chrono::milliseconds holdFor) {
    handle_ = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (holdFor.count() > 0) {
      closer_ = std::thread([this, holdFor] {
        std::this_thread::sleep_for(holdFor);
        Release();
      });
    }
  }
  ~Holder() {
    if (closer_.joinable()) closer_.join();
    Release();
  }
  bool Holding() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  void Release() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
  }
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::thread closer_;
};

}  // namespace

Q_DECLARE_METATYPE(FileFaults::Call)

class SavePathWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  QString Path(const QString& name) const { return dir_->filePath(name); }
  QStringList Leftovers(const QString& folder = QString()) const {
    return QDir(folder.isEmpty() ? dir_->path() : folder)
        .entryList({"*.tmp"}, QDir::Files | QDir::Hidden | QDir::System);
  }

 private slots:
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { dir_.reset(); }

  void savesAndReplaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");  // how the editor is given the path
    QTest::newRow("an existing file") << "game.srm"
                                      << "";
    QTest::newRow("a name outside the ANSI code page")
        << QString::fromUtf8("Ordner \xc3\xbc \xd0\xb6 \xe3\x82\xbb.srm") << "";
    QTest::newRow("a path beyond 260 characters") << QString(120, 'a') + "/" + QString(120, 'b') + "/game.srm"
                                                  << "";
    QTest::newRow("the device form \\\\.\\C:\\") << "game.srm"
                                                 << "\\\\.\\";
    QTest::newRow("the long form \\\\?\\C:\\") << "game.srm"
                                               << "\\\\?\\";
  }

  void savesAndReplaces() {
    QFETCH(QString, name);
    QFETCH(QString, form);
    const QString path = Path(name);
    const std::string given = (form + QDir::toNativeSeparators(path)).toStdString();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const TImage image = Plausible(1);
    // QFile writes long paths too; the editor must as well.
    Write(path, image);
    QCOMPARE(Read(path), image);
    TCVsave save;
    save.Open(given);
    save.Partidas[2].Galdors = 2222;
    save.Save(given, TSaveOptions{true, save.Stamp, {}});
    QCOMPARE(MoneyIn(Read(path), 2), std::uint16_t(2222));
    QCOMPARE(Read(path + ".bak"), image);
    QCOMPARE(save.DiskState(given), TDiskState::Unchanged);
    QVERIFY(Leftovers(QFileInfo(path).absolutePath()).isEmpty());
    // A new file by Save As.
    save.Save(given + ".new");
    QCOMPARE(MoneyIn(Read(path + ".new"), 2), std::uint16_t(2222));
  }

  // What Explorer and every file picker show: a saved file, its backup and a
  // Save As copy keep the attributes of the file they replace, or get those
  // of any new file; never the temporary file's hidden and temporary ones.
  void attributesAsExplorerShowsThem_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("before");  // attributes of the existing file, or -1 for none
    QTest::addColumn<int>("expected");
    QTest::newRow("saved over a plain file") << "save" << int(FILE_ATTRIBUTE_ARCHIVE) << int(FILE_ATTRIBUTE_ARCHIVE);
    QTest::newRow("saved over a file without the archive mark (a changed file gets it)")
        << "save" << int(FILE_ATTRIBUTE_NORMAL) << int(FILE_ATTRIBUTE_ARCHIVE);
    QTest::newRow("saved over a system file") << "save" << int(FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE)
                                              << int(FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
    QTest::newRow("saved over a file the user hid") << "save" << int(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE)
                                                    << int(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    QTest::newRow("a new backup") << "backup" << -1 << int(FILE_ATTRIBUTE_ARCHIVE);
    QTest::newRow("a backup over an older one")
        << "backup" << int(FILE_ATTRIBUTE_ARCHIVE) << int(FILE_ATTRIBUTE_ARCHIVE);
    QTest::newRow("Save As to a new file") << "save as" << -1 << int(FILE_ATTRIBUTE_ARCHIVE);
    QTest::newRow("Save As over another file")
        << "save as" << int(FILE_ATTRIBUTE_ARCHIVE) << int(FILE_ATTRIBUTE_ARCHIVE);
  }
  void attributesAsExplorerShowsThem() {
    QFETCH(QString, what);
    QFETCH(int, before);
    QFETCH(int, expected);
    const QString path = Path("game.srm");
    const QString target = what == "save" ? path : what == "backup" ? path + ".bak" : Path("other.srm");
    Write(path, Plausible(3));
    if (target != path && before >= 0) Write(target, Plausible(4));
    if (before >= 0) QVERIFY(::SetFileAttributesW(Wide(target).c_str(), DWORD(before)));
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 1;
    if (what == "save as") {
      save.Save(target.toStdString());
    } else {
      save.Save(path.toStdString(), TSaveOptions{what == "backup", save.Stamp, {}});
    }
    const DWORD attributes = ::GetFileAttributesW(Wide(target).c_str());
    QCOMPARE(int(attributes & ~DWORD(FILE_ATTRIBUTE_NOT_CONTENT_INDEXED)), expected);
    QCOMPARE(MoneyIn(Read(what == "backup" ? path : target), 1), std::uint16_t(1));
    // And the file is listed where hidden files are not.
    const QStringList listed = QDir(dir_->path()).entryList(QDir::Files);
    QCOMPARE(listed.contains(QFileInfo(target).fileName()), (expected & FILE_ATTRIBUTE_HIDDEN) == 0);
    QVERIFY(Leftovers().isEmpty());
  }

  // A save at the root of a drive (Q:, which the wine runner maps to a
  // folder of the build): the temporary file and the backup go beside it.
  void saveAtADriveRoot() {
    if (::GetFileAttributesW(L"Q:\\") == INVALID_FILE_ATTRIBUTES) QSKIP("there is no drive Q: for this test");
    const QString name = "cvse-root-" + QString::number(QCoreApplication::applicationPid()) + ".srm";
    const QString path = "Q:/" + name;
    struct Remove {
      QString path;
      ~Remove() {
        QFile::remove(path);
        QFile::remove(path + ".bak");
      }
    } remove{path};
    Write(path, Plausible(5));
    TCVsave save;
    save.Open(("Q:\\" + name).toStdString());
    save.Partidas[1].Galdors = 4242;
    Faults seen;
    save.Save(("Q:\\" + name).toStdString(), TSaveOptions{true, save.Stamp, {}});
    // The temporary files were named right beside it, with one separator.
    QVERIFY(!seen.Paths(FileFaults::Call::Rename).isEmpty());
    for (const QString& temporary : seen.Paths(FileFaults::Call::Rename)) {
      QVERIFY2(temporary.startsWith("Q:\\~cvse") && !temporary.contains("\\\\"), qPrintable(temporary));
    }
    QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(4242));
    QVERIFY(QFile::exists(path + ".bak"));
    QVERIFY(Leftovers("Q:/").isEmpty());
  }

  // Another program holds the file without delete sharing: the save waits a
  // moment; when the file is not let go, it names the file and the reason.
  void heldByAnotherProgram_data() {
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("saves");
    QTest::newRow("let go after 200 ms") << 200 << true;
    QTest::newRow("held throughout") << 0 << false;
  }

  void heldByAnotherProgram() {
    QFETCH(int, holdMs);
    QFETCH(bool, saves);
    const QString path = Path("held.srm");
    const TImage image = Plausible(2);
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 1111;
    QString what;
    {
      Holder holder(path, std::chrono::milliseconds(holdMs));
      QVERIFY(holder.Holding());
      try {
        save.Save(path.toStdString());
      } catch (const EFileError& error) {
        what = QString::fromUtf8(error.what());
      }
    }
    if (saves) {
      QVERIFY2(what.isEmpty(), qPrintable(what));
      QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(1111));
    } else {
      QCOMPARE(what, "Cannot write \"" + path + "\": " + SystemText(ERROR_SHARING_VIOLATION));
      QCOMPARE(Read(path), image);
    }
    QVERIFY2(Leftovers().isEmpty(), qPrintable(Leftovers().join(", ")));
  }

  // A program that holds the save without letting others even read it: the
  // save cannot compare the file with the one opened, and says it cannot
  // write, not that it cannot read.
  void heldWithoutReadSharing() {
    const QString path = Path("locked.srm");
    const TImage image = Plausible(6);
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    save.Partidas[1].Galdors = 1;
    const HANDLE exclusive = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(exclusive != INVALID_HANDLE_VALUE);
    // The check Save makes before anything else (the window's first step),
    // then the save itself.
    QStringList what;
    try {
      save.DiskState(path.toStdString());
    } catch (const EFileError& error) {
      what << QString::fromUtf8(error.what());
    }
    try {
      save.Save(path.toStdString(), TSaveOptions{false, save.Stamp, {}});
    } catch (const EFileError& error) {
      what << QString::fromUtf8(error.what());
    }
    ::CloseHandle(exclusive);
    const QString cannotWrite = "Cannot write \"" + path + "\": ";
    const QString sharing = SystemText(ERROR_SHARING_VIOLATION);
    QCOMPARE(what, QStringList({cannotWrite + "it could not be read to compare it with the file as opened: " + sharing,
                                cannotWrite + sharing}));
    QCOMPARE(Read(path), image);
    QVERIFY(Leftovers().isEmpty());
  }

  void readOnlyAttributeIsRefused() {
    const QString path = Path("locked.srm");
    const TImage image = Plausible(3);
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    QVERIFY(::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
    save.Partidas[1].Galdors ^= 1;
    QString what;
    try {
      save.Save(path.toStdString(), TSaveOptions{true, save.Stamp, {}});
    } catch (const EFileError& error) {
      what = QString::fromUtf8(error.what());
    }
    ::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    QVERIFY2(what.contains("read-only"), qPrintable(what));
    QCOMPARE(Read(path), image);
    QVERIFY(!QFile::exists(path + ".bak"));  // a refused save touches no backup
  }

  // A hard link is written in place: both names keep seeing one file. The
  // document's own file through another name is its own; another file of the
  // same folder is not (identity by volume and file index).
  void hardLinksAndIdentity() {
    const QString path = Path("game.srm"), other = Path("linked.srm"), third = Path("third.srm");
    Write(path, Plausible(4));
    Write(third, Plausible(5));
    if (!::CreateHardLinkW(Wide(other).c_str(), Wide(path).c_str(), nullptr)) QSKIP("no hard links here");
    TCVsave save;
    save.Open(path.toStdString());
    QVERIFY(save.IsOwnFile(other.toStdString()));
    QVERIFY(!save.IsOwnFile(third.toStdString()));
    save.Partidas[3].Galdors = 3333;
    save.Save(path.toStdString());
    QCOMPARE(MoneyIn(Read(other), 3), std::uint16_t(3333));
    QVERIFY(Leftovers().isEmpty());
    // A hard link planted at the backup's name: the other file keeps its bytes.
    const TImage precious = Random(300, 6);
    Write(Path("victim.txt"), precious);
    QVERIFY(::CreateHardLinkW(Wide(path + ".bak").c_str(), Wide(Path("victim.txt")).c_str(), nullptr));
    CopyFileReplacing(path.toStdString(), (path + ".bak").toStdString());
    QCOMPARE(Read(Path("victim.txt")), precious);
    QCOMPARE(Read(path + ".bak"), Read(path));
  }

  void deviceNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("NUL") << "NUL";
    QTest::newRow("CON") << "CON";
  }

  void deviceNamesAreRefused() {
    QFETCH(QString, name);
    TCVsave save;
    QVERIFY_THROWS_EXCEPTION(EFileError, save.Open(name.toStdString()));
    QVERIFY(!save.CheckImage());
  }

  // Another program rewriting the save with the same size and time (a coarse
  // clock) is seen: saves are compared by content.
  void sameSizeSameTimeRewriteIsSeen() {
    const QString path = Path("game.srm");
    const TImage image = Plausible(7);
    Write(path, image);
    TCVsave save;
    save.Open(path.toStdString());
    FILETIME written{};
    HANDLE handle = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    QVERIFY(::GetFileTime(handle, nullptr, nullptr, &written));
    ::CloseHandle(handle);
    TImage theirs = image;
    theirs[Money(4)] ^= 0x40;
    Write(path, theirs);
    handle =
        ::CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(::SetFileTime(handle, nullptr, nullptr, &written));
    ::CloseHandle(handle);
    QCOMPARE(save.DiskState(path.toStdString()), TDiskState::Changed);
    QVERIFY_THROWS_EXCEPTION(EFileChanged, save.Save(path.toStdString(), TSaveOptions{false, save.Stamp, {}}));
    QCOMPARE(Read(path), theirs);
  }

  void faults_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<FileFaults::Call>("call");
    for (const bool inPlace : {false, true}) {
      const QByteArray way = inPlace ? "in place: " : "by replace: ";
      QTest::newRow(way + "write") << inPlace << FileFaults::Call::Write;
      QTest::newRow(way + "flush") << inPlace << FileFaults::Call::Fsync;
      QTest::newRow(way + "close") << inPlace << FileFaults::Call::Close;
    }
    QTest::newRow("by replace: replace") << false << FileFaults::Call::Rename;
    QTest::newRow("in place: truncate") << true << FileFaults::Call::Truncate;
  }

  void faults() {
    QFETCH(bool, inPlace);
    QFETCH(FileFaults::Call, call);
    const QString path = Path("game.srm");
    const TImage image = Plausible(8, 20000);
    Write(path, image);
    if (inPlace && !::CreateHardLinkW(Wide(Path("second.srm")).c_str(), Wide(path).c_str(), nullptr)) {
      QSKIP("no hard links here");
    }
    TCVsave save;
    save.Open(path.toStdString());
    save.Image.resize(18000);
    for (int s = 1; s <= 5; ++s) save.Partidas[s].Galdors ^= 0x5A5A;
    QString what;
    {
      Faults faults;
      faults.failing = call;
      try {
        save.Save(path.toStdString());
      } catch (const EFileError& error) {
        what = QString::fromUtf8(error.what());
      }
    }
    QVERIFY2(what.contains(path.toStdString().c_str()), qPrintable(what));
    QCOMPARE(FirstDifference(Read(path), image), QString());
    QVERIFY2(Leftovers().isEmpty(), qPrintable(Leftovers().join(", ")));
  }

  // A save into the file itself whose write and repair both fail keeps the
  // previous content in a copy players see in Explorer (not hidden); it
  // proves itself the copy of this save, a file merely named so does not,
  // and a restore writes it back and keeps what the file held.
  void recoveryCopyOfAFailedRepair() {
    const QString path = Path("game.srm");
    const TImage image = Plausible(9, (1u << 20) + 4096);  // two pieces: the second one fails
    Write(path, image);
    if (!::CreateHardLinkW(Wide(Path("second.srm")).c_str(), Wide(path).c_str(), nullptr)) {
      QSKIP("no hard links here");
    }
    Write(Path("game.srm.recovery-0000beef.tmp"), Random(8192, 10));  // not the editor's
    TCVsave save;
    save.Open(path.toStdString());
    std::fill(save.Image.begin() + 20000, save.Image.end(), 0x5A);
    QString what;
    {
      Faults faults;
      faults.failing = FileFaults::Call::Write;
      faults.passes = 1;
      faults.repairFails = true;
      try {
        save.Save(QDir::toNativeSeparators(path).toStdString());
      } catch (const EFileError& error) {
        what = QString::fromUtf8(error.what());
      }
    }
    QVERIFY2(what.contains("is kept in"), qPrintable(what));
    const std::vector<TRecoveryCopy> copies = RecoveryCopiesOf(QDir::toNativeSeparators(path).toStdString());
    QCOMPARE(copies.size(), std::size_t{1});
    QVERIFY2(what.contains(QString::fromStdString(copies.front().path)), qPrintable(what));
    const DWORD attributes = ::GetFileAttributesW(Wide(QString::fromStdString(copies.front().path)).c_str());
    QVERIFY(attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_HIDDEN));
    QVERIFY(ReadRecoveryCopy(copies.front()) == image);
    const TImage damaged = Read(path);
    const QString kept =
        QString::fromStdString(RestoreFromCopy(QDir::toNativeSeparators(path).toStdString(), copies.front()));
    QCOMPARE(FirstDifference(Read(path), image), QString());
    QCOMPARE(Read(kept), damaged);
    QVERIFY(RecoveryCopiesOf(QDir::toNativeSeparators(path).toStdString()).empty());
    QVERIFY(QFile::exists(Path("game.srm.recovery-0000beef.tmp")));
  }
};

QTEST_APPLESS_MAIN(SavePathWindowsTest)
#include "tst_savepath_windows.moc"
