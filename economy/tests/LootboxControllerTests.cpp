/*
 * Checks what opening a lootbox yields, which errors it logs and which openings it reports. Opener
 * feeds a table of rows through the fake configuration into the real catalogue, opens boxes with
 * the real controller and collects the reported details. Random draws are made repeatable by
 * seeding the engine's source, and log captures are created just before the calls whose messages
 * matter. The last test adds the event controller on top and follows openings as far as the text
 * of the analytics event.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "core/ServiceLocator.h"
#include "economy/rewards/LootboxController.h"
#include "economy/rewards/LootboxDataProvider.h"
#include "economy/rewards/LootboxEventController.h"
#include "economy/tests/LootboxTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/random/Random.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IGameLoadState.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace lootbox_controller_tests {

using LootboxTests::LootboxConfigs;
using LootboxTests::Row;
using Strings = std::vector<std::string>;
using Details = Analytics::Data::LootboxDetails;

// The members are initialised in the order they are declared: the catalogue is built from configs
// and the controller from the catalogue, so that order must stay. The subscription captures this,
// so an Opener has to remain where it was constructed; the tests keep it as a local.
struct Opener {
  explicit Opener(std::vector<LootboxDataRaw> rows) {
    configs->SetRows(std::move(rows));
    // Must follow SetRows, because the fake configuration has no table to give until then.
    catalogue->InitializeConfig();
    controller.OnLootboxOpened().Subscribe([this](const Details& details) { opened.push_back(details); });
  }
  // Dereferences the catalogue's answer, so the id must be one of the rows. An unknown id is
  // tested through the controller's overload that takes a string.
  std::optional<RewardContainerList> Open(const std::string& id, bool fireEvent = true) {
    return controller.OpenLootbox(*catalogue->WithId(id), EMechanicName::Shop, EMechanicDetail::Lootbox,
                                  fireEvent);
  }
  std::shared_ptr<LootboxConfigs> configs = std::make_shared<LootboxConfigs>();
  std::shared_ptr<LootboxDataProvider> catalogue =
      std::make_shared<LootboxDataProvider>(configs, nullptr, nullptr);
  LootboxController controller{catalogue};
  std::vector<Details> opened;
};

// The first three rows are plain rewards and the rest are boxes over them, written as payload ids,
// weights and number of draws. For one_in_four the weights 1 and 3 give "a" a chance of 1/(1+3) in
// each of 4 draws. The id "gone" deliberately has no row of its own.
std::vector<LootboxDataRaw> Rows() {
  return {
      Row("a", EItemType::RUB, 100, 200),
      Row("b", EItemType::Seeds, 5, 5),
      Row("c", EItemType::Energy, 10, 10),
      Row("open_all", EItemType::Lootbox, 1, 1, "a,b,c", "", 5),
      Row("single", EItemType::Lootbox, 1, 1, "c", ""),
      Row("one_in_four", EItemType::Lootbox, 1, 1, "a,b", "1,3", 4),
      Row("never_first", EItemType::Lootbox, 1, 1, "a,b", "0,5", 50),
      Row("all_zero", EItemType::Lootbox, 1, 1, "a,b", "0,0", 2),
      Row("mismatched", EItemType::Lootbox, 1, 1, "a,b,c", "1,2"),
      Row("with_gone", EItemType::Lootbox, 1, 1, "a,gone,b"),
  };
}

Strings IdsOf(const RewardContainerList& list) {
  Strings ids;
  for (const auto& container : list) ids.push_back(container ? container->Id : "<none>");
  return ids;
}

// Without weights there is no drawing: open_all asks for 5 openings, yet its three ids come out
// once each, in payload order.
TEST(LootboxControllerTest, ABoxWithoutWeightsHandsOutEveryEntryOnceWhateverItsOpensAmount) {
  Opener opener(Rows());
  const auto all = opener.Open("open_all");
  ASSERT_TRUE(all);
  EXPECT_EQ(IdsOf(*all), (Strings{"a", "b", "c"}));
  // Compares pointers: the list holds the catalogue's own object, not a copy.
  EXPECT_EQ(all->front(), opener.catalogue->WithId("a"));
  EXPECT_EQ(IdsOf(*opener.Open("single")), Strings{"c"});
  // Present but empty weights open everything too.
  const auto emptyWeights = ItemRewardFactory::CreateLootbox(
      "empty_weights", Strings{"b"}, std::vector<std::int32_t>{}, 1, 1, 3, "", "", "");
  EXPECT_EQ(
      IdsOf(*opener.controller.OpenLootbox(*emptyWeights, EMechanicName::Shop, EMechanicDetail::Shop, true)),
      Strings{"b"});

  // A slim box opens to its entries in order; a repeated entry is the catalogue's one object twice.
  const auto slim = ItemRewardFactory::CreateLootboxSlim(Strings{"b", "a", "b"}, "title");
  const auto contents =
      opener.controller.OpenLootbox(*slim, EMechanicName::Cheat, EMechanicDetail::AllRewards, false);
  ASSERT_TRUE(contents);
  EXPECT_EQ(IdsOf(*contents), (Strings{"b", "a", "b"}));
  EXPECT_EQ((*contents)[0], (*contents)[2]);
}

TEST(LootboxControllerTest, WeightedDrawsFollowTheWeightsFromTheSeededSource) {
  Opener opener(Rows());
  engine::Random::Seed(11);
  std::map<std::string, int> counts;
  // 2000 openings of 4 draws make 8000 samples. The standard deviation of the share is then about
  // 0.005, so the tolerance of 0.02 is roughly four deviations wide.
  constexpr int kOpenings = 2000;
  for (int i = 0; i < kOpenings; ++i) {
    const auto drawn = opener.Open("one_in_four");
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->size(), 4u);
    for (const auto& content : *drawn) ++counts[content->Id];
  }
  EXPECT_NEAR(counts["a"] / (4.0 * kOpenings), 0.25, 0.02);
  EXPECT_EQ(counts["a"] + counts["b"], 4 * kOpenings);

  // With weights 0 and 5, "a" can never be chosen, and 50 draws give a boundary mistake at zero
  // many chances to show.
  const auto never = opener.Open("never_first");
  ASSERT_TRUE(never);
  EXPECT_EQ(IdsOf(*never), Strings(50, "b"));

  // The same seed gives the same draws.
  engine::Random::Seed(5);
  const auto first = IdsOf(*opener.Open("one_in_four"));
  // Seeding again rewinds the shared source, which the opening above has moved on.
  engine::Random::Seed(5);
  EXPECT_EQ(IdsOf(*opener.Open("one_in_four")), first);
}

// The box draws twice, and each draw logs both messages and adds a null entry. The list therefore
// keeps its two places instead of coming back empty.
TEST(LootboxControllerTest, ZeroWeightsDrawNothingInEachDraw) {
  Opener opener(Rows());
  engine::LogCapture log;
  const auto drawn = opener.Open("all_zero");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(IdsOf(*drawn), (Strings{"<none>", "<none>"}));
  EXPECT_EQ(log.Count("Total weight must be greater than zero."), 2u);
  EXPECT_EQ(log.Count("Can't find RewardContainer for id "), 2u);
}

// The box has no weights, so its ids are looked up in turn. The failed lookup is logged and fills
// its place with null, which keeps "b" third.
TEST(LootboxControllerTest, AMissingDrawnIdLeavesAGapAndTheOtherContentsStay) {
  Opener opener(Rows());
  engine::LogCapture log;
  const auto drawn = opener.Open("with_gone");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(IdsOf(*drawn), (Strings{"a", "<none>", "b"}));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id gone"));
}

TEST(LootboxControllerTest, AMalformedBoxIsAnErrorWithNoListAndNoOpeningReported) {
  Opener opener(Rows());
  // An empty payload and an absent one take different forms but must end in the same error. The
  // row "mismatched" covers the other case: three ids against two weights.
  const auto noPayload =
      ItemRewardFactory::CreateLootbox("empty_box", Strings{}, std::nullopt, 1, 1, 1, "", "", "");
  const auto absentPayload = ItemRewardFactory::CreateLootbox(
      "bare_box", std::nullopt, std::vector<std::int32_t>{1}, 1, 1, 1, "", "", "");
  engine::LogCapture log;
  EXPECT_FALSE(opener.Open("mismatched"));
  EXPECT_FALSE(opener.controller.OpenLootbox(*noPayload, EMechanicName::Shop, EMechanicDetail::Shop, true));
  EXPECT_FALSE(
      opener.controller.OpenLootbox(*absentPayload, EMechanicName::Shop, EMechanicDetail::Shop, true));
  // The full list of errors is compared, so the order must follow the three calls and no further
  // error may appear.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (Strings{"Lootbox mismatched has invalid payload or weights.",
                     "Lootbox empty_box has no payload.", "Lootbox bare_box has no payload."}));
  // All three openings asked for the event, so the silence comes from the failure and not from the
  // flag.
  EXPECT_TRUE(opener.opened.empty());
}

// Of four openings two are reported: "single", opened by id, and "all_zero", which asked for it
// and counts as opened although its draws found nothing. The flag silences open_all, and the
// unknown id fails before there is a box to report.
TEST(LootboxControllerTest, OpeningsAreReportedByIdAlwaysAndOtherwiseWhenAsked) {
  Opener opener(Rows());
  EXPECT_TRUE(opener.controller.OpenLootbox("single", EMechanicName::Map, EMechanicDetail::Granny));
  EXPECT_TRUE(opener.Open("open_all", /*fireEvent=*/false));
  EXPECT_TRUE(opener.Open("all_zero", /*fireEvent=*/true));
  engine::LogCapture log;
  EXPECT_FALSE(opener.controller.OpenLootbox("unknown", EMechanicName::Map, EMechanicDetail::Granny));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id unknown"));
  ASSERT_EQ(opener.opened.size(), 2u);
  EXPECT_EQ(opener.opened[0].MechanicName, EMechanicName::Map);
  EXPECT_EQ(opener.opened[0].MechanicDetail, EMechanicDetail::Granny);
  EXPECT_EQ(opener.opened[0].ObjectName, "single");
  EXPECT_EQ(opener.opened[0].LootboxName, "single");
  EXPECT_EQ(opener.opened[1].ObjectName, "all_zero");
}

// Flattens each event into one line of name and key=value pairs, so a test can compare events as
// text. The invariant culture keeps numbers the same whatever the machine's locale.
class RecordingDispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line = eventName;
    for (const auto& parameter : parameters)
      line += " " + parameter.Key + "=" + parameter.Value.ToString(engine::CultureInfo::Invariant());
    events.push_back(line);
  }
  Strings events;
};

// Starts as not ready, and the test flips the flag halfway through.
class LoadState final : public IGameLoadState {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = false;
};

// The three numbers differ so that a mix-up would show in the event: 4 appears as LevelProfile, 2
// as MapNum and 1 as LapNum.
class FixedCommonData final : public ICommonCachedDataProvider {
 public:
  AnalyticCommonData GetAnalyticCommonData() override {
    AnalyticCommonData data;
    data.PlayerLevel = 4;
    data.AreaNum = 2;
    data.LapNum = 1;
    return data;
  }
  engine::Event<>& CachedLevelChanged() override { return levelChanged; }
  engine::DateTime GetUserCreationDate() override { return {}; }
  engine::Event<> levelChanged;
};

TEST(LootboxEventControllerTest, SendsEachOpeningOfTheRunningGameWithTheCommonBlockUntilDisposed) {
  testing_support::Harness h;
  h.Boot();
  engine::di::Container container;
  // The event controller is not handed this provider by its constructor. It is bound in the
  // container behind the locator, so both have to be set up before an opening is sent.
  container.Bind<ICommonCachedDataProvider>().FromInstance(std::make_shared<FixedCommonData>());
  ServiceLocator locator(container);
  Opener opener(Rows());
  // The controller is a member of opener, so the shared pointer gets a deleter that does nothing;
  // a normal one would free memory it does not own. Opener is declared earlier and outlives the
  // pointer.
  const auto controller = std::shared_ptr<ILootboxController>(&opener.controller, [](ILootboxController*) {});
  const auto dispatcher = std::make_shared<RecordingDispatcher>();
  const auto loadState = std::make_shared<LoadState>();
  {
    LootboxEventController events(controller, dispatcher, loadState);
    events.Initialize();
    opener.controller.OpenLootbox("open_all", EMechanicName::Shop, EMechanicDetail::Offers);
    // Lets any deferred sending run, so that the empty list is not merely a check made too early.
    h.RunFrames(2);
    EXPECT_TRUE(dispatcher->events.empty()) << "an opening before the game is ready is not reported";
    loadState->ready = true;
    // Frames pass between the flag and the next opening so that the event controller can notice
    // that the game is ready.
    h.RunFrames(2);
    opener.controller.OpenLootbox("single", EMechanicName::Shop, EMechanicDetail::Offers);
    events.Dispose();
    // Opened after Dispose while the object still exists; the opening below the block comes after
    // its destruction. Neither may be reported.
    opener.controller.OpenLootbox("open_all", EMechanicName::Shop, EMechanicDetail::Offers);
  }
  opener.controller.OpenLootbox("single", EMechanicName::Shop, EMechanicDetail::Offers);
  // Of the four openings only the second falls between readiness and disposal, so the list holds
  // exactly this one line.
  EXPECT_EQ(dispatcher->events, Strings{"Lootbox LevelProfile=4 MapNum=2 LapNum=1 Subscription= MechanicName=Shop "
                                        "MechanicDetail=Offers ObjectName=single LootboxName=single"});
}

}  // namespace lootbox_controller_tests
