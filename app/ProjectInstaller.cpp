#include "app/ProjectInstaller.h"

#include <memory>
#include <vector>

#include "app/DromakUnlockSources.h"
#include "app/ScreenCommands.h"
#include "app/GameFightBoard.h"
#include "app/GameFightEndDialogue.h"
#include "app/GameFightEntrance.h"
#include "app/GameFightIntroDialogue.h"
#include "app/GameMinigameDialogues.h"
#include "app/GameMinigameHudTexts.h"
#include "app/RaidFightHudView.h"
#include "app/GangScreenHost.h"
#include "app/HeroDromakSource.h"
#include "app/MonetizationInstaller.h"
#include "backend/ServerTimeInstaller.h"
#include "backend/functions/BackendInstaller.h"
#include "board/BuildingsInstaller.h"
#include "board/DiceDoubleBonusInstaller.h"
#include "board/DiceInstaller.h"
#include "board/HeroInstaller.h"
#include "board/IHeroController.h"
#include "board/JailInstaller.h"
#include "board/MapInstallers.h"
#include "board/events/GameEventsInstaller.h"
#include "board/granny/GrannyInstaller.h"
#include "board/stats/StatsInstaller.h"
#include "board/windows/FightRestartWindowInstaller.h"
#include "characters/DromakCardsInstaller.h"
#include "characters/DromakInstaller.h"
#include "characters/DromakRarityParamsInstaller.h"
#include "characters/DromakUnlockConditionsInstaller.h"
#include "characters/model/CharacterModelInstaller.h"
#include "characters/roster/DromaksInstaller.h"
#include "characters/shards/DromakShardsInstaller.h"
#include "config/RemoteConfigsInstaller.h"
#include "config/RemoteConfigsSettings.h"
#include "config/conditions/UniversalConditionsInstaller.h"
#include "content/RemoteAssetsInstaller.h"
#include "content/cdn/CdnRoutingInstaller.h"
#include "core/IPlayerStatsStorage.h"
#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "core/TimeProviderInstaller.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/GoodsInstaller.h"
#include "economy/currency/IEnergyController.h"
#include "economy/currency/ModifierStacksInstaller.h"
#include "economy/presentation/RewardViewInstaller.h"
#include "economy/rewards/CaseMigrationSystemInstaller.h"
#include "economy/rewards/LootboxInstaller.h"
#include "economy/visuals/ItemVisualInstaller.h"
#include "engine/Application.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "engine/localization/LocalizationManager.h"
#include "features/ads/AdRewardsInstaller.h"
#include "features/offers/AdOfferInstaller.h"
#include "features/liveops/calendar/EventsCalendarInstaller.h"
#include "features/liveops/eventinfo/EventInfoInstaller.h"
#include "features/liveops/pvp/PvpInstaller.h"
#include "features/liveops/ratrace/RatRaceInstaller.h"
#include "features/minigames/MinigameInstaller.h"
#include "features/minigames/fortunewheel/FortuneWheelInstaller.h"
#include "features/minigames/thimbles/ThimblesInstaller.h"
#include "features/minigames/lottery/LotteryInstaller.h"
#include "features/passes/BattlePassInstaller.h"
#include "features/passes/calendar/CalendarBonusInstaller.h"
#include "features/passes/dromakpass/DromakPassInstaller.h"
#include "features/passes/pvppass/PvpPassInstaller.h"
#include "features/premium/PremiumPackInstaller.h"
#include "features/rateus/RateUsInstaller.h"
#include "features/remoterewards/RemoteRewardsInstaller.h"
#include "features/raids/RaidInstaller.h"
#ifdef DROMAK_DEVELOPER_INSTALLERS
#include "features/raids/RaidDeveloperToolsInstaller.h"
#endif
#include "features/shop/IPremiumService.h"
#include "economy/visuals/SpecialOffersSo.h"
#include "features/offers/OffersSystemInstaller.h"
#include "features/offers/piggybank/PiggyBankInstaller.h"
#include "features/offers/SpecialOfferDataInstaller.h"
#include "features/offers/SpecialOffersInstaller.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsInstaller.h"
#include "features/offers/StarterPackInstaller.h"
#include "features/shop/ShopNewInstaller.h"
#include "features/streetking/StreetKingInstaller.h"
#include "features/fuse/DromakFuseInstaller.h"
#include "features/homeinterior/HomeInteriorInstaller.h"
#include "features/homeinterior/OfflineBonusInstaller.h"
#include "features/taxi/TaxiInstaller.h"
#include "features/tutorial/TutorialInstaller.h"
#include "features/tutorial/tooltips/TooltipInstaller.h"
#include "fight/FightAbilitiesInstaller.h"
#include "fight/FightExperienceInstaller.h"
#include "fight/BossInstaller.h"
#include "fight/superpunch/SuperkickInstaller.h"
#include "fight/FightInstaller.h"
#include "fight/GangPresetInstaller.h"
#include "fight/MapGangPowerInstaller.h"
#include "fight/MobGenerationInstaller.h"
#include "goals/EventTriggersInstaller.h"
#include "goals/announcements/AnnouncementsInstaller.h"
#include "goals/achievements/AchievementsInstaller.h"
#include "goals/dailies/DailiesInstaller.h"
#include "goals/dialogs/DialogsInstaller.h"
#include "goals/quests/QuestsInstaller.h"
#include "hud/HudLink.h"
#include "hud/announcements/AnnouncementBannerLink.h"
#include "hud/characterselection/CharacterSelectionInstaller.h"
#include "hud/avatar/AvatarInstaller.h"
#include "hud/profile/ProfileScreenInstaller.h"
#include "hud/settings/SettingsInstaller.h"
#include "hud/placeholders/PlaceHolderProvidersInstaller.h"
#include "hud/tooltips/TooltipHudInstaller.h"
#include "app/AnalyticsInstaller.h"
#include "board/IHeroStorage.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "platform/GeneralFlagsInstaller.h"
#include "platform/HardUpdateInstaller.h"
#include "platform/IUserAccountController.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/LocalizationInstaller.h"
#include "platform/SoundInstaller.h"
#include "platform/UserSettingsInstaller.h"
#include "platform/services/HapticsInstaller.h"
#include "platform/signin/PlatformInstaller.h"
#include "platform/signin/QuvixAuthInstaller.h"
#include "platform/signin/UserAuthenticationCheats.h"
#include "platform/signin/UserAuthenticationInstaller.h"
#include "platform/notifications/NotificationsInstaller.h"
#include "player/AuthorityInstaller.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "player/PlayerStatsInstaller.h"
#include "player/PlayerTimeTrackingInstaller.h"
#include "playerdata/EncryptionInstaller.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "sdk/SdkInstaller.h"
#include "startup/InitializableInstaller.h"
#include "startup/LoadingScreenView.h"
#include "startup/MinigameBoard.h"
#include "startup/RaidFightSurface.h"
#include "startup/RaidGameRoot.h"
#include "startup/RaidGameSession.h"
#include "startup/RaidSquadWalk.h"
#include "startup/ServerProfileGameRefresh.h"
#include "startup/StreetKingFightIntro.h"
#include "startup/TaxiBoard.h"
#include "startup/StartupInstaller.h"
#include "startup/cloudsave/CloudSaveInstaller.h"
#ifdef DROMAK_DEVELOPER_INSTALLERS
#include "startup/cloudsave/CloudFileStorageController.h"
#endif
#include "startup/foundation/GameConfigSO.h"
#include "ui/UIKitInstaller.h"
#include "ui/input/SwipeDetectionInstaller.h"
#include "ui/tutorial/PlaceHolderInstaller.h"
#include "ui/UserDialogs.h"
#include "ui/popupqueue/PopupQueueSystemInstaller.h"
#include "ui/signin/YandexAuthInstaller.h"
#ifdef DROMAK_DEVELOPER_INSTALLERS
#include "ui/popupqueue/dev/FeatureAutoShowTestInstaller.h"
#endif
#include "ui/consent/MiscInformationInstaller.h"
#include "ui/modal/AlertPopupInstaller.h"
#include "ui/widgetslots/WidgetSlotsInstaller.h"
#ifdef DROMAK_DEVELOPER_INSTALLERS
#include "goals/quests/QuestCheats.h"
#include "ui/screens/TransitionScreenCheats.h"
#endif
#include "worldmap/areas/DistrictAreaInstaller.h"
#include "worldmap/districts/GlobalMapInstaller.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsStatsStorage.h"

namespace app {

namespace {

// The shipped district art and spinner, and the boot's load screen made from its template.
RemoteAssetsSettings RemoteAssetsInstallerSettings() {
  RemoteAssetsSettings settings = RemoteAssetsSettings::FromContent();
  settings.loadingScreenView = [](engine::di::Container& container) {
    container.Bind<LoadingScreenView, ILoadingScreenView>()
        .FromNewTemplate<LoadingScreenView>(LoadingScreenView::MakeTemplate())
        .AsSingle()
        .NonLazy();
  };
  return settings;
}

}  // namespace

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
        console->AllowBeforeReady("quit");
        // A script's quit ends the run even while the game plays on or waits on something that never ends.
        console->MarkEndsTheRun("quit");
        AddScreenCommands(*console);
        return console;
      })
      .AsSingle();
  container.Install<sdk::SdkInstaller>();
  // Before the other installers: the cloud SDK check, the analytics dispatcher and their lists start here.
  container.Install<AnalyticsInstaller>();
  auto encryption = EncryptionInstaller::FromSettings();
  container.Install(encryption);
  container.Install<PlayerStorageInstaller>();
  container.Install<GeneralFlagsInstaller>();
  container.Install<NotificationsInstaller>();
  container.Install<UserSettingsInstaller>();
  container.Install<HapticsInstaller>();
  container.Install<UserAuthenticationInstaller>();
  // The publisher platform's sign-in flow over the SDK service and request source bound above.
  container.Install<QuvixAuthInstaller>();
  // The game's own sign-in popup, which the flow above offers at boot.
  container.Install<YandexAuthInstaller>();
  // The account's developer commands (Dev and Stage builds).
  container.Bind<UserAuthenticationCheats>().AsSingle().NonLazy();
  container.Install<PlatformInstaller>();
  container.Install<GlobalMapInstaller>();
  container.Install<LocalizationInstaller>();
  // The UI kit's dialogs, with button texts from the localization above.
  container.BindInterfacesTo<UserDialogs>().AsSingle();
  auto gameConfig = GameConfigProviderInstaller::FromSettings();
  // Server time takes the meta and auth servers of the build environment.
  auto serverTime = ServerTimeInstaller::FromSettings(gameConfig.Config() ? gameConfig.Config()->BuildEnvironment
                                                                          : EBuildEnvironment::Prod);
  container.Install(serverTime);
  // The cloud save: the cloud copy, its sync and triggers, and the profile sync with the meta server.
  container.Install<CloudSaveInstaller>(gameConfig.Config());
#ifdef DROMAK_DEVELOPER_INSTALLERS
  container.Install<CloudStorageInstaller>();
#endif
  // What that sync refreshes the running game with once a server profile replaced the saves.
  container.BindInterfacesTo<ServerProfileGameRefresh>().AsSingle();
  // The backend's callable functions, and the gifts and pending save updates its check reports.
  container.Install<BackendInstaller>();
  container.Install<RemoteRewardsInstaller>();
  // The store review prompt on the board and the feedback form.
  container.Install<RateUsInstaller>();
  container.Install(gameConfig);
  container.Install<RemoteConfigsInstaller>(RemoteConfigsSettings::LoadBuild());
  container.Install<BuildingsInstaller>();
  container.Install<GameEventsInstaller>();
  container.Install<StatsInstaller>(engine::Application::AppDataPath() + "/content/stat_icons.json");
  container.Install<MapInstallers>();
  container.Install<DistrictAreaInstaller>();
  container.Install<HeroInstaller>();
  container.Install<DromaksInstaller>();
  // Shards mode, as data/content/dromak_shards.json switches it.
  auto shards = DromakShardsInstaller::Shipped();
  container.Install(shards);
  // Fusion picks its shards-mode rules from the marker the shards installer binds.
  container.Install<DromakFuseInstaller>();
  container.Install<FightInstaller>();
  container.Install<FightRestartWindowInstaller>();
  container.Install<FightExperienceInstaller>();
  container.Install<FightAbilitiesInstaller>();
  container.Install<GangPresetInstaller>();
  container.Install<MapGangPowerInstaller>();
  container.Install<MobGenerationInstaller>();
  container.Install<BossInstaller>();
  container.Install<SuperkickInstaller>();
  container.BindInterfacesTo<app::GameFightEntrance>().AsSingle();
  container.Bind<IFightBoard>().To<app::GameFightBoard>().AsSingle();
  container.Bind<IFightEndDialogue>().To<app::GameFightEndDialogue>().AsSingle();
  container.Bind<IFightIntroDialogue>().To<app::GameFightIntroDialogue>().AsSingle();
  container.Bind<IMinigameDialogues>().To<app::GameMinigameDialogues>().AsSingle();
  container.Bind<IMinigameHudTexts>().To<app::GameMinigameHudTexts>().AsSingle();
  container.Install<DromakRarityParamsInstaller>();
  container.Install<DromakUnlockConditionsInstaller>();
  container.Bind<IDromakUnlockSources>().To<DromakUnlockSources>().AsSingle();
  container.Install<DromakCardsInstaller>();
  container.Install<DromakInstaller>();
  container.Bind<IHeroDromakSource>().To<HeroDromakSource>().AsSingle();
  container.Bind<IGangScreenHost>().To<GangScreenHost>().AsSingle();
  container.Install<JailInstaller>();
  container.Install<DiceInstaller>();
  container.Install<GrannyInstaller>();
  container.Install<QuestsInstaller>();
  container.Install<DailiesInstaller>();
  container.Install<AchievementsInstaller>();
  container.Install<DialogsInstaller>();
  container.Install<EventTriggersInstaller>();
  container.Install<EconomyInstaller>();
  container.Install<GoodsInstaller>();
  container.Install<ModifierStacksInstaller>();
  container.Install<HomeInteriorInstaller>();
  container.Install<LootboxInstaller>();
  container.Install<CaseMigrationSystemInstaller>();
  container.Install<ItemVisualInstaller>(engine::Application::AppDataPath() + "/content/item_visuals.json");
  // The Misc values' reader, with the consent message and the policy window on it.
  container.Install<MiscInformationInstaller>();
  container.Install<UniversalConditionsInstaller>();
  // The live-ops events: the calendar that runs them, the bots and info window they share, the rat race.
  container.Install<EventsCalendarInstaller>();
  container.Install<LiveOpsInstaller>();
  container.Install<RatRaceInstaller>();
  container.Install<StreetKingInstaller>();
  container.BindInterfacesTo<StreetKingFightIntro>().AsSingle();
  container.Install<TaxiInstaller>();
  container.BindInterfacesTo<TaxiBoard>().AsSingle();
  // The PvP season, as data/content/pvp.json switches it.
  auto pvp = PvpInstaller::Shipped();
  container.Install(pvp);
  // The PvP pass, under the season's switch and after it, so the points controller resets first at a start.
  if (pvp.enabled) container.Install<PvpPassInstaller>();
  // Reads the Misc values once the Misc table is read.
  container.Install<DiceDoubleBonusInstaller>();
  container.Install<PlayerStatsInstaller>();
  container.Install<AuthorityInstaller>();
  container.Install<AdRewardsInstaller>();
  container.Install<AdOfferInstaller>();
  container.Install<MinigameInstaller>();
  container.Install<LotteryInstaller>();
  container.Install<BattlePassInstaller>();
  container.Install<BattlePassesStorageInstaller>();
  container.Install<DromakPassDataProvidersInstaller>();
  container.Install<DromakPassInstaller>();
  container.Install<CalendarBonusDataProviderInstaller>();
  container.Install<CalendarBonusInstaller>();
  container.Install<LocationFocusInstaller>();
  auto raids = RaidInstaller::Shipped();
  container.Install(raids);
  // The raid's view of the fight scene's manager and HUD and of the game root's sessions, fight manager and
  // board.
  container.BindInterfacesTo<RaidFightSurfaceProvider>().AsSingle();
  container.BindInterfacesTo<RaidGameSession>().AsSingle();
  container.BindInterfacesTo<RaidGameRoot>().AsSingle();
  container.BindInterfacesTo<RaidSquadWalk>().AsSingle();
  container.BindInterfacesTo<RaidFightHudView>().AsSingle();
#ifdef DROMAK_DEVELOPER_INSTALLERS
  container.Install<RaidDeveloperToolsInstaller>();
#endif
  container.BindInterfacesTo<MinigameBoard>().AsSingle();
  container.Install<FortuneWheelInstaller>();
  container.Install<ThimblesInstaller>();
  container.Install<PlayerTimeTrackingInstaller>();
  container.Install<ShopNewInstaller>();
  container.Install<OffersSystemInstaller>();
  // The special offers' icons, which the special-offer visuals read.
  container.BindInstance(SpecialOffersSo::Load(engine::Application::AppDataPath() + "/content/special_offers.json"));
  container.Install<SpecialOffersInstaller>();
  container.Install<SpecialOfferDataInstaller>();
  container.Install<StarterPackInstaller>();
  container.Install<MonetizationInstaller>();
  container.Install<PremiumPackInstaller>();
  container.Install<OfflineBonusInstaller>();
  container.Install<PiggyBankInstaller>();
  container.Install<GiftForPurchaseLiveOpsInstaller>();
  container.Install<CdnRoutingInstaller>(CdnRoutingSettings::Load());
  container.Install<RemoteAssetsInstaller>(RemoteAssetsInstallerSettings());
  // The app-wide pool: features list their templates in it; the game's start puts it in use.
  container.BindInstance(std::make_shared<Pool>());
  container.Install<SoundInstaller>(engine::Application::AppDataPath() + "/content/sounds.json");
  container.Install<CharacterModelInstaller>();
  container.Install<UIKitInstaller>(engine::Application::AppDataPath() + "/content/color_presets.json");
  container.Install<SwipeDetectionInstaller>();
  container.Install<HudInstaller>();
  container.Install<AnnouncementBannerInstaller>();
  container.Install<AnnouncementsInstaller>();
  container.Install<CharacterSelection::CharacterSelectionInstaller>();
  container.Install<ProfileScreenInstaller>();
  container.Install<AvatarInstaller>();
  container.Install<Settings::SettingsInstaller>();
  container.Install<RewardViewInstaller>(engine::Application::AppDataPath() + "/content/color_presets.json");
  container.Install<TutorialInstaller>();
  container.Install<TooltipInstaller>();
  // The HUD's tooltip buttons, over the tooltip controller.
  container.Install<TooltipHudInstaller>();
  // The HUD's place providers, then the lookup that takes them.
  container.Install<PlaceHolderProvidersInstaller>();
  // After the HUD and the features, whose place providers the facade takes.
  container.Install<PlaceHolderInstaller>();
  container.Install<PopupQueueSystemInstaller>();
#ifdef DROMAK_DEVELOPER_INSTALLERS
  container.Install<FeatureAutoShowTestInstaller>();
#endif
  container.Install<WidgetSlotsInstaller>(
      HudWidgetRegistry::Load(engine::Application::AppDataPath() + "/content/hud_widgets.json"));
  container.Install<AlertPopupInstaller>();
#ifdef DROMAK_DEVELOPER_INSTALLERS
  container.Bind<TransitionScreenCheats>().AsSingle().NonLazy();
  container.Bind<QuestCheats>().AsSingle().NonLazy();
#endif
  container.Install<HardUpdateInstaller>();
  container.Install<InitializableInstaller>();
  container.Install<StartupInstaller>();
  container.Install<TimeProviderInstaller>();
  // Last, so that the locator, created when the container is built, sees every binding above.
  container.Install<ServiceLocatorInstaller>();
}

}  // namespace app
