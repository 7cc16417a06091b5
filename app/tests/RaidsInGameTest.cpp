#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/RaidBoardRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidSystemController.h"
#include "fight/FightManager.h"
#include "startup/foundation/IScenesController.h"
#include "features/raids/RaidModel.h"
#include "playerdata/IEncryption.h"
#include "playerdata/SaveJsonSettings.h"

namespace raids_in_game_test {

// The whole game over the shipped data: the raid tables read at start and the raid save kept in its file. The
// raid opens at the hero's raid level, so each run starts after a launch that brought the hero's card to it.
class RaidsInGameTest : public RaidBoardRuns {
 protected:
  void SetUp() override { LaunchOnceWithAHeroWhoReachedTheRaid(); }
};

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

// At start the tables log their lines and the game saves the raid its board made; a crafted raid save
// is read back member for member, and after a write through the storage the file holds it as it was with
// the one member changed and the start's session counted.
TEST_F(RaidsInGameTest, TheTablesLoadAtStartAndTheRaidSaveIsReadAndWrittenBack) {
  {
    engine::LogCapture log;
    auto h = Boot(start);
    EXPECT_TRUE(log.Contains("[RaidMainDataProvider] Raid_Main config loaded successfully")) << log.Dump();
    EXPECT_TRUE(log.Contains("[RaidEventsDataProvider] Loaded 2 raid events")) << log.Dump();
    EXPECT_TRUE(log.Contains("[RaidBuffsDataProvider] Loaded 24 raid perks")) << log.Dump();
    EXPECT_EQ(ServiceLocator::Instance()->Get<IRaidEventsDataProvider>()->GetAllEvents().size(), 2u);
    auto storage = ServiceLocator::Instance()->Get<IRaidStorage>();
    ASSERT_TRUE(storage);
    // An equal value still queues the save, so the file is written.
    storage->SetMaxCompletedDifficulty(0);
    h->RunFor(1);
    Quit(*h);
  }
  engine::Json saved = ReadSave("RaidModel");
  // The board's first showing made the daily raid.
  EXPECT_EQ(saved["RaidStatus"], "NotStarted") << engine::json::Write(saved);
  EXPECT_EQ(saved["RaidId"], "raid_docks");
  EXPECT_EQ(saved["Location"], "loc_docks");

  const engine::Json crafted = engine::json::Parse(engine::serialization::Serialize(CraftedRaid(), SaveJsonSettings()));
  for (const auto& [member, value] : crafted.items()) saved[member] = value;
  engine::fs::WriteAllText(SaveFile("RaidModel"), saveCipher->Encrypt(engine::json::Write(saved)));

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
  const engine::Json written = ReadSave("RaidModel");
  for (const auto& [member, value] : crafted.items()) {
    SCOPED_TRACE(member);
    ASSERT_TRUE(written.contains(member));
    if (member == "AttemptsOnCurrentStage")
      EXPECT_EQ(written[member], 3);
    else if (member == "SessionsOnCurrentStage")
      EXPECT_EQ(written[member], 2) << "the start counted a session on the started raid";
    else
      EXPECT_EQ(written[member], value);
  }
}

// The board's first showing with the raid open creates the daily raid of the first district's event and saves it;
// at 03:00 UTC, with the player on the board, it expires and a new one replaces it; the next start counts a
// session once the raid was started.
TEST_F(RaidsInGameTest, TheBoardCreatesTheDailyRaidAndTheRefreshReplacesIt) {
  engine::DateTime created;
  {
    auto h = Boot(start);
    auto storage = ServiceLocator::Instance()->Get<IRaidStorage>();
    ASSERT_TRUE(storage);
    EXPECT_TRUE(h->RunUntil([&] { return storage->RaidStatus() == ERaidStatus::NotStarted; }, 600));
    created = storage->CreatedTimeUtc();
    EXPECT_GE(created, start);
    h->RunFor(1);
    Quit(*h);
  }
  const engine::Json saved = ReadSave("RaidModel");
  EXPECT_EQ(saved["RaidStatus"], "NotStarted") << engine::json::Write(saved);
  EXPECT_EQ(saved["RaidId"], "raid_docks");
  EXPECT_EQ(saved["Location"], "loc_docks");
  EXPECT_EQ(saved["CurrentStage"], 1);
  EXPECT_EQ(saved["SessionsOnCurrentStage"], 1);
  EXPECT_EQ(saved["Difficulty"], 0);
  EXPECT_EQ(saved["RewardMultiplier"], 1.0);
  EXPECT_TRUE(saved["CreatedTimeUtc"].get<std::string>().starts_with("2026-03-10T12:")) << saved["CreatedTimeUtc"];

  {
    auto h = Boot(start.AddMinutes(10));
    // The raid's start-up check runs in the frames after the game is ready.
    h->RunFrames(3);
    auto storage = ServiceLocator::Instance()->Get<IRaidStorage>();
    auto system = ServiceLocator::Instance()->Get<IRaidSystemController>();
    ASSERT_TRUE(system);
    EXPECT_EQ(storage->CreatedTimeUtc(), created) << "the raid of the first start is kept";
    EXPECT_EQ(storage->SessionsOnCurrentStage(), 1) << "a raid not started counts no session";
    const engine::TimeSpan untilRefresh = system->GetTimeUntilRefresh();
    EXPECT_LT(untilRefresh, engine::TimeSpan::FromHours(15));
    EXPECT_GT(untilRefresh, engine::TimeSpan::FromHours(14));
    h->AdvanceRealTime(untilRefresh.TotalSeconds() + 1);
    EXPECT_TRUE(h->RunUntil([&] { return storage->CreatedTimeUtc() != created; }, 600));
    EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotStarted);
    EXPECT_GE(storage->CreatedTimeUtc(), engine::DateTime(2026, 3, 11, 3, 0, 0, 0, engine::DateTimeKind::Utc));
    Quit(*h);
  }
}

// The raid scene loads with its own fight manager and street: the daily raid's location lays its tiles,
// the stage's fight is built at difficulty 2 with the squad's saved health and fought out through the raid's
// driver, which marks the battle while it runs and stores the end.
TEST_F(RaidsInGameTest, TheRaidSceneFightsAStageThroughTheDriver) {
  auto h = Boot(start);
  auto storage = ServiceLocator::Instance()->Get<IRaidStorage>();
  ASSERT_TRUE(h->RunUntil([&] { return storage->RaidStatus() == ERaidStatus::NotStarted; }, 600));
  auto scenes = ServiceLocator::Instance()->Get<IScenesController>();
  ASSERT_TRUE(scenes);
  auto activation = scenes->SetRaidSceneActive();
  ASSERT_TRUE(h->PumpRealTime([&] { return scenes->IsRaidSceneActive(); }, 60));
  ASSERT_TRUE(FightManager::inst);

  auto location = ServiceLocator::Instance()->Get<IRaidLocationController>();
  auto raid = ServiceLocator::Instance()->Get<IRaidController>();
  auto driver = ServiceLocator::Instance()->Get<IRaidFightManager>();
  auto deck = ServiceLocator::Instance()->Get<IPlayerDeckController>();
  auto street = location->InitializeAsync(raid->LocationId());
  ASSERT_TRUE(h->PumpRealTime([&] { return street.IsCompleted(); }, 60));
  engine::Vector3 spawn;
  EXPECT_TRUE(location->TryGetNextSpawnPosition(engine::Vector3{0, 0, 0}, spawn)) << "the docks' tiles are laid";

  driver->Initialize();
  deck->CreateDeck();
  const auto cards = deck->GetAllAvailableCards();
  ASSERT_FALSE(cards.empty());
  deck->SelectDromak(cards.front().ID);
  storage->SetDromakInfo(cards.front().ID, RaidDromakInfo{0.5f, cards.front()});
  raid->SetDifficulty(2);
  raid->PrepareFightData();
  ASSERT_TRUE(driver->GetFightData());
  EXPECT_EQ(driver->GetFightData()->MechanicName, EMechanicName::Raid);
  EXPECT_FALSE(driver->GetFightData()->mobData.mobsters.empty());
  EXPECT_EQ(driver->GetFightData()->InitialHealthFactors.at(cards.front().ID), 0.5f);

  std::vector<EFightResult> finished;
  driver->OnBattleFinished().Subscribe([&](EFightResult result) { finished.push_back(result); });
  // The raid's entry puts the game in the raid mode with this manager ticking.
  Game::gameMode = GameMode::Raid;
  Game::inst->fightManager = std::shared_ptr<IFightTicker>(std::shared_ptr<void>(), FightManager::inst.get());
  driver->StartBattle();
  EXPECT_TRUE(storage->IsBattleInProgress());
  ASSERT_TRUE(h->RunUntil([&] { return !finished.empty(); }, 60 * 240));
  EXPECT_FALSE(storage->IsBattleInProgress());
  EXPECT_NE(finished.front(), EFightResult::None);
  EXPECT_EQ(driver->GetFightData()->result, finished.front());
  EXPECT_TRUE(FightManager::inst->SkipDefaultEndHandler);
  Game::gameMode = GameMode::Vovurido;
  Game::inst->fightManager.reset();
  Quit(*h);
}

}  // namespace raids_in_game_test
