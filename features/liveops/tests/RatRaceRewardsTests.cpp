/*
 * Checks which stage and personal rewards the reward controller picks, how it claims them and how
 * it shows them beforehand. The place of the player selects a row of the stage table, and the
 * current milestone index selects the personal reward; the chosen reward then goes to a fake that
 * records claims or to a fake that builds visuals. Claims are compared as short texts such as
 * RUB:200, together with the context passed along. Granting does not move the track, so the tests
 * advance it through the personal controller between grants.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/RewardNode.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/task/Task.h"
#include "features/liveops/ratrace/RatRaceRewardController.h"
#include "features/liveops/tests/RatRaceTestSupport.h"
#include "ui/items/ItemCommonVisualData.h"

namespace rat_race_rewards_tests {

using rat_race_test_support::RaceWorld;
using rat_race_test_support::Tables;

// Records each single-root claim as "<type>:<amount>" with its context.
class RecordedClaims final : public IRewardController {
 public:
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return true; }
  // The one overload the rat race is expected to use: no list of multiple contexts, and not
  // silent. It returns a node for the reward, as a granted claim would.
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs& args, const std::vector<CurrencyOpArgs>* multiple,
                      bool silent) override {
    EXPECT_EQ(multiple, nullptr);
    EXPECT_FALSE(silent);
    claims.push_back(engine::Enum::ToString(reward->ItemType) + ":" + std::to_string(reward->CountMin));
    contexts.push_back(args);
    return std::make_shared<RewardNode>(reward);
  }
  // The overloads from here on throw, so a controller that switched to another way of claiming
  // would fail the test and not go unrecorded.
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override {
    throw std::logic_error("not used by the rat race");
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    throw std::logic_error("not used by the rat race");
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override {
    throw std::logic_error("not used by the rat race");
  }
  engine::Event<const RewardContainerPtr&> received;
  std::vector<std::string> claims;
  std::vector<CurrencyOpArgs> contexts;
};

// One common record per reward, named by its type and amount.
class NamedVisuals final : public IItemVisualProvider {
 public:
  // The single-visual calls answer with null, because the tests read their records from
  // CreateVisualList alone.
  engine::Task<VisualRef> CreateVisual(RewardRef) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  // Keeps the order of the rewards and awaits nothing, so the tests can check the returned task
  // right after the call without running a loop.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> rewards) override {
    auto items = std::make_shared<ItemCommonVisualDataList>();
    for (const RewardRef& reward : rewards)
      items->push_back(std::make_shared<ItemCommonVisualData>(engine::Enum::ToString(reward->ItemType),
                                                              std::to_string(reward->CountMin), nullptr, reward->ItemType));
    co_return std::make_shared<ItemCommonVisualList>(items);
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
};

// The "s1" stage has three place rows: RUB 300, RUB 200 and a participation reward of 5 energy.
struct RewardsFixture : ::testing::Test {
  // The default argument lets the test framework build the fixture without parameters, while a
  // derived fixture can pass other tables. The run must exist before a reward is asked for, since
  // stage and milestone are read from it.
  explicit RewardsFixture(Tables tables = Tables()) : world(std::move(tables)) {
    world.CreateRun();
    controller = std::make_shared<RatRaceRewardController>(world.storage, claims, world.tables.milestones,
                                                           world.tables.stages, world.stages, visuals);
  }
  // Turns a missing reward into the text none, so a null result can be compared like the others.
  std::string StageRewardOf(std::int32_t place) {
    const auto reward = controller->StageReward("race", place);
    return reward ? engine::Enum::ToString(reward->ItemType) + ":" + std::to_string(reward->CountMin) : "none";
  }
  RaceWorld world;
  std::shared_ptr<RecordedClaims> claims = std::make_shared<RecordedClaims>();
  std::shared_ptr<NamedVisuals> visuals = std::make_shared<NamedVisuals>();
  std::shared_ptr<RatRaceRewardController> controller;
};

TEST_F(RewardsFixture, EachPlaceTakesItsRowAndLaterPlacesShareTheLastOne) {
  struct Case {
    std::int32_t place;
    const char* reward;
  };
  // Places 1 and 2 match their own rows. Place 3 and anything beyond the table take the last row,
  // and so do 0 and -1, which stand for having no valid place.
  for (const Case& c : std::vector<Case>{{1, "RUB:300"}, {2, "RUB:200"}, {3, "Energy:5"}, {4, "Energy:5"},
                                          {9, "Energy:5"}, {0, "Energy:5"}, {-1, "Energy:5"}})
    EXPECT_EQ(StageRewardOf(c.place), c.reward) << c.place;
  // A stage id that is not in the table has no rows at all, so there is no last row to fall back
  // on either.
  world.storage->SetStageId("race", "gone");
  EXPECT_EQ(StageRewardOf(1), "none");
}

TEST_F(RewardsFixture, TheStageRewardIsGrantedForTheCurrentPlaceEachTimeItIsAsked) {
  // Puts the player second behind a bot, which selects the RUB 200 row.
  world.storage->SetLeaderboard("race", {"bot", ""});
  controller->GrantStageReward("race");
  // The repeated call claims again: the controller does not remember what it granted, so the
  // caller has to ask once per finished stage.
  controller->GrantStageReward("race");
  controller->GrantStageReward("");
  EXPECT_EQ(claims->claims, (std::vector<std::string>{"RUB:200", "RUB:200"}));
  for (const CurrencyOpArgs& args : claims->contexts) {
    EXPECT_EQ(args.ObjectName, "StageFinish");
    EXPECT_EQ(args.MechanicName, EMechanicName::LiveOps);
    EXPECT_EQ(args.MechanicDetail, EMechanicDetail::CompetitionBoardRun);
  }
  world.storage->SetLeaderboard("race", {});
  controller->GrantStageReward("race");
  EXPECT_EQ(claims->claims.back(), "Energy:5") << "no place: the last row";
}

TEST_F(RewardsFixture, AMilestoneWithoutAParsedRewardGrantsNothingAndTheTrackMovesOn) {
  // Milestone 0 pays RUB 10. The context differs from that of a stage reward just in its object
  // name.
  controller->GrantPersonalReward("race");
  ASSERT_EQ(claims->claims, (std::vector<std::string>{"RUB:10"}));
  EXPECT_EQ(claims->contexts[0].ObjectName, "Personal");
  EXPECT_EQ(claims->contexts[0].MechanicName, EMechanicName::LiveOps);
  EXPECT_EQ(claims->contexts[0].MechanicDetail, EMechanicDetail::CompetitionBoardRun);
  // Exactly the goal of 100, so the claim leaves 0 points on milestone 1. The 150 set next is the
  // goal of that one.
  world.storage->SetPersonalProgress("race", 100);
  world.personal->AdvanceToNextMilestone("race");
  world.storage->SetPersonalProgress("race", 150);
  // The unparsed reward adds no claim and does not block the track: the advance below still
  // reaches milestone 2, whose reward is USD 3.
  controller->GrantPersonalReward("race");
  EXPECT_EQ(claims->claims.size(), 1u) << "milestone 1's reward did not parse";
  world.personal->AdvanceToNextMilestone("race");
  EXPECT_EQ(world.storage->GetPersonalMilestoneIndex("race"), 2);
  controller->GrantPersonalReward("race");
  EXPECT_EQ(claims->claims.back(), "USD:3");
}

TEST_F(RewardsFixture, TheVisualsShowTheRewardBeforeTheClaim) {
  // Place 0 falls back to the last row, the 5 energy, just as it does for the grant.
  engine::Task<ItemCommonVisualDataListRef> stage = controller->GetStageRewardVisuals("race", 0);
  ASSERT_TRUE(stage.IsSucceeded());
  ASSERT_NE(stage.Result(), nullptr);
  ASSERT_EQ(stage.Result()->size(), 1u);
  EXPECT_EQ((*stage.Result())[0]->Amount, "5");
  engine::Task<ItemCommonVisualDataListRef> personal = controller->GetPersonalRewardVisuals("race");
  ASSERT_TRUE(personal.IsSucceeded());
  EXPECT_EQ((*personal.Result())[0]->Amount, "10");
  world.storage->SetStageId("race", "gone");
  // With an unknown stage the task succeeds with a null result instead of failing, so a caller has
  // to check the result before using it.
  engine::Task<ItemCommonVisualDataListRef> none = controller->GetStageRewardVisuals("race", 1);
  ASSERT_TRUE(none.IsSucceeded());
  EXPECT_EQ(none.Result(), nullptr);
  // Building visuals must not claim anything, since the reward is still to be granted.
  EXPECT_TRUE(claims->claims.empty());
}

// Keeps the usual events table but replaces the stage table with a single s1 row that offers no
// reward.
struct EmptyRowFixture : RewardsFixture {
  EmptyRowFixture()
      : RewardsFixture(Tables(rat_race_test_support::kEvents,
                              R"([{"StageId": "s1", "GoalComplete": 10, "RewardsId": "", "ParticipationRewardId": ""}])")) {}
};

TEST_F(EmptyRowFixture, ARowWithNeitherRewardGrantsNothing) {
  // The player holds place 1, so a row is found. The missing claim therefore comes from the row's
  // lack of a reward, not from a missing row.
  world.storage->SetLeaderboard("race", {""});
  controller->GrantStageReward("race");
  EXPECT_TRUE(claims->claims.empty());
}

}  // namespace rat_race_rewards_tests
