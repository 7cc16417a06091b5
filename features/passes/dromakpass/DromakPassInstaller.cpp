#include "features/passes/dromakpass/DromakPassInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "config/IUniversalConditionsController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Container.h"
#include "features/passes/dromakpass/DromakPassBinaryCodecs.h"
#include "features/passes/dromakpass/DromakPassController.h"
#include "features/passes/dromakpass/DromakPassDataProvider.h"
#include "features/passes/dromakpass/DromakPassMainDataProvider.h"
#include "features/passes/dromakpass/DromakPassPurchaseStrategies.h"
#include "features/passes/dromakpass/DromakPassQuestRows.h"
#include "features/passes/dromakpass/DromakPassPurchaseStrategyFactory.h"
#include "features/passes/dromakpass/DromakPassRewardDataProvider.h"
#include "features/passes/dromakpass/DromakPassSeasonDataProvider.h"
#include "features/passes/dromakpass/DromakPassStarter.h"
#include "features/passes/dromakpass/DromakPassStorage.h"
#include "features/passes/dromakpass/DromakPassUIConditionsChecker.h"

void DromakPassDataProvidersInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DromakPassMainDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassRewardDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassSeasonDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassQuestRows>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassMainBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassRewardBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassSeasonBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassQuestBinaryCodec>().AsSingle();
}

void DromakPassInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DromakPassStorage>().AsSingle();
  container.Bind<RegularPassPurchaseStrategy>().AsTransient();
  container.Bind<PassPlusPurchaseStrategy>().AsTransient();
  container.Bind<UpgradePurchaseStrategy>().AsTransient();
  container.Bind<DromakPassPurchaseStrategyFactory>().AsSingle().NonLazy();
  container.BindInterfacesTo<DromakPassController>().AsSingle();
  container.BindInterfacesTo<DromakPassStarter>().AsSingle();
  container.BindInterfacesTo<DromakPassUIConditionsChecker>().AsSingle();
}
