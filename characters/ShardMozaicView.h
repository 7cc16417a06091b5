#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
}

// A shard picture: the icon over a background tinted with the rarity colour.
// Least form until DromakCardsViewController exists. One icon image over one tinted background image.
class ShardMozaicView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Image> _background;

  void Show(std::shared_ptr<engine::Sprite> icon, engine::Color rarityColor);
};
