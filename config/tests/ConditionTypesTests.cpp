/*
 * Runs the condition classes against a table of small player situations and checks the yes or no
 * answer of each. A case writes plain fields of one Player, MakeConditions builds the condition
 * objects over that same player, and the object matching the case's type is asked about a config
 * row made from the case's item, value and operator. The conditions see those fields only through
 * the interfaces Player implements. The fixture holds time at kNow, so ages such as "5 hours ago"
 * stay exact, and a separate test checks which condition types have an object at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/TimeSource.h"
#include "engine/rx/Subject.h"
// Every condition class.
#include "config/conditions/AccountAgeCondition.h"
#include "config/conditions/AttemptsOnCurrentBossCondition.h"
#include "config/conditions/AvgCheckCondition.h"
#include "config/conditions/CalendarBonusHasUnclaimedRewardCondition.h"
#include "config/conditions/CurrencyBalanceCondition.h"
#include "config/conditions/CurrentDaysStreakCondition.h"
#include "config/conditions/DaysAfterLastPurchaseCondition.h"
#include "config/conditions/DaysInGameCondition.h"
#include "config/conditions/DaysOfflineCondition.h"
#include "config/conditions/DaysOnCurrentDistrictCondition.h"
#include "config/conditions/DromakRarityAvailableCondition.h"
#include "config/conditions/HasDromakCondition.h"
#include "config/conditions/HasDromakLevelCondition.h"
#include "config/conditions/HasPremiumCondition.h"
#include "config/conditions/LastPurchaseCondition.h"
#include "config/conditions/LastPurchaseIdCondition.h"
#include "config/conditions/LoseStreakVovuridoCondition.h"
#include "config/conditions/LostRowCondition.h"
#include "config/conditions/MadeFirstPurchaseCondition.h"
#include "config/conditions/MaxCheckCondition.h"
#include "config/conditions/OfferGetCondition.h"
#include "config/conditions/OfferIdBuyCondition.h"
#include "config/conditions/OfferIdNonBuyCondition.h"
#include "config/conditions/OfflineBonusMinOfflineTimeToShowCondition.h"
#include "config/conditions/PiggyBankMilestoneReachedCondition.h"
#include "config/conditions/PlayerComebackCondition.h"
#include "config/conditions/PurchaseTypeMadeCondition.h"
#include "config/conditions/QuestCompleteCondition.h"
#include "config/conditions/RaidComplexityCompleteCondition.h"
#include "config/conditions/ReachMapCondition.h"
#include "config/conditions/TotalPlayDaysCondition.h"
#include "config/conditions/TotalPurchaseValueCondition.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyInstaller.h"
// The data sources the app binds until their subsystems land.
#include "board/IHeroController.h"
#include "characters/roster/DromaksStorage.h"
#include "features/homeinterior/IOfflineBonusDataProvider.h"
#include "features/offers/OffersStateStorage.h"
#include "engine/task/Task.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/raids/RaidStorage.h"
#include "fight/FightStorage.h"
#include "player/IPlayerTimeTrackingController.h"
#include "player/PlayerStatsStorage.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/ShopStubs.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace condition_types_tests {

using engine::DateTime;
using engine::TimeSpan;

// The moment the virtual clock shows in these tests. Purchase, first-open and offer dates in the
// cases are written as kNow minus or plus a span, so an expected age follows from the span alone.
// kNow is UTC, in line with the stats and offer dates it is stored into, whose names end in Utc.
const DateTime kNow(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc);

// One player whose every readable fact a case sets.
// An offline bonus band of hero levels with the seconds away it asks before it is shown.
OfflineBonusLevelConfigData OfflineBand(std::int32_t minLevel, std::int32_t maxLevel, std::int32_t minOfflineTime) {
  OfflineBonusLevelConfigData row;
  row.MinLevel = minLevel;
  row.MaxLevel = maxLevel;
  row.MinOfflineTimeToShow = minOfflineTime;
  return row;
}

// One object stands in for all these data sources, so a single shared_ptr<Player> converts to
// whichever interface a condition's constructor asks for, and they all read the same state. The
// members a case needs return a field; the rest are there because the interfaces are abstract, and
// they do nothing or return a fixed neutral value. A new pure virtual function in one of these
// interfaces has to be given a body here before the tests build.
struct Player final : IDistrictsStorage,
                      IDistrictsCompletedDataController,
                      testing_support::PlayerStatsStorageStub,
                      IPlayerTimeTrackingController,
                      PurchasesStorageStub,
                      ShopDataProviderStub,
                      PremiumServiceStub,
                      IFightStorage,
                      IDromaksStorage,
                      IOfferFinanceConditionsStorage,
                      IOfferBattleConditionsStorage,
                      IOfferInteractionsStorage,
                      IOffersStateStorage,
                      IPiggyBankAccumulatorController,
                      IOfflineBonusDataProvider,
                      IHeroController {
  // Answers both DistrictIndex and LastUnlockedDistrict, so in this fake the current district and
  // the furthest unlocked one cannot differ.
  std::int32_t district = 0;
  // Returned for the total and for whatever district is asked about, and also as the achievements
  // of a district. A case therefore cannot give two districts different quests.
  std::vector<std::string> quests;
  // Counters a case leaves out read as 0. The day-based conditions are set up through this map,
  // and the key is not always the condition's name: the TotalPlayDays case fills GameEntersCount.
  std::map<EPlayerStatInt, std::int32_t> ints;
  std::map<EPlayerStatDateTime, DateTime> dates;
  TimeSpan playTime;
  // Time away as a span, set by the PlayerComeback and offline bonus cases. The DaysOffline case
  // does not use it; it sets a whole number of days in ints instead.
  TimeSpan offline;
  std::vector<ProductInfoSave> purchases;
  std::map<std::string, std::int32_t> offerBought;
  std::vector<std::shared_ptr<ActiveOfferModel>> activeOffers;
  // Nothing here fills this map. Opening times are kept in offerOpened and reach a condition
  // through TryGetOfferFirstOpenUtc, so code that walked OfferFirstOpenUtc instead would find no
  // offers.
  std::map<std::string, DateTime> noOpenings;
  std::vector<std::string> noExpired;
  // Product id to price type. A purchase whose id has no entry here, such as "unknown" in the
  // shared purchase list, is still a purchase but has no price type to match.
  std::map<std::string, EItemType> shop;
  std::map<EItemType, float> spent;
  bool premium = false;
  // Serves two condition types: the LostRow and LoseStreakVovurido cases both set this field, and
  // both expect a streak of 4 to pass "> 3" and a streak of 3 to fail it.
  std::int32_t lostStreak = 0;
  std::vector<DromakCard> cards;
  // The real raid save: its best completed difficulty is what the raid condition compares.
  std::shared_ptr<RaidStorage> raids = std::make_shared<RaidStorage>();
  float avgCheck = 0, maxCheck = 0;
  std::int32_t daysAfterPurchase = 0;
  bool firstPurchase = false;
  std::vector<float> recentChecks;
  std::int32_t bossAttempts = 0;
  // Two separate ids. A case that sets only offerNonBuy expects OfferIdBuy to fail for the same
  // offer, which shows that the two conditions do not read each other's value.
  std::string offerBuy, offerNonBuy;
  // The std::less<> comparator lets find take the string_view from TryGetOfferFirstOpenUtc
  // directly, with no temporary std::string. With the default comparator that lookup would not
  // compile.
  std::map<std::string, DateTime, std::less<>> offerOpened;
  std::map<std::string, std::int32_t, std::less<>> piggy;
  bool calendarReward = false;
  // Order matters: GetConfigForLevel takes the first band that contains the level and falls back
  // to the last row when none does.
  std::vector<OfflineBonusLevelConfigData> offlineRows;
  std::int32_t heroLevel = 1;
  // Exists to satisfy OnDistrictChanged. SetDistrictIndex does not push to it, so a condition sees
  // a new district only by reading it when asked.
  engine::rx::Subject<std::int32_t> districtChanged;
  // Shared by the district model signal and the three card and shard signals. Raising it would
  // wake subscribers of all four, so a test that needs to tell them apart needs separate events.
  engine::Event<> modelUpdated;

  std::int32_t DistrictIndex() const override { return district; }
  engine::rx::Observable<std::int32_t> OnDistrictChanged() const override {
    return districtChanged.AsObservable();
  }
  engine::Event<>& OnModelUpdated() override { return modelUpdated; }
  std::int32_t LastUnlockedDistrict() const override { return district; }
  bool ReadyEnterNewDistinct() const override { return false; }
  void SetReadyEnterNewDistinct(bool) override {}
  bool ReadyToStartBossFight() const override { return false; }
  void SetReadyToStartBossFight(bool) override {}
  void SetHeroTile(std::int32_t, std::int32_t) override {}
  bool TryGetHeroTile(std::int32_t, std::int32_t&) const override { return false; }
  void SetTargetHeroTile(std::int32_t, std::int32_t) override {}
  bool TryGetTargetHeroTile(std::int32_t, std::int32_t&) const override { return false; }
  void ClearTargetHeroTile(std::int32_t) override {}
  void SetLastUnlockedMap(std::int32_t) override {}
  void UnlockNewDistrict(std::int32_t) override {}
  // Only the current district counts as unlocked. With district = 2, index 2 gives true while 0
  // and 1 give false.
  bool IsDistrictUnlocked(std::int32_t index) const override { return index == district; }
  void LockAllDistrictsExcept(std::int32_t) override {}
  void SetDistrictIndex(std::int32_t index) override { district = index; }
  const std::vector<std::string>& GetCompletedQuestsSum() override { return quests; }
  const std::vector<std::string>& GetCompletedQuests(std::int32_t) override { return quests; }
  std::vector<std::string> GetCompletedAchievementsSum() override { return {}; }
  const std::vector<std::string>& GetCompletedAchievements(std::int32_t) override { return quests; }
  void SubscribeOnEvents(std::int32_t) override {}
  void UnSubscribeFromEvents(std::int32_t) override {}
  bool ContainsData(std::int32_t) override { return true; }
  void CreateData(std::int32_t) override {}
  // Uses find rather than operator[], which would insert the missing key and so cannot be called
  // on the map in a const method. A stat that was not set reads as 0.
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    const auto found = ints.find(stat);
    return found == ints.end() ? 0 : found->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  // A date that was not set reads as DateTime::MinValue, the earliest date there is. An account
  // age case must therefore set FirstTimeOpenUtc, or the account would look centuries old.
  DateTime GetStat(EPlayerStatDateTime stat) const override {
    const auto found = dates.find(stat);
    return found == dates.end() ? DateTime::MinValue() : found->second;
  }
  void SetStat(EPlayerStatDateTime stat, DateTime value) override { dates[stat] = value; }
  TimeSpan TotalTimeInGame() const override { return playTime; }
  TimeSpan LastTimeGameOff() const override { return offline; }
  void MarkGameOpened() override {}
  bool IsGameOpenedMarked() const override { return false; }
  void MarkGameClosed() override {}
  void MarkGameChangedFocus(bool) override {}
  TimeSpan GetPlaytimeForLastDays(std::int32_t) const override { return {}; }
  engine::Event<>& OnLastTimeCloseUpdated() override { return lastTimeCloseUpdated; }
  engine::Event<> lastTimeCloseUpdated;
  const std::vector<ProductInfoSave>& ProductPurchases() const override { return purchases; }
  // Returns the stored float unchanged, with no summing over purchases. That is why a threshold of
  // 9.99f can be met exactly by a stored 9.99f; a total built by adding prices could miss it by a
  // rounding error.
  float GetTotalSpentPurchases(EItemType type) const override {
    const auto found = spent.find(type);
    return found == spent.end() ? 0.0f : found->second;
  }
  bool IsReady() const override { return true; }
  // On a miss the out value is set to None as well as returning false, so a caller does not keep
  // the type of a previously looked up item. The id is copied to a std::string because shop uses
  // the default comparator, which cannot search by string_view.
  bool TryGetItemPriceType(std::string_view id, EItemType& type) const override {
    const auto found = shop.find(std::string(id));
    type = found == shop.end() ? EItemType::None : found->second;
    return found != shop.end();
  }
  bool IsActive() const override { return premium; }
  std::int32_t LostFightsStreak() const override { return lostStreak; }
  void SetLostFightsStreak(std::int32_t count) override { lostStreak = count; }
  std::int32_t NextMobPower() const override { return 0; }
  void SetNextMobPower(std::int32_t) override {}
  std::int32_t NextLapCount() const override { return 0; }
  void SetNextLapCount(std::int32_t) override {}
  engine::Event<std::int32_t>& OnNextMobPowerChanged() override { return intChanged; }
  engine::Event<std::int32_t>& OnLostFightsStreakChanged() override { return intChanged; }
  std::shared_ptr<const MobInfo> GeneratedBossFightData() const override { return nullptr; }
  void SetBossFightData(std::shared_ptr<const MobInfo>) override {}
  // Stands behind both fight signals, next mob power and lost streak. The setters above only store
  // or ignore their value and do not raise it.
  engine::Event<std::int32_t> intChanged;
  // Returns a pointer into the cards vector, or null when no card has the id. Adding a card may
  // reallocate the vector, so the pointer must not be kept across a change to cards.
  const DromakCard* GetDromakCard(std::int32_t id) const override {
    for (const DromakCard& card : cards)
      if (card.ID == id) return &card;
    return nullptr;
  }
  const std::vector<DromakCard>& DromakCards() const override { return cards; }
  void SaveDistrictStartDromakCards(std::int32_t) override {}
  void AddOrReplaceCard(const DromakCard& card) override { cards.push_back(card); }
  engine::Event<>& OnDromakCardsChanged() override { return modelUpdated; }
  engine::Event<>& OnDistrictStartDromakCardsChanged() override { return modelUpdated; }
  engine::Event<>& OnDromakShardsChanged() override { return modelUpdated; }
  const std::vector<std::int32_t>& GangPreset() const override { return gangPreset; }
  const std::map<std::int32_t, std::int32_t>& DromakShards() const override { return dromakShards; }
  bool ShardsOverflowPending() const override { return false; }
  std::int32_t GetDromakShards(std::int32_t) const override { return 0; }
  void AddDromakShards(std::int32_t, std::int32_t) override {}
  bool TrySpendDromakShards(std::int32_t, std::int32_t) override { return false; }
  void SetShardsOverflowPending(bool) override {}
  void AddOrReplaceCards(const std::vector<DromakCard>& added) override {
    cards.insert(cards.end(), added.begin(), added.end());
  }
  void RemoveCard(std::int32_t) override {}
  void RemoveCard(const DromakCard&) override {}
  const std::vector<DromakCard>& GetDistrictStartDromakCards(std::int32_t) const override { return cards; }
  bool ContainsDistrictStartDromakCards(std::int32_t) const override { return false; }
  void ClearGangPreset() override {}
  void SetGangPreset(const std::vector<std::int32_t>&) override {}
  std::vector<std::int32_t> gangPreset;
  std::map<std::int32_t, std::int32_t> dromakShards;
  float AvgCheck() const override { return avgCheck; }
  float MaxCheck() const override { return maxCheck; }
  std::int32_t DaysAfterLastPurchase() const override { return daysAfterPurchase; }
  bool IsFirstPurchaseMade() const override { return firstPurchase; }
  const std::vector<float>& RecentPurchaseChecks() const override { return recentChecks; }
  void SetAvgCheck(float value) override { avgCheck = value; }
  void SetMaxCheck(float value) override { maxCheck = value; }
  void SetDaysAfterLastPurchase(std::int32_t value) override { daysAfterPurchase = value; }
  void SetIsFirstPurchaseMade(bool value) override { firstPurchase = value; }
  void SetRecentPurchaseChecks(const std::vector<float>& checks) override { recentChecks = checks; }
  std::int32_t AttemptsOnCurrentBoss() const override { return bossAttempts; }
  std::int32_t CurrentBossMapId() const override { return 0; }
  void SetAttemptsOnCurrentBoss(std::int32_t value) override { bossAttempts = value; }
  void SetCurrentBossMapId(std::int32_t) override {}
  std::string OfferIdBuy() const override { return offerBuy; }
  std::string OfferIdNonBuy() const override { return offerNonBuy; }
  void SetOfferIdBuy(const std::string& id) override { offerBuy = id; }
  void SetOfferIdNonBuy(const std::string& id) override { offerNonBuy = id; }
  const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const override { return activeOffers; }
  const std::map<std::string, std::int32_t>& OfferPurchaseCounts() const override { return offerBought; }
  const std::map<std::string, DateTime>& OfferFirstOpenUtc() const override { return noOpenings; }
  const std::vector<std::string>& ExpiredOfferIds() const override { return noExpired; }
  void AddActiveOffer(std::shared_ptr<ActiveOfferModel>) override {}
  void RemoveActiveOffer(const std::shared_ptr<ActiveOfferModel>&) override {}
  void SetOfferPurchaseCount(const std::string& id, std::int32_t count) override { offerBought[id] = count; }
  void SetOfferFirstOpenUtcIfAbsent(const std::string&, DateTime) override {}
  void MarkOfferExpired(const std::string&) override {}
  void ClearOfferExpired(const std::string&) override {}
  // On a miss the out date is left untouched, so the caller has to check the result before using
  // it. An offer with no entry is thus distinct from one opened at kNow, whose age is 0 days.
  bool TryGetOfferFirstOpenUtc(std::string_view id, DateTime& when) const override {
    const auto found = offerOpened.find(id);
    if (found == offerOpened.end()) return false;
    when = found->second;
    return true;
  }
  engine::rx::Observable<engine::rx::Unit> OnMilestone1Reached() const override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnMilestone2Reached() const override { return {}; }
  bool IsFirstMilestoneReached() const override { return false; }
  bool IsLastMilestoneReached() const override { return false; }
  // An unknown id reads as state 0, the same as an entry holding 0. The cases use 1 and 2 for
  // milestones already reached.
  std::int32_t GetMilestoneState(std::string_view id) const override {
    const auto found = piggy.find(id);
    return found == piggy.end() ? 0 : found->second;
  }
  // Both ends of a band are inclusive. With bands 1 to 4 and 5 to 9, level 6 skips the first and
  // gets the second; level 12 is in neither and gets the last row. No rows gives null, which the
  // condition has to handle: the case with nine days away and no bands expects false. The pointer
  // is into offlineRows and lasts only while that vector is unchanged.
  const OfflineBonusLevelConfigData* GetConfigForLevel(std::int32_t level) const override {
    for (const auto& row : offlineRows)
      if (row.MinLevel <= level && row.MaxLevel >= level) return &row;
    return offlineRows.empty() ? nullptr : &offlineRows.back();
  }
  std::int32_t GetCurrentHeroLevel() const override { return heroLevel; }
  void Init() override {}
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return {}; }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return {}; }
  std::int32_t GetHeroLevelsCount() const override { return 0; }
};

// The calendar as its condition reads it: a reward waits exactly when the player says so.
class CalendarFake final : public ICalendarBonusController {
 public:
  // Shares ownership of the player and reads its flag at call time. Player holds no pointer back,
  // so the two do not keep each other alive.
  explicit CalendarFake(std::shared_ptr<Player> player) : player_(std::move(player)) {}
  std::int32_t Progress() const override { return 1; }
  std::int32_t MaxLevel() const override { return 7; }
  bool IsPremium() const override { return false; }
  void GrantDailyProgress() override {}
  void ResetIfNeeded() override {}
  engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)>) override { co_return false; }
  void Initialize() override {}
  bool TryClaimReward(std::pair<std::int32_t, std::int32_t>) override { return false; }
  engine::Event<>& OnProgressChanged() override { return progress_; }
  engine::Event<const std::string&>& OnTimerChanged() override { return timer_; }
  void ClaimAllRewards() override {}
  ShopData GetPremiumShopData() const override { return {}; }
  void HandleItemPurchased(const std::string&) override {}
  std::vector<BattlePassLineModel> GetCalendarBonusLines() const override { return {}; }
  bool CanClaimReward() const override { return player_->calendarReward; }
  bool IsUnlockConditionSatisfied() const override { return true; }

 private:
  std::shared_ptr<Player> player_;
  engine::Event<> progress_;
  engine::Event<const std::string&> timer_;
};

// The condition object of every served type, over one player.
std::map<EConditionType, std::shared_ptr<IUniversalCondition>> MakeConditions(
    const std::shared_ptr<Player>& p) {
  // The same player is passed twice where a condition needs two sources, such as purchases and the
  // shop. Two objects do not take the player itself: the raid condition gets the player's
  // RaidStorage, and the calendar condition a CalendarFake wrapped around the player. The hero
  // controller arrives through a Lazy whose lambda holds its own shared_ptr copy, so the player
  // outlives any late resolve.
  std::vector<std::shared_ptr<IUniversalCondition>> all = {
      std::make_shared<ReachMapCondition>(p),
      std::make_shared<DaysInGameCondition>(p),
      std::make_shared<QuestCompleteCondition>(p),
      std::make_shared<PlayerComebackCondition>(p),
      std::make_shared<PurchaseTypeMadeCondition>(p, p),
      std::make_shared<TotalPurchaseValueCondition>(p),
      std::make_shared<LastPurchaseCondition>(p, p),
      std::make_shared<LastPurchaseIdCondition>(p),
      std::make_shared<HasPremiumCondition>(p),
      std::make_shared<LostRowCondition>(p),
      std::make_shared<AccountAgeCondition>(p),
      std::make_shared<CurrencyBalanceCondition>(),
      std::make_shared<HasDromakCondition>(p),
      std::make_shared<HasDromakLevelCondition>(p),
      std::make_shared<RaidComplexityCompleteCondition>(p->raids),
      std::make_shared<AvgCheckCondition>(p),
      std::make_shared<MaxCheckCondition>(p),
      std::make_shared<DaysAfterLastPurchaseCondition>(p),
      std::make_shared<MadeFirstPurchaseCondition>(p),
      std::make_shared<DaysOfflineCondition>(p),
      std::make_shared<CurrentDaysStreakCondition>(p),
      std::make_shared<TotalPlayDaysCondition>(p),
      std::make_shared<DaysOnCurrentDistrictCondition>(p),
      std::make_shared<LoseStreakVovuridoCondition>(p),
      std::make_shared<AttemptsOnCurrentBossCondition>(p),
      std::make_shared<OfferIdNonBuyCondition>(p),
      std::make_shared<OfferIdBuyCondition>(p),
      std::make_shared<OfferGetCondition>(p),
      std::make_shared<DromakRarityAvailableCondition>(p),
      std::make_shared<OfflineBonusMinOfflineTimeToShowCondition>(
          p, p, engine::di::Lazy<IHeroController>([p] { return std::shared_ptr<IHeroController>(p); })),
      std::make_shared<CalendarBonusHasUnclaimedRewardCondition>(std::make_shared<CalendarFake>(p)),
      std::make_shared<PiggyBankMilestoneReachedCondition>(p),
  };
  // Keyed by what each object reports as its Type, not by its place in the list. emplace keeps the
  // first entry when a type repeats: if two classes both reported LostRow, the second would be
  // dropped without an error here, and the type it should have served would be missing from the
  // map, which EveryTypeButThreeHasOneObject reports.
  std::map<EConditionType, std::shared_ptr<IUniversalCondition>> byType;
  for (auto& condition : all) byType.emplace(condition->Type(), condition);
  return byType;
}

// Puts the tests on a virtual clock. The time source and TimeManager are reached through static
// calls, so their state outlasts a test and has to be put back afterwards.
class ConditionTypesTest : public ::testing::Test {
 protected:
  // clock_ is already built when this body runs, because member initialisers come before it. The
  // source is replaced first and TimeManager reset second, so state gathered after the reset comes
  // from the virtual clock and not the real one.
  ConditionTypesTest() {
    engine::TimeSource::Set(clock_);
    TimeManager::ResetForTests();
  }
  // Undoes the setup in reverse order. Without it, later tests in the same program would keep
  // reading the time frozen at kNow.
  ~ConditionTypesTest() override {
    TimeManager::ResetForTests();
    engine::TimeSource::ResetToReal();
  }
  // Nothing in these tests advances it, so the whole table runs at one instant.
  std::shared_ptr<engine::VirtualTimeSource> clock_ = std::make_shared<engine::VirtualTimeSource>(kNow);
};

// Guards the list in MakeConditions against the enum. A new EConditionType value fails here until
// it gets an object in that list or is named among the exceptions below.
TEST_F(ConditionTypesTest, EveryTypeButThreeHasOneObject) {
  const auto conditions = MakeConditions(std::make_shared<Player>());
  for (const EConditionType type : engine::Enum::GetValues<EConditionType>()) {
    const bool unserved = type == EConditionType::GameStart || type == EConditionType::PassTutor ||
                          type == EConditionType::Authority;
    // The two composite types are also expected to have no entry in the map, on top of the three
    // unserved ones.
    const bool composite = type == EConditionType::CompositeAll || type == EConditionType::CompositeAny;
    EXPECT_EQ(conditions.contains(type), !unserved && !composite) << engine::Enum::ToString(type);
  }
}

// Table-driven: the rows carry the inputs and the expected answer, and the loop at the end treats
// them all alike. Covering a new rule normally means adding a row, not code.
TEST_F(ConditionTypesTest, EachTypeReadsItsQuantity) {
  using T = EConditionType;
  using Setup = std::function<void(Player&)>;
  // Mind the order of level and rank, as they have the same type and the compiler will not catch a
  // swap. card(17, 1, 3, ...) is level 1 and rank 3, so HasDromak passes for 3 and fails for 4,
  // while HasDromakLevel looks at the level, 5 in its own cases.
  const auto card = [](std::int32_t id, std::int32_t level, std::int32_t rank, ERarity rarity,
                       bool enemy = false) {
    DromakCard c;
    c.ID = id;
    c.level = level;
    c.rank = rank;
    // Rarity is not a field of the card but comes with the attached info, so a card needs this
    // call before a rarity condition can count it.
    c.SetDromakInfo(std::make_shared<const DromakInfoData>(id, rarity, std::vector<std::string>{}));
    c.isEnemy = enemy;
    return c;
  };
  // Five purchases, deliberately not in time order, so a condition cannot simply take the last
  // element.
  const auto shopAndPurchases = [](Player& p) {
    p.shop = {{"rub_pack", EItemType::RUB}, {"usd_pack", EItemType::USD}, {"iap_pack", EItemType::IAP}};
    // The ages are 30, 1, 5, 2 hours and 23 hours 59 minutes. The newest record has no product id
    // and is passed over, which makes "unknown" at 2 hours the latest. The last one must equal 23,
    // so hours are cut down to whole ones and not rounded to 24.
    p.purchases = {{"rub_pack", kNow - TimeSpan(0, 30, 0, 0)},
                   {"", kNow - TimeSpan(0, 1, 0, 0)},
                   {"usd_pack", kNow - TimeSpan(0, 5, 0, 0)},
                   {"unknown", kNow - TimeSpan(0, 2, 0, 0)},
                   {"iap_pack", kNow - TimeSpan(0, 23, 59, 0)}};
  };
  struct Case {
    T type;
    // Its meaning depends on the type: a price type or a comma-separated list of them, a quest,
    // offer or product id, a card id as text, a rarity name, or a true/false word.
    const char* item;
    // Always a float, as in the config row, even where the quantity is whole. The piggy bank row
    // with 1.9 passes at state 1, so there the fraction is dropped before comparing.
    float value;
    const char* op;
    // A null setup leaves the player at its defaults: no purchases, no cards, no premium, first
    // purchase not made.
    Setup setup;
    bool holds;
  };
  // Rows often come in pairs on either side of a limit: away for 3 days and 1 second meets a
  // comeback limit of 3, while 2 days 23:59:59 does not. Other pairs pin down letter case: quest
  // "Q2" does not match "q2", and "usd" does not match USD, though "TRUE" and "epic" are accepted.
  // An offer opened 2 days 5 hours ago must equal 2, so offer age counts whole days.
  const Case cases[] = {
      {T::ReachMap, "", 2, "", [](Player& p) { p.district = 2; }, true},
      {T::ReachMap, "", 2, "", [](Player& p) { p.district = 1; }, false},
      {T::DaysInGame, "", 2, "", [](Player& p) { p.playTime = TimeSpan(2, 23, 0, 0); }, true},
      {T::DaysInGame, "", 3, "", [](Player& p) { p.playTime = TimeSpan(2, 23, 0, 0); }, false},
      {T::QuestComplete, "q2", 0, "", [](Player& p) { p.quests = {"q1", "q2"}; }, true},
      {T::QuestComplete, "Q2", 0, "", [](Player& p) { p.quests = {"q1", "q2"}; }, false},
      {T::PlayerComeback, "", 3, "", [](Player& p) { p.offline = TimeSpan(3, 0, 0, 1); }, true},
      {T::PlayerComeback, "", 3, "", [](Player& p) { p.offline = TimeSpan(2, 23, 59, 59); }, false},
      // Without price types every record counts, also one without a product id.
      {T::PurchaseTypeMade, "", 5, "==", shopAndPurchases, true},
      {T::PurchaseTypeMade, "RUB", 1, "==", shopAndPurchases, true},
      {T::PurchaseTypeMade, "RUB,USD", 2, "==", shopAndPurchases, true},
      {T::PurchaseTypeMade, "Nope", 5, "==", shopAndPurchases, true},
      {T::TotalPurchaseValue, "USD", 9.99f, "", [](Player& p) { p.spent = {{EItemType::USD, 9.99f}}; }, true},
      {T::TotalPurchaseValue, "usd", 1, "", [](Player& p) { p.spent = {{EItemType::USD, 9.99f}}; }, false},
      // The latest record with a product id is 2 hours old; the latest USD one 5, the latest IAP one 23.
      {T::LastPurchase, "", 2, "==", shopAndPurchases, true},
      {T::LastPurchase, "USD", 5, "==", shopAndPurchases, true},
      {T::LastPurchase, "IAP", 23, "==", shopAndPurchases, true},
      {T::LastPurchase, "Seeds", 0, ">=", shopAndPurchases, false},
      {T::LastPurchaseID, "unknown", 0, "", shopAndPurchases, true},
      {T::LastPurchaseID, "", 0, "", [](Player& p) { p.purchases = {{"", kNow}}; }, false},
      {T::HasPremium, "true", 0, "", [](Player& p) { p.premium = true; }, true},
      {T::HasPremium, "false", 0, "", [](Player& p) { p.premium = true; }, false},
      {T::HasPremium, "yes", 0, "", [](Player& p) { p.premium = true; }, true},
      {T::LostRow, "", 3, ">", [](Player& p) { p.lostStreak = 4; }, true},
      {T::LoseStreakVovurido, "", 3, ">", [](Player& p) { p.lostStreak = 4; }, true},
      {T::LostRow, "", 3, ">", [](Player& p) { p.lostStreak = 3; }, false},
      {T::LoseStreakVovurido, "", 3, ">", [](Player& p) { p.lostStreak = 3; }, false},
      {T::AccountAge, "", 7, "",
       [](Player& p) { p.dates[EPlayerStatDateTime::FirstTimeOpenUtc] = kNow - TimeSpan(7, 0, 0, 0); }, true},
      {T::AccountAge, "", 7, "",
       [](Player& p) { p.dates[EPlayerStatDateTime::FirstTimeOpenUtc] = kNow - TimeSpan(6, 23, 0, 0); }, false},
      // The balances are empty until the economy storage lands.
      {T::CurrencyBalance, "RUB", 0, "==", nullptr, true},
      {T::CurrencyBalance, "rub", 0, "==", nullptr, false},
      {T::CurrencyBalance, "None", 0, "==", nullptr, false},
      // The card tests ignore the operator.
      {T::HasDromak, "17", 3, "<", [&](Player& p) { p.cards = {card(17, 1, 3, ERarity::Rare)}; }, true},
      {T::HasDromak, "17", 4, "<", [&](Player& p) { p.cards = {card(17, 1, 3, ERarity::Rare)}; }, false},
      {T::HasDromak, "x17", 0, "", [&](Player& p) { p.cards = {card(17, 1, 3, ERarity::Rare)}; }, false},
      {T::HasDromakLevel, "17", 5, "<", [&](Player& p) { p.cards = {card(17, 5, 1, ERarity::Rare)}; }, true},
      {T::HasDromakLevel, "18", 0, "", [&](Player& p) { p.cards = {card(17, 5, 1, ERarity::Rare)}; }, false},
      {T::RaidComplexityComplete, "", 2, "", [](Player& p) { p.raids->SetMaxCompletedDifficulty(2); }, true},
      {T::AvgCheck, "", 4.5f, "<=", [](Player& p) { p.avgCheck = 4.49f; }, true},
      {T::MaxCheck, "", 10, ">", [](Player& p) { p.maxCheck = 10; }, false},
      {T::DaysAfterLastPurchase, "", 14, "", [](Player& p) { p.daysAfterPurchase = 14; }, true},
      {T::MadeFirstPurchase, "false", 0, "", nullptr, true},
      {T::MadeFirstPurchase, "TRUE", 0, "", nullptr, false},
      {T::DaysOffline, "", 2, "==", [](Player& p) { p.ints[EPlayerStatInt::DaysOffline] = 2; }, true},
      {T::CurrentDaysStreak, "", 7, "", [](Player& p) { p.ints[EPlayerStatInt::CurrentDaysStreak] = 6; }, false},
      {T::TotalPlayDays, "", 10, "", [](Player& p) { p.ints[EPlayerStatInt::GameEntersCount] = 10; }, true},
      {T::DaysOnCurrentDistrict, "", 1, "!=",
       [](Player& p) { p.ints[EPlayerStatInt::DaysOnCurrentDistrict] = 1; }, false},
      {T::AttemptsOnCurrentBoss, "", 3, "", [](Player& p) { p.bossAttempts = 3; }, true},
      {T::OfferIdNonBuy, "offer_a", 0, "", [](Player& p) { p.offerNonBuy = "offer_a"; }, true},
      {T::OfferIdNonBuy, "", 0, "", nullptr, true},
      {T::OfferIdBuy, "offer_a", 0, "", [](Player& p) { p.offerNonBuy = "offer_a"; }, false},
      {T::OfferIdBuy, "Offer_A", 0, "", [](Player& p) { p.offerBuy = "offer_a"; }, false},
      {T::OfferGet, "offer_a", 2, "==", [](Player& p) { p.offerOpened["offer_a"] = kNow - TimeSpan(2, 5, 0, 0); },
       true},
      // A clock moved back counts as 0 days.
      {T::OfferGet, "offer_a", 0, "==", [](Player& p) { p.offerOpened["offer_a"] = kNow + TimeSpan(3, 0, 0, 0); },
       true},
      {T::OfferGet, "offer_b", 0, ">=", [](Player& p) { p.offerOpened["offer_a"] = kNow; }, false},
      {T::OfferGet, "", 0, ">=", [](Player& p) { p.offerOpened[""] = kNow; }, false},
      {T::DromakRarityAvailable, "epic", 2, "==",
       [&](Player& p) {
         // Four cards, three of them epic, but card 2 is an enemy. Cards 1 and 4 are left, which
         // is why the row expects exactly 2.
         p.cards = {card(1, 1, 1, ERarity::Epic), card(2, 1, 1, ERarity::Epic, true), card(3, 1, 1, ERarity::Rare),
                    card(4, 1, 1, ERarity::Epic)};
       },
       true},
      {T::DromakRarityAvailable, "Mythic", 0, ">=", nullptr, false},
      {T::OfflineBonusMinOfflineTimeToShow, "", 0, "",
       [](Player& p) {
         // One second over the limit. Hero level 6 falls in the band 5 to 9, which asks 3600
         // seconds, and 3601 is enough. Had the first band been used, its 7200 would make this
         // false.
         p.offline = TimeSpan(0, 0, 0, 3601);
         p.offlineRows = {OfflineBand(1, 4, 7200), OfflineBand(5, 9, 3600)};
         p.heroLevel = 6;
       },
       true},
      {T::OfflineBonusMinOfflineTimeToShow, "", 0, "",
       [](Player& p) {
         // Exactly at the limit and expected to fail: the time away must be longer than the band's
         // minimum, not equal to it.
         p.offline = TimeSpan(0, 0, 0, 3600);
         p.offlineRows = {OfflineBand(1, 4, 7200), OfflineBand(5, 9, 3600)};
         p.heroLevel = 6;
       },
       false},
      {T::OfflineBonusMinOfflineTimeToShow, "", 0, "", [](Player& p) { p.offline = TimeSpan(9, 0, 0, 0); }, false},
      {T::CalendarBonusHasUnclaimedReward, "", 0, "", [](Player& p) { p.calendarReward = true; }, true},
      {T::CalendarBonusHasUnclaimedReward, "", 0, "", nullptr, false},
      {T::PiggyBankMilestoneReached, "piggy", 1.9f, "", [](Player& p) { p.piggy["piggy"] = 1; }, true},
      {T::PiggyBankMilestoneReached, "piggy", 2, "", [](Player& p) { p.piggy["piggy"] = 1; }, false},
      {T::PiggyBankMilestoneReached, "piggy", 0, "", [](Player& p) { p.piggy["piggy"] = 2; }, false},
      {T::PiggyBankMilestoneReached, "piggy", 3, "<=", [](Player& p) { p.piggy["piggy"] = 2; }, false},
      {T::PiggyBankMilestoneReached, "", 1, "", [](Player& p) { p.piggy[""] = 2; }, false},
  };
  // The balances come from a fresh economy storage.
  engine::di::Container economy;
  // The currency balance condition is built without a player, so the balances have to reach it
  // from outside. The container is a local declared before the loop and therefore stays alive
  // until the last case has run.
  economy.Install<EconomyInstaller>();
  economy.Install<ServiceLocatorInstaller>();
  // Comes after both installs so that it covers the bindings of each, and before the loop so that
  // the economy is in place when the first condition is asked.
  economy.ResolveNonLazy();
  for (const Case& c : cases) {
    // A new player for each row, so nothing set by one case leaks into the next and rows can be
    // reordered freely.
    auto player = std::make_shared<Player>();
    // An empty std::function throws when called, hence the check. Setup runs before the conditions
    // are built because MakeConditions copies the raids pointer; a setup that swapped in another
    // RaidStorage afterwards would go unseen.
    if (c.setup) c.setup(*player);
    const auto conditions = MakeConditions(player);
    // The type travels as text, as in a config row, while the object to ask is picked by the enum
    // value.
    UniversalConditionsData row{"id", engine::Enum::ToString(c.type), c.item, c.value, c.op, {}};
    // A wrong answer is recorded and the loop goes on, so one run lists all failing rows. A type
    // without an object is different: at throws and ends the test there. The message repeats the
    // row's inputs because all cases fail on this same line and could not be told apart otherwise.
    EXPECT_EQ(conditions.at(c.type)->IsSatisfied(row), c.holds)
        << engine::Enum::ToString(c.type) << " '" << c.item << "' " << c.op << " " << c.value;
  }
}

}  // namespace condition_types_tests
