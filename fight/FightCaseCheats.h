#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "characters/DromakCard.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "fight/FightData.h"
#include "startup/foundation/GameConfigSO.h"

// The developer's fixed test fight of equal power: five allies of variant A (level 20, no rank segments)
// or variant B (levels 9 to 13 in segments) against one of three fixed enemy squads. The allies fight as
// fight-only copies: the roster and its save stay as they were before, during and after the fight.
class FightCaseCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // {ID, level, rank, rank segment}.
  struct CaseCard {
    std::int32_t id, level, rank, rankSegment;
  };
  using Squad = std::array<CaseCard, 5>;

  static constexpr Squad AlliesA{{{19, 20, 0, 0}, {20, 20, 0, 0}, {15, 20, 0, 0}, {16, 20, 0, 0}, {22, 20, 0, 0}}};
  static constexpr Squad AlliesB{{{19, 9, 0, 4}, {20, 9, 0, 4}, {15, 10, 0, 4}, {16, 11, 0, 4}, {22, 13, 0, 4}}};
  static constexpr std::array<Squad, 3> EnemySquads{{
      {{{133, 9, 0, 4}, {110, 9, 0, 4}, {107, 10, 0, 4}, {154, 11, 0, 4}, {116, 13, 0, 4}}},
      {{{114, 9, 0, 4}, {111, 9, 0, 4}, {154, 10, 0, 4}, {110, 11, 0, 4}, {138, 13, 0, 4}}},
      {{{154, 9, 0, 4}, {128, 9, 0, 4}, {109, 10, 0, 4}, {129, 11, 0, 4}, {123, 13, 0, 4}}},
  }};

  // Registers "fight_case" only in a development build (Dev or Stage) that has a console.
  FightCaseCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // The request of the test fight: variant B when `variant` is "b" in any case, else A; `squad` is taken
  // into [0, 2].
  static FightData BuildCase(const std::string& variant, std::int32_t squad);
  // "fight_case variant squad": logs both sides' power and enters the fight.
  static void StartCase(std::string variant, std::int32_t squad);
};
