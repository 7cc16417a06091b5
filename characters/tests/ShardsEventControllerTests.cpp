/*
 * Checks how shard analytics records become dispatched event lines. Records arrive in two ways:
 * raised by the shards controller, which is heard only between the game becoming ready and
 * Dispose, or built by the Report methods, which work at any time. A recording dispatcher keeps
 * every line as text, so the tests compare names, field order and values in full.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/shards/ShardsEventController.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"
#include "tests/support/ShardsControllerStub.h"

namespace shards_event_controller_tests {

using Lines = std::vector<std::string>;
using ShardsRef = engine::di::Optional<IShardsController>;
using TemplatesRef = engine::di::Optional<IDromakTemplatesProvider>;

// Character 12 is Epic; no other id has a template.
class OneTemplate final : public testing_support::DromakTemplatesStub {
 public:
  // Null for other ids lets a test see the fallback to Common.
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    if (id != 12) return nullptr;
    auto info = std::make_shared<DromakInfoData>();
    info->dromakID = 12;
    info->Rarity = ERarity::Epic;
    return info;
  }
};

struct ShardsAnalyticsWorld {
  // Boot runs in the constructor body, after the analytics scope and the stubs below have been
  // made.
  ShardsAnalyticsWorld() { h.Boot(); }
  ShardsEventController Make() {
    // The callback holds its own shared pointer, so it does not reach back into this struct when
    // the reference is resolved later.
    const auto shardsRef = shards;
    return ShardsEventController(dispatcher, engine::di::Lazy<ShardsRef>([shardsRef] { return ShardsRef(shardsRef); }),
                                 engine::di::Lazy<TemplatesRef>([] { return TemplatesRef(std::make_shared<OneTemplate>()); }),
                                 loadState);
  }
  testing_support::Harness h;
  testing_support::AnalyticsCommonDataScope scope;
  std::shared_ptr<testing_support::ShardsControllerStub> shards = std::make_shared<testing_support::ShardsControllerStub>();
  std::shared_ptr<testing_support::RecordingAnalyticsDispatcher> dispatcher =
      std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  // Starts as not ready, so a test decides itself when the controller begins to listen.
  std::shared_ptr<testing_support::SwitchableGameLoadState> loadState =
      std::make_shared<testing_support::SwitchableGameLoadState>(false);
};

// The fields that every expected line carries between the event name and UnitId.
const std::string kCommon = "LevelProfile=0 MapNum=0 LapNum=0 Subscription=";

TEST(ShardsEventControllerTest, EachRecordKindHasItsEventNameAndAValueWithoutOneIsSilent) {
  // Numbers and names are spelled out as pairs, so reordering the enum or renaming an event fails
  // here.
  const std::vector<std::pair<std::int32_t, const char*>> names = {
      {0, "character_rank_up"}, {1, "character_tier_upgrade"}, {2, "shard_income"},
      {3, "shard_spent"},       {4, "shard_granted_existing_character"}, {5, "rank_wall_hit"},
      {6, "fuze_shard_spent"},  {7, "lootbox_shard_drop"},     {8, "lootbox_character_drop"}};
  for (const auto& [value, name] : names)
    EXPECT_STREQ(ShardsEventController::EventNameOf(static_cast<EShardsAnalyticEvent>(value)), name) << value;
  // Null means that no event exists for the value; such a record is dropped without a line, as the
  // unnamed one below shows.
  EXPECT_EQ(ShardsEventController::EventNameOf(static_cast<EShardsAnalyticEvent>(9)), nullptr);

  ShardsAnalyticsWorld world;
  ShardsEventController controller = world.Make();
  ShardsAnalyticDetails income;
  income.Event = EShardsAnalyticEvent::Income;
  income.DromakId = 12;
  income.Rarity = ERarity::Epic;
  income.Amount = 5;
  income.FromDromakShards = 5;
  income.Rank = 2;
  income.RankSegment = 1;
  income.MechanicDetail = EMechanicDetail::ByPlayer;
  income.ObjectName = "quest_3";
  controller.Initialize();
  world.shards->shardsAnalytic.Raise(income);
  EXPECT_TRUE(world.dispatcher->events.empty()) << "the controller's records are heard once the game is ready";

  world.loadState->ready = true;
  // Readiness is noticed while frames run, so the flag alone is not enough for the controller to
  // subscribe.
  world.h.RunFrames(2);
  world.shards->shardsAnalytic.Raise(income);
  ShardsAnalyticDetails unnamed = income;
  unnamed.Event = static_cast<EShardsAnalyticEvent>(9);
  world.shards->shardsAnalytic.Raise(unnamed);
  // Three records were raised so far and one line came out: the early one is lost and not replayed
  // later, and the unnamed one is silent.
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"shard_income " + kCommon + " UnitId=12 UnitRarity=Epic UnitRank=2 UnitRankSegment=1 Amount=5 "
                   "DromakShards=5 UniversalShards=0 MissingShards=0 MechanicDetail=ByPlayer ObjectName=quest_3"}));
  controller.Dispose();
  world.shards->shardsAnalytic.Raise(income);
  // The count stays at one because Dispose ended the subscription.
  EXPECT_EQ(world.dispatcher->events.size(), 1u);
}

// The load state stays not ready throughout, so the four lines show that reports do not wait for
// it. They leave rank and segment at 0.
TEST(ShardsEventControllerTest, ReportsFillTheRecordFromTheTemplateOrCommonAndWorkBeforeTheGameIsReady) {
  ShardsAnalyticsWorld world;
  ShardsEventController controller = world.Make();
  controller.Dispose();  // before it ever subscribed: removes nothing, and the reports still work
  controller.ReportLootboxShardDrop(12, 4, EMechanicDetail::Lootbox, "case_1");
  // No character is known for a random drop, so the id is 0 and the rarity comes from the argument
  // instead of a template.
  controller.ReportLootboxRandomShardDrop(ERarity::Rare, 6, EMechanicDetail::Lootbox, "case_2");
  // Id 99 has no template: the line keeps the id, falls back to Common and has an amount of 0.
  controller.ReportLootboxCharacterDrop(99, EMechanicDetail::Lootbox, "case_3");
  // Here the 9 shards count both as the amount and as the character's own shards, while the drops
  // above fill in the amount alone.
  controller.ReportFuzeShardsSpent(12, 9);
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"lootbox_shard_drop " + kCommon + " UnitId=12 UnitRarity=Epic UnitRank=0 UnitRankSegment=0 Amount=4 "
                   "DromakShards=0 UniversalShards=0 MissingShards=0 MechanicDetail=Lootbox ObjectName=case_1",
                   "lootbox_shard_drop " + kCommon + " UnitId=0 UnitRarity=Rare UnitRank=0 UnitRankSegment=0 Amount=6 "
                   "DromakShards=0 UniversalShards=0 MissingShards=0 MechanicDetail=Lootbox ObjectName=case_2",
                   "lootbox_character_drop " + kCommon + " UnitId=99 UnitRarity=Common UnitRank=0 UnitRankSegment=0 "
                   "Amount=0 DromakShards=0 UniversalShards=0 MissingShards=0 MechanicDetail=Lootbox ObjectName=case_3",
                   "fuze_shard_spent " + kCommon + " UnitId=12 UnitRarity=Epic UnitRank=0 UnitRankSegment=0 Amount=9 "
                   "DromakShards=9 UniversalShards=0 MissingShards=0 MechanicDetail=ByPlayer "
                   "ObjectName=ReportFuzeShardsSpent"}));
}

}  // namespace shards_event_controller_tests
