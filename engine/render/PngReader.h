#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// The largest image the reader takes: each side, and all pixels together (a 256 MiB image).
inline constexpr int kMaxPngSide = 16384;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{8192} * 8192;

// What a PNG's header (its IHDR chunk) says about the image.
struct PngHeader {
  int width = 0;
  int height = 0;
  // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA.
  int colorType = 0;
};

// The signature and the IHDR chunk, which must come first with a matching CRC, checked as DecodePng checks
// them: false with `error` set for anything DecodePng would refuse by its header alone. Reads only the
// first 33 bytes.
bool ReadPngHeader(const std::uint8_t* bytes, std::size_t size, PngHeader& out, std::string* error = nullptr);
bool ReadPngFileHeader(const std::string& path, PngHeader& out, std::string* error = nullptr);

// PNG files: 8-bit greyscale, grey+alpha, RGB, RGBA and palette images, without interlacing. False with
// `error` set on anything else.
bool DecodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string* error = nullptr);
bool LoadPngFile(const std::string& path, Image& out, std::string* error = nullptr);

}  // namespace engine
