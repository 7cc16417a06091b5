/*
 * Checks how a raid's saved state is written as JSON and how the storage around it reads, changes
 * and announces that state. The model tests go through the Write and Read helpers, so they
 * exercise the serializer and the save settings without a storage. The storage tests hand a model
 * to RaidStorage, or use it before a load, then change it through setters and look at the results
 * through getters, events, the captured log or the JSON token. Perk lookups are checked after each
 * way the list can change, because a lookup has to stay in step with the list it describes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/raids/RaidModel.h"
#include "features/raids/RaidStorage.h"
#include "playerdata/SaveJsonSettings.h"

namespace raid_storage_tests {

using testing::ElementsAre;

std::string Write(const RaidModel& model) { return engine::serialization::Serialize(model, SaveJsonSettings()); }

// Text that fails to deserialize comes back as a default model, so the failure shows up as a
// mismatch in the caller's comparison and an empty result is never dereferenced.
RaidModel Read(const std::string& text) {
  auto model = engine::serialization::Deserialize<RaidModel>(text, SaveJsonSettings());
  return model ? *model : RaidModel();
}

// Fills the list directly and bypasses SetPerk, which updates a pair already present. This is how
// a test can build a model holding the same pair twice.
std::shared_ptr<RaidModel> WithPerks(std::vector<PerkStack> perks) {
  auto model = std::make_shared<RaidModel>();
  model->ActivePerks = std::move(perks);
  return model;
}

// A new model writes its 22 members in order: "NotCreated", zeros, a null raid id, an empty location, the
// minimum date and empty collections, with no version.
TEST(RaidModelTest, ANewModelWritesItsMembersInOrderWithANullRaidId) {
  // The comparison is on the exact text, so it also pins details a parsed comparison would miss:
  // member order, the enum written by name, and 0.0 for the float against 0 for the integers. The
  // adjacent literals join into one string, so a new, renamed or moved model member needs a
  // matching edit here.
  EXPECT_EQ(Write(RaidModel()),
            R"({"RaidStatus":"NotCreated","MaxCompletedDifficulty":0,"LastUnlockedDifficulty":0,"CurrentStage":0,)"
            R"("AttemptsOnCurrentStage":0,"SessionsOnCurrentStage":0,"Difficulty":0,"RaidId":null,)"
            R"("RewardMultiplier":0.0,"Location":"","CreatedTimeUtc":"0001-01-01T00:00:00","DromakInfo":{},)"
            R"("SelectedDromakIds":[],"ActivePerks":[],"PerksAdsBoughtCount":0,"PerksUnclaimedCount":0,)"
            R"("RevivesBoughtCount":0,"IsFirstRaidCreated":false,"IsDifficultyTooltipShown":false,)"
            R"("IsSwapTooltipShown":false,"IsAdsHealUsed":false,"IsBattleInProgress":false})");
}

// Two units at full health and fallen, keyed by their decimal ids, perks by name and a squad survive a
// write and a read member for member.
TEST(RaidModelTest, UnitsPerksAndTheSquadRoundTrip) {
  RaidModel model;
  model.RaidStatus = ERaidStatus::InProgress;
  model.RaidId = "raid_docks";
  model.RewardMultiplier = 1.5f;
  DromakCard card;
  card.ID = 12;
  card.level = 4;
  model.DromakInfo[12] = RaidDromakInfo{1.0f, card};
  // The unit without a card covers the empty optional, beside unit 12 which has one.
  model.DromakInfo[7] = RaidDromakInfo{0.0f, std::nullopt};
  model.SelectedDromakIds = {12, 7};
  // Both stacks share a type and differ in rarity, so they are distinct perks and must stay two
  // entries in this order.
  model.ActivePerks = {{EPerkType::BuffDamage, EPerkRarity::Common, 2}, {EPerkType::BuffDamage, EPerkRarity::Rare, 1}};

  const std::string text = Write(model);
  // The text is parsed to check its shape by key. A round trip alone would still pass if the
  // writer and the reader agreed on a wrong key or format.
  const engine::Json json = engine::json::Parse(text);
  EXPECT_EQ(json["DromakInfo"]["12"]["Health"], 1.0);
  EXPECT_EQ(json["DromakInfo"]["12"]["Card"]["ID"], 12);
  EXPECT_EQ(json["DromakInfo"]["7"]["Health"], 0.0);
  EXPECT_EQ(json["ActivePerks"][0].dump(), R"({"Type":"BuffDamage","Rarity":"Common","StackCount":2})");
  EXPECT_EQ(json["RaidStatus"], "InProgress");

  const RaidModel read = Read(text);
  // Writing the read model again and comparing texts covers the members not checked singly below,
  // such as the squad, the raid id and the multiplier.
  EXPECT_EQ(Write(read), text);
  EXPECT_EQ(read.DromakInfo.at(12).Health, 1.0f);
  EXPECT_EQ(read.DromakInfo.at(7).Health, 0.0f);
  EXPECT_EQ(read.DromakInfo.at(12).Card->level, 4);
  EXPECT_EQ(read.ActivePerks, model.ActivePerks);
}

// SetPerk appends a new pair, updates a present one in place and keeps a count of 0 as an entry.
TEST(RaidStorageTest, SetPerkAppendsUpdatesAndKeepsZero) {
  RaidStorage storage;
  storage.SetData(ModelObject::Of(std::make_shared<RaidModel>()));
  PerkStack stack;
  EXPECT_FALSE(storage.TryGetPerk(EPerkType::BuffMaxHP, EPerkRarity::Epic, stack));
  EXPECT_EQ(stack, PerkStack());

  storage.SetPerk({EPerkType::BuffMaxHP, EPerkRarity::Epic, 1});
  storage.SetPerk({EPerkType::BuffDamage, EPerkRarity::Epic, 2});
  // The third call matches the first pair, so its count goes from 1 to 0 in place. The list stays
  // two long, with BuffMaxHP still ahead of BuffDamage.
  storage.SetPerk({EPerkType::BuffMaxHP, EPerkRarity::Epic, 0});
  ASSERT_TRUE(storage.TryGetPerk(EPerkType::BuffMaxHP, EPerkRarity::Epic, stack));
  EXPECT_EQ(stack.StackCount, 0);
  EXPECT_THAT(storage.GetActivePerks(), ElementsAre(PerkStack(EPerkType::BuffMaxHP, EPerkRarity::Epic, 0),
                                                    PerkStack(EPerkType::BuffDamage, EPerkRarity::Epic, 2)));
  // Clearing has to empty the lookup as well as the list; a leftover index would still report
  // BuffDamage Epic or point past the end of the list.
  storage.ClearActivePerks();
  EXPECT_TRUE(storage.GetActivePerks().empty());
  EXPECT_FALSE(storage.TryGetPerk(EPerkType::BuffDamage, EPerkRarity::Epic, stack));
}

// A model set by the save system, as a cloud profile replaces it, is indexed anew: the old list's pairs
// are gone. A save holding a pair twice is logged at load; SetPerk then changes the entry TryGetPerk
// reads, so a perk taken again grows, and the file keeps both entries.
TEST(RaidStorageTest, AReplacedModelIsIndexedAnewAndADuplicatePairGrowsWhereItIsRead) {
  RaidStorage storage;
  // The first model arrives by the silent path, and the lookup below shows that this path builds
  // the index too.
  storage.SetDataSilent(ModelObject::Of(WithPerks({{EPerkType::BuffDamage, EPerkRarity::Rare, 3}})));
  PerkStack stack;
  ASSERT_TRUE(storage.TryGetPerk(EPerkType::BuffDamage, EPerkRarity::Rare, stack));
  int updates = 0;
  // Subscribed after the silent load, so the count of 1 belongs to the SetData call alone.
  storage.OnModelUpdated().Subscribe([&] { ++updates; });
  storage.SetData(ModelObject::Of(WithPerks({{EPerkType::BuffEvadeChance, EPerkRarity::Common, 1}})));
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(storage.TryGetPerk(EPerkType::BuffDamage, EPerkRarity::Rare, stack));
  ASSERT_TRUE(storage.TryGetPerk(EPerkType::BuffEvadeChance, EPerkRarity::Common, stack));
  EXPECT_EQ(stack.StackCount, 1);

  // The capture must exist before SetData, since the warning is logged while the model is being
  // set.
  engine::LogCapture log;
  // Entries 0 and 1 hold the same pair with counts 1 and 2. The later one wins the index, so the
  // lookup gives 2 and the warning names entry 1.
  storage.SetData(ModelObject::Of(WithPerks({{EPerkType::BuffDamage, EPerkRarity::Rare, 1},
                                             {EPerkType::BuffDamage, EPerkRarity::Rare, 2}})));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[RaidStorage] ActivePerks holds BuffDamage Rare more than once; its entry 1 is used"))
      << log.Dump();
  ASSERT_TRUE(storage.TryGetPerk(EPerkType::BuffDamage, EPerkRarity::Rare, stack));
  EXPECT_EQ(stack.StackCount, 2);
  // Only entry 1 changes, from 2 to 3, while entry 0 keeps its 1. The saved counts are therefore 1
  // and 3.
  storage.SetPerk({EPerkType::BuffDamage, EPerkRarity::Rare, 3});
  ASSERT_TRUE(storage.TryGetPerk(EPerkType::BuffDamage, EPerkRarity::Rare, stack));
  EXPECT_EQ(stack.StackCount, 3);
  const engine::Json saved = *storage.GetJsonToken();
  ASSERT_EQ(saved["ActivePerks"].size(), 2u);
  EXPECT_EQ(saved["ActivePerks"][0]["StackCount"], 1);
  EXPECT_EQ(saved["ActivePerks"][1]["StackCount"], 3);
}

// Every write stores its value and queues a save, the same value again included; the unit records and
// the squad are replaced and cleared as a whole. Before any load the reads give a new model's values.
TEST(RaidStorageTest, EveryWriteStoresAndQueuesASaveEvenWithAnEqualValue) {
  // No model is set here, so the setters below also have to work on a storage that was never
  // loaded.
  RaidStorage storage;
  EXPECT_EQ(storage.RaidStatus(), ERaidStatus::NotCreated);
  EXPECT_FALSE(storage.RaidId().has_value());
  int saves = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  // Each closure writes a fixed value, so calling it twice gives one first write and one equal
  // write. The name only labels a failure in the trace.
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"status", [&] { storage.SetRaidStatus(ERaidStatus::NotStarted); }},
      {"raid id", [&] { storage.SetRaidId(std::string("raid_docks")); }},
      {"location", [&] { storage.SetLocationId("loc_docks"); }},
      {"stage", [&] { storage.SetCurrentStage(2); }},
      {"difficulty", [&] { storage.SetDifficulty(3); }},
      {"multiplier", [&] { storage.SetRewardMultiplier(2.2f); }},
      {"created", [&] { storage.SetCreatedTimeUtc(engine::DateTime::MaxValue()); }},
      {"first raid", [&] { storage.SetIsFirstRaidCreated(true); }},
      {"difficulty hint", [&] { storage.SetIsDifficultyTooltipShown(true); }},
      {"swap hint", [&] { storage.SetIsSwapTooltipShown(true); }},
      {"ad heal", [&] { storage.SetIsAdsHealUsed(true); }},
      {"battle", [&] { storage.SetIsBattleInProgress(true); }},
      {"ad perks", [&] { storage.SetPerksAdsBoughtCount(1); }},
      {"unclaimed", [&] { storage.SetPerksUnclaimedCount(2); }},
      {"revives", [&] { storage.SetRevivesBoughtCount(3); }},
      {"best", [&] { storage.SetMaxCompletedDifficulty(4); }},
      {"announced", [&] { storage.SetLastUnlockedDifficulty(2); }},
      {"attempts", [&] { storage.SetAttemptsOnCurrentStage(5); }},
      {"sessions", [&] { storage.SetSessionsOnCurrentStage(6); }},
      {"unit", [&] { storage.SetDromakInfo(9, RaidDromakInfo{0.5f, std::nullopt}); }},
      {"squad", [&] { storage.SetSelectedDromakIds({}); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    // Reset per setter, so the expected 2 covers just this pair of calls. A setter that skipped
    // equal values would give 1.
    saves = 0;
    write();
    write();
    EXPECT_EQ(saves, 2);
  }
  // These checks read what the loop left behind, so changing a value in the table above means
  // changing it here too.
  EXPECT_EQ(storage.RaidStatus(), ERaidStatus::NotStarted);
  EXPECT_EQ(storage.RaidId(), std::optional<std::string>("raid_docks"));
  EXPECT_EQ(storage.LocationId(), "loc_docks");
  EXPECT_EQ(storage.RewardMultiplier(), 2.2f);
  EXPECT_EQ(storage.CreatedTimeUtc(), engine::DateTime::MaxValue());
  EXPECT_EQ(storage.MaxCompletedDifficulty(), 4);
  EXPECT_EQ(storage.SessionsOnCurrentStage(), 6);
  EXPECT_TRUE(storage.GetSelectedDromakIds().empty());

  storage.SetDromakInfo(3, RaidDromakInfo{1.0f, std::nullopt});
  // Unit 9 already has 0.5 from the loop, so this replaces its record and the storage holds two
  // units, not three.
  storage.SetDromakInfo(9, RaidDromakInfo{0.25f, std::nullopt});
  storage.SetSelectedDromakIds({9, 3});
  // Ids come back in ascending order although 9 was stored before 3, while the squad below keeps
  // the order it was given, 9 then 3.
  EXPECT_THAT(storage.GetDromkaIds(), ElementsAre(3, 9));
  ASSERT_TRUE(storage.GetDromakInfo(9));
  EXPECT_EQ(storage.GetDromakInfo(9)->Health, 0.25f);
  EXPECT_FALSE(storage.GetDromakInfo(4));
  EXPECT_EQ(storage.GetAllDromakInfo().size(), 2u);
  EXPECT_THAT(storage.GetSelectedDromakIds(), ElementsAre(9, 3));
  // The three writes above also raised the counter, so it restarts here; each clear must then
  // queue one save of its own.
  saves = 0;
  storage.ClearDromakInfo();
  storage.ClearSelectedDromakIds();
  EXPECT_EQ(saves, 2);
  EXPECT_TRUE(storage.GetDromkaIds().empty());
  EXPECT_TRUE(storage.GetSelectedDromakIds().empty());
}

}  // namespace raid_storage_tests
