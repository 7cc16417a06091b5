#pragma once

#include "characters/FightDromakCardDrawer.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace engine {
class Animation;
namespace ui {
class Slider;
}
}  // namespace engine
class MButton_Click;

// A fight card with its health bar (0..1), a revive and an info button and a heal animation.
class FightDromakCardDrawerWithHealth : public FightDromakCardDrawer {
 public:
  engine::Ref<engine::ui::Slider> _healthBar;
  engine::Ref<MButton_Click> _reviveButton;
  engine::Ref<MButton_Click> _infoButton;
  // Its default clip is the heal.
  engine::Ref<engine::Animation> _animstion;

  // Raised by the revive and info buttons; dropped when the card is destroyed.
  engine::Event<> OnReviveButtonClicked;
  engine::Event<> OnInfoButtonClicked;

  FightDromakCardDrawerWithHealth() = default;
  FightDromakCardDrawerWithHealth(const FightDromakCardDrawerWithHealth& other);

  void SetHealthValue(float value);
  void PlayHealAnimation();
  void SetInfoButtonVisible(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
