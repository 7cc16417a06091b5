/*
 * Checks two providers that turn a reward or a rarity into something drawable. The first asks for
 * a currency record, reads a character id from the reward's payload and combines both into a
 * shards record, falling back to the plain currency record when the id is of no use. The second
 * loads a set of rarity icons on first use and answers later requests from it. Both answer through
 * tasks, so small helpers run frames until the answer is there, and the fakes' counters and the
 * log show which steps were taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/DromakRarity.h"
#include "core/VezaDB.h"
#include "economy/tests/ItemVisualFakes.h"
#include "economy/tests/VisualTestSupport.h"
#include "economy/visuals/DromakShardsVisualProvider.h"
#include "economy/visuals/RarityIconProvider.h"
#include "engine/LogCapture.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace shard_and_rarity_visuals_tests {

using namespace VisualTests;

// Each test scripts the fakes first and then asks through Shards, because the provider reads them
// when it is called.
class ShardsVisualTest : public ::testing::Test {
 protected:
  ShardsVisualTest() {
    // Rarity colours come from the shipped art database.
    VezaDB::TryInit(artDB);
    harness.Boot();
  }
  // Initialised before the constructor body runs although it is declared below it, so the database
  // is already loaded when TryInit receives it.
  std::shared_ptr<VezaDB> artDB = VezaDB::Load(testing_support::ShippedDataFolder() + "/content/vezadb.json");

  // Asks for 5 shards with the given payload and runs frames until the record arrives. No payload
  // and an empty one are different inputs, which is why the parameter is an optional list. The id
  // "shards_reward" comes back in the error texts.
  std::shared_ptr<const ItemCommonVisualData> Shards(std::optional<std::vector<std::string>> payload) {
    auto task = provider.GetDromakShardsViewData(
        Reward(EItemType::ConcreteDromakShards, "shards_reward", std::move(payload), 5, 5));
    harness.RunUntil([&task] { return task.IsCompleted(); });
    return task.Result();
  }

  testing_support::Harness harness;
  engine::LogCapture log;
  // Both fakes must stay above the provider: members are initialised in the order of declaration,
  // and the provider's initialiser uses these two pointers.
  std::shared_ptr<FakeCurrencies> currencies = std::make_shared<FakeCurrencies>();
  std::shared_ptr<FakeDromaks> dromaks = std::make_shared<FakeDromaks>();
  DromakShardsVisualProvider provider{currencies, dromaks};
};

TEST_F(ShardsVisualTest, ShardsOfACharacterTakeTheUniversalIconsOfItsRarityWithItsPortraitAndColour) {
  // The character's rarity alone decides the icon: 12 is made Epic, so the icon becomes that of
  // EpicShards in place of ConcreteDromakShards.
  dromaks->rarities[12] = ERarity::Epic;
  auto record = Shards(std::vector<std::string>{"12"});
  auto shards = std::dynamic_pointer_cast<const DromakShardsVisual>(record);
  ASSERT_NE(shards, nullptr) << log.Dump();
  EXPECT_EQ(shards->LocalizedName, "ConcreteDromakShards");
  EXPECT_EQ(shards->Amount, "5");
  EXPECT_EQ(shards->Icons->at(EItemSize::Default)->name(), "currency_EpicShards");
  // The nested record carries the universal icons as well, so a view gets the same sprite from
  // either level.
  EXPECT_EQ(shards->shards->Icons->at(EItemSize::Default)->name(), "currency_EpicShards");
  ASSERT_NE(shards->DromakIcon, nullptr);
  EXPECT_EQ(shards->DromakIcon->name(), "portrait_12");
  EXPECT_TRUE(shards->RarityColor == VezaDB::Color("epic"));
  // The universal record is asked with the shards' own amount text.
  EXPECT_EQ(currencies->typed.back(), EItemType::EpicShards);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// Two different ways to the same fallback. A boss has no universal shard type to ask for, while an
// Epic character has one whose record is missing here. Neither counts as an error.
TEST_F(ShardsVisualTest, ABossOrAMissingUniversalRecordKeepsTheShardsOwnIcons) {
  dromaks->rarities[1001] = ERarity::Boss;
  dromaks->rarities[12] = ERarity::Epic;
  currencies->missing.insert(EItemType::EpicShards);
  for (const char* id : {"1001", "12"}) {
    SCOPED_TRACE(id);
    // The cast must still succeed: only the icons fall back, and the result stays a shards record.
    auto shards = std::dynamic_pointer_cast<const DromakShardsVisual>(Shards(std::vector<std::string>{id}));
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->Icons->at(EItemSize::Default)->name(), "currency_ConcreteDromakShards");
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(ShardsVisualTest, ABadPayloadOrAnUnknownCharacterGivesThePlainCurrencyRecordWithItsError) {
  dromaks->unknown.insert(7);
  // The first three payloads hold no readable id, being absent, empty or not a number, and share
  // one message. The fourth is a valid number for a character that is unknown.
  const struct {
    std::optional<std::vector<std::string>> payload;
    const char* error;
  } cases[] = {
      {std::nullopt, "[DromakShardsVisualProvider] Payload has no dromak id: shards_reward"},
      {std::vector<std::string>{}, "[DromakShardsVisualProvider] Payload has no dromak id: shards_reward"},
      {std::vector<std::string>{"abc"}, "[DromakShardsVisualProvider] Payload has no dromak id: shards_reward"},
      {std::vector<std::string>{"7"}, "[DromakShardsVisualProvider] No dromak visual for id 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // Needed because three cases expect the same text; without it, the message of an earlier case
    // would satisfy a later one.
    log.Clear();
    auto record = Shards(c.payload);
    ASSERT_NE(record, nullptr);
    // The result has to be the plain currency record, so the cast to the richer type gives null.
    EXPECT_EQ(std::dynamic_pointer_cast<const DromakShardsVisual>(record), nullptr);
    EXPECT_EQ(record->Icons->at(EItemSize::Default)->name(), "currency_ConcreteDromakShards");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

TEST_F(ShardsVisualTest, ACharacterWithoutPortraitStillGetsAShardsRecordAndNoCurrencyRecordGivesNone) {
  dromaks->noPortrait.insert(3);
  auto shards = std::dynamic_pointer_cast<const DromakShardsVisual>(Shards(std::vector<std::string>{"3"}));
  ASSERT_NE(shards, nullptr);
  EXPECT_EQ(shards->DromakIcon, nullptr);

  // From here the first step, the currency record, fails as well. The count of lookups stays at
  // the one made above, which shows that the provider stops before it turns to the character.
  currencies->missing.insert(EItemType::ConcreteDromakShards);
  EXPECT_EQ(Shards(std::vector<std::string>{"3"}), nullptr);
  EXPECT_TRUE(dromaks->asked.size() == 1u) << "no character is looked up without a currency record";
}

TEST(UniversalShardTypesTest, EachPlayerRarityHasItsUniversalShardAndBossHasNone) {
  EXPECT_EQ(UniversalShardTypes::GetUniversalShardType(ERarity::Common), EItemType::CommonShards);
  EXPECT_EQ(UniversalShardTypes::GetUniversalShardType(ERarity::Rare), EItemType::RareShards);
  EXPECT_EQ(UniversalShardTypes::GetUniversalShardType(ERarity::Epic), EItemType::EpicShards);
  EXPECT_EQ(UniversalShardTypes::GetUniversalShardType(ERarity::Legendary), EItemType::LegendaryShards);
  // None is the answer that makes a boss keep its own icons in the test above.
  EXPECT_EQ(UniversalShardTypes::GetUniversalShardType(ERarity::Boss), EItemType::None);
}

// The first ConcreteDromak item lacks Legendary; a later one has it and is never seen.
constexpr const char* kRarityBundles = R"({"bundles": [
  {"name": "Rarities", "kind": "RarityIconBundle", "items": [
    {"type": "ConcreteDromak", "icons": [{"rarity": "Epic", "sprite": "badge_epic"}, {"rarity": "Epic", "sprite": "badge_epic_2"}]},
    {"type": "ConcreteDromak", "icons": [{"rarity": "Legendary", "sprite": "badge_legendary"}]}
  ]},
  {"name": "BadRarity", "kind": "RarityIconBundle", "items": [
    {"type": "ConcreteDromak", "icons": [{"rarity": "Mythic", "sprite": "x"}]}
  ]}
]})";

// Plays the asset loading with scripted outcomes and counts the loads per reference.
class RarityIconTest : public ::testing::Test {
 protected:
  RarityIconTest() {
    harness.Boot();
    // Links the key in an asset reference to the name of a bundle in the JSON above. Both sides
    // have to match for a load to find its set.
    assets->names = {{"rarities", "Rarities"}, {"bad", "BadRarity"}};
  }

  // Runs one request to its end. A null sprite is a valid answer, so callers check for it
  // themselves.
  SpriteRef Icon(RarityIconProvider& provider, EItemType type, ERarity rarity) {
    auto task = provider.GetRarityIcon(type, rarity);
    harness.RunUntil([&task] { return task.IsCompleted(); });
    return task.Result();
  }

  testing_support::Harness harness;
  engine::LogCapture log;
  std::shared_ptr<ScriptedAssets> assets = std::make_shared<ScriptedAssets>();
};

TEST_F(RarityIconTest, TheFirstItemOfATypeAndItsFirstIconOfARarityWinSilently) {
  auto bundles = Bundles(kRarityBundles);
  // The unknown rarity is reported while the bundles are being read, before any provider exists.
  // Clearing the log next lets the error count at the end cover the lookups alone.
  EXPECT_TRUE(log.ContainsPart("'Mythic' is no rarity")) << log.Dump();
  log.Clear();
  RarityIconProvider provider(AssetReference("rarities"), assets, bundles);
  SpriteRef epic = Icon(provider, EItemType::ConcreteDromak, ERarity::Epic);
  ASSERT_NE(epic, nullptr);
  EXPECT_EQ(epic->name(), "badge_epic");
  // The search settles on the first ConcreteDromak item, which has only Epic icons. It does not go
  // on to the second item, so the answer is null.
  EXPECT_EQ(Icon(provider, EItemType::ConcreteDromak, ERarity::Legendary), nullptr);
  EXPECT_EQ(Icon(provider, EItemType::RandomDromak, ERarity::Epic), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  // Three requests, two of them without an icon, were served from a single load.
  EXPECT_EQ(assets->loads["rarities"], 1);
}

TEST_F(RarityIconTest, ConcurrentFirstRequestsShareOneLoad) {
  RarityIconProvider provider(AssetReference("rarities"), assets, Bundles(kRarityBundles));
  // Keeps the load open until the test completes it, so the second request arrives while the first
  // is still waiting.
  assets->scripts["rarities"] = {ScriptedAssets::Outcome::Pending};
  auto first = provider.GetRarityIcon(EItemType::ConcreteDromak, ERarity::Epic);
  auto second = provider.GetRarityIcon(EItemType::ConcreteDromak, ERarity::Epic);
  // Checked before the load is completed: the second request has joined the running load. The same
  // count at the end shows that completing it started no other.
  EXPECT_EQ(assets->loads["rarities"], 1);
  assets->pending.TrySetResult(assets->Asset("rarities"));
  harness.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
  ASSERT_NE(first.Result(), nullptr);
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(assets->loads["rarities"], 1);
}

// Covers a reference that was not set at all and a load that failed for the moment; only the
// second can recover.
TEST_F(RarityIconTest, AnUnconfiguredSetIsLoggedAndALoadWithoutSetIsRetriedAfterTheBackOff) {
  RarityIconProvider unconfigured(AssetReference(), assets, Bundles(kRarityBundles));
  EXPECT_EQ(Icon(unconfigured, EItemType::ConcreteDromak, ERarity::Epic), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "RarityIconProvider: _rarityIconBundleReference is not configured."));

  RarityIconProvider provider(AssetReference("rarities"), assets, Bundles(kRarityBundles));
  // Scripts a single failure. The load that follows the back-off is expected to succeed.
  assets->scripts["rarities"] = {ScriptedAssets::Outcome::Fail};
  EXPECT_EQ(Icon(provider, EItemType::ConcreteDromak, ERarity::Epic), nullptr);
  EXPECT_EQ(Icon(provider, EItemType::ConcreteDromak, ERarity::Epic), nullptr);
  EXPECT_EQ(assets->loads["rarities"], 1) << "no new load within the back-off";
  // The back-off is measured in real time, and 2 seconds are enough to end it. The next request
  // then starts load number two.
  harness.AdvanceRealTime(2);
  EXPECT_NE(Icon(provider, EItemType::ConcreteDromak, ERarity::Epic), nullptr);
  EXPECT_EQ(assets->loads["rarities"], 2);
}

}  // namespace shard_and_rarity_visuals_tests
