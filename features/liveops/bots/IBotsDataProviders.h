#pragma once

#include <string>
#include <vector>

#include "features/liveops/bots/BotCommonData.h"

// The bot groups' behaviour rows.
class IBotsCommonDataProvider {
 public:
  virtual ~IBotsCommonDataProvider() = default;
  // One of the group's rows, drawn uniformly; false when the group has none.
  virtual bool TryGetRandomConfig(const std::string& botGroupId, BotCommonData& config) const = 0;
  // The group's rows by UpdatePeriodMinutes, smallest first; empty for an unknown group.
  virtual std::vector<BotCommonData> GetConfigsByGroup(const std::string& botGroupId) const = 0;
};

// The bots' nickname keys ("Bots/<name>").
class IBotsProfileDataProvider {
 public:
  virtual ~IBotsProfileDataProvider() = default;
  virtual const std::vector<std::string>& GetNicknameKeys() const = 0;
};
