#pragma once

#include <cstdint>
#include <map>
#include <string>

// A copy of one reward cell for the views; changing it changes nothing saved.
struct BattlePassRewardModel {
  std::string _id;
  std::int32_t _requiredProgress = 0;
  bool _isClaimed = false;
};

// A copy of one pass line: its rewards by position (0, 1, 2 ... in line order, the level index of claims).
struct BattlePassLineModel {
  std::map<std::int32_t, BattlePassRewardModel> _rewards;
  bool _isUnlocked = false;
};
