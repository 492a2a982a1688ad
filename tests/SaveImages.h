#pragma once
// Save images generated from a seed, so the tests need no binary fixtures.

#include <QByteArray>
#include <QFile>
#include <QString>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "model/CVsave.h"

namespace TestImages {

inline constexpr std::string_view Signature = "CRIMSON VAULT         BACKUP RAMPROGRAMMED BY          KARO TELM";

inline std::size_t TitleBlock(int slot) { return 238 + 36 * static_cast<std::size_t>(slot); }
inline std::size_t SavedFlag(int slot) { return 512 + static_cast<std::size_t>(slot); }
inline std::size_t Record(int slot, int character) {
  return 1024 * static_cast<std::size_t>(slot) + 256 + 16 * static_cast<std::size_t>(character);
}
inline std::size_t Inventory(int slot) { return 1024 * static_cast<std::size_t>(slot) + 448; }
inline std::size_t Money(int slot) { return 1024 * static_cast<std::size_t>(slot) + 480; }
// A little-endian 16-bit field of an image (money).
inline int Word(const TImage& image, std::size_t offset) { return image[offset] | image[offset + 1] << 8; }
// The money of a slot in an image.
inline std::uint16_t MoneyIn(const TImage& image, int slot) {
  return static_cast<std::uint16_t>(Word(image, Money(slot)));
}
inline std::size_t PartyByte(int slot) { return 1024 * static_cast<std::size_t>(slot) + 496; }

// Random bytes everywhere, then the signature.
inline TImage Random(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  TImage image(size);
  for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
  std::copy(Signature.begin(), Signature.end(), image.begin());
  return image;
}

// A plausible save: random filler, titles in the encoder's form, catalogue
// codes in the inventories and equipment, small party values.
inline TImage Plausible(std::uint32_t seed, std::size_t size = 16384) {
  std::mt19937 random(seed);
  TImage image = Random(size, seed);
  const char* titles[] = {"HERO", "", "A'B\"C", "12345", "Z-9?!"};
  for (int s = 1; s <= 5; ++s) {
    std::span<std::uint8_t, 36> block(image.data() + TitleBlock(s), 36);
    EncodeTitle(block, titles[s - 1]);
    image[SavedFlag(s)] = static_cast<std::uint8_t>(random() % 2);
    image[PartyByte(s)] = static_cast<std::uint8_t>(random() % 4);
    const int count = static_cast<int>(random() % 25);
    for (int p = 0; p < 24; ++p) {
      image[Inventory(s) + p] = p < count ? static_cast<std::uint8_t>(1 + random() % 64) : 0;
    }
    for (int c = 0; c < 4; ++c) {
      const std::size_t r = Record(s, c);
      image[r + 0] = static_cast<std::uint8_t>(random() % 2);
      image[r + 10] = static_cast<std::uint8_t>(random() % 16);
      image[r + 11] = static_cast<std::uint8_t>(random() % 2 ? 16 + random() % 9 : 0);
      image[r + 12] = static_cast<std::uint8_t>(random() % 2 ? 25 + random() % 8 : 0);
      // Magic counts within what each character can learn (Bram's are his own).
      const int battleLimit[] = {5, 4, 255, 5}, mapLimit[] = {2, 3, 255, 5};
      image[r + 14] = static_cast<std::uint8_t>(random() % (battleLimit[c] + 1));
      image[r + 15] = static_cast<std::uint8_t>(random() % (mapLimit[c] + 1));
    }
  }
  return image;
}

// The image that saving an opened image must produce: the same bytes, except
// title blocks, which come back in the encoder's form for their decoded title.
inline TImage Canonical(TImage image) {
  for (int s = 1; s <= 5; ++s) {
    std::span<std::uint8_t, 36> block(image.data() + TitleBlock(s), 36);
    EncodeTitle(block, DecodeTitle(block));
  }
  return image;
}

inline void Write(const QString& path, const TImage& image) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
  file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
}

// "" when equal, else where the two images first differ.
inline QString FirstDifference(const TImage& actual, const TImage& expected) {
  if (actual.size() != expected.size()) return QString("sizes %1 and %2").arg(actual.size()).arg(expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) return QString("offset %1: %2 instead of %3").arg(i).arg(actual[i]).arg(expected[i]);
  }
  return {};
}

inline TImage Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return TImage(bytes.begin(), bytes.end());
}

#ifndef _WIN32
// Saves with the file size limited to limit bytes, as a full disk would stop
// the write, in a child process that keeps the signal's default disposition
// (the end of the program) as every program starts with: the save must turn
// the limit into an error itself. Returns the error's text ("" when the save
// succeeded, "killed by signal N" when the limit ended the child).
inline QString SaveUnderSizeLimit(TCVsave& save, const QString& path, rlim_t limit) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string what;
    try {
      save.Save(path.toStdString());
    } catch (const std::exception& error) {
      what = error.what();
    }
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], what.data(), what.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  QByteArray message;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return QString("killed by signal %1").arg(WTERMSIG(status));
  return QString::fromLocal8Bit(message);
}
#endif

}  // namespace TestImages
