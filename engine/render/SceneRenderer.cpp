/*
 * Builds a frame as a DrawList and turns such a list into pixels on the CPU. Compose goes through
 * the cameras in turn: it clears the camera's area, collects and sorts the renderers it draws,
 * lets their Emit append commands, then confines those commands to the viewport. Overlays
 * registered with the current scene world are run last, so they land on top. The rasterizer paints
 * commands strictly in list order, with no depth buffer, so sorting alone decides what covers
 * what. List coordinates start at the top left, while image rows count from the bottom, so writing
 * pixels flips the row.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

DrawList SceneRenderer::Compose(int width, int height, Stats* stats) {
  DrawList list(width, height);
  const auto cameras = Camera::allCameras();
  if (cameras.empty()) list.Clear({0, 0, 0, 255});
  const auto renderers = Object::FindObjectsOfType<Renderer>();
  int drawn = 0;
  for (const Camera* camera : cameras) {
    // The rect counts y from the bottom: in a frame 1080 high, a rect at y 0 with height 300 gets
    // a viewport top of 780.
    const Rect pixels = camera->pixelRect();
    // Pixel rect with a top-left origin.
    const Rect viewport(pixels.x, static_cast<float>(height) - pixels.y - pixels.height, pixels.width,
                        pixels.height);
    // With other clear flags nothing is erased, so the camera draws over what earlier cameras
    // left.
    if (camera->clearFlags == CameraClearFlags::SolidColor ||
        camera->clearFlags == CameraClearFlags::Skybox) {
      Color32 background = Color32::FromColor(camera->backgroundColor);
      // A clear overwrites pixels instead of blending, so a translucent background would otherwise
      // end up as translucent pixels in the image.
      background.a = 255;
      list.Clear(viewport, background);
    }
    // The context holds the list by reference, so what Emit adds goes straight into this frame.
    DrawContext context{list, camera->View(), viewport};
    const Vector3 eye = context.view.position, forward = context.view.forward();
    struct Item {
      const Renderer* renderer;
      float depth;
    };
    std::vector<Item> items;
    for (const Renderer* r : renderers) {
      if (!r->enabled() || !r->gameObject().activeInHierarchy() ||
          !camera->DrawsLayer(r->gameObject().layer()))
        continue;
      // A mask is found by the search as a Renderer too; skipping it here also keeps it out of the
      // drawn count.
      if (dynamic_cast<const SpriteMask*>(r)) continue;
      // Depth is measured along the view direction to the object's position, not its bounds, and
      // is negative behind the camera.
      items.push_back({r, Vector3::Dot(r->transform().position() - eye, forward)});
    }
    // Layer decides first, then order, then depth from far to near. A renderer of order 1 at depth
    // 50 thus draws over one of order 0 at depth 5 in the same layer. Full ties keep the order of
    // the search, which needs the stable sort.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.renderer->sortingLayerID != b.renderer->sortingLayerID)
        return a.renderer->sortingLayerID < b.renderer->sortingLayerID;
      if (a.renderer->sortingOrder != b.renderer->sortingOrder)
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
      return a.depth > b.depth;
    });
    // Marks where this camera's commands begin, so the clipping below leaves earlier cameras'
    // commands alone.
    const std::size_t first = list.commands.size();
    for (const Item& item : items) {
      // A renderer that throws is logged and the rest still draw; commands it had already added
      // stay in the list.
      try {
        item.renderer->Emit(context);
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    }
    // Nothing a camera draws leaves its viewport.
    for (std::size_t i = first; i < list.commands.size(); ++i) {
      auto& c = list.commands[i];
      if (!c.clip) {
        c.clip = viewport;
      } else {
        const float x0 = std::max(c.clip->xMin(), viewport.xMin()),
                    y0 = std::max(c.clip->yMin(), viewport.yMin());
        const float x1 = std::min(c.clip->xMax(), viewport.xMax()),
                    y1 = std::min(c.clip->yMax(), viewport.yMax());
        // Without overlap the maximum falls below the minimum: a clip ending at 20 against a
        // viewport starting at 100 gives 100 and 20, which becomes a zero-width rect at 100.
        c.clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
      }
    }
    // Counted per camera, so a renderer drawn by two cameras adds two.
    drawn += static_cast<int>(items.size());
  }
  if (auto* world = SceneWorld::TryCurrent()) world->overlays.Run("Overlay", list);
  if (stats) *stats = {static_cast<int>(cameras.size()), drawn};
  return list;
}

SceneRenderer::OverlayId SceneRenderer::AddOverlay(std::function<void(DrawList&)> draw) {
  return SceneWorld::Current().overlays.Add(std::move(draw));
}

void SceneRenderer::RemoveOverlay(OverlayId id) {
  if (auto* world = SceneWorld::TryCurrent()) world->overlays.Remove(id);
}

// --- Software rasterizer ---

namespace {

struct Clip {
  int x0, y0, x1, y1;  // top-left origin, exclusive max
};

// Rounds outward to whole pixels and stays within the target: 10.4 to 20.2 becomes 10 to 21,
// covering pixels 10 to 20. The result can be inverted, in which case the pixel loops run zero
// times.
Clip ClipOf(const DrawCommand& c, const Image& target) {
  Clip clip{0, 0, target.width, target.height};
  if (c.clip) {
    clip.x0 = std::max(clip.x0, static_cast<int>(std::floor(c.clip->xMin())));
    clip.y0 = std::max(clip.y0, static_cast<int>(std::floor(c.clip->yMin())));
    clip.x1 = std::min(clip.x1, static_cast<int>(std::ceil(c.clip->xMax())));
    clip.y1 = std::min(clip.y1, static_cast<int>(std::ceil(c.clip->yMax())));
  }
  return clip;
}

// Does no bounds check, so callers must have clipped x and topY to the target.
void PutPixel(Image& target, int x, int topY, Color32 color) {
  const int y = target.height - 1 - topY;
  target.At(x, y) = BlendOver(target.At(x, y), color);
}

// Adding 127 rounds to nearest: 100 times 101 gives 40, where plain division would give 39. A
// factor of 255 leaves the other value unchanged.
Color32 Modulate(Color32 a, Color32 b) {
  return {
      static_cast<std::uint8_t>((a.r * b.r + 127) / 255), static_cast<std::uint8_t>((a.g * b.g + 127) / 255),
      static_cast<std::uint8_t>((a.b * b.b + 127) / 255), static_cast<std::uint8_t>((a.a * b.a + 127) / 255)};
}

Color32 Sample(const Texture& texture, float u, float v) {
  const Image& img = texture.image();
  // White leaves the vertex colour as it is when modulated.
  if (img.Empty()) return {255, 255, 255, 255};
  if (texture.filterMode == FilterMode::Point) {
    const int x = std::clamp(static_cast<int>(u * img.width), 0, img.width - 1);
    const int y = std::clamp(static_cast<int>(v * img.height), 0, img.height - 1);
    return img.At(x, y);
  }
  return Color32::FromColor(texture.GetPixelBilinear(u, v));
}

void Triangle(Image& target, const Clip& clip, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
              const Texture* texture) {
  // Twice the signed area. Dividing the weights by it makes them positive inside for either
  // winding. For (0,0), (4,0), (0,4) it is 16, and the pixel centre (0.5, 0.5) gets weights 0.75,
  // 0.125 and 0.125.
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (std::fabs(area) < 1e-6f) return;
  const int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(clip.x1 - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(clip.y1 - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  const bool flat = a.color == b.color && b.color == c.color;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // Barycentric weights; pixel centres exactly on an edge count once (top-left rule by sign).
      float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
      float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
      float w2 = 1.0f - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      Color32 color = a.color;
      if (!flat) {
        auto mix = [&](std::uint8_t ca, std::uint8_t cb, std::uint8_t cc) {
          return static_cast<std::uint8_t>(std::clamp(ca * w0 + cb * w1 + cc * w2 + 0.5f, 0.0f, 255.0f));
        };
        color = {mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                 mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a)};
      }
      if (texture) {
        const float u = a.u * w0 + b.u * w1 + c.u * w2;
        const float v = a.v * w0 + b.v * w1 + c.v * w2;
        color = Modulate(Sample(*texture, u, v), color);
      }
      PutPixel(target, x, y, color);
    }
}

}  // namespace

void SoftwareRasterizer::Draw(const DrawList& list, Image& target) {
  for (const auto& c : list.commands) {
    const Clip clip = ClipOf(c, target);
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        const int x0 = std::max(clip.x0, static_cast<int>(c.rect.xMin()));
        const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(c.rect.xMax())));
        const int y0 = std::max(clip.y0, static_cast<int>(c.rect.yMin()));
        const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(c.rect.yMax())));
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) target.At(x, target.height - 1 - y) = c.color;
        break;
      }
      case DrawCommand::Kind::Triangles:
        // One or two leftover indices are ignored: seven indices draw two triangles.
        for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3)
          Triangle(target, clip, c.vertices[static_cast<std::size_t>(c.indices[i])],
                   c.vertices[static_cast<std::size_t>(c.indices[i + 1])],
                   c.vertices[static_cast<std::size_t>(c.indices[i + 2])], c.texture.get());
        break;
      case DrawCommand::Kind::Text: {
        int scale = std::max(1, static_cast<int>(std::lround(c.size / (BitmapFont::kGlyphHeight + 2))));
        // The pixel font is wider than the measure the layout used; a run with a measured box draws at the
        // largest scale that fits it, so runs laid side by side (a link beside plain text) never overlap.
        if (const int unit = BitmapFont::TextWidth(c.text, 1); c.boxWidth > 0 && unit > 0)
          scale = std::max(1, std::min(scale, static_cast<int>(c.boxWidth / static_cast<float>(unit))));
        const int w = BitmapFont::TextWidth(c.text, scale), h = BitmapFont::kGlyphHeight * scale;
        // The position is the top-left corner unless centred. In a measured box, align shares out
        // the spare width: box 100, text 60 and align 0.5 shift the text right by 20.
        int left = static_cast<int>(c.at.x), top = static_cast<int>(c.at.y);
        if (c.centered)
          left -= w / 2, top -= h / 2;
        else if (c.boxWidth > 0)
          left += static_cast<int>(std::lround((c.boxWidth - static_cast<float>(w)) * c.align));
        // The clip in image rows, which count from the bottom.
        const BitmapFont::Bounds bounds{clip.x0, target.height - clip.y1, clip.x1, target.height - clip.y0};
        BitmapFont::Draw(target, left, target.height - 1 - top, c.text, c.color, scale, &bounds);
        break;
      }
    }
  }
}

Image SoftwareRasterizer::Render(const DrawList& list) {
  Image image(list.width, list.height, {0, 0, 0, 255});
  Draw(list, image);
  return image;
}

}  // namespace engine
