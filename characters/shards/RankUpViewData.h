#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// One stat row of the rank-up panel; NextValue is empty when the next step leaves the stat as it is.
struct StatItemViewData {
  std::shared_ptr<engine::Sprite> Icon;
  std::string Name;
  std::string Value;
  std::string NextValue;
};

// What the rank-up panel draws of one owned character.
struct RankUpViewData {
  std::shared_ptr<engine::Sprite> PortraitSprite;
  engine::Color RarityColor;
  std::int32_t Rank = 0;
  std::int32_t RankSegment = 0;
  std::int32_t MaxRank = 0;
  bool CanUpgrade = false;
  bool IsMaxRank = false;
  std::int32_t DromakShards = 0;
  std::int32_t StepCost = 0;
  std::int32_t UniversalShards = 0;
  std::vector<StatItemViewData> Stats;
};

// Health (HP) and power (EDPS) before and after a rank step.
struct RankUpResultData {
  std::int32_t HpBefore = 0;
  std::int32_t HpAfter = 0;
  std::int32_t PowerBefore = 0;
  std::int32_t PowerAfter = 0;

  friend bool operator==(const RankUpResultData&, const RankUpResultData&) = default;
};

// What the rank step's result popup draws.
struct RankUpResultViewData {
  std::shared_ptr<engine::Sprite> PortraitSprite;
  engine::Color RarityColor;
  std::int32_t Rank = 0;
  std::int32_t RankSegment = 0;
  std::int32_t MaxRank = 0;
  std::int32_t HpBefore = 0;
  std::int32_t HpAfter = 0;
  std::int32_t PowerBefore = 0;
  std::int32_t PowerAfter = 0;
};
