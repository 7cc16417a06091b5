#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class MButton_Click;
class StarContainerView;
struct RankUpResultViewData;

// The popup after a rank step: it slides in, counts health and power from their old values to the new
// ones, holds, slides out and hides (3.0 s with the default durations) unless closed earlier.
class DromakRankUpResultView : public engine::Component {
 public:
  // Required: the rectangle that slides.
  engine::Ref<engine::RectTransform> _panel;
  engine::Ref<engine::ui::Image> _portrait;
  engine::Ref<engine::ui::Image> _rarityBackground;
  engine::Ref<StarContainerView> _starContainer;
  engine::Ref<engine::ui::Text> _rankText;
  engine::Ref<engine::ui::Text> _hpText;
  engine::Ref<engine::ui::Text> _powerText;
  engine::Ref<MButton_Click> _closeButton;
  float _slideDuration = 0.35f;
  float _countDuration = 0.8f;
  float _holdDuration = 1.5f;

  // Raised by every hide; cleared when the popup is destroyed.
  engine::Event<> OnClosed;

  void WireButtons();
  void Show(const RankUpResultViewData& data);
  // Stops the animation, deactivates the popup and raises OnClosed.
  void Hide();
  bool IsAnimating() const { return _sequence && _sequence->IsActive(); }

 protected:
  void Awake() override { WireButtons(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Animate(const RankUpResultViewData& data);
  void StopAnimation();
  void PutPanelBelow();

  engine::tween::SequencePtr _sequence;
};
