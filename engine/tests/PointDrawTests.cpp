/*
 * Checks point-sampled texture drawing against a slow reference worked out pixel by pixel. A
 * seeded brush is drawn onto random targets under several wrap modes and two formats. The same
 * blend is then repeated by hand on a copy of the target's earlier pixels, and the two images must
 * match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace point_draw_tests {

using engine::Color;
using engine::Color32;
using engine::Graphics;
using engine::Rect;
using engine::Texture2D;

// A point-sampled brush drawn without a tint blends its stored pixels as they are; the result must be the
// one of sampling each pixel, tinting it white and storing it again, as any other draw does.
TEST(PointDrawTest, AnUntintedPointDrawEqualsSamplingEveryPixel) {
  // The equality rests on this round trip: byte to float, times white, and back must give the same
  // byte for all 256 values.
  for (int b = 0; b < 256; ++b) {
    const Color32 byte{static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(b),
                       static_cast<std::uint8_t>(b)};
    ASSERT_EQ(Color32::FromColor(byte.ToColor() * Color::white()), byte) << "byte " << b;
  }

  std::mt19937 random(7);
  auto brush = Texture2D::Create(7, 5);
  std::vector<Color32> texels(7 * 5);
  // Covers fully transparent, opaque and partial alpha; rows are 7 wide, so the cycle of 4 shifts
  // from row to row.
  const std::uint8_t alphas[] = {0, 255, 128, 31};
  for (std::size_t i = 0; i < texels.size(); ++i)
    texels[i] = {static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256),
                 static_cast<std::uint8_t>(random() % 256), alphas[i % 4]};
  brush->SetPixels32(texels);
  brush->filterMode = engine::FilterMode::Point;

  struct Case {
    Rect rect;
    engine::TextureWrapMode wrap;
    engine::TextureFormat format;
  };
  const Case cases[] = {
      {Rect(2.3f, 1.7f, 9.4f, 6.2f), engine::TextureWrapMode::Clamp, engine::TextureFormat::RGBA32},
      {Rect(-3.6f, -2.2f, 8.9f, 7.5f), engine::TextureWrapMode::Clamp, engine::TextureFormat::R8},
      {Rect(10.5f, 8.5f, 13, 11), engine::TextureWrapMode::Repeat, engine::TextureFormat::RGBA32},
      {Rect(0.9f, 0.6f, 3.2f, 2.7f), engine::TextureWrapMode::Mirror, engine::TextureFormat::R8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rect.x);
    brush->wrapMode = c.wrap;
    auto target = Texture2D::Create(16, 12, c.format);
    std::vector<Color32> before(16 * 12);
    for (auto& pixel : before)
      pixel = {static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256),
               static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256)};
    target->SetPixels32(before);
    // Read back so that the reference starts from what the target's format really kept, not from
    // the four random channels.
    before = target->GetPixels32();

    Graphics::DrawTexture(*target, c.rect, *brush);

    std::vector<Color32> expected = before;
    const Rect& r = c.rect;
    // Takes in every pixel the rectangle touches, clipped to the target: x from 2.3 to 11.7 gives
    // columns 2 to 11.
    for (int top = std::max(0, static_cast<int>(std::floor(r.y))); top < std::min(12, static_cast<int>(std::ceil(r.y + r.height))); ++top)
      for (int x = std::max(0, static_cast<int>(std::floor(r.x))); x < std::min(16, static_cast<int>(std::ceil(r.x + r.width))); ++x) {
        const float u = ((x + 0.5f) - r.x) / r.width;
        // A touched pixel's centre may lie outside the rectangle: y 1.7, height 6.2 and top 1 give
        // v of about 1.03, so the wrap mode matters.
        const float v = 1.0f - ((top + 0.5f) - r.y) / r.height;
        // Rectangles count rows from the top, pixel storage from the bottom: top 0 is row 11.
        Color32& pixel = expected[static_cast<std::size_t>(11 - top) * 16 + static_cast<std::size_t>(x)];
        pixel = engine::BlendOver(pixel, Color32::FromColor(brush->GetPixelBilinear(u, v) * Color::white()));
        if (c.format == engine::TextureFormat::R8) pixel = {pixel.r, 0, 0, 255};
      }
    EXPECT_EQ(target->GetPixels32(), expected);
  }
}

}  // namespace point_draw_tests
