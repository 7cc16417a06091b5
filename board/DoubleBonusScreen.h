#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/IncomeText.h"
#include "core/SimplePool.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ILocalization;
namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

// The doubles banner on the overlay: the triggers "Double", "Double2x" and "TooManyDoubles", the
// multiplier text, and the floating income texts rising in a zig-zag from the income point.
class DoubleBonusScreen : public engine::Component {
 public:
  static constexpr const char* ObjectName = "DoubleBonusScreen";
  static constexpr const char* DoubleTrigger = "Double";
  static constexpr const char* MultiplierTrigger = "Double2x";
  static constexpr const char* FailTrigger = "TooManyDoubles";
  static constexpr int PooledIncomeTexts = 2;
  static constexpr float BannerSeconds = 1.5f;

  // The screen on the overlay layer (made with the overlay when there is none), made on first use; a banner
  // is a placeholder text shown for BannerSeconds, and each banner and income text is also logged, so a
  // headless run shows it.
  static DoubleBonusScreen& inst();
  static DoubleBonusScreen* Current() { return _instance.get(); }

  std::string multiplierLocalizationKey = "Main/double_bonus.multiplier_prefix";
  // The banners' texts; the multiplier's takes the multiplier text as {0}.
  static constexpr const char* DoubleTerm = "Main/double_bonus.double";
  static constexpr const char* FailTerm = "Main/double_bonus.too_many";
  static constexpr const char* MultiplierTerm = "Main/double_bonus.double_multiplier";
  // What the multiplier text and its background copy show.
  std::string textMultiplier;
  std::string textMultiplierBackground;
  // The income text copied for each income shown.
  engine::Ref<IncomeText> incomeTextPrefab;
  // Where the first income text goes (its world position plus the offset); each next one steps up by the next
  // offset's y and sideways by its x, left first, then right, alternating.
  engine::Ref<engine::Transform> incomePosition;
  engine::Vector2 incomePositionOffset{0, 1};
  engine::Vector2 incomeNextPositionOffset{1, 1};
  // Looked up through the service locator when the screen wakes.
  std::shared_ptr<ILocalization> localization;

  // The last trigger played.
  std::string lastTrigger;

  void PlayDoubleMultiplier(std::int32_t multiplier);
  void PlayIncome(std::int32_t income, std::int32_t count);
  void PlayFail();
  void PlayDouble();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Play(const char* trigger);
  void Build();
  void ShowBanner(const std::string& text);
  // The term in the player's language; `fallback` when there is no localization or no such term.
  std::string Term(const char* key, const char* fallback) const;

  engine::Ref<engine::ui::Text> _banner;
  // The income texts not in use, under the screen's "IncomeTexts".
  Misc::SimplePool<IncomeText> _incomePool;
  float _bannerLeft = 0;

  static inline engine::Ref<DoubleBonusScreen> _instance;
};
