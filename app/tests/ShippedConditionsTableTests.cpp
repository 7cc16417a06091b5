#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/MonetizationInstaller.h"
#include "board/HeroInstaller.h"
#include "characters/roster/DromaksInstaller.h"
#include "config/EmbeddedRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "config/IUniversalConditionsController.h"
#include "config/conditions/UniversalConditionsInstaller.h"
#include "core/IGameTime.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "core/TimeProviderInstaller.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/rewards/CaseMigrationSystemInstaller.h"
#include "economy/rewards/LootboxInstaller.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "features/homeinterior/OfflineBonusDataProvider.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/premium/PremiumBinaryCodec.h"
#include "features/premium/PremiumDataProvider.h"
#include "features/premium/PremiumLocalizationProvider.h"
#include "features/premium/PremiumSkuCatalog.h"
#include "engine/rx/Subject.h"
#include "features/shop/IPremiumPackController.h"
#include "sdk/store/PaymentChannel.h"
#include "features/raids/RaidStorage.h"
#include "features/offers/OffersSystemInstaller.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/PiggyBankAccumulatorController.h"
#include "features/offers/piggybank/PiggyBankDataProvider.h"
#include "features/offers/piggybank/PiggyBankStorage.h"
#include "features/shop/ShopNewInstaller.h"
#include "fight/FightStorage.h"
#include "platform/AbstractEventController.h"
#include "player/AuthorityInstaller.h"
#include "player/PlayerStatsInstaller.h"
#include "player/PlayerTimeTrackingInstaller.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/EncryptionSettings.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/GameReadiness.h"
#include "startup/ViewProvider.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"
#include "tests/support/ServerClockStub.h"
#include "tests/support/SourceTree.h"
#include "ui/IHudState.h"
#include "ui/widgetslots/WidgetSlotsController.h"
#include "ui/widgetslots/WidgetSlotsDataProvider.h"
#include "worldmap/districts/GlobalMapInstaller.h"

namespace shipped_conditions_table_tests {

// The weekly calendar of a player who has not started it yet: nothing to claim. Its real controller reads
// the pass save, which this test does not load.
class CalendarNotStarted final : public ICalendarBonusController {
 public:
  std::int32_t Progress() const override { return 0; }
  std::int32_t MaxLevel() const override { return 7; }
  bool IsPremium() const override { return false; }
  void GrantDailyProgress() override {}
  void ResetIfNeeded() override {}
  engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)>) override { co_return false; }
  void Initialize() override {}
  bool TryClaimReward(std::pair<std::int32_t, std::int32_t>) override { return false; }
  engine::Event<>& OnProgressChanged() override { return progress; }
  engine::Event<const std::string&>& OnTimerChanged() override { return timer; }
  void ClaimAllRewards() override {}
  ShopData GetPremiumShopData() const override { return {}; }
  void HandleItemPurchased(const std::string&) override {}
  std::vector<BattlePassLineModel> GetCalendarBonusLines() const override { return {}; }
  bool CanClaimReward() const override { return false; }
  bool IsUnlockConditionSatisfied() const override { return true; }

  engine::Event<> progress;
  engine::Event<const std::string&> timer;
};

// The premium pack of a player it is not offered to. Its real offer stands on the HUD, the store and the
// views, which this test has none of.
class PremiumPackNotListed final : public IPremiumPackController {
 public:
  engine::Event<>& OnBecameAvailable() override { return available; }
  std::string SubscriptionId() const override { return {}; }
  bool IsConditionsSatisfied() const override { return false; }
  engine::Task<> WaitAndInitialize() override { return engine::CompletedTask(); }
  void Show(bool) override {}
  bool IsReady() const override { return true; }
  std::string OfferId() const override { return {}; }
  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::PremiumPack; }
  void Add() override {}
  void Confiscate() override {}
  bool ShouldHideOffer() override { return true; }
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return updated.AsObservable(); }
  std::string Timer() override { return {}; }

  engine::Event<> available;
  engine::rx::Subject<ESpecialOfferType> updated;
};

// The game clock as the device's, never confirmed by a server.
class DeviceGameTime final : public IGameTime {
 public:
  engine::DateTime UtcNow() const override { return TimeManager::UtcNow(); }
  bool IsVerified() const override { return false; }
  engine::Event<>& Verified() override { return verified; }
  engine::Event<> verified;
};

// The condition types over the game's own data sources, reading the shipped table.
TEST(ShippedConditionsTableTest, LoadsCleanAndAnswersForANewPlayer) {
  // The shop's installer registers its view templates, which live in the running player's scenes.
  testing_support::Harness h;
  h.Boot();
  auto clock = std::make_shared<engine::VirtualTimeSource>(
      engine::DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  engine::TimeSource::Set(clock);
  TimeManager::ResetForTests();
  testing_support::ShippedData shipped;
  engine::TestDataFolder data;
  auto configs = std::make_shared<EmbeddedRemoteConfigs>(std::make_shared<AESEncryption>(
      EncryptionSettings{"0123456789abcdef0123456789abcdef", "fedcba9876543210"}));
  configs->FetchRemoteConfigs(RemoteConfigsSettings::LoadBuild(), "1.2.3");
  engine::di::Container container;
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(configs));
  container.Install<UniversalConditionsInstaller>();
  container.Install<PlayerStatsInstaller>();
  container.Install<AuthorityInstaller>();
  container.Install<PlayerTimeTrackingInstaller>();
  // What the play-time tracking waits for, as the boot binds it.
  container.BindInterfacesTo<GameReadiness>().AsSingle();
  // The offline bonus rows the offline-time rows read.
  container.BindInterfacesTo<OfflineBonusDataProvider>().AsSingle();
  container.Bind<ICalendarBonusController>().To<CalendarNotStarted>().AsSingle();
  // The shop rows, purchase records and premium the purchase and premium rows read.
  container.Install<ShopNewInstaller>();
  // The shop's content never arrives here, so its not-enough popup waits for it.
  container.Bind<IRemoteAssetsManager>().FromInstance(std::make_shared<testing_support::GroupWaitAssets>());
  // The named timers the offers run on, over a server clock that stays off.
  container.Bind<IServerClock>().FromInstance(std::make_shared<testing_support::ServerClockStub>());
  container.Install<TimeProviderInstaller>();
  // The terms the offers' window reads.
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  // The HUD's widget slots, where the running offers put their widgets.
  container.BindInterfacesTo<WidgetSlotsDataProvider>().AsSingle();
  container.BindInterfacesTo<WidgetSlotsController>().AsSingle();
  container.BindInterfacesTo<ViewProvider>().AsSingle();
  container.Install<OffersSystemInstaller>();
  container.Install<app::MonetizationInstaller>();
  // Premium's products, perks and texts, as the premium pack's installer binds them.
  container.BindInterfacesTo<PremiumSkuCatalog>().AsSingle();
  container.BindInterfacesTo<PremiumDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<PremiumBinaryCodec>().AsSingle();
  container.BindInterfacesTo<PremiumLocalizationProvider>().AsSingle();
  container.Bind<IPremiumPackController>().To<PremiumPackNotListed>().AsSingle();
  // The piggy bank's rows and save, which its milestone rows read.
  container.BindInterfacesTo<PiggyBankStorage>().AsSingle();
  container.BindInterfacesTo<PiggyBankDataProvider>().AsSingle();
  container.Bind<IPiggyBankAccumulatorController>().To<PiggyBankAccumulatorController>().AsSingle();
  container.Bind<IGameTime>().FromInstance(std::make_shared<DeviceGameTime>());
  // The fight save the lose-streak rows read.
  container.BindInterfacesTo<FightStorage>().AsSingle();
  // The raid save the raid difficulty rows read.
  container.BindInterfacesTo<RaidStorage>().AsSingle();
  // The hero level the conditions and the rewards read.
  container.Install<HeroInstaller>();
  // The roster the character conditions read.
  container.Install<DromaksInstaller>();
  // The lootbox opening that the lootbox event controller listens to, and the analytics it sends to.
  // The old cases the lootboxes take over at start are kept app-wide.
  container.Install<CaseMigrationSystemInstaller>();
  container.Install<LootboxInstaller>();
  container.Bind<IAnalyticsEventDispatcher>().FromInstance(std::make_shared<testing_support::NullAnalyticsDispatcher>());
  container.Install<GlobalMapInstaller>();
  // The balances the currency rows read, reached through the service locator as in the game.
  container.Install<EconomyInstaller>();
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();

  engine::LogCapture log;
  for (const auto& provider : container.ResolveAll<IConfigDataProviderInitializer>())
    provider->InitializeConfig();
  // The analytics event controllers wait for a running game, which this test has none of.
  for (const auto& service : container.ResolveAll<IInitializable>())
    if (!dynamic_cast<AbstractEventController*>(service.get())) service->Initialize();
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0u) << log.Dump();

  auto& controller = *container.Resolve<IUniversalConditionsController>();
  const auto& ids = container.Resolve<IUniversalConditionsDataProvider>()->AllConditionIDs();
  for (const char* named : {"fight_speed_15", "fight_speed_20", "fight_speed_30", "rate_us_unlock"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), named), ids.end()) << named;
  // A player on the first district without purchases or premium; every shipped row evaluates cleanly.
  EXPECT_FALSE(controller.IsConditionSatisfied("fight_speed_15"));
  EXPECT_FALSE(controller.IsConditionSatisfied("fight_speed_30"));
  EXPECT_TRUE(controller.IsConditionSatisfied("no_purchase_yet"));
  EXPECT_TRUE(controller.IsConditionSatisfied("premium_inactive"));
  // The raids open once the hero's card reaches their level, and their first difficulty with them; the second
  // raid and the harder levels open later.
  EXPECT_FALSE(controller.IsConditionSatisfied("raid_unlock"));
  EXPECT_TRUE(controller.IsConditionSatisfied("raid_diff_1"));
  EXPECT_FALSE(controller.IsConditionSatisfied("raid_market_unlock"));
  EXPECT_FALSE(controller.IsConditionSatisfied("raid_diff_2"));
  for (const std::string& id : ids) controller.IsConditionSatisfied(id);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  TimeManager::ResetForTests();
  engine::TimeSource::ResetToReal();
}

}  // namespace shipped_conditions_table_tests
