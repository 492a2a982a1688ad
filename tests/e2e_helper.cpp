// Makes the save file for the real-display test and checks what the editor
// wrote:  e2e_helper make FILE  |  e2e_helper check ORIGINAL SAVED BACKUP
// The test types title "E2E" and money 4242 into slot 1 and 99 hit points for
// Vela, then saves with a backup; everything else must stay as it was.
// For the compressed form: make-compressed FILE; rewrite FILE, as the
// emulator writes its own memory back (slot 2's money becomes 1234, the form
// stays); check-compressed ORIGINAL SAVED, after money 4242 typed into slot 1.

#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "model/CVsave.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "e2e check: %s\n", message.c_str());
  return 1;
}

TImage Original() {
  std::mt19937 random(2024);
  TImage image(16384);
  for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
  std::copy(SaveSignature.begin(), SaveSignature.end(), image.begin());
  for (int s = 1; s <= 5; ++s) {
    EncodeTitle(std::span<std::uint8_t, 36>(image.data() + 238 + 36 * s, 36), "SLOT" + std::to_string(s));
    image[512 + s] = 1;
    image[1024 * s + 496] = 3;
    for (int p = 0; p < 24; ++p) image[1024 * s + 448 + p] = static_cast<std::uint8_t>(p < 6 ? 33 + p : 0);
    for (int c = 0; c < 4; ++c) {
      const std::size_t r = 1024 * s + 256 + 16 * c;
      const std::uint8_t record[16] = {1, 50, 20, 0x10, 0x27, 12, 80, 40, 30, 25, 0, 0, 0, 0, 0, 0};
      std::copy(record, record + 13, image.begin() + static_cast<long>(r));
      image[r + 14] = 0;
      image[r + 15] = 0;
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "make" && argc == 3) {
    WriteFileSafely(argv[2], Original());
    return 0;
  }
  if (mode == "make-compressed" && argc == 3) {
    WriteFileSafely(argv[2], CompressedSave::Encode(Original()));
    return 0;
  }
  if (mode == "rewrite" && argc == 3) {
    TCVsave save;
    save.Open(argv[2]);
    save.Partidas[2].Galdors = 1234;
    save.Save(argv[2]);
    return 0;
  }
  if (mode == "check-compressed" && argc == 4) {
    if (ReadWholeFile(argv[2]) != CompressedSave::Encode(Original()))
      return Fail("the original is not the generated one");
    const TBytes saved = ReadWholeFile(argv[3]);
    if (!CompressedSave::LooksCompressed(saved)) return Fail("the save was not written back compressed");
    TImage expected = Original();
    expected[1024 + 480] = 4242 & 0xFF;
    expected[1024 + 481] = 4242 >> 8;
    if (CompressedSave::Decode(saved).data != expected) return Fail("the compressed save does not hold the edit alone");
    std::puts("e2e check: the compressed save holds the edit, in its own form");
    return 0;
  }
  if (mode != "check" || argc != 5) {
    std::fprintf(stderr,
                 "usage: e2e_helper make FILE | check ORIGINAL SAVED BACKUP | make-compressed FILE | rewrite FILE | "
                 "check-compressed ORIGINAL SAVED\n");
    return 2;
  }
  const TImage original = ReadWholeFile(argv[2]);
  const TImage saved = ReadWholeFile(argv[3]);
  const TImage backup = ReadWholeFile(argv[4]);
  if (original != Original()) return Fail("the original file is not the generated one");
  if (backup != original) return Fail("the backup differs from the file as it was before the save");

  TImage expected = original;
  EncodeTitle(std::span<std::uint8_t, 36>(expected.data() + 238 + 36, 36), "E2E");
  expected[1024 + 480] = 4242 & 0xFF;
  expected[1024 + 481] = 4242 >> 8;
  expected[1024 + 256 + 1] = 99;
  if (saved.size() != expected.size()) return Fail("the saved file has another length");
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i] != expected[i]) {
      return Fail("byte " + std::to_string(i) + " is " + std::to_string(saved[i]) + ", expected " +
                  std::to_string(expected[i]));
    }
  }
  std::puts("e2e check: saved file and backup are as expected");
  return 0;
}
