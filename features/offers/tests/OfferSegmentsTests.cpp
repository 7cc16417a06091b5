#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "features/offers/OfferBattleConditionsStorage.h"
#include "features/offers/OfferConditionsStrategies.h"
#include "features/offers/OfferFinanceConditionsStorage.h"
#include "features/offers/OfferInteractionsStorage.h"
#include "playerdata/ModelType.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/ShopStubs.h"

namespace offer_segments_tests {

using engine::DateTime;
using engine::TimeSpan;

// Keeps stats in open maps, so a test can seed and read them directly. A stat that was never set
// reads as 0 or as the minimum date, which makes an empty object stand for a player who has never
// opened the game.
class SegmentStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    const auto found = ints.find(stat);
    return found == ints.end() ? 0 : found->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  DateTime GetStat(EPlayerStatDateTime stat) const override {
    const auto found = dates.find(stat);
    return found == dates.end() ? DateTime::MinValue() : found->second;
  }
  void SetStat(EPlayerStatDateTime stat, DateTime value) override { dates[stat] = value; }
  TimeSpan TotalTimeInGame() const override { return TimeSpan::Zero(); }
  std::map<EPlayerStatInt, std::int32_t> ints;
  std::map<EPlayerStatDateTime, DateTime> dates;
};

// Hands out references to its own public events, so the event a test raises is the very one the
// strategy subscribed to.
class SegmentEvents final : public IProductsEvents {
 public:
  engine::Event<const ShopData&, const ProductPurchaseArgs&>& ProductBuyed() override { return bought; }
  engine::Event<const PurchaseDetails&>& OnPurchaseHappened() override { return happened; }
  engine::Event<const std::string&, double>& OnStorePurchaseCompleted() override { return storeBought; }
  engine::Event<const Analytics::Data::PurchaseIAPDetails&>& OnPurchase() override { return storePurchase; }
  void ReceiveProduct(const ShopData&, const ProductPurchaseArgs&) override {}
  engine::Event<const ShopData&, const ProductPurchaseArgs&> bought;
  engine::Event<const PurchaseDetails&> happened;
  engine::Event<const std::string&, double> storeBought;
  engine::Event<const Analytics::Data::PurchaseIAPDetails&> storePurchase;
};

// Offer prices by store product.
class SegmentOfferRows final : public IOffersDataProvider {
 public:
  bool IsReady() const override { return true; }
  const std::vector<OfferGroupConfigData>& Groups() const override { return groups; }
  const std::vector<OfferConfigData>& Offers() const override { return offers; }
  bool TryGetOfferBySku(const std::string&, OfferConfigData&) const override { return false; }
  // Leaves the price untouched when the product is not listed; the caller has to go by the
  // returned flag.
  bool TryGetOfferPriceBySku(const std::string& sku, float& price) const override {
    const auto found = prices.find(sku);
    if (found == prices.end()) return false;
    price = found->second;
    return true;
  }
  bool TryGetGroup(const std::string&, OfferGroupConfigData&) const override { return false; }
  std::map<std::string, float> prices;
  std::vector<OfferGroupConfigData> groups;
  std::vector<OfferConfigData> offers;
};

class SegmentShopRows final : public ShopDataProviderStub {
 public:
  bool IsReady() const override { return true; }
  // The two lists are independent: filling only the enabled one means a lookup that asks for
  // disabled rows finds nothing, and the shop price is then missed.
  const ShopItemRows& GetAllItemsData(bool, bool includeDisabled) const override {
    return includeDisabled ? all : enabled;
  }
  ShopItemRows all, enabled;
};

// Wires one purchase strategy to fresh stubs. The member initializers run before the constructor
// body, so the stubs already exist when the strategy is built from them, although they are
// declared further down.
struct Purchases {
  Purchases() {
    strategy = std::make_shared<OfferIapPurchaseStrategy>(events, offers, shop, finance);
    strategy->Initialize();
  }
  std::shared_ptr<SegmentEvents> events = std::make_shared<SegmentEvents>();
  std::shared_ptr<SegmentOfferRows> offers = std::make_shared<SegmentOfferRows>();
  std::shared_ptr<SegmentShopRows> shop = std::make_shared<SegmentShopRows>();
  std::shared_ptr<OfferFinanceConditionsStorage> finance = std::make_shared<OfferFinanceConditionsStorage>();
  std::shared_ptr<OfferIapPurchaseStrategy> strategy;
};

// The price comes from the offer row, else the enabled shop row of that product (any letter case), else the
// billed price; the last three count for the average, every one for the largest.
TEST(OfferSegmentsTest, StorePurchasesKeepTheLastThreePricesTheirMeanAndTheLargest) {
  Purchases p;
  // The offer and shop prices differ from the 99 billed for the same products below, so a wrong
  // source would spoil the mean at once.
  p.offers->prices = {{"offer_one", 1.0f}};
  auto row = std::make_shared<ShopItemData>();
  row->Id = "pack";
  // The product is matched by this field and not by the row's id, and its capitals differ from the
  // "shop_pack" raised below.
  row->PriceValue = "Shop_Pack";
  row->GooglePlayPrice = "2.0";
  p.shop->enabled = {row};
  p.events->storeBought.Raise("offer_one", 99.0);
  p.events->storeBought.Raise("shop_pack", 99.0);
  p.events->storeBought.Raise("unknown_three", 3.0);
  // The three sources gave 1, 2 and 3, so the mean is 6 / 3 = 2.
  EXPECT_FLOAT_EQ(p.finance->AvgCheck(), 2.0f);
  p.events->storeBought.Raise("unknown_ten", 10.0);
  // The fourth purchase pushes out the oldest price, 1, and the rest stay in order of purchase: (2
  // + 3 + 10) / 3 = 5.
  EXPECT_EQ(p.finance->RecentPurchaseChecks(), (std::vector<float>{2, 3, 10}));
  EXPECT_FLOAT_EQ(p.finance->AvgCheck(), 5.0f);
  EXPECT_FLOAT_EQ(p.finance->MaxCheck(), 10.0f);
  EXPECT_TRUE(p.finance->IsFirstPurchaseMade());
  EXPECT_EQ(p.finance->DaysAfterLastPurchase(), 0);
}

// A purchase without a price keeps the checks as they are but still counts as the first purchase; a purchase
// without a product, or after the strategy was disposed, counts for nothing.
TEST(OfferSegmentsTest, APriceThatResolvesNowhereWarnsAndKeepsTheChecksButCountsThePurchase) {
  Purchases p;
  engine::LogCapture log;
  // The price of 5 alone is not enough: with no product the event is dropped before the first
  // purchase is marked.
  p.events->storeBought.Raise("", 5.0);
  EXPECT_FALSE(p.finance->IsFirstPurchaseMade());
  // A billed price of 0 does not count as a price, so with no offer or shop row the last fallback
  // fails too.
  p.events->storeBought.Raise("nothing", 0.0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[OfferIapPurchaseStrategy] Can't resolve offer price by sku 'nothing' from offers or shop."));
  EXPECT_TRUE(p.finance->IsFirstPurchaseMade());
  EXPECT_TRUE(p.finance->RecentPurchaseChecks().empty());
  EXPECT_FLOAT_EQ(p.finance->MaxCheck(), 0.0f);
  // A second set with its own finance storage is needed, because the first one already has its
  // purchase marked.
  Purchases disposed;
  disposed.strategy->Dispose();
  disposed.events->storeBought.Raise("after", 4.0);
  EXPECT_FALSE(disposed.finance->IsFirstPurchaseMade());
}

// One app start against the last opening: the streak, the days away, the days on the district and the days
// since the last purchase (only once one was made).
TEST(OfferSegmentsTest, AnAppStartCountsTheCalendarDaysSinceTheLastOpening) {
  struct Case {
    const char* what;
    TimeSpan sinceLastOpen;
    bool purchased;
    std::int32_t streak, offline, district, daysAfterPurchase;
  };
  // One in the morning makes calendar days differ from elapsed time: two hours earlier is 23:00 on
  // 9 March and counts as a new day, while thirty minutes earlier is 00:30 on the same day.
  const DateTime now(2026, 3, 10, 1, 0, 0, 0, engine::DateTimeKind::Utc);
  // Every case starts from a streak of 4, 9 days offline and 2 on the district. A three-day gap
  // resets the streak to 1, counts the 2 full days missed between the openings, and adds 3 to the
  // district days: 2 + 3 = 5. The days since a purchase grow from 2 in the same way.
  for (const Case& c : {Case{"next day", TimeSpan::FromHours(2), true, 5, 0, 3, 3},
                        Case{"three-day gap", TimeSpan::FromDays(3), true, 1, 2, 5, 5},
                        Case{"same day", TimeSpan::FromMinutes(30), true, 4, 0, 2, 2},
                        Case{"never bought", TimeSpan::FromDays(3), false, 1, 2, 5, 0}}) {
    // Taken anew for each case, since the real clock moves on between them.
    const TimeSpan offset = now - TimeManager::ClockUtcNow();
    TimeManager::SetDebugOffset(offset);
    auto stats = std::make_shared<SegmentStats>();
    stats->ints = {{EPlayerStatInt::CurrentDaysStreak, 4}, {EPlayerStatInt::DaysOffline, 9},
                   {EPlayerStatInt::DaysOnCurrentDistrict, 2}};
    // Has to follow the offset, because the last opening is measured back from the shifted time.
    stats->dates[EPlayerStatDateTime::LastTimeOpen] = TimeManager::UtcNow() - c.sinceLastOpen;
    auto finance = std::make_shared<OfferFinanceConditionsStorage>();
    // Without a purchase the count is left at its starting 0, and the expected 0 shows that the
    // app start does not raise it.
    if (c.purchased) {
      finance->SetIsFirstPurchaseMade(true);
      finance->SetDaysAfterLastPurchase(2);
    }
    // The strategy lives only for this statement; its results remain in the shared stats and
    // finance objects.
    OfferSessionUpdateStrategy(stats, finance).Initialize();
    // Put back before the checks, so the real time is in force again for whatever runs next.
    TimeManager::SetDebugOffset(TimeSpan::Zero());
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::CurrentDaysStreak), c.streak) << c.what;
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::DaysOffline), c.offline) << c.what;
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::DaysOnCurrentDistrict), c.district) << c.what;
    EXPECT_EQ(finance->DaysAfterLastPurchase(), c.daysAfterPurchase) << c.what;
  }
  // No last opening is stored here, so the stat reads as the minimum date. That has to count as a
  // first day, with a streak of 1 and no days offline, and not as a gap of many centuries.
  auto fresh = std::make_shared<SegmentStats>();
  OfferSessionUpdateStrategy(fresh, std::make_shared<OfferFinanceConditionsStorage>()).Initialize();
  EXPECT_EQ(fresh->GetStat(EPlayerStatInt::CurrentDaysStreak), 1);
  EXPECT_EQ(fresh->GetStat(EPlayerStatInt::DaysOffline), 0);
}

TEST(OfferSegmentsTest, ADistrictChangeStartsTheDaysOnTheDistrictAgain) {
  auto districts = std::make_shared<DistrictsStorageStub>();
  // Set before the strategy starts, so that district 1 is the one it begins with.
  districts->index = 1;
  auto stats = std::make_shared<SegmentStats>();
  stats->ints[EPlayerStatInt::DaysOnCurrentDistrict] = 6;
  OfferDistrictSyncStrategy sync(districts, stats);
  sync.Initialize();
  // Setting the district the player is already on must keep the 6 days; only the move to 2 clears
  // them.
  districts->SetDistrictIndex(1);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::DaysOnCurrentDistrict), 6);
  districts->SetDistrictIndex(2);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::DaysOnCurrentDistrict), 0);
  // A value other than 0 is needed to tell a counter left alone after disposal from one that was
  // reset.
  stats->ints[EPlayerStatInt::DaysOnCurrentDistrict] = 3;
  sync.Dispose();
  districts->SetDistrictIndex(3);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::DaysOnCurrentDistrict), 3);
}

// The three saves start from their new values, queue a save on every setter and are kept under their own
// model names.
TEST(OfferSegmentsTest, TheThreeConditionSavesStartNewAndQueueASaveOnEverySetter) {
  OfferFinanceConditionsStorage finance;
  OfferBattleConditionsStorage battle;
  OfferInteractionsStorage interactions;
  EXPECT_EQ(battle.CurrentBossMapId(), -1);
  EXPECT_EQ(interactions.OfferIdBuy(), "");
  int changes = 0;
  // The common storage interface lets one counter follow all three saves.
  for (IPlayerDataStorage* storage : std::vector<IPlayerDataStorage*>{&finance, &battle, &interactions})
    storage->OnDataChanged().Subscribe(&changes, [&changes](IPlayerDataStorage&) { ++changes; });
  finance.SetAvgCheck(0);
  finance.SetRecentPurchaseChecks({1, 2});
  battle.SetAttemptsOnCurrentBoss(2);
  battle.SetCurrentBossMapId(4);
  interactions.SetOfferIdNonBuy("");
  interactions.SetOfferIdBuy("offer_gambler");
  // Two setters were called on each of the three saves, and each call must report a change: 3 x 2
  // = 6.
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(finance.RecentPurchaseChecks(), (std::vector<float>{1, 2}));
  EXPECT_EQ(battle.AttemptsOnCurrentBoss(), 2);
  EXPECT_EQ(interactions.OfferIdBuy(), "offer_gambler");
  EXPECT_EQ(finance.DataType().Name(), ModelType::Of<OfferFinanceConditionsModel>().Name());
  EXPECT_NE(finance.DataType().Name(), battle.DataType().Name());
  EXPECT_NE(battle.DataType().Name(), interactions.DataType().Name());
}

}  // namespace offer_segments_tests
