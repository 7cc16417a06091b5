#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "features/passes/BattlePassLineModel.h"
#include "features/passes/BattlePassesModel.h"

// The saved state of every pass, by pass id. Reads of a pass without an entry answer the defaults;
// writes to one log a warning and change nothing.
class IBattlePassesStorage {
 public:
  virtual ~IBattlePassesStorage() = default;
  // The whole model was loaded or replaced.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual std::int32_t GetProgress(const std::string& id) const = 0;
  // The entry exists and has at least one line.
  virtual bool TryValidateBattlePass(const std::string& id) const = 0;
  virtual void SetProgress(const std::string& id, std::int32_t progress) = 0;
  virtual void UnlockLine(const std::string& id, std::int32_t line) = 0;
  virtual bool IsLineUnlocked(const std::string& id, std::int32_t line) const = 0;
  // Marks the reward claimed and hands back its id when its line is unlocked, it is unclaimed and the
  // progress reached it; the save is written only when that happened.
  virtual bool TryClaimReward(const std::string& id, std::int32_t level, std::int32_t line, std::string& reward) = 0;
  // Takes back a claim whose grant failed.
  virtual void UnclaimReward(const std::string& id, std::int32_t level, std::int32_t line) = 0;
  // Creates or replaces the entry with `lines` (kept as given) at `startingProgress`; every line not in
  // `linesToLock` is unlocked. An empty `lines` changes nothing.
  virtual void SetBattlePass(const std::string& id, std::int32_t startingProgress,
                             std::vector<BattlePassLineSavingModel> lines,
                             const std::vector<std::int32_t>& linesToLock) = 0;
  virtual bool IsAllUnlockedRewadsClaimed(const std::string& id) const = 0;
  virtual std::vector<BattlePassLineModel> GetLinesToShow(const std::string& id) const = 0;
  // The entry itself, or null.
  virtual const BattlePassSavingModel* GetBattlePassSavingModel(const std::string& id) const = 0;
};
