#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/di/Installer.h"
#include "features/raids/RaidLocationConfig.h"

// The raid's bindings: the daily refresh time, the five tables' readers and snapshot codecs, the
// locations' settings, the raid save, the perks with their offers and texts, and the raid rewards.
class RaidInstaller final : public engine::di::Installer {
 public:
  // The daily refresh moment, a UTC time of day.
  std::int32_t refreshHourUtc = 0;
  std::int32_t refreshMinuteUtc = 0;
  std::vector<std::optional<RaidLocationConfig>> locationConfigs;

  // The shipped settings: a refresh at 00:00 UTC and the locations the shipped raid events name.
  static RaidInstaller Shipped();

  void InstallBindings(engine::di::Container& container) override;
};
