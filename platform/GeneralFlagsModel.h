#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// One-off facts about the player's installation that several start-up and account flows share.
struct GeneralFlagsModel {
  std::string Version = "1.40.0";
  // Kept from the legacy save; nothing sets it.
  bool HasLeftReview = false;
  // True until the first completed game start has granted the starting seeds.
  bool IsFirstEntrance = true;
  bool AnsweredCloudSaveDialog = false;
  bool QuvixAuthDeclined = false;
  // Stamped at the last completed game start.
  std::optional<std::string> ClientVersion;
  std::int32_t BundleCode = 0;
  // The battle balance last applied by its recalculation.
  std::optional<std::string> BattleBalanceVersion;

  DROMAK_RECORD(GeneralFlagsModel, Version, HasLeftReview, IsFirstEntrance, AnsweredCloudSaveDialog,
                QuvixAuthDeclined, ClientVersion, BundleCode, BattleBalanceVersion)
};

DROMAK_TYPE(GeneralFlagsModel, "Platform.GeneralFlags.GeneralFlagsModel")
