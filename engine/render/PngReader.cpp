/*
 * Decodes PNG bytes into an image whose row 0 is the bottom one. The header is checked first and
 * fixes the row size; the chunks are then gathered, the joined IDAT data is inflated in one go,
 * and each row is unfiltered and converted to RGBA. Failures go through one helper that fills the
 * optional error text and returns false, and the caller's output is assigned only on success. The
 * file variants read the bytes and hand them to the memory variants.
 */
#include "engine/render/PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 13 + 4;
// Deflate packs at most about 1032 bytes into one; IDAT data claiming more than this is damaged, and is
// refused before the rows are allocated.
constexpr std::size_t kMaxInflateRatio = 1100;

std::uint32_t ReadBe32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool Refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Picks whichever of left, above and upper-left lies nearest to a + b - c. For 10, 20 and 15 the
// estimate is 15, so c wins. Ties go to a, then b, and that order must match the encoder's or the
// rows decode differently.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Bytes per pixel at 8 bits a sample; a palette pixel is a single index. Zero marks an unknown
// type, which the header check relies on.
int PngChannels(int colorType) {
  switch (colorType) {
    case 0:
    case 3:
      return 1;
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

bool ReadPngHeader(const std::uint8_t* bytes, std::size_t size, PngHeader& out, std::string* error) {
  if (size < 8 || std::memcmp(bytes, kPngSignature, 8) != 0) return Refuse(error, "not a PNG file");
  // From here on the fixed offsets into the IHDR chunk are all within the buffer.
  if (size < kHeaderBytes) return Refuse(error, "truncated header");
  const std::uint8_t* chunk = bytes + 8;
  if (ReadBe32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) return Refuse(error, "bad header");
  const std::uint8_t* data = chunk + 8;
  // The checksum covers the chunk's type and its 13 data bytes, but not the length field.
  const uLong crc = crc32(0L, chunk + 4, 4 + 13);
  if (ReadBe32(data + 13) != static_cast<std::uint32_t>(crc)) return Refuse(error, "bad header checksum");
  const std::uint32_t width = ReadBe32(data), height = ReadBe32(data + 4);
  // Both limits apply: a row of 16384 pixels passes the side limit, but then the pixel limit
  // allows at most 4096 rows.
  if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide ||
      std::int64_t{width} * height > kMaxPngPixels)
    return Refuse(error, "bad size");
  if (data[8] != 8) return Refuse(error, "only 8-bit PNG files are supported");
  if (PngChannels(data[9]) == 0) return Refuse(error, "unknown colour type");
  if (data[10] != 0 || data[11] != 0) return Refuse(error, "unknown compression or filter method");
  if (data[12] != 0) return Refuse(error, "interlaced PNG files are not supported");
  out = {static_cast<int>(width), static_cast<int>(height), data[9]};
  return true;
}

bool ReadPngFileHeader(const std::string& path, PngHeader& out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refuse(error, "can't open the file");
  std::uint8_t bytes[kHeaderBytes];
  in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  // A short file is not caught by the read itself; gcount passes on the real number of bytes and
  // the header check refuses it.
  return ReadPngHeader(bytes, static_cast<std::size_t>(in.gcount()), out, error);
}

bool DecodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string* error) {
  PngHeader header;
  if (!ReadPngHeader(bytes.data(), bytes.size(), header, error)) return false;
  const auto width = static_cast<std::uint32_t>(header.width), height = static_cast<std::uint32_t>(header.height);
  const int colorType = header.colorType;
  const int channels = PngChannels(colorType);
  std::vector<std::uint8_t> idat, palette, transparency;
  std::size_t pos = kHeaderBytes;
  // Twelve bytes are a chunk's length, type and CRC without data. Having that many left also keeps
  // the subtraction below from wrapping round.
  while (pos + 12 <= bytes.size()) {
    const std::uint32_t length = ReadBe32(&bytes[pos]);
    if (length > bytes.size() - pos - 12) return Refuse(error, "truncated chunk");
    const std::uint8_t* type = &bytes[pos + 4];
    const std::uint8_t* data = &bytes[pos + 8];
    if (std::memcmp(type, "PLTE", 4) == 0) {
      palette.assign(data, data + length);
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      transparency.assign(data, data + length);
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The compressed stream may be split over several IDAT chunks at any byte, so the pieces are
      // joined before inflating.
      idat.insert(idat.end(), data, data + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    }
    pos += 12 + std::size_t{length};
  }
  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  // Each row is preceded by one filter byte.
  const std::size_t rawSize = (stride + 1) * height;
  // A 1000 by 1000 RGBA image needs 4,001,000 raw bytes, so fewer than 3637 bytes of IDAT data are
  // refused.
  if (idat.empty() || rawSize / kMaxInflateRatio > idat.size()) return Refuse(error, "corrupt image data");
  std::vector<std::uint8_t> raw(rawSize);
  uLongf inflated = static_cast<uLongf>(raw.size());
  // The size must match exactly; a stream that ends early would otherwise leave zeros in the last
  // rows.
  if (uncompress(raw.data(), &inflated, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
      inflated != raw.size())
    return Refuse(error, "corrupt image data");

  // The row above the first one counts as zeros, so the filters need no special case for it.
  std::vector<std::uint8_t> prev(stride, 0), line(stride);
  Image image(static_cast<int>(width), static_cast<int>(height));
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint8_t* row = &raw[y * (stride + 1)];
    const int filter = row[0];
    if (filter > 4) return Refuse(error, "bad row filter");
    for (std::size_t i = 0; i < stride; ++i) {
      const int x = row[1 + i];
      // Neighbours are taken one whole pixel back, not one byte, so red is predicted from red; the
      // first pixel has zeros to its left.
      const int a = i >= static_cast<std::size_t>(channels) ? line[i - channels] : 0;
      const int b = prev[i];
      const int c = i >= static_cast<std::size_t>(channels) ? prev[i - channels] : 0;
      int v = x;
      switch (filter) {
        case 1:
          v = x + a;
          break;
        case 2:
          v = x + b;
          break;
        case 3:
          // The sum is an int, so 200 and 100 average to 150 without wrapping.
          v = x + (a + b) / 2;
          break;
        case 4:
          v = x + Paeth(a, b, c);
          break;
        default:
          break;
      }
      // Filter sums are modulo 256: 200 + 100 is stored as 44.
      line[i] = static_cast<std::uint8_t>(v);
    }
    // Files store the top row first.
    const int outY = static_cast<int>(height - 1 - y);
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t* p = &line[x * channels];
      Color32 c;
      switch (colorType) {
        case 0:
          c = {p[0], p[0], p[0], 255};
          break;
        case 2:
          c = {p[0], p[1], p[2], 255};
          break;
        case 4:
          c = {p[0], p[0], p[0], p[1]};
          break;
        case 6:
          c = {p[0], p[1], p[2], p[3]};
          break;
        case 3: {
          const std::size_t k = p[0];
          // The last byte of the entry is tested, so a palette cut off in the middle of a colour
          // is refused too.
          if (k * 3 + 2 >= palette.size()) return Refuse(error, "palette index out of range");
          c = {palette[k * 3], palette[k * 3 + 1], palette[k * 3 + 2],
               k < transparency.size() ? transparency[k] : std::uint8_t(255)};
          break;
        }
      }
      image.At(static_cast<int>(x), outY) = c;
    }
    // The finished row becomes the one above. The old buffer needs no clearing, since each byte is
    // written before the next pixel reads it.
    std::swap(prev, line);
  }
  out = std::move(image);
  return true;
}

bool LoadPngFile(const std::string& path, Image& out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refuse(error, "can't open the file");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodePng(bytes, out, error);
}

}  // namespace engine
