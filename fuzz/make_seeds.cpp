// Writes the fuzzers' seed corpus: the tests' save images generated from
// fixed seeds (tests/SaveImageBuilder.h), plain and compressed.

#include <cstdio>
#include <string>
#include <string_view>

#include "model/CVsave.h"
#include "tests/SaveImageBuilder.h"

namespace {

void Write(const std::string& path, std::span<const std::uint8_t> image) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fwrite(image.data(), 1, image.size(), file);
  std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  int index = 0;
  for (std::size_t size : {16384u, 16385u, 32768u}) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      // Random bytes, and from seed 2 a plausible save (catalogue codes,
      // encoded titles, small counts).
      const TImage image = seed == 2 ? TestImages::Plausible(seed, size) : TestImages::Random(size, seed);
      Write(folder + "/seed-" + std::to_string(index++), image);
      // The same image compressed, in one chunk and in several.
      Write(folder + "/seed-" + std::to_string(index++), CompressedSave::Encode(image));
      Write(folder + "/seed-" + std::to_string(index++), CompressedSave::Encode(image, 4096));
    }
  }
  TImage bad(16384, 0);  // the signature alone decides; a near miss
  std::copy(SaveSignature.begin(), SaveSignature.end(), bad.begin());
  bad[63] = 'm';
  Write(folder + "/seed-" + std::to_string(index++), bad);
  return 0;
}
