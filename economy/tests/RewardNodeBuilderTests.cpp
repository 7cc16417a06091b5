/*
 * Feeds small hand-made reward trees to RewardNodeBuilder and compares the resulting entries as
 * id:count texts. Input is either a root node or a list; a list is held under a root of type None
 * with count 0, so the tests often exclude None or wrappers to keep that root out. Options are
 * chained onto a builder and take effect when it builds: flattening and exclusion decide which
 * nodes are listed, aggregation merges summable currencies, and sorting puts heavier types first
 * while equal weights keep their order.
 */
#include "economy/rewards/RewardNodeBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ItemRewardFactory.h"

namespace reward_node_builder_tests {

// Takes separate minimum and maximum counts, which a range reward needs. Without children the node
// gets an empty list, so it does not count as a wrapper.
RewardNodePtr Node(std::string id, EItemType type, std::int32_t countMin, std::int32_t countMax,
                   RewardNodeList children = {}) {
  return std::make_shared<RewardNode>(
      std::make_shared<RewardContainer>(std::move(id), std::nullopt, type, std::nullopt, countMin, countMax,
                                        1, "", ""),
      std::make_shared<RewardNodeList>(std::move(children)));
}

// The fixed amount is passed as both minimum and maximum, so 5 becomes the range 5 to 5.
RewardNodePtr Node(std::string id, EItemType type, std::int32_t count = 1, RewardNodeList children = {}) {
  return Node(std::move(id), type, count, count, std::move(children));
}

// Returns a shared list, because the builder keeps the list object it is given and a test may
// change it afterwards.
std::shared_ptr<RewardNodeList> List(RewardNodeList nodes) {
  return std::make_shared<RewardNodeList>(std::move(nodes));
}

// "id:count" of each entry, in order.
std::vector<std::string> Entries(const RewardNodeList& nodes) {
  // Only the minimum is printed, so a reward of 10 to 20 reads as 10; a test that cares about the
  // maximum must check CountMax itself.
  std::vector<std::string> texts;
  for (const RewardNodePtr& node : nodes)
    texts.push_back(node->Reward()->Id + ":" + std::to_string(node->Reward()->CountMin));
  return texts;
}

TEST(RewardNodeBuilderTest, SummableCurrenciesMergeByTheirMinimumsAndOthersStayApartInOrder) {
  const RewardNodePtr seeds = Node("seeds_5", EItemType::Seeds, 5);
  const RewardNodePtr rubRange = Node("rub_range", EItemType::RUB, 10, 20);
  const RewardNodeList nodes{Node("goods_a", EItemType::Goods, 2),
                             Node("rub_100", EItemType::RUB, 100),
                             seeds,
                             Node("shards", EItemType::RareShards, 3),
                             Node("goods_a", EItemType::Goods, 2),
                             Node("rub_250", EItemType::RUB, 250),
                             rubRange,
                             Node("rub_5", EItemType::RUB, 5)};

  // The four rouble entries add up by minimum: 100 + 250 + 10 + 5 = 365, the range giving 10 and
  // not 20. The merged entry takes its id from the type, RUB, while seeds_5 is alone in its group
  // and keeps its own id. Goods are not summable, so both goods_a entries survive. Excluding None
  // removes the root over the list, which would otherwise add an entry ":0".
  const RewardNodeList built = RewardNodeBuilder(List(nodes)).ExcludeTypes({EItemType::None}).Build();

  // Roubles (8) before seeds (7); the weight-0 entries keep the order the merge left them in.
  EXPECT_EQ(Entries(built),
            (std::vector<std::string>{"RUB:365", "seeds_5:5", "goods_a:2", "shards:3", "goods_a:2"}));
  EXPECT_EQ(built[0]->Reward()->CountMax, 365) << "a sum, never a range";
  EXPECT_EQ(built[1]->Reward(), seeds->Reward()) << "a group of one keeps its container";
  for (const RewardNodePtr& node : built) EXPECT_FALSE(node->IsWrapper());
}

TEST(RewardNodeBuilderTest, DefaultExclusionsHideRandomWrappersAndExperienceButNotWhatTheyDrew) {
  const RewardNodePtr root =
      Node("box", EItemType::Lootbox, 1,
           {Node("Epic", EItemType::RandomDromak, 1, {Node("5", EItemType::ConcreteDromak)}),
            Node("exp", EItemType::Exp, 40), Node("Rare", EItemType::RandomDromakShards, 1)});

  // Box and Epic have children and go as wrappers. Rare has none, so only the default type
  // exclusion can remove it, as it does exp. Flattening is what brings 5 up from two levels down.
  EXPECT_EQ(Entries(RewardNodeBuilder(root).Flatten().ExcludeWrappers().Build()),
            std::vector<std::string>{"5:1"});
  // Unflattened, the box is listed once with its contents unlisted.
  EXPECT_EQ(Entries(RewardNodeBuilder(List({root})).ExcludeTypes({EItemType::None}).Build()),
            std::vector<std::string>{"box:1"});
}

TEST(RewardNodeBuilderTest, TheEmptyRootOfANodeListIsListedUnlessExcludedOrDroppedAsAWrapper) {
  // Neither the default exclusions nor the wrapper filter applies: None is not excluded by
  // default, and a root without children is no wrapper.
  const RewardNodeList empty = RewardNodeBuilder(List({})).Build();
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0]->Reward()->ItemType, EItemType::None);
  EXPECT_EQ(empty[0]->Reward()->CountMin, 0);
  EXPECT_EQ(RewardNodeBuilder(std::shared_ptr<RewardNodeList>()).Build().size(), 1u)
      << "no list: a childless root";
  // With one child the same root is a wrapper, so ExcludeWrappers drops it and leaves usd alone.
  EXPECT_EQ(Entries(RewardNodeBuilder(List({Node("usd", EItemType::USD, 3)})).ExcludeWrappers().Build()),
            std::vector<std::string>{"usd:3"});
  const auto nodes = List({Node("usd", EItemType::USD, 3)});
  const RewardNodeBuilder builder(nodes);
  // This push comes after the builder was made and still shows in the result, so a caller must not
  // change the list between handing it over and building unless that is wanted.
  nodes->push_back(Node("rub", EItemType::RUB, 1));
  EXPECT_EQ(Entries(builder.Build()), (std::vector<std::string>{"rub:1", "usd:3", ":0"}))
      << "the root holds the list object itself, and None weighs 0";
}

// The root's own children keep their stored order; deeper levels are put in weight order, stably.
TEST(RewardNodeBuilderTest, WithoutAggregationOnlyDeeperLevelsAreOrdered) {
  // The root's children include rub_top after goods, though roubles weigh more, to show that this
  // level is left alone. Inside inner the stored order g1, usd, g2, rub differs from the weight
  // order.
  const RewardNodePtr root = Node("root", EItemType::Lootbox, 1,
                                  {Node("goods", EItemType::Goods),
                                   Node("inner", EItemType::Lootbox, 1,
                                        {Node("g1", EItemType::Goods), Node("usd", EItemType::USD, 2),
                                         Node("g2", EItemType::Goods), Node("rub", EItemType::RUB, 3)}),
                                   Node("rub_top", EItemType::RUB, 9)});

  // The contents of inner come out as rub, usd, g1, g2: the two goods weigh the same and keep
  // their stored order. Each parent is listed just before its contents.
  EXPECT_EQ(Entries(RewardNodeBuilder(root).CreatePresentationResult()),
            (std::vector<std::string>{"root:1", "goods:1", "inner:1", "rub:3", "usd:2", "g1:1", "g2:1",
                                      "rub_top:9"}));
  // With sorting off, the walk is depth first in stored order at each level, so inner gives g1,
  // usd, g2, rub.
  EXPECT_EQ(Entries(RewardNodeBuilder(root).Flatten().NoAggregation().DisableSort().Build()),
            (std::vector<std::string>{"root:1", "goods:1", "inner:1", "g1:1", "usd:2", "g2:1", "rub:3",
                                      "rub_top:9"}));
  // Sorting is still on here, but without aggregation there is no final sort.
  EXPECT_EQ(Entries(RewardNodeBuilder(root).NoAggregation().Build()),
            (std::vector<std::string>{"root:1", "goods:1", "inner:1", "rub_top:9"}));
}

TEST(RewardNodeBuilderTest, PresetsSetTheirOptionsOnTheBuilderForLaterBuilds) {
  const RewardNodePtr box = Node("box", EItemType::Lootbox, 1,
                                 {Node("rub_a", EItemType::RUB, 50), Node("goods", EItemType::Goods, 1),
                                  Node("rub_b", EItemType::RUB, 30)});
  // The result preset opens the box, drops it and the list's root, and sums the roubles to 50 + 30
  // = 80.
  RewardNodeBuilder result(List({box, Node("seeds", EItemType::Seeds, 4)}));
  const std::vector<std::string> window{"RUB:80", "seeds:4", "goods:1"};
  EXPECT_EQ(Entries(result.CreateForResultWindow()), window);
  // A plain Build repeats the preset's result, so the preset's options remain on the builder.
  // Reusing one builder for another purpose carries them along.
  EXPECT_EQ(Entries(result.Build()), window);

  RewardNodeBuilder presentation(box);
  // The root's own children stay in stored order.
  const std::vector<std::string> order{"box:1", "rub_a:50", "goods:1", "rub_b:30"};
  EXPECT_EQ(Entries(presentation.CreatePresentationResult()), order);
  EXPECT_EQ(Entries(presentation.Build()), order);
}

TEST(RewardNodeBuilderTest, OptionsBelongToOneBuilderWhileHandedSetsStayShared) {
  const RewardNodeList nodes{Node("usd_a", EItemType::USD, 1), Node("usd_b", EItemType::USD, 2),
                             Node("rub", EItemType::RUB, 1)};
  // The set is handed over empty and filled only afterwards, so a sum of 1 + 2 = 3 is possible
  // only if the builder shares the set and does not copy it early.
  auto sums = std::make_shared<RewardNodeBuilder::TypeSet>();
  auto weights =
      std::make_shared<RewardNodeBuilder::SortWeights>(RewardNodeBuilder::SortWeights{{EItemType::USD, 1}});
  RewardNodeBuilder changed(List(nodes));
  changed.ExcludeTypes({EItemType::None, EItemType::RUB}).ChangeSumTypes(sums).ChangeSortWeights(weights);
  sums->insert(EItemType::USD);
  EXPECT_EQ(Entries(changed.Build()), std::vector<std::string>{"USD:3"})
      << "the handed set is read at build time";

  EXPECT_EQ(Entries(RewardNodeBuilder(List(nodes)).ExcludeTypes({EItemType::None}).Build()),
            (std::vector<std::string>{"rub:1", "USD:3"}))
      << "another builder keeps the defaults";
  // Inserting into the handed set must not reach the static defaults that other builders use.
  EXPECT_EQ(RewardNodeBuilder::DefaultSummable.size(), 6u);
}

TEST(RewardNodeBuilderTest, CopyNodesKeepsTheContainersWithoutChildren) {
  const RewardNodePtr box = Node("box", EItemType::Lootbox, 1, {Node("rub", EItemType::RUB, 1)});
  // The copy is shallow: each node is new, but it points to the same reward container, so a change
  // made to the container would show through both nodes.
  const RewardNodeList copies = RewardNodeBuilder::CopyNodes({box});
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(copies[0], box);
  EXPECT_EQ(copies[0]->Reward(), box->Reward());
  EXPECT_FALSE(copies[0]->IsWrapper());
}

}  // namespace reward_node_builder_tests
