/*
 * Checks how rewards that name only a rarity become rewards for concrete characters or their
 * shards. The fixture fills a small world with templates and takes both controllers from its
 * container, and a test then changes the world's gift, roster or templates between grants to see
 * the next draw follow. Random results are gathered over many draws and compared as sets of ids,
 * while bad input is checked through the captured log and the kind of empty answer returned.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "core/qa/QaTrace.h"
#include "economy/tests/RewardTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"

namespace random_dromak_reward_tests {

using namespace RewardTests;

class RandomDromakRewardTest : public ::testing::Test {
 protected:
  RandomDromakRewardTest() {
    // A fixed seed makes the draws repeat from run to run.
    engine::Random::Seed(3);
    world.templates->Add(5, ERarity::Epic);
    world.templates->Add(6, ERarity::Epic);
    // Epic like 5 and 6, so only a rule about this id can keep it out of a draw: character draws
    // must skip it, shard draws may return it.
    world.templates->Add(-100, ERarity::Epic);
    // The only Rare template, so a Rare draw has one possible result.
    world.templates->Add(8, ERarity::Rare);
    characters = world.container.Resolve<IRandomDromakRewardController>();
    shards = world.container.Resolve<IRandomDromakShardsRewardController>();
  }

  // Makes one grant that asks for `draws` characters and returns the distinct ids among them,
  // checking on the way that each is a single concrete character.
  std::set<std::string> DrawnIds(IRandomDromakRewardController& controller, int draws) {
    std::set<std::string> ids;
    const auto reward = ItemRewardFactory::CreateRandomDromak(ERarity::Epic, draws);
    const std::optional<RewardContainerList> list = controller.Grant(*reward);
    // A refused grant gives an empty set, so the caller's comparison fails and nothing is read
    // from a missing list.
    if (!list) return ids;
    for (const RewardContainerPtr& drawn : *list) {
      EXPECT_EQ(drawn->ItemType, EItemType::ConcreteDromak);
      EXPECT_EQ(drawn->CountMin, 1);
      ids.insert(drawn->Id);
    }
    return ids;
  }

  // Declared before the controllers, so it is destroyed after them.
  RewardWorld world;
  std::shared_ptr<IRandomDromakRewardController> characters;
  std::shared_ptr<IRandomDromakShardsRewardController> shards;
};

TEST_F(RandomDromakRewardTest, CharactersAreDrawnByRarityAndTheExcludedIdNever) {
  // If 5 and 6 are equally likely, 60 draws miss one of them with a chance of 2 × 0.5^60, so both
  // are expected.
  EXPECT_EQ(DrawnIds(*characters, 60), (std::set<std::string>{"5", "6"}));
}

// While the gift-for-purchase character is still to be won, random characters leave it out; random shards
// do not.
TEST_F(RandomDromakRewardTest, TheGiftCharacterStaysOutOfCharacterDrawsUntilItIsWon) {
  auto gift = std::make_shared<GiftForPurchaseEventData>();
  gift->CharacterId = "5";
  world.gift->data = gift;
  EXPECT_EQ(DrawnIds(*characters, 60), std::set<std::string>{"6"});

  std::set<std::string> shardIds;
  const auto epicShards = ItemRewardFactory::CreateRandomDromakShards(ERarity::Epic, 3);
  // A shards grant draws one character whatever its amount, so 60 separate grants are needed here
  // where one grant of 60 served for characters.
  for (int i = 0; i < 60; ++i) shardIds.insert(shards->Grant(*epicShards)->front()->Id);
  EXPECT_EQ(shardIds, (std::set<std::string>{"5", "6", "-100"}));

  world.gift->claimed = true;
  EXPECT_EQ(DrawnIds(*characters, 60), (std::set<std::string>{"5", "6"}));
  // Unclaimed again, so that only the owned card added below can bring 5 back into the draw.
  world.gift->claimed = false;
  DromakCard owned;
  owned.ID = 5;
  world.roster->AddOrReplaceCard(owned);
  EXPECT_EQ(DrawnIds(*characters, 60), (std::set<std::string>{"5", "6"}));
}

TEST_F(RandomDromakRewardTest, ShardsOfOneCharacterComeWithTheirOwnAmount) {
  // Built by hand to get a range of 3 to 4; the factory calls in these tests pass a single amount.
  const auto rareShards = std::make_shared<RewardContainer>(
      "rs", std::vector<std::string>{"Rare"}, EItemType::RandomDromakShards, std::nullopt, 3, 4, 1, "", "");
  const std::optional<RewardContainerList> drawn = shards->Grant(*rareShards);
  ASSERT_TRUE(drawn);
  // The amount stays in the entry's count and does not multiply the entries.
  ASSERT_EQ(drawn->size(), 1u);
  EXPECT_EQ(drawn->front()->ItemType, EItemType::ConcreteDromakShards);
  EXPECT_EQ(drawn->front()->Id, "8");
  // The payload now holds the drawn id where the request held the rarity.
  EXPECT_EQ(drawn->front()->Payload, std::vector<std::string>{"8"});
  EXPECT_GE(drawn->front()->CountMin, 3);
  EXPECT_LE(drawn->front()->CountMin, 4);
}

// With the QA trace on, each grant of random shards writes the drawn character, the amount, how many
// characters it was drawn among and whether the roster owns it; a grant that draws nothing writes nothing.
// The trace's calls exist only in a build with the switch.
TEST_F(RandomDromakRewardTest, WithTheTraceOnAShardsGrantWritesTheDrawnCharacter) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  // The trace is switched through static calls and not through the fixture, so it is reset on both
  // sides of the grants.
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  const auto rareShards = ItemRewardFactory::CreateRandomDromakShards(ERarity::Rare, 4);
  shards->Grant(*rareShards);
  DromakCard owned;
  owned.ID = 8;
  world.roster->AddOrReplaceCard(owned);
  // The same grant as before the card was added, so only the owned flag may differ between the two
  // lines.
  shards->Grant(*rareShards);
  // Any of the three Epic ids may come, so the expected line is built from the id really drawn.
  const std::string epic = shards->Grant(*ItemRewardFactory::CreateRandomDromakShards(ERarity::Epic, 2))->front()->Id;
  // No template has this rarity, so the grant draws nothing and must add no line.
  shards->Grant(*ItemRewardFactory::CreateRandomDromakShards(ERarity::Boss, 2));
  QaTrace::Testing::Reset();
  // The time is cut out because it is not fixed: "[QA] a t=1.5 b=2" gives "a" from between the
  // prefix and " t=", then " b=2" from the space after the time, together "a b=2".
  std::vector<std::string> lines;
  // "[QA] <name> t=<seconds> <details>" read as "<name> <details>".
  for (const std::string& line : log.Lines())
    if (line.rfind("[QA] ", 0) == 0 && line.find(" t=") != std::string::npos)
      lines.push_back(line.substr(5, line.find(" t=") - 5) + line.substr(line.find(' ', line.find(" t=") + 1)));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "random_shards rarity=Rare id=8 amount=4 candidates=1 owned=0",
                       "random_shards rarity=Rare id=8 amount=4 candidates=1 owned=1",
                       "random_shards rarity=Epic id=" + epic + " amount=2 candidates=3 owned=0",
                   }))
      << log.Dump();
}

TEST_F(RandomDromakRewardTest, BadRaritiesAndMissingCharactersAreLoggedAndDrawNothing) {
  // The count is 2 to 2, so a character grant makes two draws.
  const auto withEntry = [](std::optional<std::vector<std::string>> payload, EItemType type) {
    return RewardContainer("bad", std::move(payload), type, std::nullopt, 2, 2, 1, "", "");
  };
  engine::LogCapture log;
  EXPECT_FALSE(characters->Grant(withEntry(std::nullopt, EItemType::RandomDromak)));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "RewardContainer.Payload is empty — не указана редкость дромака."));
  // Rarity names are matched by case: "Epic" is a rarity, "epic" is not.
  EXPECT_FALSE(characters->Grant(withEntry(std::vector<std::string>{"epic"}, EItemType::RandomDromak)));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Некорректное значение редкости: epic"));
  // A rarity no available character has: each draw fails, the list is empty.
  const std::optional<RewardContainerList> none =
      characters->Grant(withEntry(std::vector<std::string>{"Legendary"}, EItemType::RandomDromak));
  // A readable rarity gives a list even when nothing could be drawn; only an unreadable or missing
  // one gives no list.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  // Each of the two draws fails and logs on its own.
  EXPECT_EQ(log.Count("Нет подходящих дромаков для генерации. rarity: Legendary, heroLevel: 4"), 2u);
  world.templates->noCollection = true;
  EXPECT_TRUE(characters->Grant(withEntry(std::vector<std::string>{"2"}, EItemType::RandomDromak))->empty())
      << "a rarity may be given by its number";
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "GetDromaks() вернул null. Проверь реализацию IDromakTemplatesProvider."));

  // Here the payload exists but has no elements, whereas the character case above had no payload
  // at all.
  EXPECT_FALSE(shards->Grant(withEntry(std::vector<std::string>{}, EItemType::RandomDromakShards)));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[RandomDromakShardsRewardController] Payload has no rarity: bad"));
  // With no candidates the shards controller returns no list, where the character controller
  // returns an empty one.
  EXPECT_FALSE(shards->Grant(withEntry(std::vector<std::string>{"Boss"}, EItemType::RandomDromakShards)));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[RandomDromakShardsRewardController] No dromaks of rarity Boss to grant shards"));
}

}  // namespace random_dromak_reward_tests
