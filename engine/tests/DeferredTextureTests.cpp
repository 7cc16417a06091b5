/*
 * Checks that a sprite's texture knows its size from the PNG header as soon as its name is
 * resolved, and decodes the pixels on first use. The header tests alter bytes of a valid file from
 * EncodePng and hand them to both ReadPngHeader and DecodePng. The sprite tests write files
 * through ContentFolder, resolve them by name, and watch pixelsMade and the captured log. Sprites
 * holds a global content root and cache, so a test creates its ContentFolder before the first Get
 * and calls Clear at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/PngReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace deferred_texture_tests {

using engine::Color;
using engine::Image;
using engine::PngHeader;
using engine::Sprites;
using engine::Texture2D;

using Bytes = std::vector<std::uint8_t>;

// The CRC-32 of PNG chunks, worked out bit by bit. The term 0u - (crc & 1u) is all ones for a set
// low bit and zero otherwise, so the polynomial is mixed in without a branch.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG integers are big-endian: i = 0 shifts by 24 and writes the top byte first, so 640 becomes 00
// 00 02 80. The caller must leave four bytes from at onwards.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A 4x2 RGBA file with one IHDR byte changed (offset into the chunk's data) and the CRC made to match.
Bytes WithHeaderByte(std::size_t offset, std::uint8_t value) {
  Bytes bytes = engine::EncodePng(Image(4, 2, {1, 2, 3, 4}));
  // The IHDR data starts at 16, after the 8-byte signature, the 4-byte length and the 4-byte type.
  bytes[16 + offset] = value;
  // The checksum sits at 29, behind 13 data bytes, and covers type and data: 4 + 13 = 17 bytes
  // from 12. Left stale, it would be reported before the changed field was looked at.
  PutU32(bytes, 29, Crc(&bytes[12], 17));
  return bytes;
}

Bytes WithSize(std::uint32_t width, std::uint32_t height) {
  // The top byte of a width of 4 is already 0, so this call just supplies the unchanged file.
  Bytes bytes = WithHeaderByte(0, 0);
  PutU32(bytes, 16, width);
  PutU32(bytes, 20, height);
  PutU32(bytes, 29, Crc(&bytes[12], 17));
  return bytes;
}

TEST(PngHeaders, GiveTheSizeAndRefuseWhatTheDecoderRefuses) {
  PngHeader header;
  const Bytes good = engine::EncodePng(Image(640, 48));
  ASSERT_TRUE(engine::ReadPngHeader(good.data(), good.size(), header));
  EXPECT_EQ(header.width, 640);
  EXPECT_EQ(header.height, 48);
  EXPECT_EQ(header.colorType, 6);
  ASSERT_TRUE(engine::ReadPngHeader(good.data(), 33, header)) << "the first 33 bytes are enough";

  Bytes badCrc = good;
  badCrc[20] ^= 1;
  Bytes notFirst = good;
  // The checksum no longer matches either, yet "bad header" is expected: the chunk type is tested
  // before the checksum.
  notFirst[12] = 'X';
  struct Case {
    const char* what;
    Bytes bytes;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"no signature", {1, 2, 3}, "not a PNG file"},
      {"cut in the header", Bytes(good.begin(), good.begin() + 30), "truncated header"},
      {"another chunk first", notFirst, "bad header"},
      {"damaged header", badCrc, "bad header checksum"},
      {"no width", WithSize(0, 2), "bad size"},
      {"a side too long", WithSize(engine::kMaxPngSide + 1, 1), "bad size"},
      {"too many pixels", WithSize(engine::kMaxPngSide, engine::kMaxPngSide), "bad size"},
      {"16-bit", WithHeaderByte(8, 16), "only 8-bit PNG files are supported"},
      {"colour type 5", WithHeaderByte(9, 5), "unknown colour type"},
      {"compression 1", WithHeaderByte(10, 1), "unknown compression or filter method"},
      {"interlaced", WithHeaderByte(12, 1), "interlaced PNG files are not supported"},
  };
  for (const Case& c : cases) {
    std::string headerError, decodeError;
    Image decoded;
    EXPECT_FALSE(engine::ReadPngHeader(c.bytes.data(), c.bytes.size(), header, &headerError)) << c.what;
    EXPECT_EQ(headerError, c.error) << c.what;
    EXPECT_FALSE(engine::DecodePng(c.bytes, decoded, &decodeError)) << c.what;
    EXPECT_EQ(decodeError, c.error) << c.what << ": the decoder reads the same header";
  }
}

TEST(PngHeaders, AHugeClaimOverFewBytesIsRefusedWithoutAllocatingIt) {
  // 8192 x 8192 RGBA is 256 MiB of rows; a few bytes of IDAT cannot inflate to that.
  Bytes bytes = WithSize(8192, 8192);
  // The size passes the header check, so the refusal comes from the image data, which is still
  // that of the 4x2 picture.
  Image decoded;
  std::string error;
  EXPECT_FALSE(engine::DecodePng(bytes, decoded, &error));
  EXPECT_EQ(error, "corrupt image data");
}

// Owns a temporary content root for one test. The process id in its name keeps test programs
// running side by side apart, and the destructor takes the root away from Sprites before it
// deletes the folder.
class ContentFolder {
 public:
  ContentFolder() {
    path_ = std::filesystem::temp_directory_path() / ("dromak-deferred-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_ / "sprites");
    Sprites::SetContentRoot(path_.string());
  }
  ~ContentFolder() {
    Sprites::SetContentRoot({});
    std::filesystem::remove_all(path_);
  }
  std::string PathOf(const std::string& name) const { return (path_ / "sprites" / (name + ".png")).string(); }
  void Add(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
};

TEST(DeferredSprites, KnowTheirSizeAtOnceAndDecodeOnTheFirstDrawOrPixelRead) {
  ContentFolder content;
  content.Add("tile_grass", engine::EncodePng(Image(64, 32, {0, 255, 0, 255})));
  const std::vector<std::pair<const char*, std::function<void(Texture2D&)>>> firstUses = {
      {"drawn", [](Texture2D& t) {
         auto target = Texture2D::Create(8, 8);
         engine::Graphics::DrawTexture(*target, engine::Rect(0, 0, 8, 8), t);
         EXPECT_EQ(target->GetPixel(4, 4), Color::green());
       }},
      {"drawn by a backend", [](Texture2D& t) { EXPECT_EQ(t.image().width, 64); }},
      {"a pixel read", [](Texture2D& t) { EXPECT_EQ(t.GetPixel(3, 3), Color::green()); }},
      {"all pixels read", [](Texture2D& t) { EXPECT_EQ(t.GetPixels32().size(), 64u * 32u); }},
      {"a pixel written", [](Texture2D& t) {
         t.SetPixel(0, 0, Color::red());
         EXPECT_EQ(t.GetPixel(1, 0), Color::green()) << "the rest are the file's";
       }},
      {"copied", [](Texture2D& t) { EXPECT_EQ(Texture2D(t).GetPixel(5, 5), Color::green()); }},
  };
  for (const auto& [use, run] : firstUses) {
    // Each use needs a texture that is not decoded yet; the cached one from the round before
    // already has its pixels.
    Sprites::Clear();
    engine::LogCapture log;
    auto sprite = Sprites::Get("tile_grass");
    Texture2D& texture = *sprite->texture();
    EXPECT_FALSE(sprite->isPlaceholder) << use;
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 64, 32)) << use;
    EXPECT_EQ(texture.width(), 64) << use;
    EXPECT_FALSE(texture.pixelsMade()) << use << ": resolving the name decodes nothing";
    run(texture);
    EXPECT_TRUE(texture.pixelsMade()) << use;
    EXPECT_EQ(texture.width(), 64) << use;
    EXPECT_EQ(log.Size(), 0u) << use << "\n" << log.Dump();
  }
  Sprites::Clear();
}

TEST(DeferredSprites, ADamagedFileDrawsThePlaceholderWithOneWarningNamingIt) {
  ContentFolder content;
  const Bytes good = engine::EncodePng(Image(40, 20, {9, 9, 9, 255}));
  // Cut inside the image data: the header still reads; the header itself damaged: nothing reads.
  content.Add("cut", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() - 20)));
  content.Add("garbage", Bytes(200, 0x5a));
  struct Case {
    const char* name;
    int width, height;
    bool knownPlaceholder;
  };
  // A readable header gives the real size and hides the damage until the decode; without one the
  // sprite is a 100x100 placeholder from the start.
  for (const Case& c : {Case{"cut", 40, 20, false}, Case{"garbage", 100, 100, true}}) {
    engine::LogCapture log;
    auto sprite = Sprites::Get(c.name);
    EXPECT_EQ(sprite->isPlaceholder, c.knownPlaceholder) << c.name;
    EXPECT_EQ(sprite->texture()->width(), c.width) << c.name;
    EXPECT_EQ(sprite->texture()->height(), c.height) << c.name;
    EXPECT_EQ(log.Size(), 0u) << c.name << ": nothing is said before it is drawn\n" << log.Dump();

    EXPECT_EQ(sprite->texture()->image().pixels, Sprites::MakePlaceholder(c.name, c.width, c.height).pixels)
        << c.name;
    (void)sprite->texture()->GetPixel(1, 1);
    (void)Sprites::Get(c.name)->texture()->image();
    // The pixels were asked for three times, once through a second Get, so the failed decode must
    // be remembered and not tried again.
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1u) << c.name << "\n" << log.Dump();
    EXPECT_EQ(log.Size(), 1u) << c.name;
    EXPECT_NE(log.Lines().front().find(content.PathOf(c.name)), std::string::npos) << log.Dump();
  }
  Sprites::Clear();
}

TEST(DeferredSprites, DecodedPixelsGoWithTheAssetAndAReleasedOneNeverDecodes) {
  ContentFolder content;
  content.Add("icon", engine::EncodePng(Image(16, 16, {255, 0, 0, 255})));
  content.Add("cut", Bytes(40, 0));
  std::weak_ptr<Texture2D> decoded;
  {
    auto sprite = Sprites::Get("icon");
    EXPECT_EQ(sprite->texture()->GetPixel(0, 0), Color::red());
    // Only a weak reference is kept, because a shared one would hold the texture in use and its
    // pixels alive through the unload.
    decoded = sprite->texture();
  }
  EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 1);
  EXPECT_TRUE(decoded.expired()) << "unloading the unused sprite frees its pixels";
  EXPECT_FALSE(Sprites::Get("icon")->texture()->pixelsMade()) << "resolved again, it waits for a draw again";

  engine::LogCapture log;
  auto texture = Sprites::Get("cut")->texture();
  // The shared pointer keeps the C++ object alive after the engine object is destroyed, so the
  // calls below are still valid. Decoding these 40 bytes would log a warning, which is why an
  // empty log proves that no decode was tried.
  engine::Object::DestroyImmediate(texture.get());
  EXPECT_EQ(texture->width(), 0);
  EXPECT_TRUE(texture->image().Empty());
  EXPECT_EQ(log.Size(), 0u) << "a destroyed texture is never decoded\n" << log.Dump();
  Sprites::Clear();
}

}  // namespace deferred_texture_tests
