#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "features/offers/IAdBehaviourFactory.h"

// The fight restart is the one target with an effect of its own; `makeFightRestart` makes it afresh.
class AdBehaviourFactory final : public IAdBehaviourFactory {
 public:
  using Maker = std::function<std::shared_ptr<ICustomAdRewardBehaviour>()>;

  explicit AdBehaviourFactory(Maker makeFightRestart) : _makeFightRestart(std::move(makeFightRestart)) {}

  std::shared_ptr<ICustomAdRewardBehaviour> Create(EAdTarget target) override {
    if (target == EAdTarget::FightRestart && _makeFightRestart) return _makeFightRestart();
    return nullptr;
  }

 private:
  Maker _makeFightRestart;
};
