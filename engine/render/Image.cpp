/*
 * Fills, blends and flips pixel buffers held bottom row first, and writes them as PNG files. The
 * rectangle calls clip once and then use unchecked access. SavePngFile encodes the whole file in
 * memory through EncodePng, which builds each chunk with PutChunk.
 */
#include "engine/render/Image.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

namespace engine {

// Negative sizes become 0. The buffer is sized from the clamped members, which are declared before
// `pixels` and so are already set.
Image::Image(int w, int h, Color32 fill)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Image::Fill(Color32 color) {
  std::fill(pixels.begin(), pixels.end(), color);
}

void Image::FillRect(int x, int y, int w, int h, Color32 color) {
  // Clipping moves the edges, not the size: x = -3 with w = 10 fills columns 0 to 6. A zero or
  // negative size leaves the loops nothing to do.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) At(xx, yy) = color;
}

Color32 BlendOver(Color32 dst, Color32 src) {
  if (src.a == 255) return src;
  if (src.a == 0) return dst;
  const int a = src.a, inv = 255 - a;
  // Adding 127 rounds to the nearest step instead of down: 200 at alpha 128 over 100 gives (25600
  // + 12700 + 127) / 255 = 150.
  auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * a + d * inv + 127) / 255); };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
          static_cast<std::uint8_t>(a + (dst.a * inv + 127) / 255)};
}

void Image::Blend(int x, int y, Color32 color) {
  if (Contains(x, y)) At(x, y) = BlendOver(At(x, y), color);
}

void Image::BlendRect(int x, int y, int w, int h, Color32 color) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) At(xx, yy) = BlendOver(At(xx, yy), color);
}

Image Image::Flipped() const {
  Image out(width, height);
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                out.pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
  return out;
}

// --- PNG ---

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores integers with the high byte first, so 258 is written as 0, 0, 1, 2.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because a chunk's CRC covers its type and data but not its
  // length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

// Returns false so that a caller can report and return in one expression; a null `error` is
// allowed.
bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> out(kSignature, kSignature + 8);
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  // Eight bits a channel, colour type 6 (RGBA), then the standard compression and filter methods
  // and no interlacing.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(out, "IHDR", header);

  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((stride + 1) * image.height);
  // PNG wants the top row first and the image holds it last, so rows are walked downwards without
  // making a flipped copy.
  for (int y = image.height - 1; y >= 0; --y) {
    // Each row starts with its filter type, 0 for none, hence the extra byte in the reserve: a row
    // 2 pixels wide takes 9 bytes.
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      const Color32 c = image.At(x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
    }
  }
  // The buffer gets the worst-case size; compress2 then puts the real length into `size`, and the
  // resize cuts off the unused tail.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(size);
  compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool SavePngFile(const std::string& path, const Image& image, std::string* error) {
  const auto bytes = EncodePng(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return Fail(error, "can't create the file");
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file) || Fail(error, "write failed");
}

}  // namespace engine
