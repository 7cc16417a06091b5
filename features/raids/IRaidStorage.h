#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "features/raids/ERaidStatus.h"
#include "features/raids/PerkStack.h"

struct RaidDromakInfo;

// The saved raid. Every write stores the value and queues a save, also when the value is unchanged; the
// storage checks no values, the raid's rules belong to its callers.
class IRaidStorage {
 public:
  virtual ~IRaidStorage() = default;

  // Raised when the save system reloaded the model (not at the first load).
  virtual engine::Event<>& OnModelUpdated() = 0;

  virtual ERaidStatus RaidStatus() const = 0;
  virtual void SetRaidStatus(ERaidStatus value) = 0;
  virtual std::optional<std::string> RaidId() const = 0;
  virtual void SetRaidId(std::optional<std::string> value) = 0;
  virtual std::string LocationId() const = 0;
  virtual void SetLocationId(std::string value) = 0;
  virtual std::int32_t CurrentStage() const = 0;
  virtual void SetCurrentStage(std::int32_t value) = 0;
  virtual std::int32_t Difficulty() const = 0;
  virtual void SetDifficulty(std::int32_t value) = 0;
  virtual float RewardMultiplier() const = 0;
  virtual void SetRewardMultiplier(float value) = 0;
  virtual engine::DateTime CreatedTimeUtc() const = 0;
  virtual void SetCreatedTimeUtc(engine::DateTime value) = 0;
  virtual bool IsFirstRaidCreated() const = 0;
  virtual void SetIsFirstRaidCreated(bool value) = 0;
  virtual bool IsDifficultyTooltipShown() const = 0;
  virtual void SetIsDifficultyTooltipShown(bool value) = 0;
  virtual bool IsSwapTooltipShown() const = 0;
  virtual void SetIsSwapTooltipShown(bool value) = 0;
  virtual bool IsAdsHealUsed() const = 0;
  virtual void SetIsAdsHealUsed(bool value) = 0;
  virtual bool IsBattleInProgress() const = 0;
  virtual void SetIsBattleInProgress(bool value) = 0;
  virtual std::int32_t PerksAdsBoughtCount() const = 0;
  virtual void SetPerksAdsBoughtCount(std::int32_t value) = 0;
  virtual std::int32_t PerksUnclaimedCount() const = 0;
  virtual void SetPerksUnclaimedCount(std::int32_t value) = 0;
  virtual std::int32_t RevivesBoughtCount() const = 0;
  virtual void SetRevivesBoughtCount(std::int32_t value) = 0;
  // The highest raid difficulty completed so far.
  virtual std::int32_t MaxCompletedDifficulty() const = 0;
  virtual void SetMaxCompletedDifficulty(std::int32_t value) = 0;
  virtual std::int32_t LastUnlockedDifficulty() const = 0;
  virtual void SetLastUnlockedDifficulty(std::int32_t value) = 0;
  virtual std::int32_t AttemptsOnCurrentStage() const = 0;
  virtual void SetAttemptsOnCurrentStage(std::int32_t value) = 0;
  virtual std::int32_t SessionsOnCurrentStage() const = 0;
  virtual void SetSessionsOnCurrentStage(std::int32_t value) = 0;

  // The unit ids that have a raid record, ascending.
  virtual std::vector<std::int32_t> GetDromkaIds() const = 0;
  // The unit's record; nothing when it has none.
  virtual std::optional<RaidDromakInfo> GetDromakInfo(std::int32_t id) const = 0;
  virtual std::vector<RaidDromakInfo> GetAllDromakInfo() const = 0;
  // Inserts or replaces the unit's record.
  virtual void SetDromakInfo(std::int32_t id, const RaidDromakInfo& info) = 0;
  virtual void ClearDromakInfo() = 0;

  // The saved list itself, in saved order.
  virtual const std::vector<PerkStack>& GetActivePerks() const = 0;
  // False with an all-zero stack when the pair has no entry.
  virtual bool TryGetPerk(EPerkType type, EPerkRarity rarity, PerkStack& stack) const = 0;
  // Stores the count for the stack's pair: updates its entry or appends one. A count of 0 stays an entry.
  virtual void SetPerk(const PerkStack& stack) = 0;
  virtual void ClearActivePerks() = 0;

  // The saved list itself, in choice order.
  virtual const std::vector<std::int32_t>& GetSelectedDromakIds() const = 0;
  virtual void SetSelectedDromakIds(const std::vector<std::int32_t>& ids) = 0;
  virtual void ClearSelectedDromakIds() = 0;
};
