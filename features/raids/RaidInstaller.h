#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Installer.h"
#include "features/raids/RaidLocationConfig.h"

// The raid's bindings: the daily refresh time, the five tables' readers and snapshot codecs, the
// locations' settings, the raid save and rewards, the run's controller, fight driver, decks, health and
// card taps, the perks with their offers and texts, and the daily raid cycle.
class RaidInstaller final : public engine::di::Installer {
 public:
  // The daily refresh moment, a UTC time of day.
  std::int32_t refreshHourUtc = 0;
  std::int32_t refreshMinuteUtc = 0;
  std::vector<std::optional<RaidLocationConfig>> locationConfigs;
  // The content reference of the raid screens container.
  std::string screensContainerReference = "raid_screens";

  // The shipped settings: a refresh at 03:00 UTC and the locations the shipped raid events name.
  static RaidInstaller Shipped();

  // The refresh moment in the device's local time, "HH:mm", for display.
  std::string RefreshTimeLocal() const;

  void InstallBindings(engine::di::Container& container) override;

 private:
  // The board's raid entry: the screens, the launch screen, the HUD button, tooltips, unload and analytics.
  void InstallBoardEntryBindings(engine::di::Container& container);
};
