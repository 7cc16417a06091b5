#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace engine {

// A rectangle of a texture drawn as a quad: its size in world units is rect size / pixelsPerUnit, placed
// around the pivot (a fraction of the rect). Sprites are handles: the same name from the same library is
// the same sprite.
class Sprite final : public Object {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  // `pivot` normalised in the rect; `border` (left, bottom, right, top, in pixels) for sliced drawing.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // Pivot in pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  Vector2 normalizedPivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // In the sprite's local space (world units around the pivot), z extent 0.
  Bounds bounds() const;
  // Texture coordinates of the rect's corners (min, max).
  Rect uvRect() const;
  // Made because no art with this name exists.
  bool isPlaceholder = false;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

// Sprites by name, cut from textures (one atlas file, or sprites added one by one).
class SpriteAtlas final : public Object {
 public:
  explicit SpriteAtlas(std::string name) : Object(std::move(name)) {}
  void Add(std::string name, std::shared_ptr<Sprite> sprite);
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

 private:
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

// Art by sprite name: "<content>/sprites/<name>.png" when that file exists, else a generated placeholder
// (a coloured shape with the name written on it) so every view shows something sensible. A name resolves
// once and later calls answer the same sprite, until ReleaseUnused lets it go. Thread-safe.
class Sprites {
 public:
  // The content folder, by default "<app data>/content".
  static void SetContentRoot(std::string path);
  static std::string ContentRoot();
  static std::shared_ptr<Sprite> Get(std::string_view name);
  // Whether art (not a placeholder) exists for the name. The file is looked for once per name, until Clear or
  // a new content root.
  static bool HasArt(std::string_view name);
  // The placeholder for `name`, the same pixels every time: colour and shape follow the name.
  static Image MakePlaceholder(std::string_view name, int width = 100, int height = 100);
  // The stable 32-bit FNV-1a hash of a name that placeholder colours and shapes follow.
  static std::uint32_t NameHash(std::string_view name);
  // Forgets every resolved sprite (tests, content reloads).
  static void Clear();
  // Forgets the resolved sprites that nothing outside the library holds; answers how many.
  static int ReleaseUnused();
};

}  // namespace engine
