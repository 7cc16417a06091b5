#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "economy/presentation/IRewardPopupDetails.h"
#include "engine/Event.h"

class IDromaksController;
class IDromakTemplatesProvider;
class ILocalization;

// The titles and colour schemes of the result popups, the reward window and the mini-games' lose titles,
// with the characters just unlocked by the roster's new cards.
class PopupDetails final : public IRewardPopupDetails {
 public:
  PopupDetails(std::shared_ptr<const ColorPresetBundle> presetBundle, std::shared_ptr<ILocalization> localization,
               std::shared_ptr<IDromaksController> dromaksController,
               std::shared_ptr<IDromakTemplatesProvider> templatesProvider);
  ~PopupDetails() override;

  static constexpr std::string_view LoseTextKey = "Lottery/lose_";
  // The exclusive upper bound of the lose title number.
  static constexpr int LoseTextAmount = 15;

  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset color) override;
  ResultViewData CreateRewardViewData(EColorPreset color, std::string_view topTitleKey,
                                      std::string_view bottomTitleKey) override;
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset color,
                                                         std::string_view bottomTitleKey) override;
  ResultViewData CreateForReward(const RewardContainer* reward) override;
  std::string GetRandomLoseTitle() override;
  std::string GetRandomLoseTitleKey() override;

 private:
  std::shared_ptr<const ColorPresetBundle> _presetBundle;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IDromaksController> _dromaksController;
  std::shared_ptr<IDromakTemplatesProvider> _templatesProvider;
  std::set<std::int32_t> _newDromaks;
  engine::SubscriptionToken _newDromaksAdded{};
};
