#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

// A small built-in 5×7 pixel font (ASCII; lower case drawn as upper case), so placeholders and the
// headless overlay can write names without any font file. Text is UTF-8: one glyph a character, the
// no-break and other Unicode spaces drawn as a space, any other character outside ASCII as "?".
class BitmapFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  // Glyph plus one column of spacing.
  static constexpr int kAdvance = 6;

  // Whether pixel (col, row) of the glyph is set; row 0 is the top.
  static bool Pixel(char c, int col, int row);
  // The glyph that draws a character.
  static char GlyphOf(char32_t codepoint);
  static int TextWidth(std::string_view text, int scale = 1);
  // Pixels [x0, x1) × [y0, y1) of an image, y counted from the bottom.
  struct Bounds {
    int x0, y0, x1, y1;
  };
  // Writes `text` with its top-left corner at (x, top) in image pixels (y counted from the bottom), only
  // inside `bounds` when given.
  static void Draw(Image& image, int x, int top, std::string_view text, Color32 color, int scale = 1,
                   const Bounds* bounds = nullptr);
};

}  // namespace engine
