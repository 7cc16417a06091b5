#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// A row of the Boss table as it is stored, by its column names.
struct BossRowData {
  std::int32_t mapID = 0;
  // Comma-separated gang preset ids.
  std::string mobPresetId;
  float powerFactor = 0;
  float bossPowerFactor = 0;
  std::string dialogueStart;
  std::string dialogueEndWin;
  std::string dialogueEndLose;

  DROMAK_RECORD(BossRowData, mapID, mobPresetId, powerFactor, bossPowerFactor, dialogueStart, dialogueEndWin,
                dialogueEndLose)

  friend bool operator==(const BossRowData&, const BossRowData&) = default;
};

DROMAK_TYPE(BossRowData, "Fight.Boss.BossRowData")

// The boss of one district.
struct BossData {
  BossData() = default;
  explicit BossData(const BossRowData& row);

  // The district index the row belongs to.
  std::int32_t MapID = 0;
  // Split at every comma, empty items kept and nothing trimmed; an empty column gives no ids.
  std::vector<std::string> MobPresetIds;
  // The boss gang's power as a multiple of the player's maximum power.
  float PowerFactor = 0;
  // The multiplier of the Boss-rarity members' power.
  float BossPowerFactor = 0;
  std::string DialogueStart;
  std::string DialogueEndWin;
  std::string DialogueEndLose;
};
