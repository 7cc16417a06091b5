#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EItemType.h"

// A small reward record from which inline reward icons and lines of reward text are made.
class RewardInfoData {
 public:
  // The text shown when there is no reward.
  static constexpr const char* NoneKey = "Main/none";

  EItemType type = EItemType::None;
  // For goods, the goods id.
  std::string item;
  std::int32_t value = 0;
  std::string args;

  // The icon id of the good named by `item`, from the goods catalogue; raises for an unknown good.
  std::int32_t GetGoodIconID() const;

  // One line of reward icons, each followed directly by its short amount, separated by single spaces
  // (absent entries skipped, the space placed by position); the localized "Main/none" text for a line
  // with nothing on it. Raises for an absent list.
  static std::string AsText(const std::vector<std::shared_ptr<const RewardInfoData>>* rewards);
  static std::string AsText(const std::vector<std::shared_ptr<const RewardInfoData>>& rewards) {
    return AsText(&rewards);
  }
};
