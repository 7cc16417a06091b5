/*
 * Claims rewards through a RewardController and checks three things side by side: the node tree it
 * returns, the credits it grants and what it announces. A claim expands the root into nodes,
 * grants their contents with a context derived from the caller's, raises RewardReceived for the
 * root and, unless silent, passes the tree to the popup. RewardWorld supplies the catalogue,
 * factory, roster and recording fakes, so rewards must be added to the catalogue or built directly
 * before a claim. Unavailable or unknown rewards drop out of the granting but still leave a node
 * for a caller that claimed them as a root.
 */
#include "economy/rewards/RewardController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "economy/tests/RewardTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"

namespace reward_controller_tests {

using namespace RewardTests;

// Sets the three fields that identify the source of a grant. FireEvent, Goal and the propagation
// switch keep their defaults unless a test changes them afterwards.
CurrencyOpArgs Context(EMechanicName name, EMechanicDetail detail, std::string object) {
  CurrencyOpArgs args;
  args.MechanicName = name;
  args.MechanicDetail = detail;
  args.ObjectName = std::move(object);
  return args;
}

class RewardControllerTest : public ::testing::Test {
 protected:
  // Makes the random draws repeatable, which the tests comparing drawn amounts depend on.
  RewardControllerTest() { engine::Random::Seed(28); }

  // Types in the order the credits were made, so comparing the vector checks the grant order as
  // well as the contents.
  std::vector<EItemType> CreditedTypes() const {
    std::vector<EItemType> types;
    for (const auto& credit : world.credits) types.push_back(credit.type);
    return types;
  }

  // The subscription needs world to exist and its callback fills received, so the token comes last
  // and is destroyed first.
  RewardWorld world;
  std::vector<RewardContainerPtr> received;
  engine::SubscriptionToken token = world.rewards->RewardReceived().Subscribe(
      [this](const RewardContainerPtr& r) { received.push_back(r); });
};

// The root, then what it drew in draw order, then what those drew; each box opened with the top-level
// mechanic and detail, its contents carrying the nearest box's id.
TEST_F(RewardControllerTest, AClaimGrantsTheTreeBreadthFirstWithTheNearestBoxAsObjectName) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 100, 100));
  world.catalogue->Add(Reward("seeds", EItemType::Seeds, 5, 5));
  world.catalogue->Add(Reward("usd", EItemType::USD, 2, 2));
  world.catalogue->Add(Box("inner", {"usd"}));
  const RewardContainerPtr outer = world.catalogue->Add(Box("outer", {"rub", "inner", "seeds"}));

  CurrencyOpArgs top = Context(EMechanicName::Map, EMechanicDetail::Granny, "tile");
  top.FireEvent = false;
  const RewardNodePtr root = world.rewards->Claim(outer, top, nullptr, false);

  // outer draws rub, inner and seeds; inner is expanded after that level, so its usd comes last.
  // Depth first would give RUB, USD, Seeds. The boxes themselves make no credit.
  EXPECT_EQ(CreditedTypes(), (std::vector<EItemType>{EItemType::RUB, EItemType::Seeds, EItemType::USD}));
  ASSERT_EQ(root->Children().size(), 3u);
  EXPECT_EQ(root->Children()[1]->Reward()->Id, "inner");
  ASSERT_EQ(root->Children()[1]->Children().size(), 1u);
  EXPECT_EQ(root->Children()[1]->Children()[0]->Reward()->Id, "usd");
  for (const auto& credit : world.credits) {
    EXPECT_EQ(credit.args.MechanicName, EMechanicName::Map);
    // Contents report the detail Lootbox in place of the caller's Granny, while the box openings
    // checked below keep Granny.
    EXPECT_EQ(credit.args.MechanicDetail, EMechanicDetail::Lootbox);
    EXPECT_FALSE(credit.args.FireEvent) << "the top-level switch carries over";
  }
  EXPECT_EQ(world.credits[0].args.ObjectName, "outer");
  EXPECT_EQ(world.credits[2].args.ObjectName, "inner");
  ASSERT_EQ(world.lootboxes->opened.size(), 2u);
  for (const auto& opening : world.lootboxes->opened) {
    EXPECT_EQ(opening.mechanic, EMechanicName::Map);
    EXPECT_EQ(opening.detail, EMechanicDetail::Granny);
    EXPECT_FALSE(opening.fireEvent);
  }
  // The event is raised once, for the claimed root; inner and the drawn contents raise none.
  EXPECT_EQ(received, (std::vector<RewardContainerPtr>{outer}));
  ASSERT_EQ(world.popup->shown.size(), 1u);
  // The popup receives the very node that Claim returns, not a copy of the tree.
  EXPECT_EQ(world.popup->shown[0], root);
}

TEST_F(RewardControllerTest, APropagatingContextReachesEveryContentAsItStands) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 1, 1));
  world.catalogue->Add(Box("inner", {"rub"}));
  const RewardContainerPtr outer = world.catalogue->Add(Box("outer", {"rub", "inner"}));
  CurrencyOpArgs top = Context(EMechanicName::Quest, EMechanicDetail::Main, "Q_0_01");
  // This switch turns off the rewriting seen in the previous test: contents keep the detail Main
  // and the object name Q_0_01 where they would otherwise get Lootbox and a box id.
  top.PropagateMechanicsToLootboxChildren = true;
  top.Goal = "quest goal";

  world.rewards->Claim(outer, top, nullptr, true);

  // rub is drawn once from outer and once from inner, so the check covers both a direct and a
  // nested content.
  ASSERT_EQ(world.credits.size(), 2u);
  for (const auto& credit : world.credits) {
    EXPECT_EQ(credit.args.MechanicDetail, EMechanicDetail::Main);
    EXPECT_EQ(credit.args.ObjectName, "Q_0_01");
    EXPECT_EQ(credit.args.Goal, "quest goal");
  }
}

// The same content drawn twice is two nodes of one container, each with its own draw; with contexts given
// by position, both take the context of the container's first position.
TEST_F(RewardControllerTest, ContextsGivenByPositionServeEveryExpansionAndRepeatsTakeTheFirst) {
  const RewardContainerPtr rub = world.catalogue->Add(Reward("rub", EItemType::RUB, 1, 1000));
  world.catalogue->Add(Reward("seeds", EItemType::Seeds, 1, 1));
  const RewardContainerPtr box = world.catalogue->Add(Box("box", {"rub", "seeds", "rub"}));
  // One context for each position in the box, in the same order as its contents.
  const std::vector<CurrencyOpArgs> positions{Context(EMechanicName::Shop, EMechanicDetail::Shop, "first"),
                                              Context(EMechanicName::Shop, EMechanicDetail::Shop, "second"),
                                              Context(EMechanicName::Shop, EMechanicDetail::Shop, "third")};

  const RewardNodePtr root =
      world.rewards->Claim(box, Context(EMechanicName::Shop, EMechanicDetail::Shop, "top"), &positions, true);

  ASSERT_EQ(root->Children().size(), 3u);
  EXPECT_EQ(root->Children()[0]->Reward(), rub);
  EXPECT_EQ(root->Children()[2]->Reward(), rub);
  // The two nodes share one reward object but are distinct, so code that must tell the copies
  // apart has to compare nodes, not rewards.
  EXPECT_NE(root->Children()[0], root->Children()[2]);
  ASSERT_EQ(world.credits.size(), 3u);
  EXPECT_EQ(world.credits[0].args.ObjectName, "first");
  EXPECT_EQ(world.credits[1].args.ObjectName, "second");
  // The context is found by container: rub stands at positions 0 and 2, the search stops at 0, and
  // the third context goes unused.
  EXPECT_EQ(world.credits[2].args.ObjectName, "first");
  // The range 1 to 1000 could produce the same number twice, so this comparison leans on the fixed
  // seed.
  EXPECT_NE(world.credits[0].amount, world.credits[2].amount) << "each copy draws its own amount";
}

TEST_F(RewardControllerTest, UnavailableAndMissingContentsGiveNoNodeAndTheRestIsGranted) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 1, 1));
  world.catalogue->Add(Reward("shards", EItemType::CommonShards, 1, 1));
  world.catalogue->Add(Reward("off", EItemType::USD, 1, 1));
  world.catalogue->disabledTypes.insert(EItemType::CommonShards);
  world.catalogue->unavailableIds.insert("off");
  // Three contents drop out for different reasons: a disabled type, an id the catalogue lacks and
  // an id marked unavailable. rub stands last to show that the expansion carries on past each of
  // them.
  const RewardContainerPtr box = world.catalogue->Add(Box("box", {"shards", "missing", "off", "rub"}));
  engine::LogCapture log;

  const RewardNodePtr root = world.rewards->Claim(box, CurrencyOpArgs(), nullptr, true);

  ASSERT_EQ(root->Children().size(), 1u);
  EXPECT_EQ(root->Children()[0]->Reward()->Id, "rub");
  EXPECT_EQ(CreditedTypes(), std::vector<EItemType>{EItemType::RUB});
  // An unknown id is logged as an error, so a mistake in the catalogue data stays visible even
  // though the claim goes on.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id missing"));
}

// The returned node still carries the reward, so a non-null root or reward does not tell a caller
// that something was granted.
TEST_F(RewardControllerTest, AnUnavailableRootGrantsShowsAndRaisesNothing) {
  const RewardContainerPtr shards = world.catalogue->Add(Reward("shards", EItemType::RareShards, 5, 5));
  world.catalogue->disabledTypes.insert(EItemType::RareShards);
  engine::LogCapture log;

  const RewardNodePtr root = world.rewards->Claim(shards, CurrencyOpArgs(), nullptr, false);

  EXPECT_EQ(root->Reward(), shards);
  EXPECT_FALSE(root->IsWrapper());
  EXPECT_TRUE(world.credits.empty());
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(world.popup->shown.empty());
  // A warning, not an error: unavailability is an expected state, unlike an unknown id.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[RewardController] Reward shards (RareShards) is unavailable, skipped"));
}

TEST_F(RewardControllerTest, ASilentClaimGrantsAndRaisesButShowsNothing) {
  const RewardContainerPtr rub = world.catalogue->Add(Reward("rub", EItemType::RUB, 10, 20));
  const RewardNodePtr root = world.rewards->Claim(rub, CurrencyOpArgs(), nullptr, true);

  ASSERT_EQ(world.credits.size(), 1u);
  // The bounds belong to the reward's range of 10 to 20; the exact amount is left open.
  EXPECT_GE(world.credits[0].amount, 10);
  EXPECT_LE(world.credits[0].amount, 20);
  EXPECT_FALSE(root->IsWrapper()) << "a currency is the root alone";
  EXPECT_EQ(received.size(), 1u);
  EXPECT_TRUE(world.popup->shown.empty());
}

TEST_F(RewardControllerTest, AnIdTheCatalogueLacksIsLoggedAndGrantsShowsAndRaisesNothing) {
  engine::LogCapture log;
  const RewardNodePtr root = world.rewards->Claim(std::string("nope"), CurrencyOpArgs(), false);

  // Claim returns a node even for an unknown id, but its reward is null, so callers must check
  // Reward() before using it.
  EXPECT_FALSE(root->Reward());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id nope"));
  EXPECT_TRUE(world.credits.empty());
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(world.popup->shown.empty());
  EXPECT_FALSE(world.rewards->IsContainsReward("nope"));
}

// Every root is claimed silently with its own context; one holder of the available ones is shown.
TEST_F(RewardControllerTest, AListClaimReturnsEveryRootAndShowsOneHolderOfTheGrantedOnes) {
  const RewardContainerPtr shards = world.catalogue->Add(Reward("shards", EItemType::CommonShards, 1, 1));
  const RewardContainerPtr rub = world.catalogue->Add(Reward("rub", EItemType::RUB, 7, 7));
  world.catalogue->disabledTypes.insert(EItemType::CommonShards);
  // Contexts pair with rewards by index: line0 goes with shards and line1 with rub.
  const std::vector<CurrencyOpArgs> contexts{Context(EMechanicName::BP, EMechanicDetail::Free, "line0"),
                                             Context(EMechanicName::BP, EMechanicDetail::Free, "line1")};

  const RewardNodeList roots = world.rewards->Claim(RewardContainerList{shards, rub}, contexts, false);

  // The roots match the input in length and order, including the skipped one, so a caller can
  // index them by its own list.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->Reward(), shards);
  EXPECT_EQ(roots[1]->Reward(), rub);
  ASSERT_EQ(world.credits.size(), 1u);
  // Skipping shards does not shift the pairing: rub still gets line1.
  EXPECT_EQ(world.credits[0].args.ObjectName, "line1");
  EXPECT_EQ(received, (std::vector<RewardContainerPtr>{rub}));
  ASSERT_EQ(world.popup->shown.size(), 1u);
  const RewardNodePtr& holder = world.popup->shown[0];
  // The holder has no reward of its own and serves to show several roots in one popup. Its child
  // is the same node as in the returned list, and the unavailable root is left out.
  EXPECT_FALSE(holder->Reward());
  EXPECT_EQ(holder->Children(), (RewardNodeList{roots[1]}));
}

TEST_F(RewardControllerTest, AListOfIdsClaimsTheKnownOnesAndASilentListShowsNothing) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 7, 7));
  world.catalogue->Add(Reward("seeds", EItemType::Seeds, 3, 3));
  engine::LogCapture log;

  // Three ids and three contexts; the unknown id uses up its context like the others.
  const RewardNodeList roots = world.rewards->Claim(std::vector<std::string>{"rub", "nope", "seeds"},
                                                    std::vector<CurrencyOpArgs>(3), true);

  ASSERT_EQ(roots.size(), 3u);
  EXPECT_FALSE(roots[1]->Reward());
  EXPECT_EQ(CreditedTypes(), (std::vector<EItemType>{EItemType::RUB, EItemType::Seeds}));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id nope"));
  // Raised for rub and seeds, not for the id without a reward.
  EXPECT_EQ(received.size(), 2u);
  EXPECT_TRUE(world.popup->shown.empty());

  // Not silent this time, so the missing popup is due to the empty result and not to the flag.
  world.rewards->Claim(std::vector<std::string>{"nope"}, std::vector<CurrencyOpArgs>(1), false);
  EXPECT_TRUE(world.popup->shown.empty()) << "nothing granted, no holder shown";
  // An empty list is valid input and gives an empty result.
  EXPECT_TRUE(world.rewards->Claim(RewardContainerList{}, {}, false).empty());
}

TEST_F(RewardControllerTest, AnAmountRangeIsDrawnWithBothEndsIncluded) {
  const RewardContainerPtr rub = world.catalogue->Add(Reward("rub", EItemType::RUB, 10, 20));
  std::set<std::int32_t> amounts;
  // 300 draws over the 11 values from 10 to 20 make it almost certain that each turns up; a given
  // value is missed with probability (10/11)^300.
  for (int i = 0; i < 300; ++i) world.rewards->Claim(rub, CurrencyOpArgs(), nullptr, true);
  for (const auto& credit : world.credits) amounts.insert(credit.amount);
  // The set is sorted, so its first and last elements are the smallest and largest draws. Eleven
  // distinct values between them mean that no amount in the range is skipped.
  EXPECT_EQ(*amounts.begin(), 10);
  EXPECT_EQ(*amounts.rbegin(), 20);
  EXPECT_EQ(amounts.size(), 11u);
}

// A random-character root grants the characters it draws, each with the mechanic, detail and object name
// of the claim and every other field at its default.
TEST_F(RewardControllerTest, ARandomCharacterRootGrantsTheCharactersItDraws) {
  // Two Epic templates and one Rare one: the reward asks for Epic, so character 7 must not appear
  // among the children.
  world.templates->Add(5, ERarity::Epic);
  world.templates->Add(6, ERarity::Epic);
  world.templates->Add(7, ERarity::Rare);
  const RewardContainerPtr random = ItemRewardFactory::CreateRandomDromak(ERarity::Epic, 2);
  CurrencyOpArgs top = Context(EMechanicName::Shop, EMechanicDetail::Main, "Q_0_01");
  top.FireEvent = false;

  const RewardNodePtr root = world.rewards->Claim(random, top, nullptr, true);

  ASSERT_EQ(root->Children().size(), 2u);
  std::int32_t cards = 0;
  for (const RewardNodePtr& child : root->Children()) {
    EXPECT_EQ(child->Reward()->ItemType, EItemType::ConcreteDromak);
    // The count of 2 becomes two children of one card each, not one child with a count of 2.
    EXPECT_EQ(child->Reward()->CountMin, 1);
    const std::string id = child->Reward()->Id;
    EXPECT_TRUE(id == "5" || id == "6") << id;
    cards += world.roster->GetDromakCard(std::stoi(id))->count;
  }
  EXPECT_EQ(cards, 2) << "two cards, possibly of one character";
  // The quest detail reports as Quest.
  EXPECT_EQ(world.journal->lines.size(), 2u);
  for (const std::string& line : world.journal->lines)
    EXPECT_TRUE(line == "report character 5 Quest Q_0_01" || line == "report character 6 Quest Q_0_01")
        << line;
}

// The shards of a random-shard reward and their report come from one draw: the reported amount is the
// amount the child grants.
TEST_F(RewardControllerTest, ARandomShardGrantReportsTheAmountItsChildGranted) {
  world.templates->Add(7, ERarity::Rare);
  // The rarity is given as the text Rare in the contents, and the amount range sits on the reward
  // itself. Character 7 is the only Rare template, so the recipient is fixed and the amount is the
  // one thing that varies.
  const auto random =
      std::make_shared<RewardContainer>("rare_shards", std::vector<std::string>{"Rare"},
                                        EItemType::RandomDromakShards, std::nullopt, 1, 1000, 1, "", "");
  // With amounts from 1 to 1000, a second draw for the report would rarely match the first, so ten
  // rounds make such a change show up.
  for (int i = 0; i < 10; ++i) {
    // Emptied each round because the comparison below is against the whole journal.
    world.journal->lines.clear();
    const RewardNodePtr root = world.rewards->Claim(
        random, Context(EMechanicName::Shop, EMechanicDetail::Shop, "box"), nullptr, true);
    ASSERT_EQ(root->Children().size(), 1u);
    const std::string granted = std::to_string(root->Children()[0]->Reward()->CountMin);
    // The order is part of the check: the report of the random reward, the granting of the shards,
    // then the report of that grant. The same number must stand in all three lines.
    EXPECT_EQ(world.journal->lines,
              (std::vector<std::string>{"report random shards Rare " + granted + " Shop box",
                                        "shards 7 " + granted + " Shop box",
                                        "report shards 7 " + granted + " Shop box"}));
  }
}

TEST_F(RewardControllerTest, AFailingPresentationStaysInItsTask) {
  // The single-node overload fails and the others finish at once, because a claim of one reward
  // shows its root through that overload.
  class ThrowingPopup final : public IRewardPopupController {
   public:
    bool IsPopupOpened() const override { return false; }
    bool IsShowInProgress() const override { return false; }
    bool HasCompletedShowCycle() const override { return false; }
    engine::Task<> Show(RewardNodeList) override { co_return; }
    engine::Task<> Show(RewardNodePtr) override {
      throw std::runtime_error("window missing");
      // Not reached, but needed: co_return makes the function a coroutine, so the exception is
      // kept in the returned task. Without it the throw would leave Show directly.
      co_return;
    }
    engine::Task<> Show(std::optional<RewardContainerList>) override { co_return; }
    engine::Task<> Show(RewardContainerPtr) override { co_return; }
  };
  // A separate container, so that the popup can be replaced without touching the one in world.
  engine::di::Container container;
  auto catalogue = std::make_shared<FakeCatalogue>();
  container.Bind<ILootboxDataProvider>().FromInstance(catalogue);
  container.Bind<IRewardPopupController>().To<ThrowingPopup>().AsSingle();
  // The world's factory is reused, so the grants made by this controller are still recorded in
  // world.credits.
  container.Bind<IItemBehaviourFactory>().FromInstance(world.factory);
  container.BindInterfacesTo<RewardController>().AsSingle();
  const auto rewards = container.Resolve<IRewardController>();
  engine::LogCapture log;

  // Presentation runs in its own task, so its exception ends in the log and does not reach the
  // code that made the claim.
  EXPECT_NO_THROW(
      rewards->Claim(catalogue->Add(Reward("rub", EItemType::RUB, 1, 1)), CurrencyOpArgs(), nullptr, false));
  EXPECT_TRUE(log.ContainsPart("window missing")) << log.Dump();
  // The reward is granted even though it could not be shown.
  EXPECT_EQ(world.credits.size(), 1u);
}

}  // namespace reward_controller_tests
