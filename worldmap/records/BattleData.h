#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"
#include "core/WrappingAdd.h"

// What the records of one district keep per fight type: fights won and lost.
struct BattleData {
  std::int32_t winCount = 0;
  std::int32_t loseCount = 0;

  BattleData() = default;
  BattleData(std::int32_t winCount, std::int32_t loseCount) : winCount(winCount), loseCount(loseCount) {}

  // The number of fights; wraps around as the counts' addition does.
  std::int32_t sum() const { return WrappingAdd(winCount, loseCount); }

  // Field by field; each sum wraps around as a 32-bit count does.
  friend BattleData operator+(const BattleData& a, const BattleData& b) {
    return BattleData(WrappingAdd(a.winCount, b.winCount), WrappingAdd(a.loseCount, b.loseCount));
  }
  friend bool operator==(const BattleData&, const BattleData&) = default;

  DROMAK_RECORD(BattleData, winCount, loseCount)
};
