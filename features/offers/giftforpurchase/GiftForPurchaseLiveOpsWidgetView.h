#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine
class ObservedButton;

// The first-purchase gift's HUD widget: a button with the gift character's picture.
class GiftForPurchaseLiveOpsWidgetView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "GiftForPurchaseLiveOpsWidgetView";
  static constexpr const char* ContentKey = "hud_widget_gift_for_purchase";

  engine::Ref<ObservedButton> _button;
  // Optional.
  engine::Ref<engine::ui::Image> _characterImage;

  // Drops every handler of the button, then adds `action` when one is given.
  void BindClick(std::function<void()> action);
  // Sets the picture and shows it only with a sprite.
  void SetCharacterSprite(std::shared_ptr<engine::Sprite> sprite);
  void SetLocked(bool locked);

  static engine::Template MakeTemplate();

 protected:
  // The picture shows only when the asset carries a sprite already.
  void Awake() override;
};
