#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "features/raids/IRaidLocationConfigProvider.h"

// The raid locations' settings handed over by the raid installer, by location id; a missing entry or one
// without an id is skipped, a repeated id overwrites.
class RaidLocationConfigProvider final : public IRaidLocationConfigProvider {
 public:
  using Interfaces = engine::di::Implements<IRaidLocationConfigProvider>;

  explicit RaidLocationConfigProvider(const std::vector<std::optional<RaidLocationConfig>>& configs);

  bool TryGetConfig(const std::string& locationId, RaidLocationConfig& config) const override;

 private:
  std::map<std::string, RaidLocationConfig> _configs;
};
