#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Whether `c` may draw inside `area`: its clip and its clear's rectangle or its triangles' bounds meet it there
// (texts are left to the clip).
bool Touches(const DrawCommand& c, const Rect& area) {
  float x0 = area.xMin(), y0 = area.yMin(), x1 = area.xMax(), y1 = area.yMax();
  if (c.clip)
    x0 = std::max(x0, c.clip->xMin()), y0 = std::max(y0, c.clip->yMin()), x1 = std::min(x1, c.clip->xMax()),
    y1 = std::min(y1, c.clip->yMax());
  if (x1 <= x0 || y1 <= y0) return false;
  if (c.kind == DrawCommand::Kind::Clear)
    return c.rect.xMin() < x1 && c.rect.xMax() > x0 && c.rect.yMin() < y1 && c.rect.yMax() > y0;
  if (c.kind != DrawCommand::Kind::Triangles) return true;
  if (c.vertices.empty()) return false;
  float vx0 = c.vertices[0].x, vy0 = c.vertices[0].y, vx1 = vx0, vy1 = vy0;
  for (const DrawVertex& v : c.vertices)
    vx0 = std::min(vx0, v.x), vx1 = std::max(vx1, v.x), vy0 = std::min(vy0, v.y), vy1 = std::max(vy1, v.y);
  // A pixel to spare for the nudge and for filtering at the edges.
  return vx0 < x1 + 1 && vx1 > x0 - 1 && vy0 < y1 + 1 && vy1 > y0 - 1;
}

// A textured quad standing square to the screen reaching past `bounds` (the area drawn, in pixels), cut to them at
// whole texels of its texture, into `out`, its texture coordinates with it. SDL's software renderer draws such a
// quad as a scaled copy, and scales one that reaches past the target whole into a picture of its own before it
// copies the part that shows: a picture larger than the screen costs that full-size scale at every pass over a
// changed area, however small the area. Cut at texel edges a little past the bounds, the copy samples the texels
// it sampled before. False (and `out` left alone) for any other command, or one within the bounds already.
bool CutToBounds(const DrawCommand& c, const Rect& bounds, float nudge, std::vector<SDL_Vertex>& out) {
  if (!c.texture || c.vertices.size() != 4 || c.indices.size() != 6) return false;
  const int tw = c.texture->width(), th = c.texture->height();
  if (tw <= 0 || th <= 0) return false;
  float x0 = c.vertices[0].x, x1 = x0, y0 = c.vertices[0].y + nudge, y1 = y0;
  for (const DrawVertex& v : c.vertices)
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y + nudge), y1 = std::max(y1, v.y + nudge);
  if (x0 >= bounds.xMin() && y0 >= bounds.yMin() && x1 <= bounds.xMax() && y1 <= bounds.yMax()) return false;
  if (!(x1 > x0) || !(y1 > y0)) return false;
  // Square to the screen: each corner on the box's edges, one colour, and u and v following x and y alone.
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  for (const DrawVertex& v : c.vertices) {
    if ((v.x != x0 && v.x != x1) || (v.y + nudge != y0 && v.y + nudge != y1) || v.color != c.vertices[0].color)
      return false;
    (v.x == x0 ? u0 : u1) = v.u;
    (v.y + nudge == y0 ? v0 : v1) = v.v;
  }
  for (const DrawVertex& v : c.vertices)
    if (v.u != (v.x == x0 ? u0 : u1) || v.v != (v.y + nudge == y0 ? v0 : v1)) return false;
  // Where along one axis the cut lands: the texel edge at or beyond the bound, so that whole texels stay.
  const auto cut = [](float from, float to, float a, float b, float low, float high, int texels, float& nFrom,
                      float& nTo, float& na, float& nb) {
    const double perTexel = (static_cast<double>(to) - from) / ((static_cast<double>(b) - a) * texels);
    nFrom = from, nTo = to, na = a, nb = b;
    if (!std::isfinite(perTexel) || perTexel == 0) return;
    const double step = std::abs(perTexel);
    // Two pixels to spare beyond the bound, whole texels of them: the renderer rounds the copy's place and size to
    // whole pixels.
    const double spare = std::ceil(2 / step);
    if (from < low) {
      const double k = std::max(0.0, std::floor((low - from) / step) - spare);
      nFrom = static_cast<float>(from + k * step);
      na = static_cast<float>(a + k * (perTexel > 0 ? 1.0 : -1.0) / texels);
    }
    if (to > high) {
      const double k = std::max(0.0, std::floor((to - high) / step) - spare);
      nTo = static_cast<float>(to - k * step);
      nb = static_cast<float>(b - k * (perTexel > 0 ? 1.0 : -1.0) / texels);
    }
  };
  float nx0, nx1, nu0, nu1, ny0, ny1, nv0, nv1;
  cut(x0, x1, u0, u1, bounds.xMin(), bounds.xMax(), tw, nx0, nx1, nu0, nu1);
  cut(y0, y1, v0, v1, bounds.yMin(), bounds.yMax(), th, ny0, ny1, nv0, nv1);
  for (const DrawVertex& v : c.vertices) {
    const bool left = v.x == x0, top = v.y + nudge == y0;
    out.push_back({{left ? nx0 : nx1, top ? ny0 : ny1},
                   {v.color.r, v.color.g, v.color.b, v.color.a},
                   {left ? nu0 : nu1, 1.0f - (top ? nv0 : nv1)}});
  }
  return true;
}

}  // namespace

void SdlBackend::Draw(const DrawList& list, const std::optional<Rect>& area, float nudge) {
  // Every clip is cut to the area; a command whose clip misses it draws nothing.
  const auto within = [&area](std::optional<Rect> clip) -> std::optional<Rect> {
    if (!area) return clip;
    if (!clip) return area;
    const float x0 = std::max(clip->xMin(), area->xMin()), y0 = std::max(clip->yMin(), area->yMin());
    const float x1 = std::min(clip->xMax(), area->xMax()), y1 = std::min(clip->yMax(), area->yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
  };
  drawing_ = &list;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (area) {
    const SDL_Rect r{static_cast<int>(area->x), static_cast<int>(area->y), static_cast<int>(std::ceil(area->width)),
                     static_cast<int>(std::ceil(area->height))};
    SDL_RenderFillRect(renderer_, &r);
  } else {
    SDL_RenderClear(renderer_);
  }
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const Rect target(0, 0, static_cast<float>(options_.width), static_cast<float>(options_.height));
  SDL_Texture* batchTexture = nullptr;
  std::optional<Rect> batchClip;
  auto setClip = [this, &within](const std::optional<Rect>& commandClip) {
    const std::optional<Rect> clip = within(commandClip);
    if (!clip) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      return;
    }
    // SDL takes an empty clip rectangle as none: one outside the target stands for an empty one.
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(std::ceil(clip->width)),
               static_cast<int>(std::ceil(clip->height))};
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
  };
  auto flush = [&] {
    if (indices.empty()) return;
    setClip(batchClip);
    SDL_RenderGeometry(renderer_, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
  };
  for (const auto& c : list.commands) {
    // Within an area, what lies wholly outside it is not sent at all.
    if (area && !Touches(c, *area)) continue;
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        flush();
        setClip(c.clip);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
        const SDL_Rect r{static_cast<int>(c.rect.x), static_cast<int>(c.rect.y),
                         static_cast<int>(std::ceil(c.rect.width)),
                         static_cast<int>(std::ceil(c.rect.height))};
        SDL_RenderFillRect(renderer_, &r);
        break;
      }
      case DrawCommand::Kind::Triangles: {
        SDL_Texture* texture = c.texture ? TextureFor(c.texture) : nullptr;
        // Consecutive commands with the same texture and clip go out as one call.
        if (texture != batchTexture || c.clip.has_value() != batchClip.has_value() ||
            (c.clip && batchClip && !(*c.clip == *batchClip))) {
          flush();
          batchTexture = texture;
          batchClip = c.clip;
        }
        const int base = static_cast<int>(vertices.size());
        if (!CutToBounds(c, area ? *area : target, nudge, vertices))
          for (const auto& v : c.vertices)
            vertices.push_back({{v.x, v.y + nudge}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, 1.0f - v.v}});
        for (int index : c.indices) indices.push_back(base + index);
        break;
      }
      case DrawCommand::Kind::Text:
        flush();
        setClip(c.clip);
        DrawText(c);
        break;
    }
  }
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawing_ = nullptr;
}

SDL_Texture* SdlBackend::TextureFor(const std::shared_ptr<const Texture>& texture) {
  auto& cached = textures_[texture.get()];
  if (cached.texture && cached.version == texture->version() && !cached.source.expired())
    return cached.texture;
  const Image& image = texture->image();
  if (image.Empty()) return nullptr;
  if (cached.texture && (cached.source.expired() || cached.source.lock() != texture)) {
    SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
  }
  int w = 0, h = 0;
  if (cached.texture) SDL_QueryTexture(cached.texture, nullptr, nullptr, &w, &h);
  if (!cached.texture || w != image.width || h != image.height) {
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(
      cached.texture, texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // SDL keeps the top row first.
  const Image rows = image.Flipped();
  SDL_UpdateTexture(cached.texture, nullptr, rows.pixels.data(), image.width * 4);
  cached.version = texture->version();
  cached.source = texture;
  return cached.texture;
}

}  // namespace engine
