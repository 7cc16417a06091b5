#pragma once

#include <cstdint>

// Where a progress stands on one pass line. All zero stands for a line without data.
class BattlePassLevelInfo {
 public:
  BattlePassLevelInfo() = default;
  BattlePassLevelInfo(std::int32_t currentLevel, std::int32_t maxLevel, std::int32_t nextLevelProgress,
                      std::int32_t pointsToNextLevel, std::int32_t excessProgress)
      : _currentLevel(currentLevel),
        _maxLevel(maxLevel),
        _nextLevelProgress(nextLevelProgress),
        _pointsToNextLevel(pointsToNextLevel),
        _excessProgress(excessProgress) {}

  static const BattlePassLevelInfo& Empty() {
    static const BattlePassLevelInfo empty;
    return empty;
  }

  // Rewards reached, counted from the start of the line up to the first unreached one.
  std::int32_t CurrentLevel() const { return _currentLevel; }
  std::int32_t MaxLevel() const { return _maxLevel; }
  // The first unreached requirement; after the last level, the last requirement.
  std::int32_t NextLevelProgress() const { return _nextLevelProgress; }
  // 0 after the last level.
  std::int32_t PointsToNextLevel() const { return _pointsToNextLevel; }
  // Progress beyond the last requirement; 0 while a reward is unreached.
  std::int32_t ExcessProgress() const { return _excessProgress; }

 private:
  std::int32_t _currentLevel = 0;
  std::int32_t _maxLevel = 0;
  std::int32_t _nextLevelProgress = 0;
  std::int32_t _pointsToNextLevel = 0;
  std::int32_t _excessProgress = 0;
};
