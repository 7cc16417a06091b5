#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// One reward cell of a pass line: the catalogue reward (empty for a cell without one), the progress at
// which it can be claimed, and whether it was.
struct BattlePassRewardSavingModel {
  std::string Id;
  std::int32_t RequiredProgress = 0;
  bool IsClaimed = false;
  DROMAK_RECORD(BattlePassRewardSavingModel, Id, RequiredProgress, IsClaimed)
};

// One line of a pass: its rewards in level order and whether they may be claimed.
struct BattlePassLineSavingModel {
  std::vector<BattlePassRewardSavingModel> Rewards;
  bool IsUnlocked = false;
  DROMAK_RECORD(BattlePassLineSavingModel, Rewards, IsUnlocked)
};

// One pass, found by its id: the progress and the lines (line 1 is the premium line).
struct BattlePassSavingModel {
  std::string Id;
  std::int32_t Progress = 0;
  std::vector<BattlePassLineSavingModel> Lines;
  DROMAK_RECORD(BattlePassSavingModel, Id, Progress, Lines)
};

// Every pass of the game, in creation order.
struct BattlePassesModel {
  std::string Version = "1.37.0";
  std::vector<BattlePassSavingModel> BattlePassModels;
  DROMAK_RECORD(BattlePassesModel, Version, BattlePassModels)
};

DROMAK_TYPE(BattlePassRewardSavingModel, "BattlePassRewardSavingModel")
DROMAK_TYPE(BattlePassLineSavingModel, "BattlePassLineSavingModel")
DROMAK_TYPE(BattlePassSavingModel, "BattlePassSavingModel")
DROMAK_TYPE(BattlePassesModel, "BattlePassesModel")
