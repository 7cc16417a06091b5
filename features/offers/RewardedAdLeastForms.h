#pragma once

#include "engine/task/Task.h"
#include "features/offers/IAdRewardController.h"

// Least form until AdRewardController exists. No ad can be shown, so every request fails and no reward is
// applied.
class AdRewardLeastForm final : public IAdRewardController {
 public:
  engine::Task<bool> Handle(EAdTarget, bool) override { return engine::Task<bool>::FromResult(false); }
};
