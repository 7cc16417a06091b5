#pragma once

#include <string_view>

#include "economy/presentation/ResultViewData.h"
#include "ui/ColorPresetBundle.h"

struct RewardContainer;

// Header texts and colour schemes of result popups and of the reward window.
class IRewardPopupDetails {
 public:
  virtual ~IRewardPopupDetails() = default;
  // The translated titles (an empty key gives an empty title) over the scheme of `color`.
  virtual ResultViewData CreateRewardViewData(EColorPreset color, std::string_view topTitleKey,
                                              std::string_view bottomTitleKey) = 0;
  // The header of one reward by its item type; none gives the prize header.
  virtual ResultViewData CreateForReward(const RewardContainer* reward) = 0;
};
