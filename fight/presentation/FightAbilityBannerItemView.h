#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class DromakAbilitySO;
class Fighter;
class IDromakVisualProvider;
class IHeroStorage;

// One ability banner on a side of the fight HUD: the caster's portrait on its rarity colour, the ability's
// icon and name. It grows in while its parts slide in from its side, stays VisibleSeconds of game time (or
// less, when hidden early), shrinks away and destroys itself. Every part is optional.
class FightAbilityBannerItemView final : public engine::Component {
 public:
  static constexpr float VisibleSeconds = 2.3f;
  static constexpr float SlideOffset = 60;
  static constexpr float GrowSeconds = 0.45f;
  static constexpr float SettleSeconds = 1.85f;
  static constexpr float HideSeconds = 0.7f;

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> root;
  engine::Ref<engine::ui::Image> dromakIconBackground;
  engine::Ref<engine::ui::Image> dromakIcon;
  engine::Ref<engine::ui::Image> abilityIcon;
  engine::Ref<engine::ui::Text> abilityName;

  FightAbilityBannerItemView() = default;
  // A copy keeps the parts only; its run starts afresh.
  FightAbilityBannerItemView(const FightAbilityBannerItemView& other);

  // Starts the banner once; a missing caster or ability destroys it at once.
  void Show(Fighter* caster, const DromakAbilitySO* ability, std::shared_ptr<IHeroStorage> heroStorage,
            std::shared_ptr<IDromakVisualProvider> dromakVisualProvider);
  // Asks for an early hide, once.
  void Hide();
  bool IsRunning() const { return isRunning; }
  bool IsHiding() const { return isHiding; }
  bool SlidesFromRight() const { return slideFromRight; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static engine::Task<> ApplyDataAsync(engine::Ref<FightAbilityBannerItemView> self, engine::Ref<Fighter> caster,
                                       const DromakAbilitySO* ability);
  static engine::Task<> RunLifecycleAsync(engine::Ref<FightAbilityBannerItemView> self);
  void PlayShowAnimation();
  engine::tween::SequencePtr PlayHideAnimation();
  engine::tween::SequencePtr NewSequence();
  void KillSequence();
  float Alpha() const;
  void SetAlpha(float alpha);
  float Height() const;
  void SetHeight(float height);

  std::shared_ptr<engine::CancellationTokenSource> lifetimeCts = std::make_shared<engine::CancellationTokenSource>();
  engine::tween::SequencePtr seq;
  bool isRunning = false;
  bool isHiding = false;
  bool slideFromRight = false;
  float height = 0;
  std::vector<engine::Ref<engine::RectTransform>> slideTargets;
  std::vector<float> slideTargetXs;
  std::shared_ptr<IHeroStorage> heroStorage;
  std::shared_ptr<IDromakVisualProvider> dromakVisualProvider;
};
