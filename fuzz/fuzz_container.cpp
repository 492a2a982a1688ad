// Arbitrary bytes as a compressed save. Decoding must refuse damage with its
// reason and nothing else (no crash, no allocation beyond the bounds); what
// it accepts must encode and decode back to the same data and chunk size.
// Through the document, an accepted compressed save must be written back
// compressed and decode to the image the document holds.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/CVsave.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
  }
}

const std::string& Folder() {
  static const std::string folder = [] {
    const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    return base + "/cvsave-fuzz-container-" + std::to_string(getpid());
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  CompressedSave::TDecoded decoded;
  try {
    decoded = CompressedSave::Decode(input);
  } catch (const CompressedSave::EDamaged&) {
    return 0;
  }
  Check(decoded.data.size() <= CompressedSave::LargestData, "decoded beyond the bound");
  const TBytes again = CompressedSave::Encode(decoded.data, decoded.chunkSize);
  const CompressedSave::TDecoded twice = CompressedSave::Decode(again);
  Check(twice.data == decoded.data && twice.chunkSize == decoded.chunkSize, "encode and decode disagree");

  std::filesystem::create_directories(Folder());
  const std::string in = Folder() + "/in.srm", out = Folder() + "/out.srm";
  WriteFileSafely(in, input);
  TCVsave save;
  try {
    save.Open(in);
  } catch (const EInvalidFile&) {
    Check(!TCVsave::CheckImage(decoded.data), "a compressed save was refused");
    return 0;
  }
  Check(save.Form == TSaveForm::Compressed, "a compressed save opened as plain");
  Check(save.Image == decoded.data, "the document holds another image");
  save.Save(out);
  const TBytes written = ReadWholeFile(out);
  Check(CompressedSave::LooksCompressed(written), "a compressed save was written back plain");
  Check(CompressedSave::Decode(written).data == save.Image, "the written file decodes to another image");
  return 0;
}
