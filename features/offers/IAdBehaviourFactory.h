#pragma once

#include <memory>

#include "features/offers/EAdTarget.h"
#include "features/offers/ICustomAdRewardBehaviour.h"

// Makes the effect a watched ad of a target applies; none for targets that only multiply rewards.
class IAdBehaviourFactory {
 public:
  virtual ~IAdBehaviourFactory() = default;
  virtual std::shared_ptr<ICustomAdRewardBehaviour> Create(EAdTarget target) = 0;
};
