/*
 * Builds a raid gang in one pass: preset ids become gang entries, the entries become cards at the
 * caller's power, and gang_strategy::BotGang turns the cards into the final gang. The shared
 * facade is the only member, so the strategy itself keeps nothing between calls.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "fight/GangStrategyRules.h"

// A raid stage's gang: the stage's presets at the power the stage gives.
class RaidMobStrategy final {
 public:
  using Inject = engine::di::Deps<IMobGenerationFacade>;

  explicit RaidMobStrategy(std::shared_ptr<IMobGenerationFacade> facade) : _facade(std::move(facade)) {}

  MobData Generate(const std::vector<std::string>& presetIds, std::int32_t power) {
    const GangEntries entries = _facade->GetDromaksFromPresets(presetIds);
    return gang_strategy::BotGang(*_facade, _facade->BuildCardsWithEqualPower(entries, power), EFightType::Raid,
                                  "RaidMobStrategy");
  }

 private:
  std::shared_ptr<IMobGenerationFacade> _facade;
};
