#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine
class FortuneWheelRotation;
class ItemAmountView;
class ItemVisual;
class ObservedButton;

// The wheel's screen: the disc with one prize view per segment, the close button, the swipe hint and the
// blackout it flies in over.
class NewFortuneWheelView : public engine::Component {
 public:
  engine::Ref<ObservedButton> CloseButton;
  engine::GameObject* _tooltip = nullptr;
  std::vector<engine::Ref<ItemAmountView>> _rewardsView;
  engine::Ref<FortuneWheelRotation> _rotationView;
  engine::Ref<engine::ui::Image> _blackoutImage;
  engine::Ref<engine::RectTransform> _beginAnimationAnchor;
  engine::Ref<engine::RectTransform> _endAnimationAnchor;
  float _beginAnimationSize = 0.3f;
  float _endAnimationSize = 1;
  float _animationDuration = 0.8f;

  FortuneWheelRotation* RotationView() const { return _rotationView.get(); }
  bool IsShowed() const { return _showed; }

  // Fills the prize views (a segment without a prize shows none) and puts the wheel at its begin pose.
  engine::Task<> Show(std::vector<std::shared_ptr<const ItemVisual>> visuals);
  // The fly-in over the fading blackout.
  engine::Task<> ShowAnimation();
  engine::Task<> Hide();
  engine::Task<> HideAnimation();
  void TooltipSetActive(bool active);

 protected:
  void Awake() override;

 private:
  void ResetToBegin();

  bool _showed = false;
};

// The screen canvas the wheel's view is placed on.
class FortuneWheelScreenCanvas : public engine::Component {};
