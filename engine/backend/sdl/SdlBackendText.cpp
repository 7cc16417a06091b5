#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Time.h"
#include "engine/console/ConsoleOverlay.h"

namespace engine {

namespace {

// DejaVu's own bold and oblique faces beside the regular file; without them the regular face is
// emboldened and slanted by SDL_ttf. Each style gets its own font object, so the plain one keeps its style.
TTF_Font* StyledFont(std::map<int, TTF_Font*>& fonts, const std::string& regular, int pixelSize, int style) {
  if (regular.empty()) return nullptr;
  const int key = style * 1000 + pixelSize;
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  static constexpr const char* kSuffix[] = {"", "-Bold", "-Oblique", "-BoldOblique"};
  std::string path = regular;
  if (auto dot = path.rfind(".ttf"); dot != std::string::npos) path.insert(dot, kSuffix[style]);
  TTF_Font* font = nullptr;
  if (path != regular && std::filesystem::exists(path)) font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    font = TTF_OpenFont(regular.c_str(), pixelSize);
    if (font)
      TTF_SetFontStyle(font, ((style & DrawCommand::Bold) ? TTF_STYLE_BOLD : 0) |
                                 ((style & DrawCommand::Italic) ? TTF_STYLE_ITALIC : 0));
  }
  fonts[key] = font;
  return font;
}

// Within the sizes a font is opened at.
int TextPixelSize(const DrawCommand& c) {
  return std::clamp(static_cast<int>(std::lround(c.size * 0.8f)), 6, 128);
}
int TextStyle(const DrawCommand& c) {
  return c.style & (DrawCommand::Bold | DrawCommand::Italic);
}

// Where a drawn text of w x h pixels lands.
SDL_Rect TextDestination(const DrawCommand& c, int w, int h) {
  SDL_Rect dst{static_cast<int>(c.at.x), static_cast<int>(c.at.y), w, h};
  if (c.centered)
    dst.x -= dst.w / 2, dst.y -= dst.h / 2;
  else if (c.boxWidth > 0)
    dst.x += static_cast<int>(std::lround((c.boxWidth - static_cast<float>(dst.w)) * c.align));
  return dst;
}

}  // namespace

TTF_Font* SdlBackend::FontFor(int pixelSize) {
  if (fontPath_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 6, 128);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  fonts_[pixelSize] = font;
  return font;
}

TTF_Font* SdlBackend::TextFont(int size, int style) {
  return style ? StyledFont(fonts_, fontPath_, std::clamp(size, 6, 128), style) : FontFor(size);
}

SdlBackend::TextImage SdlBackend::FindTextImage(const DrawCommand& c) {
  auto it = texts_.find(std::make_pair(c.text, TextStyle(c)));
  if (it == texts_.end()) return {};
  const int size = TextPixelSize(c);
  const CachedText* best = nullptr;
  float bestScale = 0;
  for (const CachedText& image : it->second) {
    if (image.pixelSize == size) return {&image, 1};
    // Only an image made moments ago stands in: the text's size is changing, and a settled one gets its own.
    if (Time::unscaledTimeAsDouble() - image.madeAt >= kScaledTextSeconds) continue;
    const float scale = static_cast<float>(size) / static_cast<float>(image.pixelSize);
    if (scale > kMostTextUpscale) continue;
    // The nearest in scale, a smaller one counting as far as a larger one as many times as large.
    const auto distance = [](float s) { return s >= 1 ? s : 1 / s; };
    if (!best || distance(scale) < distance(bestScale)) best = &image, bestScale = scale;
  }
  return best ? TextImage{best, bestScale} : TextImage{};
}

std::optional<Rect> SdlBackend::TextRect(const DrawCommand& c) {
  if (c.text.empty()) return Rect();
  const int style = TextStyle(c);
  int w = 0, h = 0;
  if (const TextImage found = FindTextImage(c); found.image) {
    w = static_cast<int>(std::lround(static_cast<float>(found.image->width) * found.scale));
    h = static_cast<int>(std::lround(static_cast<float>(found.image->height) * found.scale));
  } else {
    TTF_Font* font = TextFont(TextPixelSize(c), style);
    // Without a font nothing is drawn.
    if (!font) return Rect();
    if (TTF_SizeUTF8(font, c.text.c_str(), &w, &h) != 0) return std::nullopt;
  }
  const SDL_Rect dst = TextDestination(c, w, h);
  // A few pixels to spare for the glyphs' overhang, more for a slanted face.
  const int pad = 2 + ((style & DrawCommand::Italic) ? h / 3 : 0);
  return Rect(static_cast<float>(dst.x - pad), static_cast<float>(dst.y - pad), static_cast<float>(dst.w + 2 * pad),
              static_cast<float>(dst.h + 2 * pad));
}

void SdlBackend::DrawText(const DrawCommand& c) {
  if (c.text.empty()) return;
  TextImage found = FindTextImage(c);
  if (!found.image) {
    const int size = TextPixelSize(c), style = TextStyle(c);
    TTF_Font* font = TextFont(size, style);
    if (!font) return;
    // Made in white and tinted when drawn, so a text that fades or changes colour keeps its image.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, c.text.c_str(), {255, 255, 255, 255});
    if (!surface) return;
    CachedText text;
    text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Filtered, as a scaled text is drawn smooth.
    if (text.texture) SDL_SetTextureScaleMode(text.texture, SDL_ScaleModeLinear);
    text.pixelSize = size;
    text.width = surface->w;
    text.height = surface->h;
    text.madeAt = Time::unscaledTimeAsDouble();
    SDL_FreeSurface(surface);
    if (!text.texture) return;
    ++textImagesMade_;
    auto& sizes = texts_[std::make_pair(c.text, style)];
    sizes.push_back(text);
    found = {&sizes.back(), 1};
  }
  auto& image = const_cast<CachedText&>(*found.image);
  image.lastUsedFrame = FramesDrawn();
  if (found.scale != 1 && drawing_ && &c >= drawing_->commands.data() &&
      &c < drawing_->commands.data() + drawing_->commands.size())
    scaledTexts_.push_back(static_cast<std::size_t>(&c - drawing_->commands.data()));
  const int w = static_cast<int>(std::lround(static_cast<float>(image.width) * found.scale));
  const int h = static_cast<int>(std::lround(static_cast<float>(image.height) * found.scale));
  const SDL_Rect dst = TextDestination(c, w, h);
  SDL_SetTextureColorMod(image.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(image.texture, c.color.a);
  SDL_RenderCopy(renderer_, image.texture, nullptr, &dst);
}

namespace {

// The console overlay's lines and panels with SDL_ttf on the window's renderer.
class SdlConsolePainter final : public console::ConsoleOverlay::Painter {
 public:
  SdlConsolePainter(SDL_Renderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {}

  int LineHeight() const override { return TTF_FontLineSkip(font_); }
  int TextWidth(std::string_view text) const override {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font_, std::string(text).c_str(), &w, &h);
    return w;
  }
  void FillRect(int x, int y, int width, int height, Color color) override {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_Rect rect{x, y, width, height};
    SDL_RenderFillRect(renderer_, &rect);
  }
  void DrawText(const std::string& text, Color color, int x, int y) override {
    if (text.empty()) return;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font_, text.c_str(), {Byte(color.r), Byte(color.g), Byte(color.b), 255});
    if (!surface) return;
    if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface)) {
      const SDL_Rect dst{x, y, surface->w, surface->h};
      SDL_RenderCopy(renderer_, texture, nullptr, &dst);
      SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
  }

 private:
  static Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
  }

  SDL_Renderer* renderer_;
  TTF_Font* font_;
};

}  // namespace

void SdlBackend::DrawConsole() {
  if (!console_) return;
  TTF_Font* font = FontFor(16);
  if (!font) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SdlConsolePainter painter(renderer_, font);
  console_->Draw(painter, options_.width, options_.height);
}

}  // namespace engine
