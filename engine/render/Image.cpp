#include "engine/render/Image.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

Image::Image(int w, int h, Color32 fill)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Image::Fill(Color32 color) {
  std::fill(pixels.begin(), pixels.end(), color);
}

void Image::FillRect(int x, int y, int w, int h, Color32 color) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) At(xx, yy) = color;
}

Color32 BlendOver(Color32 dst, Color32 src) {
  if (src.a == 255) return src;
  if (src.a == 0) return dst;
  const int a = src.a, inv = 255 - a;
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

std::uint32_t ReadU32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

bool DecodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string* error) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return Fail(error, "not a PNG file");
  std::size_t pos = 8;
  std::uint32_t width = 0, height = 0;
  int depth = 0, colorType = -1;
  std::vector<std::uint8_t> idat, palette, transparency;
  while (pos + 12 <= bytes.size()) {
    const std::uint32_t length = ReadU32(&bytes[pos]);
    if (pos + 12 + length > bytes.size()) return Fail(error, "truncated chunk");
    const std::string type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
    const std::uint8_t* data = &bytes[pos + 8];
    if (type == "IHDR") {
      if (length < 13) return Fail(error, "bad header");
      width = ReadU32(data);
      height = ReadU32(data + 4);
      depth = data[8];
      colorType = data[9];
      if (data[12] != 0) return Fail(error, "interlaced PNG files are not supported");
    } else if (type == "PLTE") {
      palette.assign(data, data + length);
    } else if (type == "tRNS") {
      transparency.assign(data, data + length);
    } else if (type == "IDAT") {
      idat.insert(idat.end(), data, data + length);
    } else if (type == "IEND") {
      break;
    }
    pos += 12 + length;
  }
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return Fail(error, "bad size");
  if (depth != 8) return Fail(error, "only 8-bit PNG files are supported");
  int channels = 0;
  switch (colorType) {
    case 0:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 3:
      channels = 1;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return Fail(error, "unknown colour type");
  }
  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  std::vector<std::uint8_t> raw((stride + 1) * height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
      rawSize != raw.size())
    return Fail(error, "corrupt image data");

  std::vector<std::uint8_t> prev(stride, 0), line(stride);
  Image image(static_cast<int>(width), static_cast<int>(height));
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint8_t* row = &raw[y * (stride + 1)];
    const int filter = row[0];
    for (std::size_t i = 0; i < stride; ++i) {
      const int x = row[1 + i];
      const int a = i >= static_cast<std::size_t>(channels) ? line[i - channels] : 0;
      const int b = prev[i];
      const int c = i >= static_cast<std::size_t>(channels) ? prev[i - channels] : 0;
      int v = x;
      switch (filter) {
        case 0:
          break;
        case 1:
          v = x + a;
          break;
        case 2:
          v = x + b;
          break;
        case 3:
          v = x + (a + b) / 2;
          break;
        case 4:
          v = x + Paeth(a, b, c);
          break;
        default:
          return Fail(error, "bad row filter");
      }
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
          if (k * 3 + 2 >= palette.size()) return Fail(error, "palette index out of range");
          c = {palette[k * 3], palette[k * 3 + 1], palette[k * 3 + 2],
               k < transparency.size() ? transparency[k] : std::uint8_t(255)};
          break;
        }
      }
      image.At(static_cast<int>(x), outY) = c;
    }
    std::swap(prev, line);
  }
  out = std::move(image);
  return true;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> out(kSignature, kSignature + 8);
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(out, "IHDR", header);

  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((stride + 1) * image.height);
  for (int y = image.height - 1; y >= 0; --y) {
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      const Color32 c = image.At(x, y);
      raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(size);
  compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool LoadPngFile(const std::string& path, Image& out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "can't open the file");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodePng(bytes, out, error);
}

bool SavePngFile(const std::string& path, const Image& image, std::string* error) {
  const auto bytes = EncodePng(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return Fail(error, "can't create the file");
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file) || Fail(error, "write failed");
}

}  // namespace engine
