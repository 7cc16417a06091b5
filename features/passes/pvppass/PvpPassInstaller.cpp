/*
 * Wires the PvP pass into the container, from config tables up to the tab controller. The table
 * codecs and data providers come first, then the purchase strategies with their factory, then the
 * pass controller and the tab controller that draws it.
 */
#include "features/passes/pvppass/PvpPassInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "core/ILocalization.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "features/passes/pvppass/PvpPassBinaryCodecs.h"
#include "features/passes/pvppass/PvpPassController.h"
#include "features/passes/pvppass/PvpPassDataProvider.h"
#include "features/passes/pvppass/PvpPassMainDataProvider.h"
#include "features/passes/pvppass/PvpPassPurchaseStrategies.h"
#include "features/passes/pvppass/PvpPassPurchaseStrategyFactory.h"
#include "features/passes/pvppass/PvpPassRewardDataProvider.h"
#include "features/passes/pvppass/PvpPassTabUIController.h"
#include "features/passes/pvppass/ui/PvpPassViews.h"
#include "sdk/store/PaymentChannel.h"

void PvpPassInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<PvpPassMainBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<PvpPassRewardBinaryCodec>().AsSingle();
  // The provider answers both for its values and as a config initializer. Being single, the
  // instance whose table is filled at start is the one later read.
  container.BindInterfacesTo<PvpPassMainDataProvider>().AsSingle();
  container.BindInterfacesTo<PvpPassRewardDataProvider>().AsSingle();
  container.BindInterfacesTo<PvpPassDataProvider>().AsSingle();
  // Bound under their own types because the factory asks for these two concrete classes.
  container.Bind<PvpPassLinePurchaseStrategy>().AsSingle();
  container.Bind<PvpPassPlusPurchaseStrategy>().AsSingle();
  container.Bind<PvpPassPurchaseStrategyFactory>().AsSingle();
  container.BindInterfacesTo<PvpPassController>().AsSingle();
  PvpPassViews::Register();
  container.BindInterfacesTo<PvpPassTabUIController>().AsSingle();
}
