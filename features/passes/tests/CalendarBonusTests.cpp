#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "features/passes/BattlePassesStorage.h"
#include "features/passes/calendar/CalendarBonusBinaryCodec.h"
#include "features/passes/calendar/WeekCalendarBonusController.h"
#include "features/passes/calendar/WeekCalendarBonusDataProvider.h"
#include "features/passes/tests/PassTestSupport.h"
#include "features/shop/IProductsManager.h"
#include "tests/support/Harness.h"

namespace calendar_bonus_tests {

using engine::TimeSpan;
using pass_tests::HeldPurchases;
using pass_tests::LazyOf;
using pass_tests::RecordingRewards;

// The game clock's timed events, driven by the test: an event runs until the test ends it, in a run
// (`ExpireNow`) or while the game was closed (`ExpireOffline`).
class ClockEvents final : public ITimeProvider {
 public:
  struct Event {
    bool expired = false;
    TimeSpan duration;
    std::shared_ptr<engine::rx::ReactiveProperty<TimeSpan>> left = std::make_shared<engine::rx::ReactiveProperty<TimeSpan>>();
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> end = std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
  };

  void TryStartEvent(const std::string& key, engine::DateTime, TimeSpan duration) override {
    auto found = events.find(key);
    if (found != events.end() && !found->second.expired) return;
    Event& event = events[key] = Event();
    event.duration = duration;
    event.left->SetValue(duration);
    ++starts;
  }
  bool TryLoadEvent(const std::string& key, bool& isExpired) override {
    const auto found = events.find(key);
    isExpired = found != events.end() && found->second.expired;
    return found != events.end();
  }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string& key) override { return events.at(key).left; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string& key) override {
    return events.at(key).end->AsObservable();
  }
  bool IsExpired(const std::string& key) const override { return events.at(key).expired; }
  engine::DateTime GetEndTime(const std::string&) const override { return engine::DateTime(); }
  std::string FormatTimerString(TimeSpan duration) const override {
    return std::to_string(static_cast<long long>(duration.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float seconds) const override { return std::to_string(seconds); }

  void ExpireNow() {
    Event& event = events.at("CalendarBonus");
    event.expired = true;
    event.left->SetValue(TimeSpan::Zero());
    event.end->OnNext();
  }
  void ExpireOffline() { events.at("CalendarBonus").expired = true; }

  std::map<std::string, Event> events;
  int starts = 0;
};

class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override { return satisfied.count(std::string(id)) > 0; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  std::set<std::string> satisfied;
};

// Seven days of a free and a premium reward each, a one-day period and an unlock condition.
std::string Week(const std::string& firstRowExtra = R"(,"SecondsToReset":86400)") {
  std::string rows = R"([{"Requirement":1,"Rewards":"F1,P1","SKU":"calendar_premium_week","Enabled":true,"ConditionId":"unlock")" +
                     firstRowExtra + "}";
  for (int day = 2; day <= 7; ++day)
    rows += R"(,{"Requirement":)" + std::to_string(day) + R"(,"Rewards":"F)" + std::to_string(day) + ",P" +
            std::to_string(day) + R"("})";
  return rows + "]";
}

class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() : harness(0.25) {
    TimeManager::ResetForTests();
    passes->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
    configs->tables[ERemoteConfigs::WeekCalendarBonus] = Week();
  }
  ~CalendarTest() override {
    if (controller) controller->Dispose();
    TimeManager::ResetForTests();
  }

  void Build() {
    provider->InitializeConfig();
    auto factory = std::make_shared<BattlePassControllerFactory>(
        LazyOf<IRewardController>(rewards), LazyOf<IBattlePassesStorage>(passes), std::make_shared<BattlePassControllers>());
    controller = std::make_shared<WeekCalendarBonusController>(
        factory, LazyOf<IRewardController>(rewards), LazyOf<IUniversalConditionsController>(conditions), clock, provider,
        LazyOf<IProductsManager>(products));
    controller->OnProgressChanged().Subscribe([this] { ++progressChanges; });
    controller->OnTimerChanged().Subscribe([this](const std::string& text) { timerTexts.push_back(text); });
  }
  void Start() {
    Build();
    controller->Initialize();
  }
  // The next start of the game on the same save and clock.
  void Restart() {
    controller->Dispose();
    controller.reset();
    provider = std::make_shared<WeekCalendarBonusDataProvider>(configs);
    Start();
  }
  std::vector<std::string> States(int line) const {
    std::vector<std::string> out;
    const auto lines = controller->GetCalendarBonusLines();
    for (const auto& [level, reward] : lines.at(line)._rewards)
      out.push_back(reward._isClaimed ? "claimed" : (reward._requiredProgress <= controller->Progress() ? "ready" : "ahead"));
    return out;
  }
  void ClaimFreeUpTo(int day) {
    for (int d = 1; d <= day; ++d) controller->TryClaimReward({d, 0});
  }

  testing_support::Harness harness;
  std::shared_ptr<pass_tests::TablesConfigs> configs = std::make_shared<pass_tests::TablesConfigs>();
  std::shared_ptr<WeekCalendarBonusDataProvider> provider = std::make_shared<WeekCalendarBonusDataProvider>(configs);
  std::shared_ptr<BattlePassesStorage> passes = std::make_shared<BattlePassesStorage>();
  std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
  std::shared_ptr<HeldPurchases> products = std::make_shared<HeldPurchases>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<ClockEvents> clock = std::make_shared<ClockEvents>();
  std::shared_ptr<WeekCalendarBonusController> controller;
  int progressChanges = 0;
  std::vector<std::string> timerTexts;
};

// ----- The table reader -----

struct LinesCase {
  const char* name;
  const char* table;
  std::vector<std::vector<std::string>> lines;  // ids per line
};

class CalendarLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CalendarLinesTest, RowsBecomeLinesOfCellsInTableOrder) {
  testing_support::Harness harness;
  auto configs = std::make_shared<pass_tests::TablesConfigs>();
  configs->tables[ERemoteConfigs::WeekCalendarBonus] = GetParam().table;
  WeekCalendarBonusDataProvider provider(configs);
  provider.InitializeConfig();
  const auto lines = provider.GetBattlePassLines();
  std::vector<std::vector<std::string>> ids;
  for (const auto& line : lines) {
    EXPECT_FALSE(line.IsUnlocked);
    ids.emplace_back();
    for (const auto& reward : line.Rewards) {
      EXPECT_FALSE(reward.IsClaimed);
      ids.back().push_back(reward.Id);
    }
  }
  EXPECT_EQ(ids, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CalendarLinesTest,
    ::testing::Values(
        LinesCase{"TwoParts", R"([{"Requirement":1,"Rewards":"a,b"},{"Requirement":2,"Rewards":"c,d"}])",
                  {{"a", "c"}, {"b", "d"}}},
        LinesCase{"TrailingComma", R"([{"Requirement":1,"Rewards":"a,"}])", {{"a"}, {""}}},
        LinesCase{"LaterRowOpensALine", R"([{"Requirement":1,"Rewards":"a,b"},{"Requirement":2,"Rewards":"c,d,e"}])",
                  {{"a", "c"}, {"b", "d"}, {"e"}}},
        LinesCase{"RowWithoutRewardsIsSkipped",
                  R"([{"Requirement":1,"Rewards":"a,b"},{"Requirement":2},{"Requirement":3,"Rewards":"c,d"}])",
                  {{"a", "c"}, {"b", "d"}}},
        LinesCase{"NoRows", "[]", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarProviderTest, TheFirstRowGivesThePremiumProductThePeriodAndTheCondition) {
  testing_support::Harness harness;
  auto configs = std::make_shared<pass_tests::TablesConfigs>();
  configs->tables[ERemoteConfigs::WeekCalendarBonus] = Week();
  WeekCalendarBonusDataProvider provider(configs);
  provider.InitializeConfig();
  const ShopData premium = provider.GetPremiumShopData();
  EXPECT_EQ(premium.ID, "calendar_premium_week");
  EXPECT_EQ(premium.Sku, "calendar_premium_week");
  EXPECT_EQ(premium.ProductCurrency, EItemType::IAP);
  EXPECT_EQ(premium.PriceCurrency, EItemType::IAP);
  EXPECT_TRUE(premium.Enabled);
  EXPECT_EQ(provider.GetTimeForReset(), TimeSpan::FromSeconds(86400));
  EXPECT_EQ(provider.GetUnlockConditionId(), std::optional<std::string>("unlock"));
  ASSERT_EQ(provider.GetAllShopProducts().size(), 1u);
  EXPECT_EQ(provider.GetAllShopProducts()[0].Sku, "calendar_premium_week");
}

TEST(CalendarProviderTest, AMissingTableIsReportedAndLeavesAnEmptyWeekOfOneDayPeriods) {
  testing_support::Harness harness;
  engine::LogCapture log;
  auto configs = std::make_shared<pass_tests::TablesConfigs>();
  WeekCalendarBonusDataProvider provider(configs);
  provider.InitializeConfig();
  EXPECT_TRUE(log.Contains("[WeekCalendarBonusDataProvider] WeekCalendarBonus config is null!"));
  EXPECT_TRUE(provider.GetBattlePassLines().empty());
  EXPECT_EQ(provider.GetTimeForReset(), TimeSpan::FromDays(1));
  EXPECT_FALSE(provider.GetUnlockConditionId().has_value());
  const ShopData premium = provider.GetPremiumShopData();
  EXPECT_TRUE(premium.Sku.empty());
  EXPECT_FALSE(premium.Enabled);
}

TEST(CalendarProviderTest, APeriodOfZeroOrLessReadsOneDayWithAWarning) {
  for (const char* extra : {"", R"(,"SecondsToReset":0)", R"(,"SecondsToReset":-5)"}) {
    testing_support::Harness harness;
    engine::LogCapture log;
    auto configs = std::make_shared<pass_tests::TablesConfigs>();
    configs->tables[ERemoteConfigs::WeekCalendarBonus] = Week(extra);
    WeekCalendarBonusDataProvider provider(configs);
    provider.InitializeConfig();
    EXPECT_EQ(provider.GetTimeForReset(), TimeSpan::FromDays(1)) << extra;
    EXPECT_TRUE(log.ContainsPart("a calendar period of one day is used")) << extra;
  }
}

TEST(CalendarProviderTest, TheSnapshotCodecKeepsWhetherTheOptionalFieldsWereGiven) {
  std::vector<CalendarBonusData> rows(2);
  rows[0].Requirement = 1;
  rows[0].Rewards = "a,b";
  rows[0].SKU = "sku";
  rows[0].Enabled = false;
  rows[0].SecondsToReset = 60;
  rows[0].ConditionId = "c";
  rows[1].Requirement = 2;
  rows[1].Rewards = "d";
  CalendarBonusBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  engine::BinaryReader reader(writer.Take());
  const auto read = std::static_pointer_cast<const std::vector<CalendarBonusData>>(codec.Read(reader));
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].Rewards, "a,b");
  EXPECT_EQ((*read)[0].Enabled, std::optional<bool>(false));
  EXPECT_EQ((*read)[0].SecondsToReset, std::optional<std::int32_t>(60));
  EXPECT_EQ((*read)[0].ConditionId, "c");
  EXPECT_FALSE((*read)[1].Enabled.has_value());
  EXPECT_FALSE((*read)[1].SecondsToReset.has_value());
}

// ----- The calendar -----

TEST_F(CalendarTest, AFirstStartOpensDayOneWithItsFreeRewardClaimableAndAFullPeriod) {
  Start();
  EXPECT_EQ(controller->Progress(), 1);
  EXPECT_FALSE(controller->IsPremium());
  EXPECT_TRUE(controller->CanClaimReward());
  EXPECT_EQ(States(0)[0], "ready");
  EXPECT_EQ(clock->events.at("CalendarBonus").duration, TimeSpan::FromDays(1));
  ASSERT_FALSE(timerTexts.empty());
  EXPECT_EQ(timerTexts.back(), "86400s");
  ASSERT_TRUE(controller->TryClaimReward({1, 0}));
  EXPECT_FALSE(controller->CanClaimReward());
}

TEST_F(CalendarTest, AnyTimeAwayCountsOneDayAndStartsAFullPeriodAtTheStart) {
  Start();
  const int startsBefore = clock->starts;
  clock->ExpireOffline();  // five periods or one: the clock only says it ran out
  Restart();
  EXPECT_EQ(controller->Progress(), 2);
  EXPECT_EQ(clock->starts, startsBefore + 1);
  EXPECT_FALSE(clock->events.at("CalendarBonus").expired);
  Restart();  // the period still runs: no day
  EXPECT_EQ(controller->Progress(), 2);
}

TEST_F(CalendarTest, APeriodEndingInARunAddsADayAndStartsTheNextPeriodASecondLater) {
  Start();
  progressChanges = 0;
  const int startsBefore = clock->starts;
  clock->ExpireNow();
  EXPECT_EQ(controller->Progress(), 2);
  EXPECT_EQ(progressChanges, 1);  // the badge and an open screen redraw
  harness.RunFor(0.5);
  EXPECT_EQ(clock->starts, startsBefore);
  harness.RunFor(1.0);
  EXPECT_EQ(clock->starts, startsBefore + 1);
  clock->ExpireNow();  // the new period's end is followed too
  EXPECT_EQ(controller->Progress(), 3);
}

TEST_F(CalendarTest, DaySevenWaitsForItsFreeRewardThenANewWeekStartsWithThePremiumLocked) {
  Start();
  for (int i = 0; i < 6; ++i) controller->GrantDailyProgress();
  EXPECT_EQ(controller->Progress(), 7);
  ClaimFreeUpTo(6);
  controller->GrantDailyProgress();  // day 7's free reward waits
  EXPECT_EQ(controller->Progress(), 7);
  ASSERT_TRUE(controller->TryClaimReward({7, 0}));
  // The premium cells were never bought: they do not hold the week.
  controller->GrantDailyProgress();
  EXPECT_EQ(controller->Progress(), 1);
  EXPECT_FALSE(controller->IsPremium());
  EXPECT_EQ(States(0), std::vector<std::string>({"ready", "ahead", "ahead", "ahead", "ahead", "ahead", "ahead"}));
}

TEST_F(CalendarTest, PremiumBoughtOnDayFiveOpensItsDaysUntilTheNextWeek) {
  Start();
  for (int i = 0; i < 4; ++i) controller->GrantDailyProgress();
  std::vector<std::string> journal;
  auto purchase = controller->TryUnlockPremiumAsync([&](bool outcome) {
    journal.push_back(std::string("onPurchased ") + (outcome ? "true" : "false") +
                      (controller->IsPremium() ? " unlocked" : " locked"));
  });
  ASSERT_EQ(products->products.size(), 1u);
  EXPECT_EQ(products->products[0].Sku, "calendar_premium_week");
  const ProductPurchaseArgs& args = products->pending[0];
  EXPECT_EQ(args.PurchaseFrom, "CalendarBonusScreenView");
  EXPECT_EQ(args.WindowId, "calendar_bonus");
  EXPECT_EQ(args.PurchaseSection, "SpecialOffers");
  EXPECT_EQ(args.MechanicDetail, static_cast<std::int32_t>(EMechanicDetail::CalendarBonus));
  progressChanges = 0;
  products->Answer(true);
  EXPECT_EQ(journal, std::vector<std::string>({"onPurchased true locked"}));
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_TRUE(purchase.Result());
  EXPECT_TRUE(controller->IsPremium());
  EXPECT_EQ(progressChanges, 1);
  EXPECT_EQ(States(1), std::vector<std::string>({"ready", "ready", "ready", "ready", "ready", "ahead", "ahead"}));
  // Everything claimed on day 7: the next week locks the premium again.
  controller->GrantDailyProgress();
  controller->GrantDailyProgress();
  ClaimFreeUpTo(7);
  for (int d = 1; d <= 7; ++d) controller->TryClaimReward({d, 1});
  controller->GrantDailyProgress();
  EXPECT_EQ(controller->Progress(), 1);
  EXPECT_FALSE(controller->IsPremium());
}

TEST_F(CalendarTest, AFailedPurchaseLeavesThePremiumLockedAndASecondSaleIsRefused) {
  Start();
  bool heard = true;
  auto failed = controller->TryUnlockPremiumAsync([&](bool outcome) { heard = outcome; });
  products->Answer(false);
  EXPECT_FALSE(heard);
  EXPECT_FALSE(failed.Result());
  EXPECT_FALSE(controller->IsPremium());

  controller->HandlePurchasedItem("calendar_premium_week", true);  // granted outside the screen
  EXPECT_TRUE(controller->IsPremium());
  heard = true;
  auto again = controller->TryUnlockPremiumAsync([&](bool outcome) { heard = outcome; });
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_FALSE(again.Result());
  EXPECT_FALSE(heard);
  EXPECT_EQ(products->products.size(), 1u);  // nothing more asked of the shop
}

TEST_F(CalendarTest, PurchaseReportsUnlockOnlyForThePremiumProduct) {
  Start();
  controller->HandlePurchasedItem("other", false);
  controller->HandlePurchasedItem("", false);
  controller->HandleItemPurchased("");
  EXPECT_FALSE(controller->IsPremium());
  controller->HandleItemPurchased("calendar_premium_week");
  EXPECT_TRUE(controller->IsPremium());
}

TEST_F(CalendarTest, ASingleClaimTakesTheDayCountedFromOneAndARefusalIsLogged) {
  Start();
  controller->GrantDailyProgress();
  controller->GrantDailyProgress();
  ASSERT_TRUE(controller->TryClaimReward({3, 0}));
  ASSERT_EQ(rewards->claims.size(), 1u);
  EXPECT_EQ(rewards->claims[0].ids, std::vector<std::string>({"F3"}));
  EXPECT_EQ(rewards->claims[0].args.ObjectName, "2");
  engine::LogCapture log;
  for (auto position : {std::pair{3, 0}, std::pair{4, 0}, std::pair{1, 1}}) {
    EXPECT_FALSE(controller->TryClaimReward(position));
  }
  EXPECT_EQ(log.Count("Claim reward failed"), 3u);
  EXPECT_EQ(rewards->claims.size(), 1u);
}

TEST_F(CalendarTest, ClaimAllGrantsOneBoxOfEveryOpenReadyCell) {
  Start();
  controller->GrantDailyProgress();
  controller->GrantDailyProgress();
  controller->TryClaimReward({2, 0});
  controller->HandleItemPurchased("calendar_premium_week");
  controller->ClaimAllRewards();
  ASSERT_EQ(rewards->claims.size(), 2u);
  const auto& box = rewards->claims[1];
  EXPECT_EQ(box.title, "Main/calendarbonus.all_rewards");
  EXPECT_EQ(box.ids, std::vector<std::string>({"F1", "F3", "P1", "P2", "P3"}));
  EXPECT_FALSE(box.args.FireEvent);
  EXPECT_EQ(box.args.MechanicName, EMechanicName::CalendarBonus);
  EXPECT_EQ(box.args.MechanicDetail, EMechanicDetail::AllRewards);
  EXPECT_FALSE(box.silent);
  std::vector<std::string> objects;
  for (const auto& args : box.perReward) objects.push_back(args.ObjectName.value_or(""));
  EXPECT_EQ(objects, std::vector<std::string>({"1", "3", "1", "2", "3"}));
  EXPECT_FALSE(controller->CanClaimReward());
  controller->ClaimAllRewards();  // nothing left: no empty box
  EXPECT_EQ(rewards->claims.size(), 2u);
}

TEST_F(CalendarTest, AClaimAllWhoseGrantFailsLeavesTheCellsClaimable) {
  Start();
  controller->GrantDailyProgress();
  rewards->fail = true;
  engine::LogCapture log;
  controller->ClaimAllRewards();
  EXPECT_TRUE(log.ContainsPart("[WeekCalendarBonusController] Granting 2 calendar rewards failed"));
  EXPECT_EQ(States(0)[0], "ready");
  EXPECT_EQ(States(0)[1], "ready");
  rewards->fail = false;
  controller->ClaimAllRewards();
  EXPECT_EQ(States(0)[0], "claimed");
}

TEST_F(CalendarTest, TenDaysAtOnceStopAtSevenWithoutANewWeek) {
  Start();
  for (int i = 0; i < 10; ++i) controller->GrantDailyProgress();
  EXPECT_EQ(controller->Progress(), 7);
  EXPECT_EQ(States(0).front(), "ready");
}

TEST_F(CalendarTest, AnEmptyIdCellIsClaimedWithoutAGrantAndNeverHoldsTheWeek) {
  configs->tables[ERemoteConfigs::WeekCalendarBonus] = R"([{"Requirement":1,"Rewards":"F1,","SecondsToReset":60}])";
  Start();
  for (int i = 0; i < 6; ++i) controller->GrantDailyProgress();
  controller->HandleItemPurchased("");  // no product: nothing unlocks
  ASSERT_TRUE(controller->TryClaimReward({1, 0}));
  controller->GrantDailyProgress();
  EXPECT_EQ(controller->Progress(), 1);
}

TEST_F(CalendarTest, TheUnlockConditionIsAskedByIdAndAnEmptyOneAlwaysHolds) {
  Start();
  EXPECT_FALSE(controller->IsUnlockConditionSatisfied());  // "unlock" is configured nowhere
  conditions->satisfied.insert("unlock");
  EXPECT_TRUE(controller->IsUnlockConditionSatisfied());
  configs->tables[ERemoteConfigs::WeekCalendarBonus] = R"([{"Requirement":1,"Rewards":"F1,P1"}])";
  provider->InitializeConfig();
  conditions->satisfied.clear();
  EXPECT_TRUE(controller->IsUnlockConditionSatisfied());
}

TEST_F(CalendarTest, WithoutATableTheDayLoopRunsAndChangesNothing) {
  configs->tables.clear();
  engine::LogCapture log;
  Start();
  EXPECT_TRUE(log.ContainsPart("WeekCalendarBonus config is null!"));
  EXPECT_TRUE(controller->GetCalendarBonusLines().empty());
  EXPECT_FALSE(controller->CanClaimReward());
  EXPECT_TRUE(controller->IsUnlockConditionSatisfied());
  clock->ExpireNow();
  harness.RunFor(1.5);
  EXPECT_TRUE(controller->GetCalendarBonusLines().empty());
  EXPECT_FALSE(controller->TryClaimReward({1, 0}));
}

TEST_F(CalendarTest, AReplacedSaveIsAnnouncedAndDisposalStopsTheLoop) {
  Start();
  progressChanges = 0;
  passes->SetData(ModelObject::Of(std::make_shared<BattlePassesModel>()));
  EXPECT_GE(progressChanges, 1);
  controller->Dispose();
  const int startsBefore = clock->starts;
  const auto texts = timerTexts.size();
  clock->ExpireNow();
  harness.RunFor(1.5);
  EXPECT_EQ(clock->starts, startsBefore);
  EXPECT_EQ(timerTexts.size(), texts);
}

}  // namespace calendar_bonus_tests
