/*
 * Checks that a reward container handed to the factory becomes a behaviour whose Add() pays out
 * through the right service, or logs why it pays nothing. The tests build a container, let the
 * factory choose the behaviour from its item type, grant it with a claim context and read the
 * outcome back from the reward world: credits for economy balances, the journal for other services
 * and reports, the roster for character cards. Refusals show up as a null behaviour or as log
 * lines, so a log capture has to exist before the grant it watches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/IEnergyController.h"
#include "economy/rewards/ItemBehaviours.h"
#include "core/ItemRewardFactory.h"
#include "economy/tests/RewardTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"

namespace reward_behaviour_tests {

using namespace RewardTests;

// Builds the claim context a grant runs under. The mechanic name is fixed at Shop, so a test
// varies only the detail and the object name, the two parts that come back in journal lines such
// as "report character 9 Quest Q".
CurrencyOpArgs Detail(EMechanicDetail detail, std::string object = "obj") {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Shop;
  args.MechanicDetail = detail;
  args.ObjectName = std::move(object);
  return args;
}

class RewardBehaviourTest : public ::testing::Test {
 protected:
  // GoogleTest constructs a new fixture for each test, so the generator restarts from the same
  // seed and nothing granted in one test is left in the next one's world. The pack names are set
  // because the offers test expects them back as journal lines.
  RewardBehaviourTest() {
    engine::Random::Seed(7);
    world.starterPack->name = "starter pack";
    world.premiumPack->name = "premium pack";
  }

  // Makes the behaviour and grants it; false when the factory made none.
  bool Grant(const RewardContainerPtr& reward, const CurrencyOpArgs& args) {
    // The behaviour gets the context by address. The referenced object outlives both Create and
    // Add, even when the caller passed a temporary. A true result says only that a behaviour was
    // made and run; whether it paid anything has to be read from the world.
    const RewardBehaviourPtr behaviour = world.factory->Create(reward, &args);
    if (!behaviour) return false;
    behaviour->Add();
    return true;
  }

  RewardWorld world;
};

// Each balance type is credited through the economy with the claim's context.
TEST_F(RewardBehaviourTest, PlainBalancesAndTicketsAreCreditedThroughTheEconomy) {
  for (const EItemType type :
       {EItemType::RUB, EItemType::USD, EItemType::Seeds, EItemType::BPexp, EItemType::CommonShards,
        EItemType::RareShards, EItemType::EpicShards, EItemType::LegendaryShards, EItemType::PvpTickets,
        EItemType::MinigameHubTickets}) {
    // Emptied on each pass so that the size of one and index 0 below refer to this type's credit
    // alone.
    world.credits.clear();
    ASSERT_TRUE(Grant(ItemRewardFactory::CreateCurrency(type, 12), Detail(EMechanicDetail::Kiosk)));
    ASSERT_EQ(world.credits.size(), 1u) << engine::Enum::ToString(type);
    EXPECT_EQ(world.credits[0].type, type);
    EXPECT_EQ(world.credits[0].amount, 12);
    EXPECT_EQ(world.credits[0].args.MechanicDetail, EMechanicDetail::Kiosk);
    // The total equals the single grant of 12 because each type appears once in the list and
    // starts from zero.
    EXPECT_EQ(Economy::Get(type).amount, 12);
  }
}

TEST_F(RewardBehaviourTest, EnergyExperienceAuthorityAndOffersGoToTheirOwnServices) {
  const auto energy = world.container.Resolve<IEnergyController>();
  // Energy is compared with its value before the grant, so the test does not depend on the
  // starting amount.
  const std::int32_t before = energy->Energy();
  ASSERT_TRUE(Grant(ItemRewardFactory::CreateCurrency(EItemType::Energy, 4), Detail(EMechanicDetail::Shop)));
  EXPECT_EQ(energy->Energy(), before + 4);

  ASSERT_TRUE(Grant(ItemRewardFactory::CreateCurrency(EItemType::Exp, 30), Detail(EMechanicDetail::Shop)));
  ASSERT_TRUE(
      Grant(ItemRewardFactory::CreateCurrency(EItemType::Authority, 2), Detail(EMechanicDetail::Shop)));
  // The one payload entry selects the offer. PremiumPack is granted first, which fixes the order
  // of the last two journal lines.
  for (const char* offer : {"PremiumPack", "StarterPack"})
    ASSERT_TRUE(
        Grant(std::make_shared<RewardContainer>("offer", std::vector<std::string>{offer},
                                                EItemType::SpecialOffer, std::nullopt, 1, 1, 1, "", ""),
              Detail(EMechanicDetail::Shop)));
  // The whole journal is compared, so an extra line or a changed order fails as well. Energy
  // leaves no line here; it was checked on its controller.
  EXPECT_EQ(world.journal->lines,
            (std::vector<std::string>{"exp 30", "authority 2", "premium pack", "starter pack"}));
  EXPECT_TRUE(world.credits.empty()) << "none of them is a balance of the economy";
}

TEST_F(RewardBehaviourTest, BoxesRandomRewardsAndSubscriptionsGrantNothingAndOtherTypesHaveNoBehaviour) {
  // These types do get a behaviour, so Grant returns true, but running it must leave the credits,
  // the journal and the roster untouched.
  for (const EItemType type : {EItemType::Lootbox, EItemType::RandomDromak, EItemType::Subscription}) {
    const auto reward = std::make_shared<RewardContainer>("r", std::vector<std::string>{"Epic"}, type,
                                                          std::nullopt, 1, 1, 1, "", "");
    EXPECT_TRUE(Grant(reward, Detail(EMechanicDetail::Shop))) << engine::Enum::ToString(type);
  }
  EXPECT_TRUE(world.credits.empty());
  EXPECT_TRUE(world.journal->lines.empty());
  EXPECT_TRUE(world.roster->DromakCards().empty());

  for (const EItemType type : {EItemType::None, EItemType::Ads, EItemType::IAP, EItemType::Goods,
                               EItemType::Business, EItemType::Kiosk, EItemType::Store}) {
    // A capture per pass ties the error to the type being tried; a shared one could be satisfied
    // by a line from an earlier pass only if the names matched, but would hide less clearly which
    // grant logged.
    engine::LogCapture log;
    EXPECT_FALSE(Grant(ItemRewardFactory::CreateCurrency(type, 1), Detail(EMechanicDetail::Shop)));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Unknown item type: " + engine::Enum::ToString(type)));
  }
}

TEST_F(RewardBehaviourTest, BadOfferAndTicketContainersAreLogged) {
  engine::LogCapture log;
  const auto offer =
      std::make_shared<RewardContainer>("offer", std::vector<std::string>{"starterpack"},
                                        EItemType::SpecialOffer, std::nullopt, 1, 1, 1, "", "");
  // The unknown name neither prevents the behaviour from being made nor lets an exception out of
  // Grant; it surfaces only as a logged error.
  ASSERT_TRUE(Grant(offer, Detail(EMechanicDetail::Shop)));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException"))
      << "the name's case must match";
  EXPECT_TRUE(world.journal->lines.empty());

  const CurrencyOpArgs args = Detail(EMechanicDetail::Shop);
  // Constructed directly, past the factory, because the factory would choose a different behaviour
  // for USD. The context needs a named variable, since the address of a temporary cannot be taken.
  MinigameTicketBehavior(ItemRewardFactory::CreateCurrency(EItemType::USD, 3), &args).Add();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid reward container: USD"));
  ASSERT_EQ(world.credits.size(), 1u);
  EXPECT_EQ(world.credits[0].type, EItemType::MinigameHubTickets) << "credited as tickets all the same";
}

// The cards go to the roster in one call: the first as new, the others as duplicates; one drop is reported.
TEST_F(RewardBehaviourTest, ACharacterRewardAddsItsCountOfCardsAndReportsOneDrop) {
  // A negative id shows that the payload text is read as a signed number.
  world.templates->Add(-1, ERarity::Common, false);
  ASSERT_TRUE(Grant(ItemRewardFactory::CreateConcreteDromak("-1", 3),
                    Detail(EMechanicDetail::StartBalance, "start")));

  ASSERT_EQ(world.roster->DromakCards().size(), 1u);
  const DromakCard& card = world.roster->DromakCards()[0];
  EXPECT_EQ(card.ID, -1);
  // Three copies make one card with a count of 3, not three cards, and rank and level stay at 1.
  EXPECT_EQ(card.count, 3);
  EXPECT_EQ(card.rank, 1);
  EXPECT_EQ(card.level, 1);
  EXPECT_FALSE(card.isEnemy);
  EXPECT_EQ(world.journal->lines, std::vector<std::string>{"report character -1 StartBalance start"});
}

TEST_F(RewardBehaviourTest, QuestKindsOfDetailReportCharactersAsQuestButShardsKeepTheirDetail) {
  const struct {
    EMechanicDetail given;
    EMechanicDetail reported;
  } cases[] = {{EMechanicDetail::Side, EMechanicDetail::Quest},
               {EMechanicDetail::Main, EMechanicDetail::Quest},
               {EMechanicDetail::Advanced, EMechanicDetail::Quest},
               {EMechanicDetail::Business, EMechanicDetail::Quest},
               {EMechanicDetail::Shop, EMechanicDetail::Shop},
               {EMechanicDetail::Lootbox, EMechanicDetail::Lootbox}};
  // The mapping is called directly for each detail; the grants below then show where it is
  // applied.
  for (const auto& c : cases)
    EXPECT_EQ(ConcreteDromakRewardBehavior::MapMechanic(c.given), c.reported)
        << engine::Enum::ToString(c.given);

  world.templates->Add(9, ERarity::Epic);
  ASSERT_TRUE(Grant(ItemRewardFactory::CreateConcreteDromak("9", 1), Detail(EMechanicDetail::Main, "Q")));
  ASSERT_TRUE(
      Grant(ItemRewardFactory::CreateConcreteDromakShards("9", 4), Detail(EMechanicDetail::Main, "Q")));
  // With the same Main context the character is reported as Quest, while both shard lines keep
  // Main. The shards are granted before they are reported, and the exact list pins that order.
  EXPECT_EQ(world.journal->lines, (std::vector<std::string>{"report character 9 Quest Q", "shards 9 4 Main Q",
                                                            "report shards 9 4 Main Q"}));
}

TEST_F(RewardBehaviourTest, CharacterAndShardRewardsWithoutAnIdOrAmountGrantNothing) {
  // Uses the count as both minimum and maximum, so the amount is fixed. The one-letter ids let
  // each error line be traced to its container.
  const auto bad = [](std::string id, EItemType type, std::string entry, std::int32_t count) {
    return std::make_shared<RewardContainer>(std::move(id), std::vector<std::string>{std::move(entry)}, type,
                                             std::nullopt, count, count, 1, "", "");
  };
  engine::LogCapture log;
  // The four cases are a payload that is no number, one with a letter before its digit, a valid id
  // with an amount of 0, and a word that is no rarity. Each still gets a behaviour, so the refusal
  // happens without a null result.
  EXPECT_TRUE(Grant(bad("c", EItemType::ConcreteDromak, "hero", 1), Detail(EMechanicDetail::Shop)));
  EXPECT_TRUE(Grant(bad("s", EItemType::ConcreteDromakShards, "x9", 5), Detail(EMechanicDetail::Shop)));
  EXPECT_TRUE(Grant(bad("z", EItemType::ConcreteDromakShards, "9", 0), Detail(EMechanicDetail::Shop)));
  EXPECT_TRUE(Grant(bad("r", EItemType::RandomDromakShards, "Mythic", 5), Detail(EMechanicDetail::Shop)));

  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "[ConcreteDromakRewardBehavior] Payload has no dromak id: c"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[ConcreteDromakShardsRewardBehavior] Payload has no dromak id: s"));
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "[RandomDromakShardsRewardBehavior] Payload has no rarity: r"));
  EXPECT_TRUE(world.journal->lines.empty()) << "nothing granted or reported";
  EXPECT_TRUE(world.roster->DromakCards().empty());
}

// While character shards are not in use no shards controller is bound: a shard reward says what it did not
// add and grants nothing.
TEST(RewardBehaviourWithoutShardsTest, AShardRewardIsRefusedWithOneError) {
  // Built by hand in a plain TEST because the fixture's world is made with the default argument,
  // and this case needs the one without shards.
  RewardWorld world(false);
  engine::LogCapture log;
  const CurrencyOpArgs args = Detail(EMechanicDetail::Shop);
  const RewardBehaviourPtr behaviour =
      world.factory->Create(ItemRewardFactory::CreateConcreteDromakShards("9", 4), &args);
  // A missing controller does not stop the factory from making the behaviour.
  ASSERT_TRUE(behaviour);
  behaviour->Add();
  EXPECT_EQ(log.Count("[ConcreteDromakShardsRewardBehavior] Character shards are not in use: 4 shards of dromak 9 "
                      "were not added"),
            1u);
  EXPECT_TRUE(world.journal->lines.empty()) << "nothing granted or reported";
}

TEST_F(RewardBehaviourTest, ACharacterWithoutATemplateIsAnAbsentCard) {
  engine::LogCapture log;
  // No template was added for 42, so card generation warns and yields nothing; the roster then
  // logs the null card under the object name "box" and skips it.
  ASSERT_TRUE(Grant(ItemRewardFactory::CreateConcreteDromak("42", 1), Detail(EMechanicDetail::Shop, "box")));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No available dromaks to generate a card!"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "DromaksController: null dromak card skipped (missing template?) for 'box'."));
  EXPECT_TRUE(world.roster->DromakCards().empty());
}

TEST_F(RewardBehaviourTest, TheContextlessFormsLookIdsUpInTheCatalogue) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 5, 5));
  world.catalogue->Add(Reward("seeds", EItemType::Seeds, 5, 5));
  engine::LogCapture log;
  // An unknown id gives a null behaviour and an error, not an exception.
  EXPECT_FALSE(world.factory->Create(std::string("nope")));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id nope"));

  // The list form keeps a null in the place of an unknown id, so results line up with the ids
  // asked for. Callers have to test each entry before calling Add().
  std::vector<RewardBehaviourPtr> behaviours =
      world.factory->Create(std::vector<std::string>{"rub", "nope", "seeds"});
  ASSERT_EQ(behaviours.size(), 3u);
  EXPECT_FALSE(behaviours[1]);
  behaviours[0]->Add();
  behaviours[2]->Add();
  ASSERT_EQ(world.credits.size(), 2u);
  EXPECT_EQ(world.credits[0].args.MechanicName, CurrencyOpArgs().MechanicName)
      << "the economy's default context";
  // The overload for containers is handed the catalogue's own object and makes one behaviour from
  // the one entry.
  EXPECT_EQ(world.factory->Create(RewardContainerList{world.catalogue->WithId("rub")}).size(), 1u);
}

}  // namespace reward_behaviour_tests
