// Saves in the compressed container emulator front ends write: damaged
// containers refused with their reason, round trips in either form with
// every unmodelled byte kept, and files read and written by an independent
// implementation (tests/helpers/rzip.py).

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "NeededPrograms.h"
#include "SaveImages.h"
#include "model/CVsave.h"

using namespace TestImages;

namespace {

// Overwrites width bytes in place, lowest byte first, and does not grow the vector, so at + width
// must already lie inside it. Writing 12288 (0x3000) at 12 with width 8 gives 00 30 and then six
// zero bytes.
void PutLittle(TBytes& bytes, std::size_t at, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The inverse of PutLittle. Each byte is widened to 64 bits before the shift, because a plain byte
// would promote to int and the shifts of an 8-byte field go up to 56.
std::uint64_t GetLittle(const TBytes& bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

// Where chunk n (from 0) of a container starts: its 4-byte size.
std::size_t ChunkAt(const TBytes& file, int n) {
  // Walks the size prefixes from the end of the header, so the sizes of the chunks before n must
  // still be right when it is called. With n equal to the number of chunks it gives the end of the
  // last one.
  std::size_t at = CompressedSave::HeaderSize;
  for (int i = 0; i < n; ++i) at += 4 + static_cast<std::size_t>(GetLittle(file, at, 4));
  return at;
}

// Empty when no python3 is on the path.
QString Python() { return QStandardPaths::findExecutable("python3"); }

// Runs tests/helpers/rzip.py; "" when it succeeded, else what it said.
QString RunRzip(const QStringList& arguments) {
  QProcess process;
  process.start(Python(), QStringList{RZIP_TOOL} + arguments);
  // Waits at most 30 seconds. The wait also fails when the process could not start, so that case
  // gives the same message.
  if (!process.waitForFinished(30000)) {
    process.kill();
    // Reaps the killed process, so that the QProcess is not destroyed while its child still runs.
    process.waitForFinished();
    return "rzip.py did not finish";
  }
  // The exit code means something only after a normal exit, so a crash is tested for first.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return QString::fromLocal8Bit(process.readAllStandardError());
  }
  return {};
}

}  // namespace

// Drives CompressedSave directly for the container's bytes and TCVsave for what a user of the
// editor would see. The tests share one temporary directory, and each writes its input files
// before opening them, so a row may reuse the names of the row before. Most damage is made by
// encoding a good image and then patching the container with PutLittle and ChunkAt.
class CompressedTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // The same path for TCVsave, which takes standard strings where the Qt helpers take QString.
  std::string Local(const QString& name) const { return Path(name).toStdString(); }

 private slots:
  // The rows vary how the data divides into chunks: 32768 bytes in chunks of 5000 make six full
  // chunks and a last one of 2768, and 300 bytes in chunks of one make 300 chunks.
  void decodeGivesBackWhatWasEncoded_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("chunk");
    QTest::newRow("16 KiB, one chunk of 128 KiB") << 16384 << 131072;
    QTest::newRow("16 KiB in chunks of 4 KiB") << 16384 << 4096;
    QTest::newRow("32 KiB in chunks of 5000 (a short last chunk)") << 32768 << 5000;
    QTest::newRow("chunk of one byte") << 300 << 1;
    QTest::newRow("no data") << 0 << 4096;
  }
  void decodeGivesBackWhatWasEncoded() {
    QFETCH(int, size);
    QFETCH(int, chunk);
    // At least 64 bytes are generated even for the row without data; the span then cuts them to
    // the size wanted, so that row encodes an empty range.
    const TImage data = Random(static_cast<std::size_t>(std::max(size, 64)), 3);
    const std::span<const std::uint8_t> input = std::span(data).first(static_cast<std::size_t>(size));
    const TBytes file = CompressedSave::Encode(input, static_cast<std::uint32_t>(chunk));
    // Pins the header's layout apart from the decoder: the chunk size is 4 bytes at offset 8 and
    // the total is 8 bytes at offset 12, which ends the 20-byte header.
    QCOMPARE(GetLittle(file, 8, 4), std::uint64_t(chunk));
    QCOMPARE(GetLittle(file, 12, 8), std::uint64_t(size));
    const CompressedSave::TDecoded decoded = CompressedSave::Decode(file);
    QCOMPARE(decoded.chunkSize, std::uint32_t(chunk));
    // The form of std::equal with four iterators also compares the lengths, so missing or surplus
    // decoded bytes fail here.
    QVERIFY(std::equal(input.begin(), input.end(), decoded.data.begin(), decoded.data.end()));
  }

  // Each damage is refused with its reason; the file and the document stay
  // as they were.
  void damagedContainersAreRefused_data() {
    // The first column picks the damage in the test body; the second is text that must occur in
    // the refusal's second line. Messages count chunks from 1, while ChunkAt counts from 0.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("header cut short") << "header"
                                      << "its header is cut short (12 of 20 bytes)";
    QTest::newRow("unknown version") << "version"
                                     << "its version 2 is not known";
    QTest::newRow("chunk size 0") << "chunk size 0"
                                  << "its chunk size is 0";
    QTest::newRow("chunk size beyond the bound") << "huge chunk size"
                                                 << "chunk size of 4294967295 bytes is too large";
    QTest::newRow("declared size beyond the bound") << "huge total"
                                                    << "declares 1099511627776 bytes of data";
    // Differs from the row before in which limit is met: 60000000 is a far smaller total, refused
    // for what a file of this length could inflate to.
    QTest::newRow("declared size beyond what the file can hold") << "inflated total"
                                                                 << "declares 60000000 bytes";
    QTest::newRow("a chunk of 0 bytes") << "empty chunk"
                                        << "chunk 1 is empty";
    QTest::newRow("last chunk cut short") << "truncated"
                                          << "chunk 4 is cut short";
    QTest::newRow("a chunk missing") << "missing chunk"
                                     << "chunk 4 is missing (12288 of 16384 bytes read)";
    QTest::newRow("zlib error") << "zlib"
                                << "chunk 2 is not valid zlib data";
    QTest::newRow("a chunk needing a preset dictionary") << "dictionary"
                                                         << "chunk 2 is not valid zlib data (it needs a preset "
                                                            "dictionary, which saves never use)";
    QTest::newRow("more data than declared, the chunks whole") << "less declared"
                                                               << "stopped before it finished; the file still holds a "
                                                                  "whole save";
    QTest::newRow("a total one short of the chunks") << "one short"
                                                     << "stopped before it finished; the file still holds a whole save";
    QTest::newRow("0 bytes declared, the last chunk cut short") << "zero declared, cut"
                                                                << "bytes follow the last chunk, beyond the 0 bytes";
    QTest::newRow("0 bytes declared, a chunk short in the middle") << "zero declared, short chunk"
                                                                   << "bytes follow the last chunk, beyond the 0 bytes";
    QTest::newRow("a chunk that inflates short") << "short chunk"
                                                 << "chunk 2 holds 4000 bytes where 4096 were expected";
    // All four chunks are whole and give 16384 bytes, but the header asks for 100 more, so the
    // reader looks for a fifth.
    QTest::newRow("less data than declared") << "more declared"
                                             << "chunk 5 is missing (16384 of 16484 bytes read)";
    QTest::newRow("bytes after a chunk's stream") << "inner trailing"
                                                  << "chunk 1 has 2 bytes after its data";
    QTest::newRow("bytes after the last chunk") << "trailing"
                                                << "3 bytes follow the last chunk";
    QTest::newRow("a save state inside") << "not a save"
                                         << "The save inside the compressed file does not start";
    QTest::newRow("a RetroArch save state inside") << "save state"
                                                   << "The save inside the compressed file is a RetroArch save state, "
                                                      "not a save file";
    QTest::newRow("a blank memory inside") << "blank"
                                           << "The save inside the compressed file holds no save: the memory is "
                                              "blank";
    QTest::newRow("a trimmed save inside") << "short save"
                                           << "The save inside the compressed file is 16000 bytes";
  }
  void damagedContainersAreRefused() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    TImage image = Plausible(5);
    // The four changes to the image come before Encode, so their containers are sound and the
    // refusal must come from checking the save inside. The changes after Encode harm the container
    // itself.
    if (damage == "not a save") image[3] = 'x';
    if (damage == "short save") image.resize(16000);
    // The count of 12 is seven letters, the byte 1 and the four characters of "MEM ", without the
    // terminating zero.
    if (damage == "save state") std::copy_n("RASTATE\x01MEM ", 12, image.begin());
    if (damage == "blank") std::fill(image.begin(), image.end(), 0xFF);
    // 16384 bytes in chunks of 4096 make four chunks, which the chunk numbers in the expected
    // reasons rely on.
    TBytes file = CompressedSave::Encode(image, 4096);
    if (damage == "header") file.resize(12);
    if (damage == "version") file[6] = 2;
    if (damage == "chunk size 0") PutLittle(file, 8, 0, 4);
    if (damage == "huge chunk size") PutLittle(file, 8, 0xFFFFFFFF, 4);
    if (damage == "huge total") PutLittle(file, 12, std::uint64_t{1} << 40, 8);
    if (damage == "inflated total") PutLittle(file, 12, 60000000, 8);
    if (damage == "empty chunk") PutLittle(file, ChunkAt(file, 0), 0, 4);
    // The last chunk's size prefix stays as it was and now promises 5 bytes more than the file
    // has.
    if (damage == "truncated") file.resize(file.size() - 5);
    // Cuts exactly where the fourth chunk's size prefix starts, leaving three whole chunks: 3 *
    // 4096 = 12288 bytes.
    if (damage == "missing chunk") file.resize(ChunkAt(file, 3));
    // The 4 steps over the chunk's size prefix to the first byte of its stream.
    if (damage == "zlib") file[ChunkAt(file, 1) + 4] ^= 0xFF;  // the zlib header
    if (damage == "dictionary") {
      // A zlib header that asks for a preset dictionary (its FDICT bit).
      file[ChunkAt(file, 1) + 4] = 0x78;
      // The pair still passes zlib's header check, as 0x78BB is 30907 = 31 * 997, so the
      // dictionary bit is what stops the decoder and not a malformed header.
      file[ChunkAt(file, 1) + 5] = 0xBB;
    }
    // Declares 16288 bytes, which ends inside the fourth chunk, although the chunks hold all
    // 16384.
    if (damage == "less declared") PutLittle(file, 12, 16384 - 96, 8);
    if (damage == "more declared") PutLittle(file, 12, 16384 + 100, 8);
    if (damage == "one short") PutLittle(file, 12, 16384 - 1, 8);
    // Matches both "zero declared" rows; the blocks below then add the second damage of each.
    // Neither may be reported as a whole save that was merely cut short.
    if (damage.startsWith("zero declared")) PutLittle(file, 12, 0, 8);
    if (damage == "zero declared, cut") file.resize(file.size() - 5);
    if (damage == "short chunk" || damage == "zero declared, short chunk") {
      // Chunk 2 encoded from 96 bytes fewer than the chunk size: whole zlib
      // data, and the container's total unchanged.
      const TBytes fewer = CompressedSave::Encode(std::span(image).subspan(4096, 4000), 4096);
      const TBytes stream(fewer.begin() + CompressedSave::HeaderSize, fewer.end());
      // Both ends are computed before the erase. The insertion point can be computed again
      // afterwards, because ChunkAt(file, 1) depends only on the first chunk's size, which is
      // unchanged.
      file.erase(file.begin() + static_cast<std::ptrdiff_t>(ChunkAt(file, 1)),
                 file.begin() + static_cast<std::ptrdiff_t>(ChunkAt(file, 2)));
      file.insert(file.begin() + static_cast<std::ptrdiff_t>(ChunkAt(file, 1)), stream.begin(), stream.end());
    }
    if (damage == "inner trailing") {
      const std::size_t at = ChunkAt(file, 0);
      // Must be computed before the size prefix is raised, or it would point 2 bytes into the next
      // chunk.
      const std::size_t end = at + 4 + static_cast<std::size_t>(GetLittle(file, at, 4));
      // The prefix grows by the same 2 bytes that are inserted, so the chunks that follow are
      // still found where they start and only the first has bytes left after its stream.
      PutLittle(file, at, GetLittle(file, at, 4) + 2, 4);
      file.insert(file.begin() + static_cast<std::ptrdiff_t>(end), {0, 0});
    }
    if (damage == "trailing") file.insert(file.end(), {1, 2, 3});
    Write(Path("damaged.srm"), file);

    // A good save is opened first and given an unsaved edit, so that the checks after the failed
    // Open can tell an untouched document from one that was cleared or half replaced.
    const TImage good = Plausible(9);
    Write(Path("good.srm"), good);
    TCVsave save;
    save.Open(Local("good.srm"));
    save.Partidas[1].Galdors = 4321;
    try {
      save.Open(Local("damaged.srm"));
      QFAIL("a damaged container was opened");
    } catch (const EInvalidFile& error) {
      const QStringList lines = QString::fromStdString(error.what()).split('\n');
      // The message has two lines: the general one, then the reason for this damage.
      QCOMPARE(lines.size(), 2);
      QCOMPARE(lines[0], QString("Invalid file format."));
      QVERIFY2(lines[1].contains(reason), qPrintable(lines[1]));
    }
    QCOMPARE(Read(Path("damaged.srm")), file);
    QCOMPARE(QString::fromStdString(save.FileName), Path("good.srm"));
    QVERIFY(save.Form == TSaveForm::Plain);
    // The edit above lives in Partidas alone, so Image must still equal the bytes that were
    // opened.
    QCOMPARE(save.Image, good);
    QCOMPARE(int(save.Partidas[1].Galdors), 4321);
  }

  // The same edits give the same image whichever form the file is in, and
  // Save writes the form that was opened, with the file's own chunk size.
  void roundTrips_data() {
    // The rows cover both forms of input with the form kept and with it changed.
    QTest::addColumn<bool>("openCompressed");
    QTest::addColumn<int>("form");  // -1: as opened, else TSaveForm
    QTest::addColumn<bool>("expectCompressed");
    QTest::newRow("plain to plain") << false << -1 << false;
    QTest::newRow("compressed to compressed") << true << -1 << true;
    QTest::newRow("compressed to plain (Save As)") << true << int(TSaveForm::Plain) << false;
    QTest::newRow("plain to compressed (Save As)") << false << int(TSaveForm::Compressed) << true;
  }
  void roundTrips() {
    QFETCH(bool, openCompressed);
    QFETCH(int, form);
    QFETCH(bool, expectCompressed);
    // 32768 bytes in chunks of 5000 leave a short last chunk, and 5000 is not the default size, so
    // a lost chunk size would show.
    const TImage original = Plausible(21, 32768);
    const std::uint32_t chunk = 5000;
    Write(Path("in.srm"), openCompressed ? CompressedSave::Encode(original, chunk) : original);
    TCVsave save;
    save.Open(Local("in.srm"));
    QVERIFY(save.Form == (openCompressed ? TSaveForm::Compressed : TSaveForm::Plain));
    QCOMPARE(save.Image, original);
    save.Partidas[2].Personagens[1].Level = 40;
    save.Partidas[4].Title = "NEW";
    TSaveOptions options;
    // Without this the option stays unset, which means the form that was opened.
    if (form >= 0) options.form = static_cast<TSaveForm>(form);
    save.Save(Local("out.srm"), options);
    // After a Save As the document takes on the form it wrote, which the plain Save further down
    // depends on.
    QVERIFY(save.Form == (expectCompressed ? TSaveForm::Compressed : TSaveForm::Plain));

    // Both files are expected to hold what a plain save with these edits holds, so the expected
    // bytes come from the plain path and any difference is due to the container.
    TCVsave reference;  // the same edits on the plain image
    Write(Path("ref.srm"), original);
    reference.Open(Local("ref.srm"));
    reference.Partidas[2].Personagens[1].Level = 40;
    reference.Partidas[4].Title = "NEW";
    reference.Save(Local("ref.srm"));
    const TImage expected = Read(Path("ref.srm"));
    QCOMPARE(expected.size(), std::size_t{32768});

    const TBytes written = Read(Path("out.srm"));
    if (expectCompressed) {
      QVERIFY(CompressedSave::LooksCompressed(written));
      const auto decoded = CompressedSave::Decode(written);
      QCOMPARE(FirstDifference(decoded.data, expected), QString());
      // A file that was compressed keeps its own 5000; one converted from plain has no chunk size
      // to keep and gets the default.
      QCOMPARE(decoded.chunkSize, openCompressed ? chunk : CompressedSave::DefaultChunkSize);
    } else {
      QCOMPARE(FirstDifference(written, expected), QString());
    }
    // A later Save keeps the form and opens again to the same slots.
    save.Save(Local("out.srm"));
    TCVsave again;
    again.Open(Local("out.srm"));
    QVERIFY(again.Form == save.Form);
    QCOMPARE(int(again.Partidas[2].Personagens[1].Level), 40);
    // Image holds the decoded bytes in either form, so one expected image serves every row.
    QCOMPARE(again.Image, expected);
  }

  // A front end writing in place writes the header with a data size of 0,
  // then the chunks, then the real size. Stopped in between, its file is
  // refused with that reason, and opened when the player asks: the whole
  // save its chunks hold, which Save writes whole again.
  void cutShortContainerOpensWhenAsked_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("declared");
    QTest::newRow("16 KiB, 0 declared") << 16384 << 0;
    QTest::newRow("32 KiB in default chunks, 0 declared") << 32768 << 0;
    // 12288 is exactly three of the four chunks, so the declared size ends on a chunk boundary
    // with a whole chunk after it.
    QTest::newRow("16 KiB, less declared than written") << 16384 << 12288;
  }
  void cutShortContainerOpensWhenAsked() {
    QFETCH(int, size);
    QFETCH(int, declared);
    const TImage image = Plausible(33, static_cast<std::size_t>(size));
    const std::uint32_t chunk = size == 16384 ? 4096 : CompressedSave::DefaultChunkSize;
    TBytes file = CompressedSave::Encode(image, chunk);
    // Changes the header's total alone; every chunk stays whole, which is what makes the save
    // recoverable.
    PutLittle(file, 12, static_cast<std::uint64_t>(declared), 8);
    Write(Path("cut.srm"), file);
    TCVsave save;
    // Checks the exception's type. The macro discards the exception, so the file is opened again
    // below to read its message.
    QVERIFY_THROWS_EXCEPTION(ECutShortSave, save.Open(Local("cut.srm")));
    try {
      save.Open(Local("cut.srm"));
    } catch (const ECutShortSave& refusal) {
      QCOMPARE(QString(refusal.what()),
               QString("Invalid file format.\nThe program that wrote this file was stopped before it finished; the "
                       "file still holds a whole save."));
    }
    QCOMPARE(Read(Path("cut.srm")), file);
    // The second argument is the player's consent; without it the same file was refused just
    // above.
    save.Open(Local("cut.srm"), true);
    QCOMPARE(save.Image, image);
    QVERIFY(save.Form == TSaveForm::Compressed);
    QCOMPARE(save.ChunkSize, chunk);
    save.Partidas[3].Galdors = 3210;
    save.Save(Local("cut.srm"), TSaveOptions{false, save.Stamp, {}, false});
    const auto written = CompressedSave::Decode(Read(Path("cut.srm")));  // whole again
    // Reads the written container on its own, to show that its header now declares the full size
    // and not the one patched in.
    QCOMPARE(written.data.size(), image.size());
    QCOMPARE(written.chunkSize, chunk);
    TCVsave again;
    again.Open(Local("cut.srm"));
    QCOMPARE(int(again.Partidas[3].Galdors), 3210);
  }

  // What Save writes compressed is compressed: a save whose memory is mostly
  // blank (as a game leaves it) takes a small part of its size.
  void writtenCompressedSaveIsCompressed() {
    TImage image(32768, 0);
    // The signature is the only content of the otherwise zero memory; without it the file would
    // not open as a save.
    std::copy(Signature.begin(), Signature.end(), image.begin());
    Write(Path("blank.srm"), image);
    TCVsave save;
    save.Open(Local("blank.srm"));
    save.Partidas[1].Galdors = 500;
    save.Save(Local("out.srm"), TSaveOptions{false, std::nullopt, TSaveForm::Compressed, false});
    const TBytes written = Read(Path("out.srm"));
    // The bound is 32768 / 16 = 2048 bytes. A container that merely stored its chunks would hold
    // more than the image and fail.
    QVERIFY2(written.size() < image.size() / 16, qPrintable(QString::number(written.size())));
    TCVsave again;
    again.Open(Local("out.srm"));
    QCOMPARE(int(again.Partidas[1].Galdors), 500);
  }

  // The backup of a compressed save holds the file's previous bytes, not a
  // decoded image.
  void backupKeepsTheCompressedBytes() {
    // One chunk holds the whole image. The bytes are kept here so that the backup can be compared
    // with the exact file and not with a fresh encoding.
    const TBytes file = CompressedSave::Encode(Plausible(8), 131072);
    Write(Path("b.srm"), file);
    TCVsave save;
    save.Open(Local("b.srm"));
    save.Partidas[1].Galdors = 99;
    // The first option asks for the backup, which appears next to the file with .bak added to its
    // name.
    save.Save(Local("b.srm"), TSaveOptions{true, save.Stamp, {}});
    QCOMPARE(Read(Path("b.srm.bak")), file);
    QVERIFY(CompressedSave::LooksCompressed(Read(Path("b.srm"))));
  }

  // Another program writing the compressed file is a change; one that damages
  // it leaves no save there.
  void diskStateOfACompressedFile() {
    // The document is opened once and not again, so each DiskState below compares the file with
    // that first Open.
    const TImage image = Plausible(12);
    Write(Path("d.srm"), CompressedSave::Encode(image));
    TCVsave save;
    save.Open(Local("d.srm"));
    QVERIFY(save.DiskState(Local("d.srm")) == TDiskState::Unchanged);
    TImage other = image;
    // Flips one bit of slot 1's money, so the file is still a sound container of the same decoded
    // size and only its content differs.
    other[Money(1)] ^= 1;
    Write(Path("d.srm"), CompressedSave::Encode(other));
    QVERIFY(save.DiskState(Local("d.srm")) == TDiskState::Changed);
    TBytes damaged = CompressedSave::Encode(other);
    // One byte less leaves the last chunk shorter than its prefix says. DiskState must answer with
    // a state here and not let a decoding error out.
    damaged.resize(damaged.size() - 1);
    Write(Path("d.srm"), damaged);
    QVERIFY(save.DiskState(Local("d.srm")) == TDiskState::NotASave);
  }

  // What the editor writes, an independent reader reads; what an independent
  // writer makes, the editor opens.
  void independentImplementationAgrees_data() {
    // 20000 bytes give a single chunk at the default size, and six chunks of 3000 with a last one
    // of 2000 in the second row.
    QTest::addColumn<int>("chunk");
    QTest::newRow("default chunk") << 131072;
    QTest::newRow("chunks of 3000") << 3000;
  }
  void independentImplementationAgrees() {
    QFETCH(int, chunk);
#ifdef _WIN32
    QSKIP("the reference tool runs on the build machine, not under wine");
#endif
    NEEDS_PROGRAMS("python3");
    const TImage image = Plausible(31, 20000);
    Write(Path("plain.srm"), image);
    // Comparing with an empty string makes a failure print the tool's own error text.
    QCOMPARE(RunRzip({"encode", Path("plain.srm"), Path("theirs.srm"), QString::number(chunk)}), QString());
    TCVsave save;
    save.Open(Local("theirs.srm"));
    QVERIFY(save.Form == TSaveForm::Compressed);
    QCOMPARE(save.ChunkSize, std::uint32_t(chunk));
    QCOMPARE(save.Image, image);

    save.Partidas[3].Galdors = 65535;
    save.Save(Local("ours.srm"));
    QCOMPARE(RunRzip({"decode", Path("ours.srm"), Path("decoded.srm")}), QString());
    // Starts from the canonical form of the image, since Save rewrites the slots and the output
    // need not equal the input byte for byte.
    TImage expected = Canonical(image);
    // 65535 is FF in both bytes, so these two lines do not depend on the order of the bytes.
    expected[Money(3)] = 0xFF;
    expected[Money(3) + 1] = 0xFF;
    QCOMPARE(FirstDifference(Read(Path("decoded.srm")), expected), QString());
  }
};

// No application object is made: nothing here shows a window, and RunRzip waits for its process by
// blocking, without an event loop.
QTEST_APPLESS_MAIN(CompressedTest)
#include "tst_compressed.moc"
