#include "app/ProjectInstaller.h"

#include <memory>
#include <vector>

#include "backend/BootWaitServerClock.h"
#include "board/BuildingsInstaller.h"
#include "board/HeroController.h"
#include "characters/DromaksStorage.h"
#include "config/RemoteConfigsInstaller.h"
#include "config/RemoteConfigsSettings.h"
#include "config/conditions/MiscInfoDataProvider.h"
#include "config/conditions/UniversalConditionsInstaller.h"
#include "content/ContentInstaller.h"
#include "content/ContentRouteResolver.h"
#include "core/ServiceLocator.h"
#include "core/TimeProviderInstaller.h"
#include "engine/Application.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationManager.h"
#include "features/homeinterior/OfflineBonusDataProvider.h"
#include "features/offers/OffersStateStorage.h"
#include "features/offers/PiggyBankAccumulatorController.h"
#include "features/passes/CalendarBonusController.h"
#include "features/raids/RaidStorage.h"
#include "features/shop/PremiumService.h"
#include "features/shop/PurchasesStorage.h"
#include "features/shop/ShopDataProvider.h"
#include "fight/FightStorage.h"
#include "goals/EventTriggersController.h"
#include "goals/QuestsInstaller.h"
#include "platform/AccountIdProvider.h"
#include "platform/AnalyticsEventDispatcher.h"
#include "platform/CloudSdkInitializer.h"
#include "platform/GeneralFlagsInstaller.h"
#include "platform/LocalizationInstaller.h"
#include "platform/UserSettingsInstaller.h"
#include "playerdata/EncryptionInstaller.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "sdk/SdkInstaller.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/cloud/Identity.h"
#include "startup/InitializableInstaller.h"
#include "startup/StartupInstaller.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/ModalPopupController.h"
#include "ui/PlayerStatsStorage.h"
#include "ui/PlayerTimeTrackingController.h"
#include "worldmap/DistrictsCompletedDataController.h"
#include "worldmap/DistrictsStorage.h"

namespace app {

void ProjectInstaller::InstallBindings(engine::di::Container& container) {
  auto terms = std::make_shared<engine::localization::LocalizationManager>();
  terms->LoadFolder(engine::Application::AppDataPath() + "/localization");
  terms->RestoreLanguage();
  container.BindInstance(terms);
  // Features' cheat classes register their commands here.
  container.Bind<engine::console::DebugConsole>()
      .FromMethod([] {
        auto console = std::make_shared<engine::console::DebugConsole>();
        console->Add("quit", "Quits the game the way closing its window does", [] {
          engine::Application::Quit();
          return std::string("Quitting");
        });
        return console;
      })
      .AsSingle();
  container.Install<sdk::SdkInstaller>();
  container.Bind<ICloudSdkInitializer>().To<CloudSdkInitializer>().AsSingle();
  auto encryption = EncryptionInstaller::FromSettings();
  container.Install(encryption);
  container.Install<PlayerStorageInstaller>();
  container.Install<GeneralFlagsInstaller>();
  container.Install<UserSettingsInstaller>();
  container.Install<LocalizationInstaller>();
  container.Install<ServerClockInstaller>(ServerTimeSettings::Load());
  auto gameConfig = GameConfigProviderInstaller::FromSettings();
  container.Install(gameConfig);
  container.Install<RemoteConfigsInstaller>(RemoteConfigsSettings::LoadBuild());
  container.Install<BuildingsInstaller>();
  container.Install<QuestsInstaller>();
  // Until the legal-information feature's installer takes it over.
  container.BindInterfacesTo<MiscInfoDataProvider>().AsSingle().NonLazy();
  container.Install<UniversalConditionsInstaller>();
  // What the condition types read; the least forms stand until their subsystems land.
  container.BindInterfacesTo<PlayerStatsStorage>().AsSingle();
  container.Bind<IPlayerTimeTrackingController>().To<PlayerTimeTrackingController>().AsSingle();
  container.Bind<IDistrictsStorage>().To<DistrictsStorage>().AsSingle();
  container.Bind<IDistrictsCompletedDataController>().To<DistrictsCompletedDataController>().AsSingle();
  container.Bind<IPurchasesStorage>().To<PurchasesStorage>().AsSingle();
  container.Bind<IShopDataProvider>().To<ShopDataProvider>().AsSingle();
  container.Bind<IPremiumService>().To<PremiumService>().AsSingle();
  container.Bind<IFightStorage>().To<FightStorage>().AsSingle();
  container.Bind<IDromaksStorage>().To<DromaksStorage>().AsSingle();
  container.Bind<IRaidStorage>().To<RaidStorage>().AsSingle();
  container.Bind<IOffersStateStorage>().To<OffersStateStorage>().AsSingle();
  container.Bind<IPiggyBankAccumulatorController>().To<PiggyBankAccumulatorController>().AsSingle();
  container.Bind<ICalendarBonusController>().To<CalendarBonusController>().AsSingle();
  container.Bind<IOfflineBonusDataProvider>().To<OfflineBonusDataProvider>().AsSingle();
  container.Bind<IHeroController>().To<HeroController>().AsSingle();
  container.Install<ContentInstaller>();
  container.Install<InitializableInstaller>();
  // What the app lifecycle object needs; the least forms stand until their subsystems land.
  container.Bind<IEventTriggersController>().To<EventTriggersController>().AsSingle();
  container.Bind<ICdnRouteResolver>().To<ContentRouteResolver>().AsSingle();
  container.Bind<IAccountIdProvider>().To<AccountIdProvider>().AsSingle();
  container.Bind<IModalPopupController>().To<ModalPopupController>().AsSingle();
  container.Bind<IAnalyticsEventDispatcher>().To<AnalyticsEventDispatcher>().AsSingle();
  container.Install<StartupInstaller>();
  container.Install<TimeProviderInstaller>();
  // Last, so that the locator, created when the container is built, sees every binding above.
  container.Install<ServiceLocatorInstaller>();
}

}  // namespace app
