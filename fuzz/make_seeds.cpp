// Writes the fuzzers' seed corpus: save images generated from fixed seeds,
// plain and compressed.

#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "model/CVsave.h"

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
      std::mt19937 random(seed);
      TImage image(size);
      for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
      std::copy(SaveSignature.begin(), SaveSignature.end(), image.begin());
      if (seed == 2) {  // a plausible save: catalogue codes, encoded titles
        for (int s = 1; s <= 5; ++s) {
          for (int p = 0; p < 24; ++p)
            image[1024 * s + 448 + p] = static_cast<std::uint8_t>(p < 3 * s ? 1 + random() % 64 : 0);
          EncodeTitle(std::span<std::uint8_t, 36>(image.data() + 238 + 36 * s, 36), "HERO" + std::to_string(s));
          image[512 + s] = 1;
        }
      }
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
