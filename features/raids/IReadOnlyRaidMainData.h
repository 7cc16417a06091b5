#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/EItemType.h"

// The raid's single named values, read once from the RaidMain table.
class IReadOnlyRaidMainData {
 public:
  virtual ~IReadOnlyRaidMainData() = default;
  // The condition id that makes raids available at all.
  virtual const std::string& UnlockCondition() const = 0;
  // Most perks the perks-for-ad screen grants in one raid.
  virtual std::int32_t AdvBuffCount() const = 0;
  // Game-dollar price of one perk on the perks-for-ad screen; below 1 it is not sold.
  virtual std::int32_t AdvBuffPriceUSD() const = 0;
  // The ad heal is offered on the stages 1 + k times this; 0 never.
  virtual std::int32_t AdvHealPerFight() const = 0;
  // Health fraction an ad heal adds to each standing unit.
  virtual float AdvHealPercent() const = 0;
  virtual std::int32_t RevivePrice() const = 0;
  // Applied to the revive price once per revive already bought.
  virtual float RevivePriceCoef() const = 0;
  virtual std::int32_t BuffCommonWeight() const = 0;
  virtual std::int32_t BuffRareWeight() const = 0;
  virtual std::int32_t BuffEpicWeight() const = 0;
  virtual std::int32_t BuffLegendaryWeight() const = 0;
  // A perk whose stack has reached this is no longer offered.
  virtual std::int32_t BuffMaxStuck() const = 0;
  // The item types the difficulty's reward multiplier scales; absent scales none.
  virtual const std::optional<std::set<EItemType>>& RewardTypeModify() const = 0;
};
