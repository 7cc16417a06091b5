#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/presentation/ResultViewData.h"
#include "ui/ColorPresetBundle.h"

struct RewardContainer;

// Header texts and colour schemes of result popups and of the reward window.
class IRewardPopupDetails {
 public:
  virtual ~IRewardPopupDetails() = default;
  // The bundle's scheme of `color`; none when the bundle has no such preset.
  virtual std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset color) = 0;
  // The translated titles (an empty key gives an empty title) over the scheme of `color`.
  virtual ResultViewData CreateRewardViewData(EColorPreset color, std::string_view topTitleKey,
                                              std::string_view bottomTitleKey) = 0;
  // A random lose title over the scheme of `color`, with the translated bottom key.
  virtual ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset color,
                                                                 std::string_view bottomTitleKey) = 0;
  // The header of one reward by its item type; none gives the prize header.
  virtual ResultViewData CreateForReward(const RewardContainer* reward) = 0;
  // The translated text of a random lose title key.
  virtual std::string GetRandomLoseTitle() = 0;
  // One of the lose title keys "Lottery/lose_1" to "Lottery/lose_14", drawn from the global random source.
  virtual std::string GetRandomLoseTitleKey() = 0;
};
