/*
 * Binds the pass's classes into the container in two installers: one for the configuration data,
 * one for the feature that uses it. The first binds the table providers and the binary codecs, and
 * the second the save, purchase, screen and condition classes. Apart from the purchase strategies,
 * the classes are bound as singles, so those that share the pass's state work on the same objects.
 * The second installer also registers the view types before it makes its bindings.
 */
#include "features/passes/dromakpass/DromakPassInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/dromakpass/DromakPassBinaryCodecs.h"
#include "features/passes/dromakpass/DromakPassCheats.h"
#include "features/passes/dromakpass/DromakPassController.h"
#include "features/passes/dromakpass/DromakPassDailyQuests.h"
#include "features/passes/dromakpass/DromakPassDataProvider.h"
#include "features/passes/dromakpass/DromakPassMainDataProvider.h"
#include "features/passes/dromakpass/DromakPassOfferPopups.h"
#include "features/passes/dromakpass/BpPreviousSeasonRewardsAutoShowController.h"
#include "features/passes/dromakpass/DromakPassPurchaseStrategies.h"
#include "features/passes/dromakpass/DromakPassPurchaseStrategyFactory.h"
#include "features/passes/dromakpass/DromakPassRewardDataProvider.h"
#include "features/passes/dromakpass/DromakPassScreenController.h"
#include "features/passes/dromakpass/DromakPassSeasonDataProvider.h"
#include "features/passes/dromakpass/DromakPassStorage.h"
#include "features/passes/dromakpass/DromakPassUIConditionsChecker.h"
#include "features/passes/dromakpass/IDromakPassHud.h"
#include "features/passes/dromakpass/ui/DromakPassQuestViews.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "features/passes/dromakpass/ui/DromakPassViews.h"
#include "features/shop/INotEnoughPopupController.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/IPlatformController.h"
#include "ui/IHudState.h"
#include "ui/IModalPopupController.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/modal/BattlepassPremiumSubviewTemplates.h"
#include "ui/tutorial/ITooltipController.h"

// DromakPassDataProvider takes the main and reward providers through their interfaces, so they
// must be bound along with it. The four codecs share the one interface IBinaryConfigCodec and are
// told apart by their concrete types; a new row type with a snapshot needs its own binding here.
void DromakPassDataProvidersInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DromakPassMainDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassRewardDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassSeasonDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassMainBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassRewardBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassSeasonBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakPassQuestBinaryCodec>().AsSingle();
}

// The order of the bindings does not express an order of creation; a class gets its dependencies
// by the types it names in Inject.
void DromakPassInstaller::InstallBindings(engine::di::Container& container) {
  DromakPassViews::Register();
  DromakPassQuestViews::Register();
  BattlepassPremiumSubviewTemplates::Register();
  // The template is bound only when its key is usable; with an unusable key the rest of the pass
  // is still bound, but the container gets no binding for the screen view from here.
  if (_dromakPassScreenView.RuntimeKeyIsValid())
    container.BindInstance(ViewBinding::Of<DromakPassScreenView>(_dromakPassScreenView.RuntimeKey));
  container.BindInterfacesTo<DromakPassStorage>().AsSingle();
  // The strategies are transient, so each request makes a new one and nothing kept in a strategy
  // lasts from one purchase to the next through the container.
  container.Bind<RegularPassPurchaseStrategy>().AsTransient();
  container.Bind<PassPlusPurchaseStrategy>().AsTransient();
  container.Bind<UpgradePurchaseStrategy>().AsTransient();
  // NonLazy has the factory created without waiting for a class to ask for it.
  container.Bind<DromakPassPurchaseStrategyFactory>().AsSingle().NonLazy();
  container.BindInterfacesTo<DromakPassController>().AsSingle();
  container.BindInterfacesTo<DromakPassDailyQuests>().AsSingle();
  container.BindInterfacesTo<DromakPassOfferPopups>().AsSingle();
  container.BindInterfacesTo<DromakPassScreenController>().AsSingle();
  container.BindInterfacesTo<DromakPassUIConditionsChecker>().AsSingle();
  container.BindInterfacesTo<BpPreviousSeasonRewardsAutoShowController>().AsSingle();
  // Bound under its own type, with no interface; NonLazy creates it even if no other class depends
  // on it.
  container.Bind<DromakPassCheats>().To<DromakPassCheats>().AsSingle().NonLazy();
}
