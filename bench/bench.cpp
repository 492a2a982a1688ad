// Measures the editor against the floors the machine sets, each figure beside
// its floor in the same run: the two are timed alternately (the order
// alternates too), ROUNDS times, and the median, minimum and maximum of each
// and the ratio of the medians are printed. Machines are shared and noisy;
// a single figure on its own says little.
//
//   Open           TCVsave::Open          read() into an uninitialised buffer
//   Save           TCVsave::Save          write, fsync and rename of the same bytes
//   Open (window)  the Open command,      read() of the file and a repaint of
//                  painted                 the unchanged window
//   Slot change    a slot tab, painted    a repaint of the unchanged window
//   Undo           one step undone,       a repaint of the unchanged window
//                  painted (and the heap a thousand steps take)
//   Open, compressed   TCVsave::Open      read() and zlib inflating the chunk
//   Save, compressed   TCVsave::Save      zlib deflating the image, then
//                                          write, fsync and rename
//
// Files of 16 KiB, 1 MiB, 64 MiB and 1 GiB (sparse, but for the signature).
//   cvsave_bench [ROUNDS]

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

#include <random>

#include "model/CVsave.h"
#include "ui/desktop/Platform.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

QTemporaryDir& Folder() {
  // In the build folder, on the same disk a user's saves would be on.
  static QTemporaryDir folder(QDir::currentPath() + "/bench-XXXXXX");
  return folder;
}

// A save file of size bytes: the signature, then a hole.
std::string SaveFile(std::size_t size) {
  const std::string path = Folder().filePath(QString("save-%1.srm").arg(size)).toStdString();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, SaveSignature.data(), SaveSignature.size()) != static_cast<ssize_t>(SaveSignature.size()) ||
      ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    std::perror("cannot make the benchmark file");
    std::exit(1);
  }
  ::close(fd);
  return path;
}

// The least any program does to have a file in memory.
void BareRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  ::fstat(fd, &st);
  const auto size = static_cast<std::size_t>(st.st_size);
  std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]);  // not zero-filled
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::read(fd, buffer.get() + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

// The least any program does to replace a file safely.
void BareWrite(const std::string& target, const TImage& image) {
  const std::string temp = target + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  for (std::size_t done = 0; done < image.size();) {
    const ssize_t n = ::write(fd, image.data() + done, image.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(temp.c_str(), target.c_str());
}

using Clock = std::chrono::steady_clock;

double Microseconds(const std::function<void()>& work, int repeats) {
  const auto start = Clock::now();
  for (int i = 0; i < repeats; ++i) work();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repeats;
}

struct Spread {
  double median, min, max;
};

Spread Of(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

std::string Time(double us) {
  char text[32];
  if (us >= 1e6) {
    std::snprintf(text, sizeof text, "%.2f s", us / 1e6);
  } else if (us >= 1e3) {
    std::snprintf(text, sizeof text, "%.2f ms", us / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f us", us);
  }
  return text;
}

// Times figure and floor alternately, rounds times, and prints one row.
void Pair(const std::string& name, const std::function<void()>& figure, const std::string& floorName,
          const std::function<void()>& floor, int repeats, int rounds) {
  figure();  // once each first: caches warm for both alike
  floor();
  std::vector<double> a, b, ratios;
  for (int round = 0; round < rounds; ++round) {
    double x, y;
    if (round % 2) {
      y = Microseconds(floor, repeats);
      x = Microseconds(figure, repeats);
    } else {
      x = Microseconds(figure, repeats);
      y = Microseconds(floor, repeats);
    }
    a.push_back(x);
    b.push_back(y);
    ratios.push_back(x / y);
  }
  const Spread s = Of(a), f = Of(b), r = Of(ratios);
  std::printf("| %s | %s (%s – %s) | %s | %s (%s – %s) | %.2fx (%.2f – %.2f) |\n", name.c_str(), Time(s.median).c_str(),
              Time(s.min).c_str(), Time(s.max).c_str(), floorName.c_str(), Time(f.median).c_str(), Time(f.min).c_str(),
              Time(f.max).c_str(), s.median / f.median, r.min, r.max);
  std::fflush(stdout);
}

// A 16 KiB save as a game leaves it: data in the slots, the rest empty.
TImage PlausibleImage() {
  TImage image(16u << 10, 0);
  std::mt19937 random(7);
  for (std::size_t i = 0; i < 8u << 10; ++i) image[i] = static_cast<std::uint8_t>(random() % 64);
  std::copy(SaveSignature.begin(), SaveSignature.end(), image.begin());
  return image;
}

void Compressed(int rounds) {
  const TImage image = PlausibleImage();
  const TBytes file = CompressedSave::Encode(image);
  const std::string path = Folder().filePath("compressed.srm").toStdString();
  BareWrite(path, TImage(file.begin(), file.end()));
  // The one chunk's zlib stream: after the header and its own size.
  const std::span<const std::uint8_t> stream = std::span(file).subspan(CompressedSave::HeaderSize + 4);
  {
    TCVsave save;
    TImage out(image.size());
    Pair(
        "Open, compressed 16 KiB", [&] { save.Open(path); }, "read() and zlib inflating",
        [&] {
          BareRead(path);
          uLongf size = static_cast<uLongf>(out.size());
          uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
        },
        200, rounds);
  }
  {
    TCVsave save;
    save.Open(path);
    const std::string target = path + ".saved", bare = path + ".bare";
    TImage packed(compressBound(static_cast<uLong>(image.size())));
    Pair(
        "Save, compressed 16 KiB", [&] { save.Save(target); }, "zlib deflating, write, fsync, rename",
        [&] {
          uLongf size = static_cast<uLongf>(packed.size());
          compress2(packed.data(), &size, save.Image.data(), static_cast<uLong>(save.Image.size()), 6);
          BareWrite(bare, TImage(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(size)));
        },
        20, rounds);
    ::unlink(target.c_str());
    ::unlink(bare.c_str());
  }
}

const char* SizeName(std::size_t size) {
  switch (size) {
    case 16u << 10: return "16 KiB";
    case 1u << 20: return "1 MiB";
    case 64u << 20: return "64 MiB";
    default: return "1 GiB";
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
  std::printf(
      "%d alternated rounds; median (minimum – maximum) of each, ratio of the medians (range of the per-round "
      "ratios)\n\n",
      rounds);
  std::printf("| figure | time | floor | floor time | ratio |\n|---|---|---|---|---|\n");

  const std::size_t sizes[] = {16u << 10, 1u << 20, 64u << 20, std::size_t{1} << 30};
  for (const std::size_t size : sizes) {
    const int repeats = size <= (16u << 10) ? 200 : size <= (1u << 20) ? 20 : 1;
    const std::string path = SaveFile(size);
    {
      TCVsave save;
      Pair(
          std::string("Open, ") + SizeName(size), [&] { save.Open(path); }, "read() into an uninitialised buffer",
          [&] { BareRead(path); }, repeats, rounds);
    }
    {
      TCVsave save;
      save.Open(path);
      const std::string target = path + ".saved", bare = path + ".bare";
      Pair(
          std::string("Save, ") + SizeName(size), [&] { save.Save(target); }, "write, fsync, rename",
          [&] { BareWrite(bare, save.Image); }, size <= (16u << 10) ? 20 : repeats, rounds);
      ::unlink(target.c_str());
      ::unlink(bare.c_str());
    }
  }

  Compressed(rounds);

  // Through the window, offscreen, painted.
  Platform::Script::Start();
  for (const std::size_t size : {std::size_t{16} << 10, std::size_t{64} << 20}) {
    const std::string path = SaveFile(size);
    TfrmPri window;
    window.show();
    QCoreApplication::processEvents();
    const QString file = QString::fromStdString(path);
    Pair(
        std::string("Open through the window, ") + SizeName(size),
        [&] {
          Platform::Script::FileName(file);
          window.findChild<QAction*>("acAbrir")->trigger();
          window.repaint();
        },
        "read() and a repaint",
        [&] {
          BareRead(path);
          window.repaint();
        },
        size <= (16u << 10) ? 20 : 1, rounds);
  }
  {
    const std::string path = SaveFile(16u << 10);
    TfrmPri window;
    window.show();
    QCoreApplication::processEvents();
    Platform::Script::FileName(QString::fromStdString(path));
    window.findChild<QAction*>("acAbrir")->trigger();
    auto* tabs = window.findChild<QTabBar*>("tabCtrlPartidas");
    int slot = 0;
    Pair(
        "Slot change",
        [&] {
          slot = (slot + 1) % 5;
          tabs->setCurrentIndex(slot);  // stores the slot left, shows the new one
          window.repaint();
        },
        "a repaint of the unchanged window", [&] { window.repaint(); }, 20, rounds);

    // The undo history: the room a thousand steps take (heap in use before
    // and after), and one step undone (or redone) and painted.
    auto* money = window.findChild<QLineEdit*>("edGaldors");
    const std::size_t heapBefore = mallinfo2().uordblks;
    for (int i = 0; i < 1000; ++i) {
      money->setText(QString::number(i % 2 ? 100 + i : 5000 + i));
      emit money->editingFinished();
    }
    const std::size_t heapAfter = mallinfo2().uordblks;
    std::printf("| Undo history of 1,000 steps | %.1f KiB of heap (%.0f bytes a step) | | | |\n",
                double(heapAfter - heapBefore) / 1024.0, double(heapAfter - heapBefore) / 1000.0);
    auto* undo = window.findChild<QAction*>("acUndo");
    auto* redo = window.findChild<QAction*>("acRedo");
    Pair(
        "Undo of one step, painted",
        [&] {
          (undo->isEnabled() ? undo : redo)->trigger();
          window.repaint();
        },
        "a repaint of the unchanged window", [&] { window.repaint(); }, 20, rounds);
  }
  {
    // Versions: building the comparison with another 16 KiB save (read from
    // disk, compared field by field, listed in words) beside a refresh of the
    // Changes list (the same listing of the document against the file).
    const std::string path = SaveFile(16u << 10);
    TfrmPri window;
    window.show();
    QCoreApplication::processEvents();
    Platform::Script::FileName(QString::fromStdString(path));
    window.findChild<QAction*>("acAbrir")->trigger();
    auto* money = window.findChild<QLineEdit*>("edGaldors");
    money->setText("1234");
    emit money->editingFinished();
    Platform::Script::Answer(Platform::Answer::No);     // no backup
    window.findChild<QAction*>("acSalvar")->trigger();  // keeps the file as opened as a version
    for (const char* value : {"4321", "777"}) {
      money->setText(value);
      emit money->editingFinished();
    }
    window.findChild<QAction*>("acVersions")->trigger();
    auto* versions = window.findChild<QDialog*>("frmVersions");
    auto* sources = versions->findChild<QListWidget*>("lstVersions");
    versions->hide();  // each figure alone: a refresh of Changes does not redo the comparison
    window.findChild<QAction*>("acChanges")->trigger();
    int source = 0;
    Pair(
        "Versions: comparison with a 16 KiB save",
        [&] {
          source = 1 - source;  // the file on disk, then the earlier version
          sources->setCurrentRow(source);
        },
        "a refresh of the Changes list", [&] { window.findChild<QAction*>("acChanges")->trigger(); }, 20, rounds);
  }
  Platform::Script::Stop();
  return 0;
}
