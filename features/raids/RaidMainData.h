/*
 * Holds the raid's tunable values in two shapes: untyped name and value rows, and a typed record
 * with one field for each setting. Code that fills the record writes its public fields, while
 * readers can take it as IReadOnlyRaidMainData and get the same values through getters without
 * being able to change them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/numeric/Value.h"
#include "engine/serialization/Record.h"
#include "features/raids/IReadOnlyRaidMainData.h"

// A row of the RaidMain table: a value's name and the value as the JSON reader boxed it (any kind).
struct RaidMainConfigItem {
  std::string Name;
  // Kept boxed because rows of one table carry different kinds of value, such as the text, whole
  // numbers and fractions below.
  engine::Value Value;
  DROMAK_RECORD(RaidMainConfigItem, Name, Value)
  friend bool operator==(const RaidMainConfigItem&, const RaidMainConfigItem&) = default;
};

// The values read from the RaidMain rows; a key that is missing or unreadable keeps its default.
struct RaidMainData final : IReadOnlyRaidMainData {
  std::string unlockCondition;
  // Numbers start at zero, so a missing key can't be told from a written zero.
  std::int32_t advBuffCount = 0;
  std::int32_t advBuffPriceUSD = 0;
  std::int32_t advHealPerFight = 0;
  float advHealPercent = 0;
  std::int32_t revivePrice = 0;
  float revivePriceCoef = 0;
  std::int32_t buffCommonWeight = 0;
  std::int32_t buffRareWeight = 0;
  std::int32_t buffEpicWeight = 0;
  std::int32_t buffLegendaryWeight = 0;
  std::int32_t buffMaxStuck = 0;
  // Absent and empty are different states here, so test for a value before reading the set.
  std::optional<std::set<EItemType>> rewardTypeModify;

  const std::string& UnlockCondition() const override { return unlockCondition; }
  std::int32_t AdvBuffCount() const override { return advBuffCount; }
  std::int32_t AdvBuffPriceUSD() const override { return advBuffPriceUSD; }
  std::int32_t AdvHealPerFight() const override { return advHealPerFight; }
  float AdvHealPercent() const override { return advHealPercent; }
  std::int32_t RevivePrice() const override { return revivePrice; }
  float RevivePriceCoef() const override { return revivePriceCoef; }
  std::int32_t BuffCommonWeight() const override { return buffCommonWeight; }
  std::int32_t BuffRareWeight() const override { return buffRareWeight; }
  std::int32_t BuffEpicWeight() const override { return buffEpicWeight; }
  std::int32_t BuffLegendaryWeight() const override { return buffLegendaryWeight; }
  std::int32_t BuffMaxStuck() const override { return buffMaxStuck; }
  // Returned by reference, so the result is valid only while this record lives and shows later
  // changes to the field.
  const std::optional<std::set<EItemType>>& RewardTypeModify() const override { return rewardTypeModify; }
};
