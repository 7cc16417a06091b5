#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "features/raids/ERaidStatus.h"
#include "features/raids/PerkStack.h"

// One unit of the roster in the current raid.
struct RaidDromakInfo {
  // Carried from stage to stage: 1 is full, 0 fallen.
  float Health = 0;
  // The owned card as copied when the raid squad was built.
  std::optional<DromakCard> Card;
  DROMAK_RECORD(RaidDromakInfo, Health, Card)
};

// The saved raid: the current raid's state and the few values that outlive raids (the best completed
// difficulty, the last announced unlocked difficulty, the one-time hints). It has no version.
struct RaidModel {
  ERaidStatus RaidStatus = ERaidStatus::NotCreated;
  std::int32_t MaxCompletedDifficulty = 0;
  std::int32_t LastUnlockedDifficulty = 0;
  // From 1; 0 while no raid exists.
  std::int32_t CurrentStage = 0;
  std::int32_t AttemptsOnCurrentStage = 0;
  std::int32_t SessionsOnCurrentStage = 0;
  // From 1; 0 while none is chosen.
  std::int32_t Difficulty = 0;
  std::optional<std::string> RaidId;
  float RewardMultiplier = 0;
  std::string Location;
  // The maximum date after a clear.
  engine::DateTime CreatedTimeUtc = engine::DateTime::MinValue();
  // Written as an object keyed by the decimal unit id.
  std::map<std::int32_t, RaidDromakInfo> DromakInfo;
  // In choice order.
  std::vector<std::int32_t> SelectedDromakIds;
  // One entry per pair of type and rarity.
  std::vector<PerkStack> ActivePerks;
  std::int32_t PerksAdsBoughtCount = 0;
  std::int32_t PerksUnclaimedCount = 0;
  std::int32_t RevivesBoughtCount = 0;
  bool IsFirstRaidCreated = false;
  bool IsDifficultyTooltipShown = false;
  bool IsSwapTooltipShown = false;
  bool IsAdsHealUsed = false;
  bool IsBattleInProgress = false;

  DROMAK_RECORD(RaidModel, RaidStatus, MaxCompletedDifficulty, LastUnlockedDifficulty, CurrentStage,
                AttemptsOnCurrentStage, SessionsOnCurrentStage, Difficulty, RaidId, RewardMultiplier, Location,
                CreatedTimeUtc, DromakInfo, SelectedDromakIds, ActivePerks, PerksAdsBoughtCount, PerksUnclaimedCount,
                RevivesBoughtCount, IsFirstRaidCreated, IsDifficultyTooltipShown, IsSwapTooltipShown, IsAdsHealUsed,
                IsBattleInProgress)
};

DROMAK_TYPE(RaidModel, "Raids.RaidModel")
