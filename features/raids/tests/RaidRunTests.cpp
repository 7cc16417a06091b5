#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Deps.h"
#include "features/raids/DromakInteractionController.h"
#include "features/raids/EnemyDeckController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/PerksController.h"
#include "features/raids/PerksDataProvider.h"
#include "features/raids/PlayerDeckController.h"
#include "features/raids/RaidBuffsDataProvider.h"
#include "features/raids/RaidController.h"
#include "features/raids/RaidDifficultiesDataProvider.h"
#include "features/raids/RaidFightManager.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidPlayerHealthController.h"
#include "features/raids/IDromakCardsViewController.h"
#include "features/raids/RaidStorage.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "tests/support/DromaksStorageStub.h"

namespace raid_run_tests {

using namespace raid_test_support;

// Winning every stage of three: each of the first two moves on with fresh counters, the last stays and completes
// once; HasMoreStages is already false on the last stage. Losses only count attempts.
TEST(RaidControllerTest, StagesAdvanceOnWinsAndTheLastWinCompletesOnce) {
  RaidRun run;
  int completed = 0;
  run.raid->OnCompleted().Subscribe([&] { ++completed; });
  EXPECT_EQ(run.raid->TotalStages(), 3);
  for (int loss = 0; loss < 3; ++loss) run.raid->IncrementAttemptsOnCurrentStage();
  EXPECT_EQ(run.raid->CurrentStage(), 1);
  EXPECT_EQ(run.raid->AttemptsOnCurrentStage(), 3);
  run.storage->SetSessionsOnCurrentStage(4);

  run.raid->NextStage();
  EXPECT_EQ(run.raid->CurrentStage(), 2);
  EXPECT_EQ(run.raid->AttemptsOnCurrentStage(), 0);
  EXPECT_EQ(run.raid->SessionsOnCurrentStage(), 1);
  EXPECT_TRUE(run.raid->HasMoreStages()) << "stage 2 of 3";
  run.raid->NextStage();
  EXPECT_FALSE(run.raid->HasMoreStages()) << "stage 3 of 3";
  EXPECT_EQ(completed, 0);
  run.raid->IncrementAttemptsOnCurrentStage();
  run.raid->NextStage();
  EXPECT_EQ(run.raid->CurrentStage(), 3);
  EXPECT_EQ(run.raid->AttemptsOnCurrentStage(), 1);
  EXPECT_EQ(completed, 1);

  run.storage->SetRaidId(std::string());
  EXPECT_EQ(run.raid->TotalStages(), 0) << "no raid id, no stages";
}

// A difficulty stores its reward multiplier; one without a row is stored with multiplier 1 and an error.
TEST(RaidControllerTest, SetDifficultyStoresTheMultiplierOrOneWithAnError) {
  struct Case {
    std::int32_t difficulty;
    float multiplier;
    bool logged;
  };
  for (const Case c : {Case{1, 2.0f, false}, Case{2, 0.5f, false}, Case{0, 1.0f, true}, Case{3, 1.0f, true}}) {
    SCOPED_TRACE(c.difficulty);
    RaidRun run;
    engine::LogCapture log;
    run.raid->SetDifficulty(c.difficulty);
    EXPECT_EQ(run.raid->Difficulty(), c.difficulty);
    EXPECT_EQ(run.raid->RewardMultiplier(), c.multiplier);
    EXPECT_EQ(log.Contains(engine::LogType::Error, "[RaidController] Reward multiplier not found!"), c.logged);
  }
}

// StartRaid enters the first state, then raises OnStarted; the saved progress of a started raid is untouched.
TEST(RaidControllerTest, StartRaidEntersInitializeAndLeavesAStartedRaidAsItIs) {
  RaidRun run;
  run.storage->SetRaidStatus(ERaidStatus::InProgress);
  run.raid->SetDifficulty(2);
  std::vector<ERaidState> seenAtStart;
  run.raid->OnStarted().Subscribe([&] { seenAtStart = run.states->states; });
  run.raid->StartRaid();
  EXPECT_EQ(seenAtStart, (std::vector<ERaidState>{ERaidState::Initialize}));
  EXPECT_EQ(run.raid->Status(), ERaidStatus::InProgress);
  EXPECT_EQ(run.raid->Difficulty(), 2);
}

// The stage's request: the gang, the raid mechanic, the squad in choice order and the health of every stored
// unit, unselected and knocked-out ones included; the previous fight is torn down first.
TEST(RaidControllerTest, TheRequestCarriesTheGangTheSquadAndEveryStoredHealth) {
  RaidRun run;
  run.deck->CreateDeck();
  run.deck->SelectDromak(3);
  run.deck->SelectDromak(1);
  run.SetHealth(3, 0.4f);
  run.SetHealth(6, 0.0f);
  run.raid->SetDifficulty(1);
  run.driver->Initialize();
  run.raid->PrepareFightData();

  EXPECT_EQ(run.surface->clears, 1);
  ASSERT_EQ(run.surface->inits, 1);
  const FightData& request = run.surface->data;
  EXPECT_EQ(request.mobData.mobsters.size(), 2u);
  EXPECT_EQ(request.MechanicName, EMechanicName::Raid);
  EXPECT_EQ(request.SelectedAllies, (std::vector<std::int32_t>{3, 1}));
  ASSERT_EQ(request.InitialHealthFactors.size(), 7u);
  EXPECT_EQ(request.InitialHealthFactors.at(3), 0.4f);
  EXPECT_EQ(request.InitialHealthFactors.at(6), 0.0f);
  EXPECT_EQ(request.InitialHealthFactors.at(7), 1.0f);
  EXPECT_EQ(request.result, EFightResult::None);
  EXPECT_TRUE(run.surface->skip);
}

// A stage without a gang is logged with its raid and stage and no fight is built; the battle start refuses it
// and reports a defeat at once, without marking a battle in the save.
TEST(RaidControllerTest, AStageWithoutAGangIsRefusedAndEndsAsADefeat) {
  RaidRun run;
  run.storage->SetCurrentStage(3);
  run.driver->Initialize();
  std::vector<EFightResult> finished;
  int started = 0;
  run.driver->OnBattleFinished().Subscribe([&](EFightResult r) { finished.push_back(r); });
  run.driver->OnBattleStarted().Subscribe([&] { ++started; });
  engine::LogCapture log;
  run.raid->PrepareFightData();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[RaidController] No enemy gang for raid r, stage 3; the fight is not prepared"))
      << log.Dump();
  EXPECT_EQ(run.surface->inits, 0);
  run.driver->StartBattle();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidFightManager] Cannot start battle: No mobs!"));
  EXPECT_EQ(finished, (std::vector<EFightResult>{EFightResult::Defeat}));
  EXPECT_EQ(run.surface->data.result, EFightResult::Defeat);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(run.surface->starts, 0);
  EXPECT_FALSE(run.storage->IsBattleInProgress());
}

// Initialize puts the fight area in its raid place; two perks of one type make one entry holding their sum,
// each logged; a won battle is marked while it runs and ends unmarked with Victory.
TEST(RaidFightManagerTest, PerksApplyPerTypeAndABattleIsMarkedWhileItRuns) {
  RaidRun run;
  run.perks->AddPerk(EPerkType::BuffDamage, EPerkRarity::Common, 1);
  run.perks->AddPerk(EPerkType::BuffDamage, EPerkRarity::Rare, 1);
  float damage = 0;
  ASSERT_TRUE(run.perks->TryGetPerkPower(EPerkType::BuffDamage, damage));
  run.driver->Initialize();
  EXPECT_EQ(run.surface->position, (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(run.surface->cameraParent, (engine::Vector3{-20, 0, 0}));
  EXPECT_EQ(run.surface->cameraSize, 4.5f);

  engine::LogCapture log;
  run.raid->PrepareFightData();
  ASSERT_EQ(run.surface->perks.size(), 1u);
  EXPECT_EQ(run.surface->perks.at(EPerkType::BuffDamage), damage);
  std::size_t applied = 0;
  for (const auto& line : log.Lines(engine::LogType::Log))
    if (line.starts_with("[RaidFightManager] Applied perk BuffDamage")) ++applied;
  EXPECT_EQ(applied, 2u);

  std::vector<EFightResult> finished;
  run.driver->OnBattleFinished().Subscribe([&](EFightResult r) { finished.push_back(r); });
  run.driver->StartBattle();
  EXPECT_EQ(run.surface->starts, 1);
  EXPECT_TRUE(run.storage->IsBattleInProgress());
  EXPECT_TRUE(run.driver->IsBattleActive());
  run.surface->Finish(EFightResult::Victory);
  EXPECT_FALSE(run.storage->IsBattleInProgress());
  EXPECT_EQ(finished, (std::vector<EFightResult>{EFightResult::Victory}));
  EXPECT_TRUE(run.surface->skip) << "the board's after-fight transition stays off";
  EXPECT_FALSE(run.driver->IsBattleActive());
}

// Without a manager every operation logs and does nothing; without a request or a gang the start is refused.
TEST(RaidFightManagerTest, EveryOperationChecksForTheManager) {
  RaidRun run;
  run.surface->present = false;
  engine::LogCapture log;
  run.driver->Initialize();
  run.driver->InitFight(FightData{});
  run.driver->StartBattle();
  run.driver->GenerateEnemy({}).Forget();
  run.driver->EndFight();
  run.driver->HideAllHpBars();
  run.driver->RemoveCorpses();
  for (const char* line : {"[RaidFightManager] Cannot Initialize: FightManager is null!",
                           "[RaidFightManager] Cannot init fight: FightManager is null!",
                           "[RaidFightManager] Cannot start battle: FightManager is null!",
                           "[RaidFightManager] Cannot generate enemies: FightManager is null!",
                           "[RaidFightManager] Cannot end fight: FightManager is null!",
                           "[RaidFightManager] Cannot hide health bars: FightManager is null!",
                           "[RaidFightManager] Cannot remove corpses: FightManager is null!"})
    EXPECT_TRUE(log.Contains(engine::LogType::Error, line)) << line;
  EXPECT_EQ(run.driver->GetFightData(), nullptr);
  EXPECT_FALSE(run.driver->IsBattleActive());

  run.surface->present = true;
  run.surface->hasData = false;
  log.Clear();
  run.driver->StartBattle();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidFightManager] Cannot start battle: FightData is null!"));
  EXPECT_EQ(run.surface->starts, 0);
  EXPECT_FALSE(run.storage->IsBattleInProgress());
}

// Leaving the raid and entering it again keeps one end handler, and the battle events still reach listeners
// registered before.
TEST(RaidFightManagerTest, ReenteringRegistersOneEndHandler) {
  RaidRun run;
  int finishes = 0;
  run.driver->OnBattleFinished().Subscribe([&](EFightResult) { ++finishes; });
  run.driver->Initialize();
  run.driver->Dispose();
  EXPECT_EQ(run.surface->position, (engine::Vector3{0, 0, 0}));
  run.driver->Initialize();
  run.driver->Initialize();
  run.surface->Finish(EFightResult::Defeat);
  EXPECT_EQ(finishes, 1);
}

// The deck copies the roster's progress and keeps stored health; a squad id no longer owned is dropped.
TEST(PlayerDeckControllerTest, TheDeckTakesBoardProgressAndKeepsHealth) {
  RaidRun run;
  run.SetHealth(2, 0.25f);
  run.storage->SetSelectedDromakIds({2, 99, 4});
  run.roster->cards[1].level = 12;
  run.roster->cards[1].rank = 2;
  run.deck->CreateDeck();
  const auto info = run.storage->GetDromakInfo(2);
  ASSERT_TRUE(info && info->Card);
  EXPECT_EQ(info->Card->level, 12);
  EXPECT_EQ(info->Card->rank, 2);
  EXPECT_FALSE(info->Card->isEnemy);
  EXPECT_EQ(info->Health, 0.25f);
  EXPECT_EQ(run.storage->GetDromakInfo(5)->Health, 1.0f) << "a unit new to the raid starts full";
  std::vector<std::int32_t> squad;
  for (const auto& card : run.deck->GetSelectedCards()) squad.push_back(card.ID);
  EXPECT_EQ(squad, (std::vector<std::int32_t>{2, 4}));
  run.deck->DeselectDromak(2);
  EXPECT_EQ(run.storage->GetSelectedDromakIds(), (std::vector<std::int32_t>{4}));
}

// The gang is built once per stage and difficulty, at the base power times the enemy coefficient truncated.
TEST(EnemyDeckControllerTest, TheGangIsBuiltOncePerStageAndDifficulty) {
  RaidRun run;
  run.storage->SetDifficulty(1);
  const auto first = run.enemies->CreateMobDataForCurrentStage();
  ASSERT_TRUE(first);
  run.enemies->CreateMobDataForCurrentStage();
  ASSERT_EQ(run.gangs->calls.size(), 1u);
  EXPECT_EQ(run.gangs->calls[0].first, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(run.gangs->calls[0].second, 1250);
  run.storage->SetCurrentStage(2);
  run.storage->SetDifficulty(2);
  run.enemies->CreateMobDataForCurrentStage();
  ASSERT_EQ(run.gangs->calls.size(), 2u);
  EXPECT_EQ(run.gangs->calls[1].second, 1098);

  engine::LogCapture log;
  run.storage->SetDifficulty(0);
  run.enemies->CreateMobDataForCurrentStage();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[EnemyDeckController] Enemy power multiplier not found for difficulty 0!"));
  EXPECT_EQ(run.gangs->calls.back().second, 999);
  run.storage->SetCurrentStage(3);
  EXPECT_FALSE(run.enemies->CreateMobDataForCurrentStage());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[EnemyDeckController] Failed to parse MobsterIDs: r"));
  run.storage->SetCurrentStage(4);
  EXPECT_FALSE(run.enemies->CreateMobDataForCurrentStage());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[EnemyDeckController] Failed to get level for raid r, stage 4"));
}

TEST(EnemyDeckControllerTest, TargetPowerTruncatesTheSinglePrecisionProduct) {
  EXPECT_EQ(EnemyDeckController::TargetPower(1000, 1.25f), 1250);
  EXPECT_EQ(EnemyDeckController::TargetPower(999, 1.1f), 1098);
  EXPECT_EQ(EnemyDeckController::TargetPower(400, 1.0f), 400);
}

// Setting health clamps and raises only real changes; the ad heal adds its share to standing units only.
TEST(RaidPlayerHealthControllerTest, HealthClampsHealsAndRevives) {
  RaidRun run;
  run.deck->CreateDeck();
  std::vector<std::tuple<std::int32_t, float, float>> changes;
  run.health->OnDromakHealthChanged().Subscribe(
      [&](std::int32_t id, float from, float to) { changes.emplace_back(id, from, to); });
  struct Case {
    float set, stored;
  };
  for (const Case c : {Case{1.4f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.6f, 0.6f}}) {
    run.health->SetDromakHealth(1, c.set);
    EXPECT_EQ(run.health->GetDromakHealth(1), c.stored) << c.set;
  }
  changes.clear();
  run.health->SetDromakHealth(1, 0.6f);
  EXPECT_TRUE(changes.empty()) << "an equal value raises nothing";

  run.SetHealth(1, 0.35f);
  run.SetHealth(2, 0.7f);
  run.SetHealth(3, 0.0f);
  EXPECT_TRUE(run.health->HasAnyDamagedDromak());
  run.health->HealAllDromaks();
  EXPECT_FLOAT_EQ(run.health->GetDromakHealth(1), 0.85f);
  EXPECT_EQ(run.health->GetDromakHealth(2), 1.0f);
  EXPECT_EQ(run.health->GetDromakHealth(3), 0.0f);

  std::vector<std::int32_t> revived;
  run.health->OnDromakRevived().Subscribe([&](std::int32_t id) { revived.push_back(id); });
  run.health->ReviveDromak(3);
  EXPECT_EQ(run.health->GetDromakHealth(3), 1.0f);
  EXPECT_EQ(revived, (std::vector<std::int32_t>{3}));

  engine::LogCapture log;
  run.health->SetDromakHealth(42, 0.5f);
  run.health->ReviveDromak(42);
  EXPECT_EQ(run.health->GetDromakHealth(42), 0.0f);
  EXPECT_EQ(log.Count("[RaidPlayerHealthController] DromakInfo not found for id: 42"), 3u);
  EXPECT_EQ(revived.size(), 1u);
}

// A tap selects a standing unit up to five, removes a squad member and opens the revive for a knocked-out one;
// restoring the squad drops the knocked-out units from it. Every change of the squad marks the unit on the fight
// HUD and redraws the HUD's squad side; deactivating closes the revive popup, and the HUD hears no more.
TEST(DromakInteractionControllerTest, TapsSelectUpToFiveAndOfferRevives) {
  RaidRun run;
  run.deck->CreateDeck();
  run.SetHealth(7, 0.0f);
  std::vector<std::pair<std::int32_t, bool>> changes;
  run.taps->OnDromakSelectionChanged().Subscribe([&](std::int32_t id, bool on) { changes.emplace_back(id, on); });
  run.taps->Activate();
  for (const std::int32_t id : {1, 2, 3, 4, 5, 6}) run.taps->OnCardClicked(id);
  EXPECT_EQ(run.deck->GetSelectedCount(), 5);
  EXPECT_FALSE(run.deck->IsDromakSelected(6)) << "a sixth unit is refused";
  EXPECT_EQ(run.selection->ids, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  run.taps->OnCardClicked(2);
  EXPECT_FALSE(run.deck->IsDromakSelected(2));
  EXPECT_EQ(changes.back(), (std::pair<std::int32_t, bool>{2, false}));

  run.taps->OnCardClicked(7);
  EXPECT_EQ(run.revives->shown, (std::vector<std::int32_t>{7}));
  EXPECT_FALSE(run.deck->IsDromakSelected(7));

  run.SetHealth(3, 0.0f);
  run.taps->Refresh();
  EXPECT_FALSE(run.deck->IsDromakSelected(3));
  EXPECT_FALSE(run.selection->Has(3));
  run.selection->TryDeselect(4);
  EXPECT_FALSE(run.deck->IsDromakSelected(4)) << "a unit the fight drops leaves the squad";
  EXPECT_EQ(run.storage->GetSelectedDromakIds(), (std::vector<std::int32_t>{1, 5}));

  const std::map<std::int32_t, bool> marks{{1, true}, {2, false}, {3, false}, {4, false}, {5, true}};
  EXPECT_EQ(run.fightHud->marks, marks) << "the refused sixth and the knocked-out seventh are never marked";
  // Each of the 5 picks, the tap off, the knocked-out drop and the fight's drop, and both restorings.
  EXPECT_EQ(run.fightHud->redraws, 10);
  EXPECT_EQ(run.revives->hidden, 0);
  run.taps->Deactivate();
  EXPECT_EQ(run.revives->hidden, 1) << "leaving the stage preparation closes the revive popup";
  run.taps->OnCardClicked(1);
  EXPECT_TRUE(run.fightHud->marks.at(1)) << "a deactivated controller leaves the HUD's marks";
}

}  // namespace raid_run_tests
