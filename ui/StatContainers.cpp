/*
 * Sorts stat kinds by value type, logs containers without values and reads a stat as a whole
 * number.
 */
#include "ui/StatContainers.h"

#include <fmt/format.h>

#include "engine/Log.h"

EStatValueType StatValueTypeOf(EStatType type) {
  switch (type) {
    case EStatType::Fee:
    case EStatType::Income:
    case EStatType::UpgradePrice:
      return EStatValueType::CurrencyContainer;
    case EStatType::MoveSpeed:
    case EStatType::AttackRange:
    case EStatType::AttackCritChance:
    case EStatType::AttackCritFactor:
    case EStatType::MissChance:
    case EStatType::EvadeChance:
    case EStatType::Float:
      return EStatValueType::Float;
    // Kinds not listed above count as Int, so a new fractional or currency kind needs its own
    // case.
    default:
      return EStatValueType::Int;
  }
}

void stat_detail::LogNoValues(EStatType type, int level) {
  engine::Log::Error(fmt::format("No values for {0}, level {1}", engine::Enum::ToString(type), level));
}

std::int32_t IntStatValue(const StatContainerBase* stat, int level) {
  if (!stat) return 0;
  const StatResult value = stat->GetValue(level);
  // Other value types aren't converted: a float of 2.5 gives 0, not 2.
  return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : 0;
}
