// The window beside an emulator: compressed saves open, show their form and
// are written back in it (or in the form Save As chooses), and a file that
// another program writes while the window is open is noticed inside the
// window, once per content, never for the window's own writes.

#include <QAccessible>
#include <QProcess>

#include <QPushButton>
#include <functional>

#include <cstdio>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include "NeededPrograms.h"
#include "WindowFixture.h"
#include "ui/widgets/NoticeBar.h"

using namespace TestImages;
using Platform::Answer;

namespace {

TBytes Compressed(const TImage& image, std::uint32_t chunk = CompressedSave::DefaultChunkSize) {
  return CompressedSave::Encode(image, chunk);
}

// Writes bytes into the existing file (same inode), as an emulator that
// rewrites its save in place does.
void WriteInPlace(const QString& path, const TBytes& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) qFatal("cannot open the test file");
  file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  file.resize(qint64(bytes.size()));
}

// Waits long enough for a change the window would notice to have been noticed.
void LetTheWatchSettle() { QTest::qWait(800); }

}  // namespace

class EmulatorTest : public QObject {
  Q_OBJECT

  static TNoticeBar* Notice(const WindowFixture& f) { return f.Find<TNoticeBar>("pnNotice"); }

 private slots:
  void compressedSaveEditsAndSavesBackCompressed() {
    WindowFixture f;
    const TImage image = Plausible(60);
    const QString path = f.Path("game.srm");
    Write(path, Compressed(image, 4096));
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    QCOMPARE(f.ShownTitle(), "game.srm (compressed) - " + Identity::AppTitle);
    f.Edit("edGaldors")->setText("4321");
    f.Leave();
    f.Save(Answer::No);
    QCOMPARE(f.Errors(), QStringList());
    const TBytes written = Read(path);
    QVERIFY(CompressedSave::LooksCompressed(written));
    const CompressedSave::TDecoded decoded = CompressedSave::Decode(written);
    QCOMPARE(decoded.chunkSize, 4096u);
    QCOMPARE(Word(decoded.data, Money(1)), 4321);
    TImage expected = image;
    expected[Money(1)] = 4321 & 0xFF;
    expected[Money(1) + 1] = 4321 >> 8;
    QCOMPARE(FirstDifference(decoded.data, expected), QString());
  }

  // Save As offers both forms, the file's own first, and writes the one chosen.
  void saveAsOffersBothForms_data() {
    QTest::addColumn<bool>("openCompressed");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("writesCompressed");
    QTest::newRow("plain file, first type") << false << 0 << false;
    QTest::newRow("plain file, compressed type") << false << 1 << true;
    QTest::newRow("compressed file, first type") << true << 0 << true;
    QTest::newRow("compressed file, plain type") << true << 1 << false;
  }
  void saveAsOffersBothForms() {
    QFETCH(bool, openCompressed);
    QFETCH(int, chosen);
    QFETCH(bool, writesCompressed);
    WindowFixture f;
    const TImage image = Plausible(61);
    const QString path = f.Path("in.srm");
    if (openCompressed) {
      Write(path, Compressed(image));
    } else {
      Write(path, image);
    }
    f.OpenPath(path);
    Platform::Script::FileName(f.Path("out.srm"));
    Platform::Script::SaveFilter(chosen);
    f.Action("acSalvComo")->trigger();
    QCOMPARE(f.Errors(), QStringList());
    const QStringList types = Platform::Script::LastFilter().split(";;");
    QCOMPARE(types.size(), 2);
    QCOMPARE(types[0].contains("compressed"), openCompressed);
    QCOMPARE(types[1].contains("compressed"), !openCompressed);

    const TBytes written = Read(f.Path("out.srm"));
    QCOMPARE(CompressedSave::LooksCompressed(written), writesCompressed);
    const TImage content = writesCompressed ? CompressedSave::Decode(written).data : written;
    QCOMPARE(FirstDifference(content, image), QString());
    QCOMPARE(f.ShownTitle(),
             QString("out.srm") + (writesCompressed ? " (compressed)" : "") + " - " + Identity::AppTitle);
    // The input file is untouched, in its own form.
    QCOMPARE(CompressedSave::LooksCompressed(Read(path)), openCompressed);
  }

  // Another program's write shows a notice inside the window, spoken as an
  // alert; the same content is not noticed twice; Save (after its question)
  // writes the edits again and the notice goes.
  void outsideWriteShowsANotice_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("rewritten in place") << "in place";
    QTest::newRow("replaced by a rename") << "rename";
    QTest::newRow("compressed, rewritten in place") << "compressed";
#ifndef _WIN32
    QTest::newRow("written by another process") << "process";
    QTest::newRow("same size, time set back (coarse clock)") << "same time";
#endif
  }
  void outsideWriteShowsANotice() {
    QFETCH(QString, how);
    WindowFixture f;
    const TImage image = Plausible(62);
    const QString path = f.Path("game.srm");
    const bool compressed = how == "compressed";
    Write(path, compressed ? Compressed(image) : image);
    f.OpenPath(path);
    f.Edit("edGaldors")->setText("777");
    f.Leave();
    const int heightBefore = f.window->height();
    QVERIFY(!Notice(f)->isVisible());

    TImage theirs = image;
    theirs[Money(1)] ^= 0x01;  // the game's own write: same size
    const TBytes bytes = compressed ? Compressed(theirs) : theirs;
    if (how == "in place" || how == "compressed") {
      WriteInPlace(path, bytes);
    } else if (how == "rename") {
      Write(f.Path("new.tmp"), bytes);
      QVERIFY(QFile::remove(path));
      QVERIFY(QFile::rename(f.Path("new.tmp"), path));
    } else if (how == "process") {
      Write(f.Path("theirs.bin"), bytes);
      QCOMPARE(QProcess::execute("cp", {f.Path("theirs.bin"), path}), 0);
    }
#ifndef _WIN32
    if (how == "same time") {
      WriteInPlace(path, bytes);
      const std::int64_t ns = f.Document().Stamp.modifiedNs;
      const struct timespec stamped[2] = {{0, UTIME_OMIT}, {ns / 1000000000, ns % 1000000000}};
      QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), stamped, 0), 0);
    }
#endif
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    const QString text = Notice(f)->Text();
    QVERIFY2(text.startsWith("Another program changed \"game.srm\" at "), qPrintable(text));
    QVERIFY2(text.contains("The edits in this window are kept"), qPrintable(text));
    QVERIFY(f.window->height() > heightBefore);  // the pages stay whole above it
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(Notice(f));
    QCOMPARE(spoken->role(), QAccessible::AlertMessage);
    QCOMPARE(spoken->text(QAccessible::Name), text);
    QCOMPARE(f.Edit("edGaldors")->text(), QString("777"));  // the edits stay
    QVERIFY(Platform::Script::Boxes().isEmpty());           // no box

    // Dismissed, and the same content written again: no second notice.
    f.Find<QPushButton>("btnNoticeDismiss")->click();
    QVERIFY(!Notice(f)->isVisible());
    QCOMPARE(f.window->height(), heightBefore);
    WriteInPlace(path, bytes);
    LetTheWatchSettle();
    QVERIFY(!Notice(f)->isVisible());

    // Save asks first, then writes the edits; its own write is no change.
    Platform::Script::Answer(Answer::Yes);  // replace the other version
    Platform::Script::Answer(Answer::No);   // no backup
    f.Action("acSalvar")->trigger();
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY(Platform::Script::Boxes().first().text.contains("Another program changed"));
    LetTheWatchSettle();
    QVERIFY(!Notice(f)->isVisible());
    const TBytes saved = Read(path);
    const TImage savedImage = compressed ? CompressedSave::Decode(saved).data : saved;
    QCOMPARE(Word(savedImage, Money(1)), 777);
  }

#ifndef _WIN32
  // Outside writes on real file systems, loop-mounted where that is allowed:
  // one whose clock counts whole seconds (ext4 with 128-byte inodes: an
  // emulator rewriting the save within the second leaves size and time as
  // they were, and content decides), a copy-on-write one and tmpfs. A
  // rewrite in place, then a replacement by rename, each noticed.
  void outsideWritesOnRealFileSystems_data() {
    QTest::addColumn<QStringList>("mkfs");  // empty: tmpfs
    QTest::addColumn<int>("megabytes");
    QTest::newRow("ext4 with 128-byte inodes (1 s clock)") << QStringList{"mkfs.ext4", "-q", "-F", "-I", "128"} << 16;
    QTest::newRow("Btrfs") << QStringList{"mkfs.btrfs", "-q", "-f", "--mixed"} << 128;
    QTest::newRow("tmpfs") << QStringList{} << 16;
  }
  void outsideWritesOnRealFileSystems() {
    QFETCH(QStringList, mkfs);
    QFETCH(int, megabytes);
    WindowFixture f;
    const QString image = f.Path("fs.img"), mountPoint = f.Path("mnt");
    QDir().mkpath(mountPoint);
    if (mkfs.isEmpty()) {
      if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16m", "tmpfs", mountPoint}) != 0) {
        QSKIP("cannot mount a tmpfs here");
      }
    } else {
      QFile file(image);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64{megabytes} << 20));
      file.close();
      NEEDS_PROGRAMS(mkfs.first());
      if (QProcess::execute(mkfs.first(), mkfs.mid(1) << image) != 0) QSKIP(qPrintable(mkfs.first() + " failed"));
      if (QProcess::execute("mount", {"-o", "loop", image, mountPoint}) != 0) QSKIP("cannot mount a file system here");
    }
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {"-l", mountPoint}); });
    const QString path = mountPoint + "/game.srm";
    const TImage image1 = Plausible(67);
    Write(path, image1);
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    TImage theirs = image1;
    theirs[Money(3)] ^= 0x10;
    WriteInPlace(path, theirs);
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    f.Find<QPushButton>("btnNoticeDismiss")->click();
    theirs[Money(3)] ^= 0x20;
    Write(mountPoint + "/new.tmp", theirs);
    QCOMPARE(::rename(QFile::encodeName(mountPoint + "/new.tmp").constData(), QFile::encodeName(path).constData()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    f.window.reset();  // the window lets go of the file before the unmount
  }
#endif

  // A second, different write is noticed again; Revert loads it and the notice goes.
  void revertLoadsTheOtherVersion() {
    WindowFixture f;
    const TImage image = Plausible(63);
    const QString path = f.OpenImage(image);
    for (int money : {1111, 2222}) {
      TImage theirs = image;
      theirs[Money(1)] = static_cast<std::uint8_t>(money & 0xFF);
      theirs[Money(1) + 1] = static_cast<std::uint8_t>(money >> 8);
      WriteInPlace(path, theirs);
      QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
      f.Find<QPushButton>("btnNoticeDismiss")->click();
    }
    Platform::Script::Answer(Answer::Yes);
    f.Action("acReverter")->trigger();
    QCOMPARE(f.Edit("edGaldors")->text(), QString("2222"));
    LetTheWatchSettle();
    QVERIFY(!Notice(f)->isVisible());
  }

  // The window's own saves, with and without a backup, and Save As over
  // another file in the same folder, are never noticed.
  void ownWritesAreNotNoticed() {
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(64));
    f.Edit("edGaldors")->setText("1");
    f.Leave();
    f.Save(Answer::Yes);
    LetTheWatchSettle();
    f.Edit("edGaldors")->setText("2");
    f.Leave();
    f.Save(Answer::No);
    LetTheWatchSettle();
    Platform::Script::FileName(f.Path("copy.srm"));
    f.Action("acSalvComo")->trigger();
    LetTheWatchSettle();
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY(!Notice(f)->isVisible());
    // The watch follows the file Save As named: a write to the old one is
    // no longer the window's business.
    WriteInPlace(path, Plausible(65));
    LetTheWatchSettle();
    QVERIFY(!Notice(f)->isVisible());
  }

  // An emulator stopped while it wrote its compressed save in place leaves
  // a header declaring 0 bytes before whole chunks. Open says so and asks;
  // Yes opens the save the chunks hold, marked unsaved, and Save writes it
  // whole again. No leaves the file and the window as they were.
  void cutShortCompressedSaveIsOffered_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("Yes opens it") << true;
    QTest::newRow("No leaves it") << false;
  }
  void cutShortCompressedSaveIsOffered() {
    QFETCH(bool, open);
    WindowFixture f;
    const TImage image = Plausible(79);
    TBytes file = Compressed(image);
    std::fill(file.begin() + 12, file.begin() + 20, 0);  // the data's size, not yet written
    const QString path = f.Path("game.srm");
    Write(path, file);
    Platform::Script::Answer(open ? Answer::Yes : Answer::No);
    f.OpenPath(path);
    QCOMPARE(f.Errors(), QStringList());
    QCOMPARE(Platform::Script::Boxes().size(), 1);
    const QString question = Platform::Script::Boxes().first().text;
    QVERIFY2(question.startsWith("\"game.srm\": the program that wrote this file was stopped before it finished"),
             qPrintable(question));
    QCOMPARE(Read(path), file);
    if (!open) {
      QVERIFY(!f.window->IsOpened());
      return;
    }
    QVERIFY(f.window->IsOpened());
    QCOMPARE(f.Document().Image, image);
    QVERIFY(f.window->isWindowModified());  // the file on disk is not whole yet
    f.Save(Answer::No);
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(CompressedSave::Decode(Read(path)).data, image);
  }

  // A notice left standing goes with the Save or Revert that settles it,
  // and the next outside write is noticed again, even one with the same
  // content as the write before (a game rewriting unchanged memory).
  void noticeGoesWithSaveOrRevert_data() {
    QTest::addColumn<bool>("save");  // else Revert
    QTest::newRow("Save") << true;
    QTest::newRow("Revert") << false;
  }
  void noticeGoesWithSaveOrRevert() {
    QFETCH(bool, save);
    WindowFixture f;
    const TImage image = Plausible(68);
    const QString path = f.OpenImage(image);
    f.Edit("edGaldors")->setText("4321");
    f.Leave();
    TImage theirs = image;
    theirs[Money(2)] ^= 0x04;
    WriteInPlace(path, theirs);
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    // Not dismissed: Save or Revert settles what it said.
    if (save) {
      Platform::Script::Answer(Answer::Yes);  // replace the other version
      Platform::Script::Answer(Answer::No);   // no backup
      f.Action("acSalvar")->trigger();
    } else {
      Platform::Script::Answer(Answer::Yes);
      f.Action("acReverter")->trigger();
    }
    QCOMPARE(f.Errors(), QStringList());
    QVERIFY(!Notice(f)->isVisible());
    QVERIFY(!f.window->isWindowModified());
    // The game writes the same memory again: after a Save, that is another
    // version than the one saved, and is noticed.
    WriteInPlace(path, theirs);
    if (save) {
      QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
      QVERIFY(f.window->isWindowModified());
    } else {
      LetTheWatchSettle();  // the very version Revert loaded: nothing to say
      QVERIFY(!Notice(f)->isVisible());
    }
  }

  // With autosave on, the game writes its save under every question Save
  // asks: the questions say so, and after the third the window offers Save
  // As, which writes the edits to another file and leaves the game's alone.
  void gameThatKeepsWritingIsOfferedSaveAs() {
    WindowFixture f;
    const TImage image = Plausible(82);
    const QString path = f.OpenImage(image);
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "6543");
    f.Leave();
    int writes = 0;
    const auto gameWrites = [&] {
      TImage theirs = image;
      theirs[Money(4)] = static_cast<std::uint8_t>(++writes);
      WriteInPlace(path, theirs);
    };
    gameWrites();
    std::function<void()> underEveryBox = [&] {
      gameWrites();
      if (writes < 10) Platform::Script::WhileNextBoxIsOpen(underEveryBox);  // the test's own bound
    };
    Platform::Script::WhileNextBoxIsOpen(underEveryBox);
    Platform::Script::Answer(Answer::Yes);  // replace
    Platform::Script::Answer(Answer::No);   // no backup
    Platform::Script::Answer(Answer::Yes);  // replace, again
    Platform::Script::Answer(Answer::Yes);  // and again
    Platform::Script::Answer(Answer::Yes);  // Save As instead
    Platform::Script::FileName(f.Path("edits.srm"));
    f.Action("acSalvar")->trigger();
    QCOMPARE(f.Errors(), QStringList());
    const auto& boxes = Platform::Script::Boxes();
    QCOMPARE(boxes.size(), 5);
    QVERIFY2(boxes[0].text.startsWith("Another program changed the file"), qPrintable(boxes[0].text));
    for (int i : {2, 3}) {
      QVERIFY2(boxes[i].text.contains("changed again while the question was open: the game is probably still "
                                      "writing it"),
               qPrintable(boxes[i].text));
    }
    QVERIFY2(boxes[4].text.contains("the game keeps writing it") && boxes[4].text.contains("(Save As)"),
             qPrintable(boxes[4].text));
    QCOMPARE(Word(Read(f.Path("edits.srm")), Money(1)), 6543);
    QCOMPARE(int(Read(path)[Money(4)]), writes);  // the game's last write, untouched
  }

  // The emulator rewrites the open save in the other form (its compression
  // setting changed): the title shows the form on disk now, the notice says
  // so, and Save writes that form.
  void otherFormFromOutsideIsShownAndKept_data() {
    QTest::addColumn<bool>("openedCompressed");
    QTest::newRow("plain, rewritten compressed") << false;
    QTest::newRow("compressed, rewritten plain") << true;
  }
  void otherFormFromOutsideIsShownAndKept() {
    QFETCH(bool, openedCompressed);
    WindowFixture f;
    const TImage image = Plausible(81);
    const QString path = f.Path("game.srm");
    Write(path, openedCompressed ? Compressed(image) : image);
    f.OpenPath(path);
    QCOMPARE(f.ShownTitle().contains("(compressed)"), openedCompressed);
    f.Edit("edGaldors")->selectAll();
    f.Type(f.Edit("edGaldors"), "2345");
    f.Leave();
    TImage theirs = image;
    theirs[Money(5)] ^= 0x01;
    Write(path, openedCompressed ? TBytes(theirs) : Compressed(theirs, 8192));
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    QCOMPARE(f.ShownTitle().contains("(compressed)"), !openedCompressed);
    const QString said = openedCompressed ? "It is now kept uncompressed, and Save writes it uncompressed."
                                          : "It is now kept compressed, and Save writes it compressed.";
    QVERIFY2(Notice(f)->Text().endsWith(said), qPrintable(Notice(f)->Text()));
    Platform::Script::Answer(Answer::Yes);  // replace the other version
    Platform::Script::Answer(Answer::No);   // no backup
    f.Action("acSalvar")->trigger();
    QCOMPARE(f.Errors(), QStringList());
    const TBytes written = Read(path);
    QCOMPARE(CompressedSave::LooksCompressed(written), !openedCompressed);
    const TImage saved = openedCompressed ? written : CompressedSave::Decode(written).data;
    QCOMPARE(Word(saved, Money(1)), 2345);
    if (!openedCompressed) QCOMPARE(CompressedSave::Decode(written).chunkSize, 8192u);
  }

  // The notice's words follow the window: with edits they are kept, and Save
  // writes them; without, it offers only what can be done with the file.
  void noticeWordsFollowTheEdits_data() {
    QTest::addColumn<bool>("edits");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("ending");
    QTest::newRow("another save, edits") << true << "save"
                                         << ". The edits in this window are kept: Save writes them over that version, "
                                            "Revert loads it.";
    QTest::newRow("another save, no edits") << false << "save"
                                            << ". Revert loads that version.";
    QTest::newRow("no save any more, edits")
        << true << "text"
        << ", and it no longer holds a save. The edits in this window are kept: Save As writes them to another file.";
    QTest::newRow("no save any more, no edits")
        << false << "text"
        << ", and it no longer holds a save. The version shown here is kept: Save As writes it to another file.";
    QTest::newRow("removed, edits") << true << "remove"
                                    << "). The edits in this window are kept: Save writes the file again.";
    QTest::newRow("removed, no edits") << false << "remove"
                                       << "). The version shown here is kept: Save writes the file again.";
  }
  void noticeWordsFollowTheEdits() {
    QFETCH(bool, edits);
    QFETCH(QString, change);
    QFETCH(QString, ending);
    WindowFixture f;
    const TImage image = Plausible(80);
    const QString path = f.OpenImage(image);
    if (edits) {
      f.Edit("edGaldors")->selectAll();
      f.Type(f.Edit("edGaldors"), "4242");
      f.Leave();
    }
    if (change == "remove") {
      QVERIFY(QFile::remove(path));
    } else if (change == "text") {
      Write(path, TBytes{'n', 'o', 't', 'e', 's', '\n'});
    } else {
      TImage theirs = image;
      theirs[Money(3)] ^= 0x02;
      Write(path, theirs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    QVERIFY2(Notice(f)->Text().endsWith(ending), qPrintable(Notice(f)->Text()));
  }

  // Each of two outside changes in a row is noticed, whatever the first
  // left: a save, something else, or no file.
  void successiveOutsideChangesAreEachNoticed_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("another save, then removed") << "save"
                                                << "remove";
    QTest::newRow("no save any more, then removed") << "text"
                                                    << "remove";
    QTest::newRow("removed, then no save") << "remove"
                                           << "text";
    QTest::newRow("removed, then another save") << "remove"
                                                << "save";
  }
  void successiveOutsideChangesAreEachNoticed() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    WindowFixture f;
    const TImage image = Plausible(69);
    const QString path = f.OpenImage(image);
    const auto change = [&](const QString& what) {
      if (what == "remove") {
        QVERIFY(QFile::remove(path));
      } else if (what == "text") {
        Write(path, TBytes{'n', 'o', 't', 'e', 's', '\n'});
      } else {
        TImage theirs = image;
        theirs[Money(4)] ^= 0x08;
        Write(path, theirs);
      }
    };
    const auto words = [](const QString& what) {
      return what == "remove" ? "was removed by another program"
             : what == "text" ? "no longer holds a save"
                              : "Revert loads that version";
    };
    change(first);
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    QVERIFY2(Notice(f)->Text().contains(words(first)), qPrintable(Notice(f)->Text()));
    f.Find<QPushButton>("btnNoticeDismiss")->click();
    change(second);
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    QVERIFY2(Notice(f)->Text().contains(words(second)), qPrintable(Notice(f)->Text()));
  }

  void removedFileIsNoticed() {
    WindowFixture f;
    const QString path = f.OpenImage(Plausible(66));
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY_WITH_TIMEOUT(Notice(f)->isVisible(), 5000);
    QVERIFY2(Notice(f)->Text().contains("was removed by another program"), qPrintable(Notice(f)->Text()));
  }
};

QTEST_MAIN(EmulatorTest)
#include "tst_emulator.moc"
