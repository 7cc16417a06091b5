/*
 * Registers the raid feature's services with the dependency container and holds the few settings
 * they need. The settings have to be filled first, by Shipped or by hand; InstallBindings then
 * turns them into bound values and lists the services, from the data readers through decks, fight
 * and run states to the board's entry. The services are bound as single instances because they
 * meet through shared state, such as the raid save and the raid status event. Order matters where
 * services initialise in binding order, so a new line belongs after the ones it reads from at that
 * moment.
 */
#include "features/raids/RaidInstaller.h"

#include <memory>

#include "characters/IDromaksStorage.h"
#include "config/IBinaryConfigCodec.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "content/IDistrictContentContext.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ITimeProvider.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/DateTime.h"
#include "engine/di/Container.h"
#include "features/raids/AfterFightState.h"
#include "features/raids/BeforeFightState.h"
#include "features/raids/DromakInteractionController.h"
#include "features/raids/EnemyDeckController.h"
#include "features/raids/ExitState.h"
#include "features/raids/FightState.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/IGameSession.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IRaidFightEndScreenController.h"
#include "features/raids/IRaidFightSurface.h"
#include "features/raids/IRaidGameRoot.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidLaunchScreenController.h"
#include "features/raids/IRaidSquadWalk.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/InitializeState.h"
#include "features/raids/PerkInfoBuilder.h"
#include "features/raids/PerksController.h"
#include "features/raids/PerksDataProvider.h"
#include "features/raids/PlayerDeckController.h"
#include "features/raids/RaidActionButtonsController.h"
#include "features/raids/RaidAnalyticsEventSender.h"
#include "features/raids/RaidAnalyticsHandler.h"
#include "features/raids/RaidBinaryCodecs.h"
#include "features/raids/RaidBuffsDataProvider.h"
#include "features/raids/RaidButtonController.h"
#include "features/raids/RaidCheats.h"
#include "features/raids/RaidController.h"
#include "features/raids/RaidDifficultiesDataProvider.h"
#include "features/raids/RaidEventsDataProvider.h"
#include "features/raids/RaidFightManager.h"
#include "features/raids/RaidHudController.h"
#include "features/raids/RaidLaunchScreenController.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidLocationConfigProvider.h"
#include "features/raids/RaidLocationController.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidPlaceHolderViewProvider.h"
#include "features/raids/RaidPlayerHealthController.h"
#include "features/raids/RaidRewardProvider.h"
#include "features/raids/RaidScreenController.h"
#include "features/raids/RaidStageScreensInstaller.h"
#include "features/raids/RaidStateMachine.h"
#include "features/raids/RaidStorage.h"
#include "features/raids/RaidSystemController.h"
#include "features/raids/RaidTileTemplates.h"
#include "features/raids/RaidTooltipController.h"
#include "features/raids/RaidUnloadController.h"
#include "features/raids/ReviveScreenController.h"
#include "features/raids/RunningState.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "features/shop/IGameCurrencySpend.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightUnloadController.h"
#include "fight/IMobGenerationService.h"
#include "goals/IAnnouncementManager.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/IScenesController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/ITooltipController.h"
// The stage states' services, complete here, since the container names them by type.
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/IRewardDisplayLists.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "features/raids/IBeforeFightScreenController.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IRaidActionButtonsController.h"
#include "features/raids/IRaidFightHudView.h"
#include "features/raids/IStageScreenControllers.h"
#include "fight/IFightAllyResultsController.h"
#include "fight/IFightUIController.h"

// Starts from the member defaults and changes only what ships differently: the refresh minute
// stays 0 and the screens container keeps its default reference.
RaidInstaller RaidInstaller::Shipped() {
  RaidInstaller settings;
  settings.refreshHourUtc = 3;
  // Each entry repeats its location key, once as the key itself and once to look up the tile keys,
  // so both uses on a line have to be changed together.
  settings.locationConfigs = {
      RaidLocationConfig("RaidLocation_Docks", "loc_docks", RaidTileTemplates::TileKeysOf("loc_docks")),
      RaidLocationConfig("RaidLocation_Market", "loc_market", RaidTileTemplates::TileKeysOf("loc_market"))};
  return settings;
}

std::string RaidInstaller::RefreshTimeLocal() const {
  // The date only carries the time of day and never reaches the output. With hour 3 and minute 0
  // the moment is 03:00 UTC, which prints as "05:00" two hours ahead of UTC and as "22:00" five
  // hours behind it, where it falls on the previous day.
  const engine::DateTime moment = engine::DateTime(2000, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc) +
                                  engine::TimeSpan::FromHours(refreshHourUtc) +
                                  engine::TimeSpan::FromMinutes(refreshMinuteUtc);
  return moment.ToLocalTime().ToString("HH:mm");
}

void RaidInstaller::InstallBindings(engine::di::Container& container) {
  // Hour 3 and minute 0 become one span of 03:00:00. TimeSpan is a general type, so the id is what
  // marks this value, and a consumer has to ask for it by exactly this string.
  container.BindInstance(engine::TimeSpan::FromHours(refreshHourUtc) + engine::TimeSpan::FromMinutes(refreshMinuteUtc))
      .WithId("RaidRefreshTimeUtc");
  // The main values first: the perk offers read them when they initialise, in binding order.
  container.BindInterfacesTo<RaidMainDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidEventsDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidDifficultiesDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidLevelsDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidBuffsDataProvider>().AsSingle();
  // The provider is built here and now, not on first use, so locationConfigs must be complete
  // before InstallBindings is called.
  container.Bind<IRaidLocationConfigProvider>().FromInstance(
      std::make_shared<RaidLocationConfigProvider>(locationConfigs));
  // Five codecs share one interface, so the interface alone does not single one out. Each table
  // reader above has its codec in this group, and a new table needs a line in both.
  container.Bind<IBinaryConfigCodec>().To<RaidMainBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidEventsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidDifficultiesBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidLevelsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<RaidBuffsBinaryCodec>().AsSingle();
  // Has to be one shared instance: the HUD and the launch screen both read and write their
  // "already shown" flags through the storage, and a second copy could repeat a banner or a
  // tooltip.
  container.BindInterfacesTo<RaidStorage>().AsSingle();
  container.BindInterfacesTo<RaidRewardProvider>().AsSingle();
  container.BindInterfacesTo<RaidLocationController>().AsSingle();
  container.BindInterfacesTo<PlayerDeckController>().AsSingle();
  container.BindInterfacesTo<EnemyDeckController>().AsSingle();
  // Exposed through the two interfaces its Implements list names, so the run sees only
  // IRaidFightManager while IDisposable lets the container end its life.
  container.BindInterfacesTo<RaidFightManager>().AsSingle();
  container.BindInterfacesTo<DromakInteractionController>().AsSingle();
  container.BindInterfacesTo<PerksDataProvider>().AsSingle();
  container.BindInterfacesTo<PerksController>().AsSingle();
  container.BindInterfacesTo<PerkInfoBuilder>().AsSingle();
  container.BindInterfacesTo<RaidPlayerHealthController>().AsSingle();
  // Revive, action buttons.
  container.BindInterfacesTo<ReviveScreenController>().AsSingle();
  container.BindInterfacesTo<RaidActionButtonsController>().AsSingle();
  // The stage screens are registered by a function of their own, so changes to their bindings
  // belong there and not in this list.
  InstallRaidStageScreens(container);
  // The HUD and the launch screen both subscribe to this service's status event and read its
  // refresh countdown; with separate instances one of them could miss a change.
  container.BindInterfacesTo<RaidSystemController>().AsSingle();
  // Bound to this one interface explicitly, unlike its neighbours, so other interfaces of the
  // class are not offered by this line.
  container.Bind<IRaidController>().To<RaidController>().AsSingle();
  // The run's states, one of each type, then the machine that takes them all.
  container.BindInterfacesTo<InitializeState>().AsSingle();
  container.BindInterfacesTo<RunningState>().AsSingle();
  container.BindInterfacesTo<BeforeFightState>().AsSingle();
  container.BindInterfacesTo<FightState>().AsSingle();
  container.BindInterfacesTo<AfterFightState>().AsSingle();
  container.BindInterfacesTo<ExitState>().AsSingle();
  container.BindInterfacesTo<RaidStateMachine>().AsSingle();
  // Bound under its own type and created eagerly, so it exists even if no other service asks for
  // it.
  container.Bind<RaidCheats>().To<RaidCheats>().AsSingle().NonLazy();
  InstallBoardEntryBindings(container);
}

void RaidInstaller::InstallBoardEntryBindings(engine::di::Container& container) {
  // Ties the container view's type to its content reference. The reference is read here, so a
  // different one has to be set before installation.
  container.BindInstance(ViewBinding::Of<RaidScreensContainer>(screensContainerReference));
  // Eager as well: the screen controller is created with the container instead of waiting for the
  // first raid screen to be requested.
  container.BindInterfacesTo<RaidScreenController>().AsSingle().NonLazy();
  container.BindInterfacesTo<RaidTooltipController>().AsSingle();
  container.BindInterfacesTo<RaidUnloadController>().AsSingle();
  container.BindInterfacesTo<RaidLaunchScreenController>().AsSingle();
  // One instance matters here, since RaidHudController listens to the clicks of the same button
  // whose visibility, active state and timer it sets.
  container.BindInterfacesTo<RaidButtonController>().AsSingle();
  // Its Implements list holds only IInitializable and IDisposable, so it is reached through the
  // lifecycle alone; without this line the raid button would have no one to follow the status for
  // it.
  container.BindInterfacesTo<RaidHudController>().AsSingle();
  container.BindInterfacesTo<RaidPlaceHolderViewProvider>().AsSingle();
  container.BindInterfacesTo<RaidAnalyticsEventSender>().AsSingle();
  container.BindInterfacesTo<RaidAnalyticsHandler>().AsSingle();
}
