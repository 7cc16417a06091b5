/*
 * Registers the pass services in the container, with the engine and the save in separate
 * installers. The controller factory bound by the first asks for IBattlePassesStorage, which the
 * second binds.
 */
#include "features/passes/BattlePassInstaller.h"

#include "board/IBoardHud.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Container.h"
#include "features/passes/BattlePassControllerFactory.h"
#include "features/passes/BattlePassLevels.h"
#include "features/passes/BattlePassShopItemsController.h"
#include "features/passes/BattlePassesMigration_1_36_0.h"
#include "features/passes/BattlePassesStorage.h"
#include "features/passes/PassHudState.h"

void BattlePassInstaller::InstallBindings(engine::di::Container& container) {
  // Bound as a single instance because the factory appends to this list: a reader with its own
  // copy would not see the controllers created.
  container.Bind<BattlePassControllers>().AsSingle();
  container.BindInterfacesTo<BattlePassLevels>().AsSingle();
  container.Bind<BattlePassControllerFactory>().AsSingle();
  container.BindInterfacesTo<BattlePassShopItemsController>().AsSingle();
  container.BindInterfacesTo<PassHudState>().AsSingle();
}

void BattlePassesStorageInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<BattlePassesStorage>().AsSingle();
  container.BindInterfacesTo<BattlePassesMigration_1_36_0>().AsSingle();
}
