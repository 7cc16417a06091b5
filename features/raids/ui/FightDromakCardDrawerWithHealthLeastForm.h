#pragma once

#include <functional>

#include "characters/FightDromakCardDrawer.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

// Least form until FightDromakCardDrawerWithHealth exists. The squad card with its health: a bar filled to
// the health fraction, a revive button and an info button; the heal plays no animation, it redraws the bar.
class FightDromakCardDrawerWithHealthLeastForm : public FightDromakCardDrawer {
 public:
  engine::Ref<engine::ui::Image> healthFill;
  engine::Ref<engine::ui::Button> reviveButton;
  engine::Ref<engine::ui::Button> infoButton;
  std::function<void()> OnReviveClicked;
  std::function<void()> OnInfoClicked;

  FightDromakCardDrawerWithHealthLeastForm() = default;
  FightDromakCardDrawerWithHealthLeastForm(const FightDromakCardDrawerWithHealthLeastForm& other);

  void SetHealth(float fraction);
  float Health() const { return _health; }
  void SetInfoButtonVisible(bool visible);
  bool IsInfoButtonVisible() const;
  void PlayHealAnimation() { SetHealth(_health); }
  bool IsDead() const { return _dead; }
  void ShowDead();
  void HideDead();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float _health = 1;
  bool _dead = false;
  std::uint64_t _reviveClick = 0;
  std::uint64_t _infoClick = 0;
};
