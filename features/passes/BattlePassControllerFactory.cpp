/*
 * Creates pass controllers, each given a copy of the same two lazies, and records them in the
 * shared list. The list holds shared pointers, so a controller stays alive while its entry does,
 * even after its owner lets go.
 */
#include "features/passes/BattlePassControllerFactory.h"

#include "features/passes/BattlePassController.h"

BattlePassControllerFactory::BattlePassControllerFactory(engine::di::Lazy<IRewardController> rewardController,
                                                         engine::di::Lazy<IBattlePassesStorage> storage,
                                                         std::shared_ptr<BattlePassControllers> controllers)
    : _rewardController(std::move(rewardController)),
      _storage(std::move(storage)),
      _controllers(std::move(controllers)) {}

std::shared_ptr<IBattlePassController> BattlePassControllerFactory::Create(
    std::shared_ptr<IBattlePassDataProvider> provider) {
  auto controller = std::make_shared<BattlePassController>(std::move(provider), _rewardController, _storage);
  _controllers->All.push_back(controller);
  return controller;
}
