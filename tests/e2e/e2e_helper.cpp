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

#include "SaveImageBuilder.h"
#include "model/CVsave.h"

using namespace TestImages;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "e2e check: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "make" && argc == 3) {
    WriteFileSafely(argv[2], Showcase());
    return 0;
  }
  if (mode == "make-compressed" && argc == 3) {
    WriteFileSafely(argv[2], CompressedSave::Encode(Showcase()));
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
    if (ReadWholeFile(argv[2]) != CompressedSave::Encode(Showcase()))
      return Fail("the original is not the generated one");
    const TBytes saved = ReadWholeFile(argv[3]);
    if (!CompressedSave::LooksCompressed(saved)) return Fail("the save was not written back compressed");
    TImage expected = Showcase();
    expected[Money(1)] = 4242 & 0xFF;
    expected[Money(1) + 1] = 4242 >> 8;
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
  if (original != Showcase()) return Fail("the original file is not the generated one");
  if (backup != original) return Fail("the backup differs from the file as it was before the save");

  TImage expected = original;
  EncodeTitle(std::span<std::uint8_t, 36>(expected.data() + TitleBlock(1), 36), "E2E");
  expected[Money(1)] = 4242 & 0xFF;
  expected[Money(1) + 1] = 4242 >> 8;
  expected[Record(1, 0) + 1] = 99;  // Vela's hit points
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
