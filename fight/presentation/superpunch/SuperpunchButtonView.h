#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "fight/presentation/superpunch/SuperpunchButtonState.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The fight HUD's superpunch button with its two faces: the price (balance over cost, tappable only when
// the balance covers it) and the dial's stop.
class SuperpunchButtonView : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::GameObject> _resourceStateContainer;
  engine::Ref<engine::ui::Text> _resourceText;
  engine::Ref<engine::ui::Image> _resourceIcon;
  engine::Ref<engine::GameObject> _minigameStateContainer;

  void SetResourceState(std::int32_t currentAmount, std::int32_t requiredAmount,
                        std::shared_ptr<engine::Sprite> resourceSprite);
  void SetMinigameState();
  void SetOnClickCallback(std::function<void()> callback);
  void Show();
  void Hide();
  void SetInteractable(bool value);
  SuperpunchButtonState CurrentState() const { return _currentState; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The button's click reaches the stored callback once; a template's button is set after the view is added.
  void EnsureWired();
  void OnClick();

  SuperpunchButtonState _currentState = SuperpunchButtonState::ResourceState;
  std::function<void()> _onClickCallback;
  engine::SubscriptionToken _clickToken{};
};
