#pragma once

#include <cstdint>
#include <memory>

#include "core/ERarity.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/fuse/ui/DromakCardDisplayMode.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One small card of the fuse screen or its confirmation: the portrait on its rarity's background, a counter,
// and the select and decrease buttons.
class DromakCardsMiniView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "DromakCardsMiniView";

  engine::Ref<engine::ui::Button> _selectButton;
  engine::Ref<engine::ui::Button> _decreaseButton;
  engine::Ref<engine::ui::Text> _counterText;
  engine::Ref<engine::ui::Image> _characterImage;
  engine::Ref<engine::ui::Image> _backgroundImage;
  std::shared_ptr<engine::Sprite> _commonBackground;
  std::shared_ptr<engine::Sprite> _rareBackground;
  std::shared_ptr<engine::Sprite> _epicBackground;
  std::shared_ptr<engine::Sprite> _legendaryBackground;
  std::shared_ptr<engine::Sprite> _bossBackground;

  engine::Event<> OnSelectButtonClicked;
  engine::Event<> OnDecreaseButtonClicked;

  // ReadOnly shows the selected count alone without the decrease button; Interactive shows "selected/available"
  // and the decrease button while something is selected.
  void UpdateView(std::int32_t selected, std::int32_t available, std::shared_ptr<engine::Sprite> sprite,
                  ERarity rarity, DromakCardDisplayMode mode);

  static engine::Template MakeTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionToken _selectClick{}, _decreaseClick{};
};
