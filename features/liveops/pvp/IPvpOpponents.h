#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/liveops/pvp/EPvpEnemyDifficulty.h"
#include "features/liveops/pvp/PvpEventModel.h"
#include "fight/MobData.h"

// The saved bag of difficulties opponents are drawn from without replacement, refilled when empty.
class IPvpOpponentsBag {
 public:
  virtual ~IPvpOpponentsBag() = default;
  // None when the table gives no entry even after a refill.
  virtual std::optional<EPvpEnemyDifficulty> DrawRandom() = 0;
  virtual void Take(EPvpEnemyDifficulty difficulty) = 0;
  virtual void Refill() = 0;
};

// Makes generated opponents scaled to the player's strongest gang.
class IPvpOpponentFactory {
 public:
  virtual ~IPvpOpponentFactory() = default;
  virtual std::optional<PvpOpponent> Create(EPvpEnemyDifficulty difficulty,
                                            const std::vector<std::string>& nameExceptions,
                                            const std::vector<std::string>& avatarExceptions) = 0;
  virtual std::optional<PvpOpponent> CreateForPower(std::int32_t teamPower,
                                                    const std::vector<std::string>& nameExceptions,
                                                    const std::vector<std::string>& avatarExceptions) = 0;
  // The stored opponent's squad rebuilt at its power; none when no member resolves.
  virtual std::optional<MobData> BuildMobData(const PvpOpponent& opponent) = 0;
};
