/*
 * Registers developer console commands that steer a fight: end it, flee, restart it, thin out the
 * enemies, start boss fights and toggle infinite health. The handlers look up the fight manager or
 * a service at the moment of the call, so they can be typed at any time and stop early when it is
 * absent. hasInitFighters and hasFinished tell the phases apart: fleeing needs fighters not yet
 * set up, thinning out needs a running fight. The three health toggles share flags and never leave
 * the overall flag on together with a per-side one.
 */
#include "fight/FightCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "fight/BossData.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterState.h"
#include "fight/IBossController.h"
#include "fight/IBossDataProvider.h"
#include "fight/IFightBoard.h"
#include "fight/IFightEndController.h"
#include "fight/presentation/FightUIView.h"
#include "goals/quests/IQuestBoard.h"
#include "ui/components/SpriteProgressbar.h"

namespace {

constexpr const char* kFightHelpWin =
    "Выигрывает бой из окна боя.\nЧтобы выбранный отряд получил опыт, сначала начните бой и вводите команду уже в нём";
constexpr const char* kFightHelpLose =
    "Проигрывает бой из окна боя.\nЧтобы выбранный отряд получил опыт, сначала начните бой и вводите команду уже в нём";

// A fighter's maximum health, whole part.
std::int32_t WholeMaximum(const Fighter& fighter) { return static_cast<std::int32_t>(fighter.maxHealth.value); }

void ShowHealthShare(Fighter& fighter, float share) {
  if (fighter.healthBar) fighter.healthBar->SetValue(share);
}

void SetSideHealth(const std::vector<Fighter*>& side, bool infinite) {
  for (Fighter* fighter : side) {
    if (!fighter) continue;
    // Switching off refills to the maximum; the health from before the toggle is not kept. The bar
    // reads full either way.
    fighter->currentHealth = infinite ? FightCheats::InfiniteHealth : WholeMaximum(*fighter);
    ShowHealthShare(*fighter, 1);
  }
}

// The fighters of the running fight's side, or every fighter; none without a fight manager.
std::vector<Fighter*> SideOf(bool allies, bool enemies) {
  const FightManager* manager = FightManager::inst.get();
  if (!manager) return {};
  // Both flags give everyone; otherwise allies decides alone, so (false, true) gives the enemies.
  if (allies && enemies) return manager->fighters;
  return allies ? manager->allies : manager->enemies;
}

void LogMissing(const char* command, const char* service) {
  engine::Log::Error(fmt::format("[FightCheats] {0}: {1} не найден", command, service));
}

}  // namespace

FightCheats::FightCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config) {
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("fight_v", kFightHelpWin, &FightCheats::WinFight);
  console->Add("fight_l", kFightHelpLose, &FightCheats::DefeatFight);
  console->Add("fight_squad_all", "Выбирает в отряд всех доступных персонажей на экране подготовки к бою",
               &FightCheats::SelectAllSquad);
  console->Add("fight_flee",
               "Бегство с подготовки к бою — то же, что «Да» в окне «Сбежать?» (FightUIView.Flee → LeaveFight)",
               &FightCheats::FleeFight);
  console->Add("fight_enemies_left",
               "Оставляет в бою count живых врагов (лишние гибнут штатной смертью бойца) и ставит им hp здоровья: "
               "fight_enemies_left <count> <hp>",
               &FightCheats::LeaveEnemies, {{"count"}, {"hp"}});
  console->Add("fight_restart", "Позволяет перезапустить бой на соответствующей клетке", &FightCheats::RestartFight);
  console->Add("start_boss_fight", "Позволяет начать битву с боссом", &FightCheats::StartBossFight);
  console->Add("start_boss_fight_by_map", "Начинает бой с боссом конкретной карты", &FightCheats::StartBossFightByMap,
               {{"mapIndex"}});
  console->Add("list_bosses", "Показывает список всех доступных боссов", &FightCheats::ListBosses);
  console->Add("fight_restart_in_scene", "Перезапускает текущий бой прямо в боевой сцене без выхода на карту",
               &FightCheats::RestartFightInScene);
  console->Add("inf_hp_a", "Включает/выключает бесконечное HP у всех союзных персонажей в бою",
               &FightCheats::ToggleInfiniteHPAllies);
  console->Add("inf_hp_e", "Включает/выключает бесконечное HP у всех вражеских персонажей в бою",
               &FightCheats::ToggleInfiniteHPEnemies);
  console->Add("inf_hp_all", "Включает/выключает бесконечное HP у всех персонажей в бою (бесконечная битва)",
               &FightCheats::ToggleInfiniteHPAll);
}

void FightCheats::WinFight() { FinishFight(true); }

void FightCheats::DefeatFight() { FinishFight(false); }

void FightCheats::FinishFight(bool victory) {
  FightManager* manager = FightManager::inst.get();
  // An empty ally list is taken as a fight that has not begun; a finished one is refused so that
  // its result is not overwritten.
  if (!manager || manager->allies.empty() || manager->hasFinished) {
    engine::Log::Warning("[FightCheats] бой ещё не начат — отряд пуст, завершать нечего");
    return;
  }
  // Flag and result are set ahead of FinalizeFight, so the data is complete when it runs and a
  // second command stops at the check above.
  manager->hasFinished = true;
  manager->fightData.result = victory ? EFightResult::Victory : EFightResult::Defeat;
  manager->FinalizeFight(0.0f);
}

void FightCheats::SelectAllSquad() {
  FightUIView* view = FightUIView::inst.get();
  if (!view || !FightManager::inst) {
    engine::Log::Warning("[FightCheats] экран боя не открыт — отряд выбирать негде");
    return;
  }
  view->SelectAllGangMembers();
}

void FightCheats::FleeFight() {
  FightManager* manager = FightManager::inst.get();
  const auto end = LocatedService<IFightEndController>();
  if (!manager || !end || manager->hasInitFighters || manager->hasFinished) {
    engine::Log::Warning("[FightCheats] fight_flee: нет экрана подготовки к бою");
    return;
  }
  // Fleeing is recorded as a defeat with didFlee set, which keeps it distinct from a lost battle.
  manager->fightData.didFlee = true;
  manager->fightData.result = EFightResult::Defeat;
  end->LeaveFight(manager->fightData);
}

void FightCheats::LeaveEnemies(std::int32_t count, std::int32_t hp) {
  FightManager* manager = FightManager::inst.get();
  if (!manager || !manager->hasInitFighters || manager->hasFinished) {
    engine::Log::Warning("[FightCheats] fight_enemies_left: бой не идёт");
    return;
  }
  // Collected as Refs in a separate list: a death below may change the manager's own list or
  // remove a fighter, and each Ref is tested before use.
  std::vector<engine::Ref<Fighter>> live;
  for (Fighter* enemy : manager->enemies)
    if (enemy && enemy->CurrentState() != FighterState::Dying) live.emplace_back(enemy);
  const auto liveCount = static_cast<std::int32_t>(live.size());
  // At least one living enemy stays: of 5 alive, count 2 keeps 2, 0 keeps 1 and 9 keeps 5. None
  // alive needs its own branch because std::clamp requires a low bound no greater than the high
  // one; both loops then do nothing.
  const std::int32_t kept = liveCount == 0 ? (count < 1 ? 1 : 0) : std::clamp(count, 1, liveCount);
  // The extra enemies fall first, each as a hit would fell it; a death may end the fight, after which the
  // manager is told nothing more.
  for (std::int32_t i = kept; i < liveCount; ++i) {
    Fighter* enemy = live[static_cast<std::size_t>(i)].get();
    if (!enemy || !FightManager::inst) continue;
    // The old health is saved before it is zeroed, so the manager is told the full loss: an enemy
    // at 300 reports -300, then dies.
    const std::int32_t before = enemy->currentHealth;
    enemy->currentHealth = 0;
    manager->OnFighterHealthChanged(*enemy, -before);
    enemy->Die();
  }
  for (std::int32_t i = 0; i < std::min(kept, liveCount); ++i) {
    Fighter* enemy = live[static_cast<std::size_t>(i)].get();
    if (!enemy) continue;
    const std::int32_t top = WholeMaximum(*enemy);
    const std::int32_t before = enemy->currentHealth;
    // hp is held between 1 and the maximum: with a maximum of 300, 500 becomes 300 and -5 becomes
    // 1. The inner std::max keeps the bounds in order when the maximum is 0.
    enemy->currentHealth = std::clamp(hp, 1, std::max(top, 1));
    ShowHealthShare(*enemy, top > 0 ? static_cast<float>(enemy->currentHealth) / static_cast<float>(top) : 1.0f);
    // The change is signed: going from 300 to 75 of 300 reports -225, and the bar shows 0.25.
    manager->OnFighterHealthChanged(*enemy, enemy->currentHealth - before);
  }
}

void FightCheats::RestartFight() {
  const auto board = LocatedService<IFightBoard>();
  if (!board) {
    LogMissing("fight_restart", "IFightBoard");
    return;
  }
  board->RestartHeroTileStop();
}

void FightCheats::StartBossFight() {
  const auto board = LocatedService<IQuestBoard>();
  if (!board) {
    LogMissing("start_boss_fight", "IQuestBoard");
    return;
  }
  board->UnlockBossFight();
}

void FightCheats::StartBossFightByMap(std::int32_t mapIndex) {
  const auto bosses = LocatedService<IBossController>();
  if (!bosses) {
    LogMissing("start_boss_fight_by_map", "IBossController");
    return;
  }
  bosses->StartBossFight(mapIndex);
}

void FightCheats::ListBosses() {
  const auto data = LocatedService<IBossDataProvider>();
  if (!data) {
    LogMissing("list_bosses", "IBossDataProvider");
    return;
  }
  engine::Log::Info("Доступные боссы:");
  // Map numbers 1 to 50 are probed one by one; a map without boss data is left out.
  for (std::int32_t map = 1; map <= 50; ++map) {
    const auto boss = data->GetBossData(map);
    if (!boss) continue;
    std::string presets;
    for (const std::string& id : boss->MobPresetIds) presets += id + ", ";
    engine::Log::Info(fmt::format("Карта {0}: Стаканы босса = {1}, Сила = {2}x", map, presets, boss->PowerFactor));
  }
}

void FightCheats::RestartFightInScene() {
  FightManager* manager = FightManager::inst.get();
  if (!manager) {
    engine::Log::Warning("[FightCheats] fight_restart_in_scene: бой не открыт");
    return;
  }
  // Copied before Clear, so that the request survives it. The result, ally power and selection are
  // reset, while the enemy data is carried into the new fight.
  FightData data = manager->fightData;
  manager->Clear();
  data.result = EFightResult::None;
  data.allyPower = 0;
  data.SelectedAllies.clear();
  // Set back to 1 so the new fight does not inherit a changed speed.
  engine::Time::SetTimeScale(1);
  manager->Init(data);
}

void FightCheats::ToggleInfiniteHPAllies() {
  // The overall mode is left first: after inf_hp_all, this command turns the overall flag off and
  // the allies' flag on.
  infiniteHPAll = false;
  infiniteHPAllies = !infiniteHPAllies;
  SetSideHealth(SideOf(true, false), infiniteHPAllies);
}

void FightCheats::ToggleInfiniteHPEnemies() {
  infiniteHPAll = false;
  infiniteHPEnemies = !infiniteHPEnemies;
  SetSideHealth(SideOf(false, true), infiniteHPEnemies);
}

void FightCheats::ToggleInfiniteHPAll() {
  // The per-side flags are dropped first, so with only the allies infinite this call makes
  // everyone infinite, and a second one refills all to their maximum.
  infiniteHPAllies = infiniteHPEnemies = false;
  infiniteHPAll = !infiniteHPAll;
  SetSideHealth(SideOf(true, true), infiniteHPAll);
}
