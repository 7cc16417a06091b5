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
class ShardMozaicView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Image> _background;

  // Shows the icon (its image hidden without one) on the tinted background and activates the view.
  void Show(std::shared_ptr<engine::Sprite> icon, engine::Color rarityColor);
  void Hide();
};
