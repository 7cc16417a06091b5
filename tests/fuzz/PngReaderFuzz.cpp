// PNG files as the sprite library reads them: the header alone (at once, for the size) and the whole
// decode (on first draw). What the header reader accepts and what the decoder accepts must agree.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngReader.h"
#include "tests/fuzz/FuzzSupport.h"

std::vector<std::string> fuzz::Seeds() {
  std::vector<std::string> seeds;
  for (const char* name : {"tile_kiosk", "lootbox_case_common", "lootbox_strongbox_text"})
    seeds.push_back(DataFile(std::string("content/sprites/") + name + ".png"));
  engine::Image small(3, 2, {10, 20, 30, 40});
  small.At(1, 1) = {200, 0, 0, 255};
  const auto encoded = engine::EncodePng(small);
  seeds.emplace_back(encoded.begin(), encoded.end());
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  engine::PngHeader header;
  const bool headerRead = engine::ReadPngHeader(data, size, header);
  engine::Image image;
  const bool decoded = engine::DecodePng(std::vector<std::uint8_t>(data, data + size), image);
  // A decoded file has the size its header gave; the size known before decoding is the real one.
  if (decoded && (!headerRead || image.width != header.width || image.height != header.height)) std::abort();
  return 0;
}
