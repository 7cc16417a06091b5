/*
 * Binds the offline bonus's classes as singles, because they work on shared state: the rows read
 * at startup, the saved pool and the controller built on both.
 */
#include "features/homeinterior/OfflineBonusInstaller.h"

#include "board/IHeroController.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "core/IServerClock.h"
#include "core/ITimeProvider.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Container.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/homeinterior/OfflineBonusAutoShowController.h"
#include "features/homeinterior/OfflineBonusBinaryCodec.h"
#include "features/homeinterior/OfflineBonusController.h"
#include "features/homeinterior/OfflineBonusDataProvider.h"
#include "features/homeinterior/OfflineBonusMigration_1_39_0.h"
#include "features/homeinterior/OfflineBonusPlayerDataStorage.h"
#include "features/homeinterior/ui/OfflineBonusView.h"
#include "features/homeinterior/ui/OfflineBonusViews.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "player/IPlayerTimeTrackingController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

void OfflineBonusInstaller::InstallBindings(engine::di::Container& container) {
  OfflineBonusViews::Register();
  container.BindInstance(ViewBinding::Of<OfflineBonusView>(offlineBonusViewAssetReference.RuntimeKey));
  // InitializeConfig fills the rows that GetConfigForLevel reads later, so both interfaces have to
  // lead to the same object; a second one would have no rows.
  container.BindInterfacesTo<OfflineBonusDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<OfflineBonusBinaryCodec>().AsSingle();
  // The save system reaches the storage as IPlayerDataStorage and the controller as
  // IOfflineBonusPlayerDataStorage. With two objects the controller would count on a pool that
  // isn't the loaded one.
  container.BindInterfacesTo<OfflineBonusPlayerDataStorage>().AsSingle();
  container.BindInterfacesTo<OfflineBonusMigration_1_39_0>().AsSingle();
  container.BindInterfacesTo<OfflineBonusController>().AsSingle();
  container.BindInterfacesTo<OfflineBonusAutoShowController>().AsSingle();
}
