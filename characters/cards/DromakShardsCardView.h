#pragma once

#include <cstdint>
#include <optional>

#include "characters/shards/ShardsRecords.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine::ui
class MButton_Click;
class StarContainerView;

// The shards strip of a shards-mode card. An owned character shows its power and stars; one not owned yet
// is drawn dimmed with a summon button when it can be summoned, else its own shards against the summon cost.
class DromakShardsCardView : public engine::Component {
 public:
  engine::Ref<StarContainerView> _starContainer;
  engine::Ref<engine::GameObject> _progressRoot;
  engine::Ref<engine::ui::Slider> _progressSlider;
  engine::Ref<engine::ui::Text> _progressText;
  engine::Ref<MButton_Click> _summonButton;
  engine::Ref<engine::GameObject> _powerRoot;
  engine::Ref<engine::ui::CanvasGroup> _lockedGroup;
  float _lockedAlpha = 0.8f;

  // Its summon button's taps; cleared when the strip is destroyed.
  engine::Event<> OnSummonClicked;

  DromakShardsCardView() = default;
  // A copy made for an instantiated card (a pooled drawer): the same parts and settings, no listeners.
  DromakShardsCardView(const DromakShardsCardView& other)
      : engine::Component(other),
        _starContainer(other._starContainer),
        _progressRoot(other._progressRoot),
        _progressSlider(other._progressSlider),
        _progressText(other._progressText),
        _summonButton(other._summonButton),
        _powerRoot(other._powerRoot),
        _lockedGroup(other._lockedGroup),
        _lockedAlpha(other._lockedAlpha) {}
  DromakShardsCardView& operator=(const DromakShardsCardView&) = delete;

  // Hides the strip without progress.
  void Draw(const std::optional<DromakRankProgress>& progress);
  // Full alpha and the power shown; progress, stars and summon button hidden.
  void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
