#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One side panel of the fight HUD (the player's or the enemy's): portrait, name, power, team health and the
// root the ability banners of that side are spawned under. The HUD writes the parts; missing optional parts
// (name, power sum, banner container and root) are skipped.
class FightHudSideView final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _profileImage;
  engine::Ref<engine::ui::Text> _displayNameText;
  engine::Ref<engine::ui::Text> _powerText;
  engine::Ref<engine::ui::Text> _powerSumText;
  engine::Ref<engine::ui::Image> _healthBar;
  engine::Ref<engine::ui::Text> _healthText;
  // A static banner the template may hold; the HUD never drives it.
  engine::Ref<engine::ui::Image> _abilityOwnerIcon;
  engine::Ref<engine::ui::Image> _abilityIcon;
  engine::Ref<engine::ui::Text> _abilityNameText;
  engine::Ref<engine::GameObject> _abilityContainer;
  engine::Ref<engine::Transform> _abilityBannersRoot;

  engine::ui::Image* ProfileImage() const { return _profileImage.get(); }
  engine::ui::Text* PowerText() const { return _powerText.get(); }
  engine::ui::Text* PowerSumText() const { return _powerSumText.get(); }
  engine::ui::Image* HealthBar() const { return _healthBar.get(); }
  engine::ui::Text* HealthText() const { return _healthText.get(); }
  engine::ui::Image* AbilityOwnerIcon() const { return _abilityOwnerIcon.get(); }
  engine::ui::Image* AbilityIcon() const { return _abilityIcon.get(); }
  engine::ui::Text* AbilityNameText() const { return _abilityNameText.get(); }
  engine::GameObject* AbilityContainer() const { return _abilityContainer.get(); }
  engine::Transform* AbilityBannersRoot() const { return _abilityBannersRoot.get(); }

  // Writes the name text when the panel has one.
  void SetDisplayName(const std::string& value);
  // Shows the banner area and hides whatever the template put under the banner root that is not a spawned
  // ability banner; spawned banners stay as they are.
  void HideStaticAbilityBanner();
};
