#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class Sprite;
namespace ui {
class Image;
}
}  // namespace engine

// One portrait of the hero carousel of the first character choice.
class HeroSelectDrawer : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rootT;
  engine::Ref<engine::ui::Image> image;

  // Shows `icon`; a missing icon or image is logged and leaves the portrait as it was.
  void Draw(std::shared_ptr<engine::Sprite> icon);
  void SetColor(engine::Color color);
};
