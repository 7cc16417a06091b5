#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"
#include "core/WrappingAdd.h"

// What the records of one district keep per character: copies received, the level, level-ups and merges.
struct DromakData {
  std::int32_t recieveCount = 0;
  std::int32_t level = 0;
  std::int32_t upgradeCount = 0;
  std::int32_t mergeCount = 0;

  DromakData() = default;
  DromakData(std::int32_t recieveCount, std::int32_t level, std::int32_t upgradeCount,
             std::int32_t mergeCount)
      : recieveCount(recieveCount), level(level), upgradeCount(upgradeCount), mergeCount(mergeCount) {}

  // Field by field, the level too; each sum wraps around as a 32-bit count does, without undefined
  // overflow.
  friend DromakData operator+(const DromakData& a, const DromakData& b) {
    return DromakData(WrappingAdd(a.recieveCount, b.recieveCount), WrappingAdd(a.level, b.level),
                      WrappingAdd(a.upgradeCount, b.upgradeCount), WrappingAdd(a.mergeCount, b.mergeCount));
  }
  friend bool operator==(const DromakData&, const DromakData&) = default;

  DROMAK_RECORD(DromakData, recieveCount, level, upgradeCount, mergeCount)
};
