/*
 * Registers the analytics graph in the container, nearly all of it as single shared instances
 * bound under their interfaces. Shared services and adapters come first, then the cloud SDK, then
 * the other SDKs as a state controller followed by an analytics controller, then the controllers
 * that report game events, and last the social SDK. Lists resolved from the container keep this
 * order, so the position of a line is part of its behaviour. The callback receiver template
 * differs from the rest: it is a ready-made object found by id.
 */
#include "app/AnalyticsInstaller.h"

#include "app/AnalyticsBuildConfigAdapter.h"
#include "app/CommonCachedDataProvider.h"
#include "app/MediationInfoAdapter.h"
#include "app/PurchaseTypeCheckerAdapter.h"
#include "board/IHeroController.h"
#include "core/IPlayerStatsStorage.h"
#include "economy/currency/IEnergyController.h"
#include "features/shop/IPremiumService.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsStatsStorage.h"
#include "board/analytics/BoardEventControllers.h"
#include "board/analytics/StartupEventControllers.h"
#include "board/analytics/TorvaneLevelEventController.h"
#include "characters/shards/ShardsEventController.h"
#include "economy/analytics/CurrencyEventControllers.h"
#include "economy/analytics/RublesAggEventController.h"
#include "economy/analytics/RublesAggPendingStorage.h"
#include "economy/rewards/LootboxEventController.h"
#include "features/ads/AdImpressionEventController.h"
#include "features/minigames/MinigamesEventController.h"
#include "features/offers/OfferShowedEventController.h"
#include "features/offers/PiggyBankAnalyticsController.h"
#include "features/shop/ShopEventControllers.h"
#include "fight/FightEventController.h"
#include "goals/GoalsEventControllers.h"
#include "platform/LevelUpAnalyticsEventController.h"
#include "platform/ReviewRequestEventController.h"

#include "config/ICloudSdkInitializer.h"
#include "engine/Application.h"
#include "engine/di/Container.h"
#include "platform/AnalyticsEventDispatcher.h"
#include "platform/AnalyticsAdapters.h"
#include "platform/AnalyticsCheats.h"
#include "platform/AttributionAnalyticsController.h"
#include "platform/AttributionStateController.h"
#include "platform/AnalyticsSDKStateController.h"
#include "platform/AnalyticsSdkDummies.h"
#include "platform/AnalyticsSendLogger.h"
#include "platform/CloudAnalyticsInstaller.h"
#include "platform/CloudSdkInstaller.h"
#include "platform/CloudStateController.h"
#include "platform/GameStatsAnalyticsController.h"
#include "platform/GameStatsStateController.h"
#include "platform/MetricsAnalyticsController.h"
#include "platform/SocialService.h"
#include "platform/MetricsStateController.h"
#include "platform/TrackerAnalyticsController.h"
#include "platform/TrackerStateController.h"
#include "platform/IAnalyticsController.h"
#include "platform/IAnalyticsDebugSettings.h"
#include "platform/IAttStatusProvider.h"
#include "platform/IAttributionDetailsProvider.h"
#include "platform/IAttributionIdController.h"
#include "platform/IAttributionStateController.h"
#include "platform/IConsentsController.h"
#include "platform/ICrashReportingStateController.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/IAnalyticsBuildConfig.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IExternalAttributionReporter.h"
#include "platform/IMediationInfoProvider.h"
#include "platform/IUserAuthenticationController.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/analytics/FirstAttributionSdk.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/MobileAnalytics.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/social/SocialSdk.h"
#include "sdk/store/PaymentChannel.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"

// BindInterfacesTo only registers a class. The object is made when something asks for it, or with
// the container where the line says NonLazy, so a class may depend on one that is bound further
// down.
void AnalyticsInstaller::InstallBindings(engine::di::Container& container) {
  // A static switch rather than a binding. It is set before anything is bound, so whatever is
  // created from the lines below already finds the send log on in a development build and off in
  // another one.
  AnalyticsSendLogger::IsEnabled = engine::Application::IsDevelopmentBuild();
  container.BindInterfacesTo<AnalyticsSDKStateController>().AsSingle();
  container.BindInterfacesTo<AnalyticsEventDispatcher>().AsSingle();
  // AsSingle matters for a store of pending data: everyone who asks gets the same object, so what
  // one user puts in another can find.
  container.BindInterfacesTo<RublesAggPendingStorage>().AsSingle();
  // This class also implements IInitializable and IDisposable, so the one line covers its start
  // and its teardown too. The instance has to be single: otherwise the object that is initialized
  // and filled would not be the one the analytics read.
  container.BindInterfacesTo<CommonCachedDataProvider>().AsSingle();
  // The interface belongs to the platform layer while the data comes from the config and startup
  // layers. Binding an app class here joins them without the platform code having to include those
  // layers.
  container.BindInterfacesTo<AnalyticsBuildConfigAdapter>().AsSingle();
  container.BindInterfacesTo<AnalyticsDebugSettingsAdapter>().AsSingle();
  container.BindInterfacesTo<PlatformInfoAdapter>().AsSingle();
  container.BindInterfacesTo<MediationInfoAdapter>().AsSingle();
  container.BindInterfacesTo<PurchaseTypeCheckerAdapter>().AsSingle();
  // The cloud parts are installed before the attribution, tracker, metrics and game stats
  // bindings, which is what puts them first in the resolved lists. Moving this line down would
  // change the order for every list they share.
  container.Install<CloudSdkInstaller>();
  // A plain static call, where the line above goes through the container; both add their bindings
  // at this point of the order.
  CloudAnalyticsInstaller::Install(container);
  container.BindInterfacesTo<DummyAttStatusProvider>().AsSingle();
  // The attribution SDKs, the mobile analytics and the game analytics, each its start then its provider.
  container.BindInterfacesTo<AttributionStateController>().AsSingle();
  // The analytics controller follows its own state controller, so where both stand in one list the
  // start comes before the provider.
  container.BindInterfacesTo<AttributionAnalyticsController>().AsSingle();
  container.BindInterfacesTo<AttributionIdfaResponseProvider>().AsSingle();
  // The first attribution SDK's callbacks reach the receiver object its first start makes from this.
  container.Bind<AttributionCallbackReceiverTemplate>()
      .FromInstance(std::make_shared<AttributionCallbackReceiverTemplate>())
      .WithId(std::string(AttributionStateController::ReceiverTemplate::kId))
      .AsSingle();
  // The tracker, metrics and game stats SDKs repeat the same pair. A further SDK needs both lines,
  // state controller first, placed where it should stand among the others.
  container.BindInterfacesTo<TrackerStateController>().AsSingle();
  container.BindInterfacesTo<TrackerAnalyticsController>().AsSingle();
  container.BindInterfacesTo<MetricsStateController>().AsSingle();
  container.BindInterfacesTo<MetricsAnalyticsController>().AsSingle();
  container.BindInterfacesTo<GameStatsStateController>().AsSingle();
  container.BindInterfacesTo<GameStatsAnalyticsController>().AsSingle();
  // The event controllers, in the order they hear a fact that several of them report.
  container.BindInterfacesTo<LevelUpAnalyticsEventController>().AsSingle();
  // From here the place of a line decides when the controller hears a shared fact, so swapping two
  // lines can swap the order in which their events are sent.
  container.BindInterfacesTo<MapEventController>().AsSingle();
  container.BindInterfacesTo<LapEventController>().AsSingle();
  container.BindInterfacesTo<AdImpressionEventController>().AsSingle();
  container.BindInterfacesTo<PurchaseEventController>().AsSingle();
  container.BindInterfacesTo<USDEventController>().AsSingle();
  container.BindInterfacesTo<RublesEventController>().AsSingle();
  // Stands after RublesEventController, so a fact that both listen to reaches the plain rouble
  // event first and the aggregate second.
  container.BindInterfacesTo<RublesAggEventController>().AsSingle();
  container.BindInterfacesTo<SeedsEventController>().AsSingle();
  container.BindInterfacesTo<TicketsEventController>().AsSingle();
  container.BindInterfacesTo<EnergyEventController>().AsSingle();
  container.BindInterfacesTo<LootboxEventController>().AsSingle();
  container.BindInterfacesTo<DromaksEventController>().AsSingle();
  container.BindInterfacesTo<ShardsEventController>().AsSingle();
  container.BindInterfacesTo<FightEventController>().AsSingle();
  container.BindInterfacesTo<GetBusinessEventController>().AsSingle();
  container.BindInterfacesTo<TutorialEventController>().AsSingle();
  container.BindInterfacesTo<QuestsEventController>().AsSingle();
  container.BindInterfacesTo<DailyEventController>().AsSingle();
  container.BindInterfacesTo<MinigamesEventController>().AsSingle();
  container.BindInterfacesTo<NotEnoughEventController>().AsSingle();
  container.BindInterfacesTo<StatsSessionStartEventController>().AsSingle();
  container.BindInterfacesTo<StatsAreaEventController>().AsSingle();
  container.BindInterfacesTo<IapPurchaseEventController>().AsSingle();
  container.BindInterfacesTo<Torvane::TorvaneLevelEventController>().AsSingle();
  container.BindInterfacesTo<ReviewRequestEventController>().AsSingle();
  // Made with the container, so it hears the first configuration fetch.
  container.BindInterfacesTo<LoadingsAnalyticController>().AsSingle().NonLazy();
  // Unlike the loading controller above, this one is not NonLazy: it exists only once something
  // resolves it.
  container.BindInterfacesTo<GameStartAnalyticController>().AsSingle();
  container.BindInterfacesTo<OfferShowedEventController>().AsSingle();
  // The last event controller; one added below it hears a shared fact after all the others.
  container.BindInterfacesTo<PiggyBankAnalyticsController>().AsSingle();
  // The console's payment analytics switch.
  container.Bind<AnalyticsCheats>().AsSingle().NonLazy();
  // The social SDK, started right after the analytics SDKs.
  container.Install<SocialInstaller>();
}
