#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

#include "economy/presentation/IRewardPopupDetails.h"
#include "engine/Event.h"

class IDromaksController;
class IDromakTemplatesProvider;
class ILocalization;

// Least form until MinigameHubController exists. The titles and colour schemes the reward window and the
// reward popups need, with the characters just unlocked by the roster's new cards.
class PopupDetails final : public IRewardPopupDetails {
 public:
  PopupDetails(std::shared_ptr<const ColorPresetBundle> presetBundle, std::shared_ptr<ILocalization> localization,
               std::shared_ptr<IDromaksController> dromaksController,
               std::shared_ptr<IDromakTemplatesProvider> templatesProvider);
  ~PopupDetails() override;

  ResultViewData CreateRewardViewData(EColorPreset color, std::string_view topTitleKey,
                                      std::string_view bottomTitleKey) override;
  ResultViewData CreateForReward(const RewardContainer* reward) override;

 private:
  std::shared_ptr<const ColorPresetBundle> _presetBundle;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IDromaksController> _dromaksController;
  std::shared_ptr<IDromakTemplatesProvider> _templatesProvider;
  std::set<std::int32_t> _newDromaks;
  engine::SubscriptionToken _newDromaksAdded{};
};
