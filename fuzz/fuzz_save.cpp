// Arbitrary bytes as a save file. Open must never crash; an accepted image
// must come back from Save with every byte it does not model unchanged, and a
// second open-save cycle must change nothing. Then a random sequence of model
// operations, driven by the same bytes, must keep the inventory's Count and
// codes consistent, also after saving and opening again.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/CVsave.h"
#include "tests/SaveImageBuilder.h"

namespace {

const std::string& Folder() {
  // Built once per process. The process id keeps fuzzers running side by side out of each other's
  // files.
  static const std::string folder = [] {
    const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    return base + "/cvsave-fuzz-" + std::to_string(getpid());
  }();
  return folder;
}

void Check(bool condition, const char* what) {
  // abort is what the fuzzer notices: it reports the input as a crash and keeps it. Unlike assert,
  // this also works in builds that define NDEBUG.
  if (!condition) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
  }
}

void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  Check(file != nullptr, "cannot create the input file");
  Check(std::fwrite(data, 1, size, file) == size, "cannot write the input file");
  std::fclose(file);
}

// Count and codes agree: Count leading non-zero codes, then a 0 unless full.
void CheckInventory(const TCVItems& items, bool terminated) {
  Check(items.Count >= 0 && items.Count <= 24, "Count out of range");
  for (int p = 0; p < items.Count; ++p) Check(items.Codes[p] != 0, "zero code among the owned items");
  if (terminated && items.Count < 24) Check(items.Codes[items.Count] == 0, "no terminator after the owned items");
}

// Mixes catalogue names, the name of any byte from 0 to 255, free text and the empty string, so
// lookups meet both names they know and names they don't.
std::string AnyName(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: return std::string(ItemNames[input.ConsumeIntegralInRange<std::size_t>(0, ItemNames.size() - 1)]);
    case 1: return ItemNameOf(input.ConsumeIntegral<std::uint8_t>());
    case 2: return input.ConsumeRandomLengthString(20);
    default: return {};
  }
}

void RunOperations(FuzzedDataProvider& input, TCVsave& save) {
  const int steps = input.ConsumeIntegralInRange(0, 40);
  // Once the bytes run out the provider returns the lowest value of every range, so further steps
  // would only repeat one operation.
  for (int step = 0; step < steps && input.remaining_bytes() > 0; ++step) {
    TPartida& slot = save.Partidas[input.ConsumeIntegralInRange(1, 5)];
    switch (input.ConsumeIntegralInRange(0, 4)) {
      case 0: {
        // Up to 25 names, one more than the 24 places, so that the refusal of a list that is too
        // long is reached as well.
        TStringList names(input.ConsumeIntegralInRange<std::size_t>(0, 25));
        for (std::string& name : names) name = AnyName(input);
        const auto before = slot.Items.Codes;
        const int countBefore = slot.Items.Count;
        slot.Items.SetNames(names);
        if (names.size() > 24) {
          Check(slot.Items.Codes == before && slot.Items.Count == countBefore, "25 names changed the inventory");
        } else {
          CheckInventory(slot.Items, true);
        }
        break;
      }
      // Both numbers may be the same, which tries copying a slot onto itself.
      case 1: slot.CopyFrom(save.Partidas[input.ConsumeIntegralInRange(1, 5)]); break;
      case 2: {
        TPersonagem& who = slot.Personagens[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
        who.SetBattleMagic(input.ConsumeIntegral<std::uint8_t>());
        who.SetMapMagic(input.ConsumeIntegral<std::uint8_t>());
        Check(who.BattleMagic <= who.BattleMagicLimit() && who.MapMagic <= who.MapMagicLimit(),
              "magic above its limit");
        break;
      }
      // Up to 8 characters, more than the five a stored title may have; the check after reading
      // the file again sees that the rest is cut.
      case 3: slot.Title = input.ConsumeRandomLengthString(8); break;
      default: {
        TPersonagem& who = slot.Personagens[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
        who.SetEquipmentName(TestImages::FieldOf(&TPersonagem::Weapon), AnyName(input));
        // AnyName offers names of every category, but the lookup must stay within the field's own
        // items.
        Check(who.Weapon <= 15, "a weapon lookup stored another category");
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Compressed saves are fuzz_container's: this target checks plain images byte for byte.
  if (CompressedSave::LooksCompressed(std::span(data, size))) return 0;
  std::filesystem::create_directories(Folder());
  const std::string in = Folder() + "/in.srm", out = Folder() + "/out.srm", again = Folder() + "/again.srm";
  WriteInput(in, data, size);

  TCVsave save;
  try {
    save.Open(in);
  } catch (const EInvalidFile&) {
    // A refusal has to be justified: either the file is too short or its image fails the check.
    // The size is tested first, so short inputs are not copied.
    Check(size < 16384 || !TCVsave::CheckImage(TImage(data, data + size)), "a valid image was rejected");
    Check(save.FileName.empty() && save.Image.empty(), "a rejected open changed the document");
    return 0;
  }
  Check(size >= 16384, "a short file was accepted");
  // Right after Open the codes are the file's own, so only the range of Count and the codes before
  // it are checked.
  for (int n = 1; n <= 5; ++n) CheckInventory(save.Partidas[n].Items, false);

  save.Save(out);
  const TImage written = ReadWholeFile(out);
  Check(written.size() == size, "Save changed the file's length");
  const std::vector<bool> modelled = TestImages::ModelledBytes(size);
  // Before any edit only title bytes may differ, because a title is decoded to text and encoded
  // again. Other modelled fields must come back exactly, and so must everything past the slots,
  // which the map leaves unmarked.
  for (std::size_t i = 0; i < size; ++i) {
    if (!modelled[i] || !TestImages::IsTitleByte(i))
      Check(written[i] == data[i], "Save changed a byte it had no reason to change");
  }

  TCVsave second;
  second.Open(out);
  second.Save(again);
  Check(ReadWholeFile(again) == written, "a second open-save cycle changed the file");

  // The bytes that were the save now choose the operations, so one input always replays the same
  // run.
  FuzzedDataProvider input(data, size);
  RunOperations(input, save);
  save.Save(out);
  TCVsave reread;
  reread.Open(out);
  for (int n = 1; n <= 5; ++n) {
    CheckInventory(reread.Partidas[n].Items, false);
    Check(reread.Partidas[n].Items.GetNames() == save.Partidas[n].Items.GetNames(),
          "the stored inventory reads back differently");
    Check(reread.Partidas[n].Title.size() <= 5, "a title longer than five characters");
  }
  const TImage final = ReadWholeFile(out);
  // After the edits any modelled byte may have changed, so only the others are compared with the
  // input.
  for (std::size_t i = 0; i < size; ++i) {
    if (!modelled[i]) Check(final[i] == data[i], "an operation changed a byte outside the modelled fields");
  }
  return 0;
}
