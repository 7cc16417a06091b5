#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "economy/currency/CurrencyContainer.h"
#include "engine/Enum.h"
#include "core/playevents/EStatType.h"

DROMAK_ENUM(EStatValueType, int, Int = 0, Float = 1, CurrencyContainer = 2)

// The marker that gives an EStatType member its value type.
struct StatInfoAttributeData {
  EStatValueType type;
  explicit StatInfoAttributeData(EStatValueType t) : type(t) {}
};

// The look-up record of one stat type.
struct StatInfoData {
  EStatValueType valueType = EStatValueType::Int;
};

// The value type of a stat kind: currency for fees, income and upgrade prices, float for the fractional
// fight stats, int otherwise (AttackCooldown included).
EStatValueType StatValueTypeOf(EStatType type);

// A stat value of one of the three value types; empty when the stat has none.
using StatValueAny = std::variant<std::int32_t, float, CurrencyContainer>;
using StatResult = std::optional<StatValueAny>;

template <typename T>
struct StatValue {
  T value{};
};

template <typename T>
struct StatValueRange {
  T valueStart{};
  T valueMax{};

  // The value at `progress` (0..1), in single precision; ints and currency amounts truncated toward zero.
  T Value(float progress) const {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      const std::int32_t d = valueMax - valueStart;
      const float v = static_cast<float>(d) * progress + static_cast<float>(valueStart);
      return static_cast<std::int32_t>(v);
    } else if constexpr (std::is_same_v<T, float>) {
      return valueStart + (valueMax - valueStart) * progress;
    } else if constexpr (std::is_same_v<T, CurrencyContainer>) {
      return valueStart + ((valueMax - valueStart) * progress);
    } else {
      return valueStart;
    }
  }
};

namespace stat_detail {
// (level − 1) / (n − 1) in single precision, clamped to 0..1; 0 when n is 1.
inline float Progress(int level, int n) {
  if (n == 1) return 0;
  const float p = (static_cast<float>(level) - 1.0f) / (static_cast<float>(n) - 1.0f);
  return std::clamp(p, 0.0f, 1.0f);
}
void LogNoValues(EStatType type, int level);
}  // namespace stat_detail

// The rule that turns an owner's level into one stat value. Levels count from 1.
class StatContainerBase {
 public:
  EStatType type = EStatType::None;
  explicit StatContainerBase(EStatType statType) : type(statType) {}
  virtual ~StatContainerBase() = default;
  virtual StatResult GetValue(int level) const {
    static_cast<void>(level);
    return std::nullopt;
  }
};

// The whole-number value of `stat` at `level`: 0 without a stat or when its value is of another kind.
std::int32_t IntStatValue(const StatContainerBase* stat, int level);

// One value per level (index 0 = level 1); levels outside the list take its first or last value.
template <typename T>
class StatContainer : public StatContainerBase {
 public:
  std::vector<StatValue<T>> values;
  using StatContainerBase::StatContainerBase;
  StatResult GetValue(int level) const override {
    if (values.empty()) {
      stat_detail::LogNoValues(type, level);
      return std::nullopt;
    }
    const int index = std::clamp(level - 1, 0, static_cast<int>(values.size()) - 1);
    return StatValueAny(values[static_cast<size_t>(index)].value);
  }
};

template <typename T>
class StatContainerUpgradable : public StatContainer<T> {
 public:
  std::vector<CurrencyContainer> upgradePrices;
  using StatContainer<T>::StatContainer;
};

// A straight line from the start value at level 1 to the max value at the last level; an upgrade price
// is read at a level as the step to the next one, so its line ends one level earlier.
template <typename T>
class StatContainerRange : public StatContainerBase {
 public:
  StatValueRange<T> range;
  int maxLevel = 0;
  using StatContainerBase::StatContainerBase;
  StatResult GetValue(int level) const override {
    const int n = type == EStatType::UpgradePrice ? maxLevel - 1 : maxLevel;
    return StatValueAny(range.Value(stat_detail::Progress(level, n)));
  }
};

// A range stat that the player upgrades on its own, with a straight line of step prices beside it.
template <typename T>
class StatContainerUpgradableRange : public StatContainerRange<T> {
 public:
  CurrencyContainer upgradePriceStart;
  CurrencyContainer upgradePriceMax;
  using StatContainerRange<T>::StatContainerRange;
  // The price of the step from `level` to `level + 1`.
  CurrencyContainer GetUpgradePrice(int level) const {
    const CurrencyContainer d = upgradePriceMax - upgradePriceStart;
    const float progress = stat_detail::Progress(level, this->maxLevel - 1);
    return upgradePriceStart + (d * progress);
  }
};
