// The earlier versions every Save keeps: what the file held before each
// save, in its own form, newest first, within the bounds; a store that
// cannot be written never stops a save.

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "SaveImages.h"
#include "model/CompressedSave.h"
#include "model/SaveQuestions.h"

using namespace TestImages;

namespace {

// Where the user's data folder is taken from on this system.
#ifdef _WIN32
constexpr const char* DataVariable = "LOCALAPPDATA";
#else
constexpr const char* DataVariable = "XDG_DATA_HOME";
#endif

std::string Local(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

TSaveOutcome SaveKeepingVersions(TCVsave& save, const QString& path) {
  TSaveRequest request{false, std::nullopt, nullptr};
  request.keepVersion = true;
  return SaveAsking(save, Local(path), request, [](TSaveQuestion) { return TSaveAnswer::Yes; });
}

}  // namespace

class VersionsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::unique_ptr<QTemporaryDir> data_;
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void init() {
    data_ = std::make_unique<QTemporaryDir>();  // a store of each test's own
    qputenv(DataVariable, QDir::toNativeSeparators(data_->path()).toLocal8Bit());
  }

  // Two saves keep both versions they replaced, newest first, in the
  // file's own form (a compressed save stays compressed).
  void everySaveKeepsWhatItReplaced_data() {
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain") << false;
    QTest::newRow("compressed") << true;
  }
  void everySaveKeepsWhatItReplaced() {
    QFETCH(bool, compressed);
    const QString path = Path("game.srm");
    const TImage original = Plausible(1, 32768);
    const auto form = [&](const TImage& image) { return compressed ? CompressedSave::Encode(image) : image; };
    Write(path, form(original));
    TCVsave save;
    save.Open(Local(path));
    save.Partidas[1].Galdors = 1111;
    QCOMPARE(SaveKeepingVersions(save, path), TSaveOutcome::Saved);
    const TBytes first = Read(path);
    save.Partidas[1].Galdors = 2222;
    QCOMPARE(SaveKeepingVersions(save, path), TSaveOutcome::Saved);
    QVERIFY(save.VersionNotKept.empty());
    const std::vector<TVersion> versions = VersionsOf(Local(path));
    QCOMPARE(versions.size(), std::size_t{2});
    QCOMPARE(Read(QString::fromStdString(versions[0].path)), first);
    QCOMPARE(Read(QString::fromStdString(versions[1].path)), form(original));
    QVERIFY(versions[0].madeNs > versions[1].madeNs);
    // A save that changes nothing keeps no second copy of the same version.
    QCOMPARE(SaveKeepingVersions(save, path), TSaveOutcome::Saved);
    QCOMPARE(SaveKeepingVersions(save, path), TSaveOutcome::Saved);
    QCOMPARE(VersionsOf(Local(path)).size(), std::size_t{3});
    // Another file has none of them.
    Write(Path("other.srm"), original);
    QVERIFY(VersionsOf(Local(Path("other.srm"))).empty());
  }

  // The newest 50, and no more than 20 MiB of them, are kept; the oldest go.
  void theStoreIsBounded_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("kept");
    QTest::newRow("55 saves of 16 KiB: 50 kept") << 16384 << 55 << 50;
    QTest::newRow("24 saves of 1 MiB: 20 MiB kept") << (1 << 20) << 24 << 20;
  }
  void theStoreIsBounded() {
    QFETCH(int, size);
    QFETCH(int, saves);
    QFETCH(int, kept);
    const QString path = Path("game.srm");
    Write(path, Plausible(2, static_cast<std::size_t>(size)));
    TCVsave save;
    save.Open(Local(path));
    TBytes last;
    for (int n = 1; n <= saves; ++n) {  // one file per save: the writes are bounded
      last = Read(path);
      save.Partidas[2].Galdors = static_cast<std::uint16_t>(n);
      QCOMPARE(SaveKeepingVersions(save, path), TSaveOutcome::Saved);
    }
    const std::vector<TVersion> versions = VersionsOf(Local(path));
    QCOMPARE(int(versions.size()), kept);
    QCOMPARE(Read(QString::fromStdString(versions.front().path)), last);
    QCOMPARE(MoneyIn(Read(QString::fromStdString(versions.back().path)), 2), std::uint16_t(saves - kept));
  }

  // A store that cannot be written (its folder's place is taken by a file)
  // does not stop the save; the document says why no version was kept.
  void aStoreThatCannotBeWrittenDoesNotStopTheSave() {
    Write(Path("not-a-folder"), TImage(10, 1));
    qputenv(DataVariable, QDir::toNativeSeparators(Path("not-a-folder")).toLocal8Bit());
    const QString path = Path("game.srm");
    Write(path, Plausible(3));
    TCVsave save;
    save.Open(Local(path));
    save.Partidas[1].Galdors = 4321;
    QCOMPARE(SaveKeepingVersions(save, path), TSaveOutcome::Saved);
    QCOMPARE(MoneyIn(Read(path), 1), std::uint16_t(4321));
    QVERIFY2(QString::fromStdString(save.VersionNotKept).contains(QDir::toNativeSeparators(path)),
             save.VersionNotKept.c_str());
  }

  // A file larger than the bound keeps no version, and says nothing: no
  // version of it could ever be kept.
  void aFileBeyondTheBoundKeepsNone() {
    const QString path = Path("big.srm");
    Write(path, Plausible(4, (20u << 20) + 1));
    TCVsave save;
    save.Open(Local(path));
    QCOMPARE(SaveKeepingVersions(save, path), TSaveOutcome::Saved);
    QVERIFY(save.VersionNotKept.empty());
    QVERIFY(VersionsOf(Local(path)).empty());
  }
};

QTEST_APPLESS_MAIN(VersionsTest)
#include "tst_versions.moc"
