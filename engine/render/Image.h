#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// RGBA pixels in memory, row 0 at the bottom (texture convention: (0, 0) is the bottom-left pixel).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Image() = default;
  Image(int w, int h, Color32 fill = {0, 0, 0, 0});

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // Outside the image: transparent.
  Color32 Get(int x, int y) const { return Contains(x, y) ? At(x, y) : Color32{}; }

  void Fill(Color32 color);
  // Rectangle in pixels, bottom-left origin, clipped to the image.
  void FillRect(int x, int y, int w, int h, Color32 color);
  // Source-over blend of one pixel.
  void Blend(int x, int y, Color32 color);
  void BlendRect(int x, int y, int w, int h, Color32 color);
  // Rows swapped top to bottom (file formats store the top row first).
  Image Flipped() const;
};

// Source-over: the classic alpha blend with the result's alpha accumulated.
Color32 BlendOver(Color32 dst, Color32 src);

// An 8-bit RGBA PNG file of the image (engine/render/PngReader.h reads them).
std::vector<std::uint8_t> EncodePng(const Image& image);
bool SavePngFile(const std::string& path, const Image& image, std::string* error = nullptr);

}  // namespace engine
