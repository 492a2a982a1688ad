// The save path on an ordinary desktop. Reading: files that keep growing, and files that are no saves at all
// (far too large, special files).

#include "SavePathFixture.h"

using namespace SavePath;
using namespace TestImages;

class SavePathReadingTest : public QObject, SavePath::TestFolder {
  Q_OBJECT

 private slots:
  void init() { MakeFolder(); }
  void cleanup() { dir_.reset(); }

  // ---- Reading ---------------------------------------------------------------

  // A file that keeps growing while it is read is refused instead of being
  // followed until memory runs out.
  void growingFileIsNotFollowed() {
    const QString path = Path("growing.srm");
    Write(path, Plausible(64));
    Faults faults;
    const TImage more(64 * 1024, 0x11);
    // The test's own bound: a reader that follows the file stops it here
    // (and then reads to the end and fails below), never the disk.
    constexpr qint64 MostGrowth = qint64{16} << 20;
    qint64 grown = 0;
    faults.action = [&](FileFaults::Call call, const QString& file) {
      if (call != FileFaults::Call::Read || file != path || grown >= MostGrowth) return;
      QFile grow(path);
      if (grow.open(QIODevice::Append))
        grown += grow.write(reinterpret_cast<const char*>(more.data()), qint64(more.size()));
    };
    TCVsave save;
    try {
      save.Open(path.toStdString());
      QFAIL("a file that keeps growing must not be read on");
    } catch (const EFileError& error) {
      const QString what = QString::fromLocal8Bit(error.what());
      QVERIFY2(what.contains(path) && what.contains("keeps growing"), qPrintable(what));
    }
    QVERIFY(!save.CheckImage());
  }

  // ---- Files that are no saves -----------------------------------------------

  void hugeFileWithoutTheSignatureIsNotRead() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address-space limit below does not mix with AddressSanitizer");
#endif
    const QString path = Path("huge.srm");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const LargeFilesAllowed allowed;
      QVERIFY(file.resize(qint64{8} << 30));  // sparse: no disk used
    }
    // With 1 GiB of address space, reading the file whole would fail for
    // memory; the file test must come first and reject it.
    const int status = InChild([&] {
      struct rlimit limit {
        std::uint64_t{1} << 30, std::uint64_t{1} << 30
      };
      ::setrlimit(RLIMIT_AS, &limit);
      TCVsave save;
      try {
        save.Open(path.toStdString());
      } catch (const EInvalidFile&) {
        ::_exit(0);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(1);
    });
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
  }

  void tooLargeToLoadNamesTheFileAndSize() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address-space limit below does not mix with AddressSanitizer");
#endif
    const QString path = Path("huge.srm");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(Signature.data(), 64);
      const LargeFilesAllowed allowed;
      QVERIFY(file.resize(qint64{8} << 30));
    }
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t pid = StartChild([&] {
      struct rlimit limit {
        std::uint64_t{1} << 30, std::uint64_t{1} << 30
      };
      ::setrlimit(RLIMIT_AS, &limit);
      std::string message;
      try {
        TCVsave save;
        save.Open(path.toStdString());
      } catch (const std::exception& error) {
        message = error.what();
      }
      [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], message.data(), message.size());
    });
    ::close(pipeFds[1]);
    const QString what = QString::fromLocal8Bit(ReadFromChild(pipeFds[0]));
    ::close(pipeFds[0]);
    WaitForChild(pid);
    QVERIFY2(what.contains(path) && what.contains("8589934592 bytes"), qPrintable(what));
  }
};

QTEST_APPLESS_MAIN(SavePathReadingTest)
#include "tst_savepath_reading.moc"
