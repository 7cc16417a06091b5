#pragma once

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "features/passes/IBattlePassController.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/passes/IBattlePassesStorage.h"

class IRewardController;

// Every pass controller of the run, in creation order.
class BattlePassControllers {
 public:
  std::vector<std::shared_ptr<IBattlePassController>> All;
};

// Builds the pass engine of one pass; each owner calls it once, in its constructor.
class BattlePassControllerFactory {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRewardController>, engine::di::Lazy<IBattlePassesStorage>,
                                  BattlePassControllers>;

  BattlePassControllerFactory(engine::di::Lazy<IRewardController> rewardController,
                              engine::di::Lazy<IBattlePassesStorage> storage,
                              std::shared_ptr<BattlePassControllers> controllers);
  virtual ~BattlePassControllerFactory() = default;

  virtual std::shared_ptr<IBattlePassController> Create(std::shared_ptr<IBattlePassDataProvider> provider);

 private:
  engine::di::Lazy<IRewardController> _rewardController;
  engine::di::Lazy<IBattlePassesStorage> _storage;
  std::shared_ptr<BattlePassControllers> _controllers;
};
