#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/RaidModel.h"
#include "playerdata/IEncryption.h"
#include "playerdata/SaveJsonSettings.h"

namespace raids_in_game_test {

// The whole game over the shipped data: the raid tables read at start and the raid save kept in its file.
class RaidsInGameTest : public BootedGameRuns {};

// A raid in progress, with two units (one at full health, one fallen), perks and a squad.
RaidModel CraftedRaid() {
  RaidModel model;
  model.RaidStatus = ERaidStatus::InProgress;
  model.MaxCompletedDifficulty = 1;
  model.CurrentStage = 3;
  model.AttemptsOnCurrentStage = 2;
  model.SessionsOnCurrentStage = 1;
  model.Difficulty = 2;
  model.RaidId = "raid_docks";
  model.RewardMultiplier = 1.5f;
  model.Location = "loc_docks";
  model.CreatedTimeUtc = engine::DateTime(2026, 3, 10, 6, 0, 0, 0, engine::DateTimeKind::Utc);
  DromakCard card;
  card.ID = 101;
  card.level = 3;
  card.rank = 1;
  model.DromakInfo[101] = RaidDromakInfo{1.0f, card};
  card.ID = 7;
  model.DromakInfo[7] = RaidDromakInfo{0.0f, card};
  model.SelectedDromakIds = {101, 7};
  model.ActivePerks = {{EPerkType::BuffDamage, EPerkRarity::Common, 2}, {EPerkType::BuffMaxHP, EPerkRarity::Rare, 1}};
  model.PerksUnclaimedCount = 1;
  model.IsFirstRaidCreated = true;
  return model;
}

// At start the tables log their lines and a fresh save holds a new raid model; a crafted raid save is
// read back member for member, and after a write through the storage the file holds it as it was with
// the one member changed.
TEST_F(RaidsInGameTest, TheTablesLoadAtStartAndTheRaidSaveIsReadAndWrittenBack) {
  std::shared_ptr<IEncryption> cipher;
  {
    engine::LogCapture log;
    auto h = Boot(start);
    EXPECT_TRUE(log.Contains("[RaidMainDataProvider] Raid_Main config loaded successfully")) << log.Dump();
    EXPECT_TRUE(log.Contains("[RaidEventsDataProvider] Loaded 2 raid events")) << log.Dump();
    EXPECT_TRUE(log.Contains("[RaidBuffsDataProvider] Loaded 24 raid perks")) << log.Dump();
    EXPECT_EQ(ServiceLocator::Instance()->Get<IRaidEventsDataProvider>()->GetAllEvents().size(), 2u);
    cipher = ServiceLocator::Instance()->Get<IEncryption>();
    auto storage = ServiceLocator::Instance()->Get<IRaidStorage>();
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotCreated);
    // An equal value still queues the save, so the file is written.
    storage->SetMaxCompletedDifficulty(0);
    h->RunFor(1);
    Quit(*h);
  }
  ASSERT_TRUE(cipher);
  engine::Json saved = engine::json::Parse(cipher->Decrypt(engine::fs::ReadAllText(SaveFile("RaidModel"))));
  EXPECT_EQ(saved["RaidStatus"], "NotCreated") << engine::json::Write(saved);
  EXPECT_TRUE(saved["RaidId"].is_null());
  EXPECT_EQ(saved["Location"], "");

  const engine::Json crafted = engine::json::Parse(engine::serialization::Serialize(CraftedRaid(), SaveJsonSettings()));
  for (const auto& [member, value] : crafted.items()) saved[member] = value;
  engine::fs::WriteAllText(SaveFile("RaidModel"), cipher->Encrypt(engine::json::Write(saved)));

  {
    auto h = Boot(start.AddHours(1));
    auto storage = ServiceLocator::Instance()->Get<IRaidStorage>();
    EXPECT_EQ(storage->RaidStatus(), ERaidStatus::InProgress);
    EXPECT_EQ(storage->RaidId(), std::optional<std::string>("raid_docks"));
    EXPECT_EQ(storage->LocationId(), "loc_docks");
    EXPECT_EQ(storage->CurrentStage(), 3);
    EXPECT_EQ(storage->RewardMultiplier(), 1.5f);
    ASSERT_TRUE(storage->GetDromakInfo(7));
    EXPECT_EQ(storage->GetDromakInfo(7)->Health, 0.0f);
    EXPECT_EQ(storage->GetDromakInfo(101)->Card->level, 3);
    EXPECT_EQ(storage->GetSelectedDromakIds(), (std::vector<std::int32_t>{101, 7}));
    PerkStack perk;
    ASSERT_TRUE(storage->TryGetPerk(EPerkType::BuffDamage, EPerkRarity::Common, perk));
    EXPECT_EQ(perk.StackCount, 2);
    storage->SetAttemptsOnCurrentStage(3);
    h->RunFor(1);
    Quit(*h);
  }
  const engine::Json written = engine::json::Parse(cipher->Decrypt(engine::fs::ReadAllText(SaveFile("RaidModel"))));
  for (const auto& [member, value] : crafted.items()) {
    SCOPED_TRACE(member);
    ASSERT_TRUE(written.contains(member));
    if (member == "AttemptsOnCurrentStage")
      EXPECT_EQ(written[member], 3);
    else
      EXPECT_EQ(written[member], value);
  }
}

}  // namespace raids_in_game_test
