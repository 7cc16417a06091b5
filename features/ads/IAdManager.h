#pragma once

#include "engine/task/TaskFwd.h"

// What the game root drives of the ad manager: the network is chosen in the post-load stage, its SDK
// started once the board is ready, and ticked every frame.
class IAdManager {
 public:
  virtual ~IAdManager() = default;
  virtual void Init() = 0;
  virtual void StartSdk() = 0;
  virtual void Tick() = 0;
  // Shows an interstitial when one is loaded and the player is not premium, waiting 60 s at most.
  virtual engine::Task<> TryShowInterstitialAsync() = 0;
};
