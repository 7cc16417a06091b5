#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

// The picture badge over an item not bought yet.
class StartDrawer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _image;

  void Init(std::shared_ptr<engine::Sprite> sprite);
};

// The badge pictures of the furniture, in parallel lists: the sprite at the position of a furniture id.
class StartDrawerSo {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> _startDrawerSprites;
  std::vector<std::int32_t> _furnitureId;

  static constexpr const char* FileName = "furniture/start_drawers.json";

  // Null for an id that is not listed or has no sprite at its position.
  std::shared_ptr<engine::Sprite> GetStartDrawerSprite(std::int32_t furnitureId) const;

  // The lists read from a file holding "_furnitureId" (ids) and "_startDrawerSprites" (sprite names); throws
  // on a file that cannot be read.
  static std::shared_ptr<StartDrawerSo> Load(const std::string& path);
  // The shipped badge pictures; an unreadable file logs its error and answers none, so the badges stay plain.
  static std::shared_ptr<StartDrawerSo> LoadShipped();
};
