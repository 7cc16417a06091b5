#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Enum.h"
#include "platform/AnalyticsMechanics.h"

DROMAK_ENUM(AdType, std::int32_t, None = 0, Interstitial = 1, Reward = 2)

// How a rewarded ad ended, with what it was shown for.
struct RewardAdEvent {
  bool success = false;
  std::string rewardId;
  EMechanicName mechanicName = EMechanicName::Error;
  EMechanicDetail mechanicDetail = EMechanicDetail::Error;
};

// The ad networks as the game asks them.
class IAdsController {
 public:
  virtual ~IAdsController() = default;
  // An ad of the type is loaded and could be shown now.
  virtual bool IsLoaded(AdType type) const = 0;
  // Shows a rewarded ad and calls back once with how it ended; without an ad it calls back at once with no
  // success.
  virtual void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId,
                            EMechanicName mechanicName, EMechanicDetail mechanicDetail) = 0;
};
