#pragma once

#include <cstdint>
#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the fights: the instant end of the running fight (also the tester buttons of the
// fight screen), the whole squad, a flee from the squad choice, a thinned enemy side, restarts, boss fights
// and the switches under which fighters of a side, or all fighters, neither lose nor gain health (all off
// at start, kept across fights, never saved).
class FightCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // The health the infinite-health switches give a fighter.
  static constexpr std::int32_t InfiniteHealth = 2147483647;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  FightCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static inline bool infiniteHPAllies = false;
  static inline bool infiniteHPEnemies = false;
  static inline bool infiniteHPAll = false;

  static bool IsInfiniteHPAllies() { return infiniteHPAllies; }
  static bool IsInfiniteHPEnemies() { return infiniteHPEnemies; }
  static bool IsInfiniteHPAll() { return infiniteHPAll; }

  // "fight_v" / "fight_l": finish the fight whose squad is placed with a victory or a defeat after the
  // fight's end delay;
  // a warning and nothing else before any ally stands in the fight.
  static void WinFight();
  static void DefeatFight();
  // "fight_squad_all": the fight screen selects every card not yet in the squad.
  static void SelectAllSquad();
  // "fight_flee": leaves the fight from the squad choice as the flee confirmation does.
  static void FleeFight();
  // "fight_enemies_left count hp": the running fight keeps `count` live enemies (at least 1) at `hp`
  // (within 1 and their maximum); the rest die as fighters die.
  static void LeaveEnemies(std::int32_t count, std::int32_t hp);
  // "fight_restart": the stop of the hero's fight or trade tile runs again.
  static void RestartFight();
  // "start_boss_fight": the current district's boss fight becomes ready and is announced.
  static void StartBossFight();
  // "start_boss_fight_by_map mapIndex": the boss fight of that district starts.
  static void StartBossFightByMap(std::int32_t mapIndex);
  // "list_bosses": one line per district 1 to 50 that has a boss.
  static void ListBosses();
  // "fight_restart_in_scene": the same fight from its squad choice again, without leaving the fight scene.
  static void RestartFightInScene();
  // "inf_hp_a" / "inf_hp_e" / "inf_hp_all": flip a switch (the side switches and the all switch exclude
  // each other); on gives the side's fighters InfiniteHealth, off their maximum, both with a full bar.
  static void ToggleInfiniteHPAllies();
  static void ToggleInfiniteHPEnemies();
  static void ToggleInfiniteHPAll();

 private:
  static void FinishFight(bool victory);
};
