/*
 * Reads the pass's products and point price from the main table's settings and turns the season's
 * levels into the reward lines the pass engine takes.
 */
#include "features/passes/pvppass/PvpPassDataProvider.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/Text.h"
#include "features/passes/PassProductRecord.h"

std::int32_t PvpPassDataProvider::GetPaylablePoints() const {
  return _main->GetValue<std::int32_t>(EPvpPassMainType::PaylablePoints);
}

// The setting's text is the product id; a missing setting arrives as an empty string, the default
// of its type.
ShopData PvpPassDataProvider::ProductRecord(EPvpPassMainType key) const {
  return PassProductRecord(_main->GetValue<std::string>(key));
}

ShopData PvpPassDataProvider::GetPremiumShopData() const { return ProductRecord(EPvpPassMainType::PvpPassBasicIapId); }

ShopData PvpPassDataProvider::GetPassPlusShopData() const { return ProductRecord(EPvpPassMainType::PvpPassPlusIapId); }

ShopData PvpPassDataProvider::GetUpgradeShopData() const {
  return ProductRecord(EPvpPassMainType::PvpPassUpgradeIapId);
}

std::vector<ShopData> PvpPassDataProvider::GetAllShopProducts() {
  return {GetPremiumShopData(), GetPassPlusShopData(), GetUpgradeShopData()};
}

// For example, " a, ,b " becomes "a,b", and text with nothing but commas and spaces becomes empty.
std::string PvpPassDataProvider::NormalizeRewardId(const std::string& text) {
  if (text.empty()) return {};
  const auto options = engine::text::SplitOptions::RemoveEmptyEntries | engine::text::SplitOptions::TrimEntries;
  return engine::text::Join(",", engine::text::Split(text, U',', options));
}

// Turns steps into totals: levels of 100, 150 and 200 points require 100, 250 and 450. Both lines
// get an entry for each level even when its reward text is empty, so an index means the same level
// in both.
std::vector<BattlePassLineSavingModel> PvpPassDataProvider::GetBattlePassLines() {
  std::vector<BattlePassLineSavingModel> lines(LineCount);
  std::int32_t total = 0;
  for (const PvpPassLevelData& level : GetLevels()) {
    // Saturates rather than wrapping past the 32-bit range.
    total = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{total} + level.Points, INT32_MIN, INT32_MAX));
    lines[PvpPassLines::Free].Rewards.push_back({NormalizeRewardId(level.RewardsFree), total, false});
    lines[PvpPassLines::Premium].Rewards.push_back({NormalizeRewardId(level.RewardsPass), total, false});
  }
  return lines;
}
