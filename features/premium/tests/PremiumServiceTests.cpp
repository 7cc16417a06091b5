/*
 * Exercises how premium is granted, kept, announced, revoked and saved, using a real
 * PremiumService over a real shop storage. A grant passes through ApplyDate into a record and, by
 * sku, into the legacy dates, and the service's end is the latest of the two. The fixture collects
 * activity changes and counts change events, while the clock moves only by assignment. Later
 * fixtures build on the first and add the gift handler and then the developer console commands,
 * all working on that same service, storage and clock. The tests therefore compare both the
 * service's answers and what lies in the storage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IGameTime.h"
#include "core/ServiceLocator.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "startup/foundation/GameConfigSO.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/RewardContainer.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/premium/PremiumAdminGrant.h"
#include "features/premium/PremiumCheats.h"
#include "features/premium/PremiumService.h"
#include "features/premium/PremiumSubscriptionSource.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopStorage.h"
#include "playerdata/SaveJsonSettings.h"

namespace premium_service_tests {

using engine::DateTime;
using engine::TimeSpan;

// Every expected end is counted from this fixed instant, so no result depends on the machine's
// date.
const DateTime kNow(2026, 4, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
const TimeSpan kDay(1, 0, 0, 0);

// The verified flag and its event are separate: setting the flag announces nothing, so a test that
// confirms the clock has to raise the event as well.
class Clock final : public IGameTime {
 public:
  DateTime UtcNow() const override { return now; }
  bool IsVerified() const override { return verified; }
  engine::Event<>& Verified() override { return verifiedEvent; }
  DateTime now = kNow;
  bool verified = true;
  engine::Event<> verifiedEvent;
};

// The premium service over a loaded shop save and a virtual game clock, hearing what it announces.
class PremiumServiceTest : public ::testing::Test {
 protected:
  PremiumServiceTest() {
    storage->SetData(ModelObject::Of(model));
    Make();
  }

  // Builds a new service over the storage and clock already in place and listens to it. Calling it
  // again replaces the service and both subscriptions, while announced and changed carry on from
  // their earlier values.
  void Make() {
    service = std::make_unique<PremiumService>(storage, clock);
    activeSubscription = service->ActiveChanged().Subscribe([this](bool active) { announced.push_back(active); });
    changedSubscription = service->Changed().Subscribe([this] { ++changed; });
  }

  std::shared_ptr<ShopModel> model = std::make_shared<ShopModel>();
  std::shared_ptr<ShopStorage> storage = std::make_shared<ShopStorage>();
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::unique_ptr<PremiumService> service;
  std::vector<bool> announced;
  int changed = 0;
  // Declared after the service and the counters, so the subscriptions are destroyed before the
  // things their callbacks write to.
  engine::rx::Disposable activeSubscription;
  engine::rx::Disposable changedSubscription;
};

TEST_F(PremiumServiceTest, TheEndIsTheLatestOfTheRecordAndTheLegacyDates) {
  EXPECT_FALSE(service->EndUtc());
  EXPECT_EQ(service->Source(), EPremiumSource::None);
  EXPECT_FALSE(service->IsActive());

  // The record ended on 31 March and the legacy date lies on 2 April. The later one wins, and the
  // source follows it: Legacy, not the record's Admin.
  auto record = std::make_shared<PremiumEntitlementSaveData>();
  record->EndUtc = kNow - kDay;
  record->Source = EPremiumSource::Admin;
  storage->SetPremium(record);
  storage->SetLegacyEndDate("premium_old", kNow + kDay);
  EXPECT_EQ(service->EndUtc(), kNow + kDay);
  EXPECT_EQ(service->Source(), EPremiumSource::Legacy) << "only the legacy date knows that end";
  EXPECT_TRUE(service->IsActive());
}

// Grants one after another on the virtual clock, each with what it stores and answers.
TEST_F(PremiumServiceTest, GrantsOnlyEverMoveTheEndLaterAndRepeatedReportsStoreNothing) {
  // The steps build on each other's state, and the two offsets have different bases: fromNow
  // counts from the clock at that step, expectedEndFromStart from kNow. After the 5 s advance in
  // the second step, a 30-day pack therefore ends at 30 days and 5 s.
  const struct {
    const char* what;
    TimeSpan clockAdvance;
    EPremiumSource source;
    TimeSpan fromNow;
    const char* sku;
    bool stored;
    TimeSpan expectedEndFromStart;
    EPremiumSource expectedSource;
  } steps[] = {
      {"a 30-day pack", {}, EPremiumSource::Xsolla, kDay * 30, "premium_web", true, kDay * 30, EPremiumSource::Xsolla},
      {"the same pack reported again", TimeSpan(0, 0, 5), EPremiumSource::Xsolla, kDay * 30, "premium_web", false,
       kDay * 30, EPremiumSource::Xsolla},
      {"45 s later", {}, EPremiumSource::Xsolla, kDay * 30 + TimeSpan(0, 0, 40), "premium_web", false, kDay * 30,
       EPremiumSource::Xsolla},
      {"2 min later", {}, EPremiumSource::Admin, kDay * 30 + TimeSpan(0, 2, 10), "gift", true,
       kDay * 30 + TimeSpan(0, 2, 15), EPremiumSource::Admin},
      {"an earlier end", {}, EPremiumSource::Quvix, kDay, "", false, kDay * 30 + TimeSpan(0, 2, 15),
       EPremiumSource::Admin},
  };
  const DateTime start = kNow;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    clock->now = clock->now + step.clockAdvance;
    // A small gain is taken for a repeat of the same report. Ends 5 s and 45 s later than the
    // stored one are refused, while 2 min 15 s later (5 s of clock plus 2 min 10 s) is stored. The
    // last step ends far earlier, so it changes neither the end nor the source.
    EXPECT_EQ(service->ApplyDate(step.source, clock->now + step.fromNow, step.sku, false, true), step.stored);
    EXPECT_EQ(service->EndUtc(), start + step.expectedEndFromStart);
    EXPECT_EQ(service->Source(), step.expectedSource);
  }
  EXPECT_EQ(announced, std::vector<bool>{true}) << "activity is announced once per change";
  // Two of the five steps are stored, the first and the fourth. The fourth finds premium already
  // active, so it raises Changed but announces no activity.
  EXPECT_EQ(changed, 2);
  DateTime legacy;
  EXPECT_TRUE(storage->TryGetSubscriptionEndDate("premium_web", legacy)) << "older versions find the grant";
}

TEST_F(PremiumServiceTest, ARenewingSubscriptionKeepsADayOfGraceAndAOneTimeGrantOverItMovesOnlyTheEnd) {
  const DateTime renewal = kNow + kDay * 30;
  ASSERT_TRUE(service->ApplyDate(EPremiumSource::GooglePlay, renewal, "premium_sub", true, false));
  EXPECT_EQ(service->EndUtc(), renewal + kDay);
  EXPECT_TRUE(service->AutoRenewing());
  EXPECT_EQ(service->SubscriptionSku(), "premium_sub");

  // The renewal window is the day of grace, from day 30 up to but not including day 31. Premium is
  // still active inside it and stops exactly at its end, not a moment later.
  const struct {
    TimeSpan at;
    bool inWindow;
    bool active;
  } window[] = {{kDay * 29, false, true}, {kDay * 30, true, true}, {kDay * 30 + TimeSpan(23, 59, 0), true, true},
                {kDay * 31, false, false}};
  for (const auto& w : window) {
    clock->now = kNow + w.at;
    EXPECT_EQ(service->IsInRenewalWindow(), w.inWindow);
    EXPECT_EQ(service->IsActive(), w.active);
  }

  // The clock goes back so that the subscription is running again when the gift arrives. The gift
  // ends on day 60, later than day 31, so the end moves, and it moves to exactly day 60 because a
  // one-time grant gets no day of grace.
  clock->now = kNow;
  ASSERT_TRUE(service->ApplyDate(EPremiumSource::Admin, kNow + kDay * 60, "gift", false, true));
  EXPECT_EQ(service->EndUtc(), kNow + kDay * 60);
  EXPECT_EQ(service->Source(), EPremiumSource::GooglePlay) << "the running subscription stays the source";
  EXPECT_TRUE(service->AutoRenewing());
  EXPECT_EQ(service->SubscriptionSku(), "premium_sub");
}

// With the device 3 days ahead, a 30-day pack is stored until day 33; once the clock is confirmed
// the end is pulled back to day 30, which is a second change. With the device 3 days behind, the
// pack is stored until day 27 and stays there, so there is one change. Confirmation shortens an
// end but does not lengthen it.
TEST_F(PremiumServiceTest, AGrantOnAnUnconfirmedClockIsReanchoredWhenTheClockIsConfirmed) {
  const struct {
    const char* what;
    TimeSpan deviceAhead;
    TimeSpan expectedEndFromNow;
    int changes;
  } cases[] = {{"3 days ahead", kDay * 3, kDay * 30, 2}, {"3 days behind", -kDay * 3, kDay * 27, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves an end on day 30, and a grant until day 27 would be refused against
    // it. The counter is reset after the revoke, so the revoke's own change is not counted.
    service->Revoke();
    changed = 0;
    clock->verified = false;
    clock->now = kNow + c.deviceAhead;
    ASSERT_TRUE(service->ApplyDate(EPremiumSource::Xsolla, clock->now + kDay * 30, "premium_web", false, true));
    EXPECT_TRUE(storage->Premium()->GrantedOnUnverifiedClock);

    // The time and the flag are set before the event, because the service corrects the end while
    // the event is being raised.
    clock->now = kNow;
    clock->verified = true;
    clock->verifiedEvent.Raise();
    // The mark is removed in both cases, even when the end did not have to move.
    EXPECT_FALSE(storage->Premium()->GrantedOnUnverifiedClock);
    EXPECT_EQ(service->EndUtc(), kNow + c.expectedEndFromNow);
    DateTime legacy;
    ASSERT_TRUE(storage->TryGetSubscriptionEndDate("premium_web", legacy));
    EXPECT_EQ(legacy, *service->EndUtc()) << "the legacy date moves with the record";
    EXPECT_EQ(changed, c.changes);
  }
}

TEST_F(PremiumServiceTest, ThePacksCommonIdGetsNoLegacyDateAndRevokeEmptiesEverything) {
  // One grant can carry several skus. The empty one and the pack's common id are passed over for
  // the legacy dates, and "premium_web" gets the date.
  ASSERT_TRUE(service->ApplyDate(EPremiumSource::Xsolla, kNow + kDay, {"", "premiumpack_1", "premium_web"}));
  EXPECT_EQ(storage->LegacyEndDates().count("premiumpack_1"), 0u);
  EXPECT_EQ(storage->LegacyEndDates().count("premium_web"), 1u);
  EXPECT_EQ(service->SubscriptionSku(), "") << "a one-time pack is no subscription";

  service->Revoke();
  EXPECT_FALSE(service->EndUtc());
  EXPECT_TRUE(storage->LegacyEndDates().empty());
  // There is nothing left to end, so this second call must not add another false to the
  // announcements.
  service->Revoke();
  EXPECT_EQ(announced, (std::vector<bool>{true, false})) << "false only when premium was active";
}

TEST_F(PremiumServiceTest, APassedEndIsAnnouncedOnRefreshAndALoadedSaveIsAnnouncedOnce) {
  ASSERT_TRUE(service->ApplyDate(EPremiumSource::Admin, kNow + TimeSpan(0, 10, 0), "gift", false, true));
  // One minute past the end. Activity is compared with the last announced state only when
  // something asks for it, here RefreshActive, and the second refresh finds no difference to
  // announce.
  clock->now = kNow + TimeSpan(0, 11, 0);
  EXPECT_EQ(announced, std::vector<bool>{true}) << "nothing is raised by the clock alone";
  service->RefreshActive();
  service->RefreshActive();
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));

  auto loaded = std::make_shared<ShopModel>();
  // Loading a save that holds just a legacy date is enough to turn premium on, and the load itself
  // announces it without a refresh.
  loaded->SubscriptionEndDateTimes["premium_web"] = clock->now + kDay;
  storage->SetData(ModelObject::Of(loaded));
  EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
}

TEST_F(PremiumServiceTest, GrantsBeforeTheSaveLoadsAreRefusedAndAGrantWithoutSkuIsStoredWithAnError) {
  engine::LogCapture log;
  // This storage never gets SetData, which is the state before the save is loaded.
  auto unloaded = std::make_shared<ShopStorage>();
  PremiumService early(unloaded, clock);
  EXPECT_FALSE(early.ApplyDate(EPremiumSource::Admin, kNow + kDay, "gift", false, true));
  // The Russian message says that ApplyDate came before the save was loaded and that the date was
  // not written. It names the source and the sku.
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PremiumService] ApplyDate до загрузки сейва (Admin, gift) — дата не записана"));
  EXPECT_FALSE(early.ApplyDate(EPremiumSource::None, kNow + kDay, "gift", false, true));
  // This service has its save loaded, so the refusal here is due to the default DateTime.
  EXPECT_FALSE(service->ApplyDate(EPremiumSource::Admin, DateTime(), "gift", false, true));

  // The legacy dates are keyed by sku, so without one the record is the only place that holds this
  // grant. It is accepted all the same, and the error tells that the copy is missing.
  EXPECT_TRUE(service->ApplyDate(EPremiumSource::Admin, kNow + kDay, "", false, true));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PremiumService] ApplyDate без sku (Admin): копии в старое поле "
                                                   "нет, дату не найдёт WebGL 1.42"));
  EXPECT_TRUE(storage->LegacyEndDates().empty());
}

// An unknown number, an unknown name or a value of the wrong type reads as Legacy rather than
// failing, and null reads as None. Names ignore case, as "admin" shows. 4294967298 is 2^32 + 2 and
// would turn into 2 if cut to 32 bits, so the range has to be judged before narrowing. Digits
// inside a string count as a name, so "7" is unknown.
TEST(PremiumSourceJsonTest, StoredSourcesReadLenientlyAndWriteByName) {
  const struct {
    const char* json;
    EPremiumSource source;
  } cases[] = {{"5", EPremiumSource::Xsolla},     {"42", EPremiumSource::Legacy},
               {"null", EPremiumSource::None},    {"\"admin\"", EPremiumSource::Admin},
               {"\"Steam\"", EPremiumSource::Legacy}, {"true", EPremiumSource::Legacy},
               {"4294967298", EPremiumSource::Legacy}, {"\"7\"", EPremiumSource::Legacy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(PremiumSourceJsonConverter::Read(engine::json::Parse(c.json)), c.source);
    // The same value is read once more as part of a whole record, to show that a bad source does
    // not cost the player the stored end.
    const auto record = engine::serialization::FromJson<PremiumEntitlementSaveData>(
        engine::json::Parse(std::string(R"({"EndUtc":"2030-01-01T00:00:00Z","Source":)") + c.json + "}"),
        SaveJsonSettings());
    EXPECT_EQ(record.EndUtc, DateTime(2030, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc)) << "the end still counts";
  }
  PremiumEntitlementSaveData record;
  record.Source = EPremiumSource::GooglePlay;
  // Sources are written by name, although numbers are still accepted when reading.
  EXPECT_EQ(engine::serialization::ToJson(record, SaveJsonSettings())["Source"], "GooglePlay");
}

// The store's premium products as the shop lists them.
class Skus final : public IPremiumSkuCatalog {
 public:
  // Does not look at pack: clearing the list plays a shop without the premium pack, while this
  // answer stays the same.
  bool IsPremiumSku(const std::string& sku) const override { return sku == "premiumpack_1"; }
  std::vector<std::string> AllPremiumSkus() const override { return pack; }
  // The order counts, because the first product is the one reported when there is no store
  // subscription.
  std::vector<std::string> pack{"premiumpack_1", "premiumpack_web"};
};

// The analytics' subscription: the store subscription premium came from, else the pack's first product.
TEST_F(PremiumServiceTest, TheSubscriptionIsTheStoreSubscriptionHeldOrElseThePremiumPacksProduct) {
  struct Case {
    const char* name;
    EPremiumSource source;
    const char* sku;
    bool packListed;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"a renewing store subscription", EPremiumSource::GooglePlay, "premium_sub", true, "premium_sub"},
      {"a grant", EPremiumSource::Admin, "gift", true, "premiumpack_1"},
      {"a grant with no pack in the shop", EPremiumSource::Admin, "gift", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty save. The subscription of the first case runs to day 31 with
    // its day of grace, so the 30-day grants after it would otherwise be refused as earlier.
    model = std::make_shared<ShopModel>();
    storage->SetData(ModelObject::Of(model));
    Make();
    // The renewing flag follows from the source, so the GooglePlay case is the only one that
    // counts as a store subscription.
    ASSERT_TRUE(service->ApplyDate(c.source, kNow + kDay * 30, c.sku, c.source == EPremiumSource::GooglePlay, false));
    auto skus = std::make_shared<Skus>();
    if (!c.packListed) skus->pack.clear();
    // The fixture owns the service; the source only reads it.
    const std::shared_ptr<IPremiumService> premium(service.get(), [](IPremiumService*) {});
    const PremiumSubscriptionSource source(engine::di::Lazy<IPremiumService>([premium] { return premium; }),
                                           engine::di::Lazy<IPremiumSkuCatalog>([skus] {
                                             return std::static_pointer_cast<IPremiumSkuCatalog>(skus);
                                           }));
    EXPECT_EQ(source.SubscriptionId(), c.expected);
  }
}

// ----- Gifted premium -----

class PackDays final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType type) const override { return type == EMiscType::PremiumPackDays ? &days : nullptr; }
  bool HasValue(EMiscType type) const override { return type == EMiscType::PremiumPackDays; }
  // The length of one pack in days, and so the factor behind the expected ends: 3 packs give 90
  // days.
  engine::Value days = std::int32_t{30};
};

class PremiumGiftTest : public PremiumServiceTest {
 protected:
  static RewardContainerPtr Gift(const std::string& id, EItemType type, std::int32_t packs) {
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    reward->ItemType = type;
    reward->CountMin = packs;
    return reward;
  }
  // Holds the fixture's service without owning it; the empty deleter leaves destruction to the
  // fixture. The base class is constructed first, so the service exists here. Calling Make()
  // afterwards would destroy the service this grant points to.
  PremiumAdminGrant grant{std::shared_ptr<IPremiumService>(service.get(), [](IPremiumService*) {}), std::make_shared<Skus>(),
                          std::make_shared<PackDays>(), clock};
};

// The end is packs times 30 days, with a count of 0 taken as 1. Gifts in one list compete instead
// of adding up: 2 packs and 1 pack give 60 days, not 90. Entries that are null or of another item
// type are skipped.
TEST_F(PremiumGiftTest, EachSubscriptionGiftGrantsItsPacksOfDaysAndTheLongestGiftWins) {
  const struct {
    const char* name;
    RewardContainerList gift;
    std::optional<TimeSpan> grants;  // none: premium stays off
  } cases[] = {
      {"no packs counts as one", {Gift("g0", EItemType::Subscription, 0)}, kDay * 30},
      {"one pack", {Gift("g1", EItemType::Subscription, 1)}, kDay * 30},
      {"three packs", {Gift("g3", EItemType::Subscription, 3)}, kDay * 90},
      {"two gifts do not add up",
       {Gift("g2", EItemType::Subscription, 2), Gift("g1", EItemType::Subscription, 1)}, kDay * 60},
      {"other items grant nothing", {Gift("rub", EItemType::RUB, 5), nullptr}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the 90 days of one case would outlast the 60 of the next, and the shorter grant
    // would be ignored.
    service->Revoke();
    grant.Grant(c.gift);
    if (!c.grants) {
      EXPECT_FALSE(service->IsActive());
      continue;
    }
    EXPECT_EQ(service->EndUtc(), kNow + *c.grants);
    EXPECT_EQ(service->Source(), EPremiumSource::Admin);
    // The gift carries the catalog's products as its skus. Only "premiumpack_web" gets a legacy
    // date, since the pack's common id is kept out of them.
    const auto& legacy = storage->LegacyEndDates();
    ASSERT_TRUE(legacy.contains("premiumpack_web"));
    EXPECT_EQ(legacy.at("premiumpack_web"), kNow + *c.grants);
    EXPECT_FALSE(legacy.contains("premiumpack_1"));
  }
}

TEST_F(PremiumGiftTest, ALongerRunningPremiumIsKeptAndACountOfPacksAboveTenYearsIsCut) {
  service->ApplyDate(EPremiumSource::Admin, kNow + kDay * 200, std::vector<std::string>{"premiumpack_web"});
  engine::LogCapture log;
  // 30 days are fewer than the 200 already running, so the end stays. The log line gives the days
  // of the gift but the end that is in force: 1 April plus 200 days is 18 October.
  grant.Grant({Gift("short", EItemType::Subscription, 1)});
  EXPECT_EQ(service->EndUtc(), kNow + kDay * 200);
  EXPECT_TRUE(log.ContainsPart("[PremiumAdminGrant] short: +30 дн. → до 2026-10-18T12:00:00.0000000Z (Admin)")) << log.Dump();

  // 100000 packs of 30 days make 3000000 days, which are cut to 3650, that is 10 times 365. That
  // is still later than 200 days, so the end moves.
  grant.Grant({Gift("typo", EItemType::Subscription, 100000)});
  EXPECT_EQ(service->EndUtc(), kNow + kDay * 3650);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[PremiumAdminGrant] typo: 3000000 days is above the limit, 3650 days are granted"))
      << log.Dump();
}

// ----- The developer commands -----

class PremiumCheatsTest : public PremiumGiftTest {
 protected:
  PremiumCheatsTest() {
    // The commands must act on the very objects the tests inspect, so the fixture's service, clock
    // and storage are bound rather than new ones. PremiumCheats itself is handed just the console
    // and the config, so the bindings and the locator are in place before it is created.
    container.Bind<IPremiumService>().FromInstance(std::shared_ptr<IPremiumService>(service.get(), [](IPremiumService*) {}));
    container.Bind<IGameTime>().FromInstance(std::static_pointer_cast<IGameTime>(clock));
    container.Bind<IPremiumEntitlementStorage>().FromInstance(std::static_pointer_cast<IPremiumEntitlementStorage>(storage));
    container.Bind<IPremiumSkuCatalog>().FromInstance(std::static_pointer_cast<IPremiumSkuCatalog>(std::make_shared<Skus>()));
    locator = std::make_unique<ServiceLocator>(container);
    auto config = std::make_shared<GameConfigSO>();
    // The commands are registered in a Stage build; a Prod build leaves them out.
    config->BuildEnvironment = EBuildEnvironment::Stage;
    cheats = std::make_unique<PremiumCheats>(console, config);
  }
  // The answer's lines, joined.
  std::string Run(const std::string& line) {
    std::string text;
    for (const std::string& answer : console->Execute(line).lines) text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  // Members are destroyed in reverse order, so the commands go first and the locator goes before
  // the container it was built from.
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<PremiumCheats> cheats;
};

// The seconds are held between 1 and 86400, one day: 0 and -3 become 1, and 100000 becomes 86400.
// The command brings a 30-day end forward, which ApplyDate refuses to do, and still keeps Admin as
// the source.
TEST_F(PremiumCheatsTest, ExpireInEndsAOneTimePremiumWithinOneSecondToADayAndKeepsItsSource) {
  const struct {
    std::int32_t seconds;
    std::int32_t endsAfter;
  } cases[] = {{5, 5}, {0, 1}, {-3, 1}, {100000, 86400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    service->Revoke();
    grant.Grant({Gift("gift", EItemType::Subscription, 1)});
    Run("premium_expire_in " + std::to_string(c.seconds));
    EXPECT_EQ(service->EndUtc(), kNow.AddSeconds(c.endsAfter));
    EXPECT_EQ(service->Source(), EPremiumSource::Admin);
  }
}

TEST_F(PremiumCheatsTest, AStoreSubscriptionOrNoPremiumIsLeftAsItIs) {
  // The Russian answer says that there is no premium, and the command must not create one.
  EXPECT_EQ(Run("premium_expire_in 5"), "[PremiumCheats] premium_expire_in: премиума нет");
  EXPECT_FALSE(service->EndUtc());
  service->ApplyDate(EPremiumSource::GooglePlay, kNow + kDay * 30, "premiumpack_web", true, false);
  // The end is remembered as stored, day of grace included, so the check below shows that the
  // command left it untouched.
  const std::optional<DateTime> storeEnd = service->EndUtc();
  ASSERT_TRUE(storeEnd);
  Run("premium_expire_in 5");
  EXPECT_EQ(service->EndUtc(), storeEnd);
  EXPECT_EQ(service->Source(), EPremiumSource::GooglePlay);
}

TEST_F(PremiumCheatsTest, TheStateOfNoPremiumPrintsDashesAndOnlyAProdBuildLacksTheCommands) {
  // A missing end, subscription sku and list of legacy dates each print as a dash, while the clock
  // and the flags are printed in any case.
  EXPECT_EQ(Run("premium_state"),
            "[PremiumCheats] premium_state\n"
            "  активен: false, окно продления: false\n"
            "  до: - (сейчас 2026-04-01T12:00:00.0000000Z, время сверено: true)\n"
            "  источник: None, автопродление: false, sku подписки: -\n"
            "  старые даты по sku: -");
  auto prod = std::make_shared<GameConfigSO>();
  prod->BuildEnvironment = EBuildEnvironment::Prod;
  // A console of its own keeps the commands registered by the fixture's Stage build out of the
  // count.
  auto own = std::make_shared<engine::console::DebugConsole>();
  PremiumCheats registering(own, prod);
  EXPECT_EQ(own->Commands().size(), 1u) << "only the console's own help";
  EXPECT_EQ(console->Commands().size(), 4u) << "help and the three";
}

}  // namespace premium_service_tests
