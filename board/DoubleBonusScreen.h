#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ILocalization;
namespace engine::ui {
class Text;
}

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
  static constexpr int SortingOrder = 900;

  // Least form until OverlayUI exists. The screen is its own canvas, made on first use and kept across scene
  // loads; a banner is a placeholder text shown for BannerSeconds, and each banner and income text is also
  // logged, so a headless run shows it.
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
  engine::Vector3 incomePosition;
  engine::Vector2 incomePositionOffset{0, 1};
  engine::Vector2 incomeNextPositionOffset{1, 1};
  // Looked up through the service locator when the screen wakes.
  std::shared_ptr<ILocalization> localization;

  struct PlayedIncome {
    std::int32_t value = 0;
    engine::Vector3 position;
  };
  // The last trigger played, and the income texts of the last PlayIncome.
  std::string lastTrigger;
  std::vector<PlayedIncome> incomes;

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
  engine::ui::Text& IncomeTextAt(std::size_t index);

  engine::Ref<engine::ui::Text> _banner;
  std::vector<engine::Ref<engine::ui::Text>> _incomeTexts;
  float _bannerLeft = 0;

  static inline engine::Ref<DoubleBonusScreen> _instance;
};
