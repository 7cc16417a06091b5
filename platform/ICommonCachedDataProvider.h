#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"

// The player's values that nearly every analytics event carries. A value record: every read is a copy.
struct AnalyticCommonData {
  std::int32_t AreaNum = 0;
  std::int32_t LapNum = 0;
  std::int32_t Power = 0;
  std::int32_t BalanceEnergy = 0;
  std::int32_t BalanceHard = 0;
  std::int32_t BalanceAuthority = 0;
  std::int32_t BalanceSoft = 0;
  std::int32_t MinigameTickets = 0;
  std::int32_t Seeds = 0;
  std::int32_t PlayerLevel = 0;
  bool IsPremium = false;
  // Never filled here: the parameter builders work out the subscription themselves.
  std::optional<std::string> Subscription;
};

// The cache of those values, kept current by the game's change events.
class ICommonCachedDataProvider {
 public:
  virtual ~ICommonCachedDataProvider() = default;
  virtual AnalyticCommonData GetAnalyticCommonData() = 0;
  // Raised after the cached level changed to a new non-zero value.
  virtual engine::Event<>& CachedLevelChanged() = 0;
  // The player's account creation date: the cloud account's, else the first launch's; zero when neither is
  // known (asked again on the next call).
  virtual engine::DateTime GetUserCreationDate() = 0;
};
