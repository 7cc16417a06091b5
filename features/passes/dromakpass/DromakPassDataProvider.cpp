/*
 * Turns the pass's two table readers into what the controller and the pass engine ask for. The
 * settings are read again from the main table on each call. The two reward lines are instead built
 * on the first request from the reward rows and then kept in _lineTemplate. Shop records start
 * from a product id held in the main table and go through ShopRecord.
 */
#include "features/passes/dromakpass/DromakPassDataProvider.h"

#include <algorithm>
#include <string>

#include "features/passes/PassProductRecord.h"

std::int32_t DromakPassDataProvider::GetPaylableBPexp() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::PaylableDromakPassExp);
}
std::int32_t DromakPassDataProvider::GetDailyQuestLimit() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::DailyQuestLimit);
}
std::int32_t DromakPassDataProvider::GetDailyDuration() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::DailyDuration);
}
std::int32_t DromakPassDataProvider::GetWeeklyQuestLimit() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::WeeklyQuestLimit);
}
std::int32_t DromakPassDataProvider::GetWeeklyDuration() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::WeeklyDuration);
}
std::int32_t DromakPassDataProvider::GetSeasonalQuestLimit() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::SeasonalQuestLimit);
}
std::int32_t DromakPassDataProvider::GetUnlockCondition() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::UnlockCondition);
}
float DromakPassDataProvider::GetPassPlusExpBoost() const {
  return _main->GetValue<float>(EDromakPassMainType::PassPlusExpBoost);
}
std::int32_t DromakPassDataProvider::GetPassPlusExpBonus() const {
  return _main->GetValue<std::int32_t>(EDromakPassMainType::PassPlusExpBonus);
}

// The setting under the key must hold the product id as text; PassProductRecord makes the record
// from it.
ShopData DromakPassDataProvider::ShopRecord(EDromakPassMainType key) const {
  return PassProductRecord(_main->GetValue<std::string>(key));
}

ShopData DromakPassDataProvider::GetPremiumShopData() const {
  return ShopRecord(EDromakPassMainType::DromakPassBasicIapId);
}
ShopData DromakPassDataProvider::GetPassPlusShopData() const {
  return ShopRecord(EDromakPassMainType::DromakPassPlusIapId);
}
ShopData DromakPassDataProvider::GetUpgradeShopData() const {
  return ShopRecord(EDromakPassMainType::DromakPassUpgradeIapId);
}

std::vector<ShopData> DromakPassDataProvider::GetAllShopProducts() {
  return {GetPremiumShopData(), GetPassPlusShopData(), GetUpgradeShopData()};
}

std::vector<BattlePassLineSavingModel> DromakPassDataProvider::GetBattlePassLines() {
  // The template is set before the rows are read, so a table without levels is remembered too, as
  // an empty list, and is not read again.
  if (!_lineTemplate) {
    _lineTemplate.emplace();
    std::vector<const DromakPassRewardData*> levels;
    for (const DromakPassRewardData& row : _rewards->GetAllRewardData())
      if (row.Level > 0) levels.push_back(&row);
    // The running total below needs ascending levels; rows of equal level keep their table order.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const DromakPassRewardData* a, const DromakPassRewardData* b) { return a->Level < b->Level; });
    if (!levels.empty()) {
      BattlePassLineSavingModel freeLine;
      BattlePassLineSavingModel passLine;
      std::int32_t total = 0;
      for (const DromakPassRewardData* row : levels) {
        // Steps of 100, 150 and 200 become requirements of 100, 250 and 450, the same on both
        // lines.
        total += row->BPexp;
        freeLine.Rewards.push_back(BattlePassRewardSavingModel{row->RewardsFree, total, false});
        passLine.Rewards.push_back(BattlePassRewardSavingModel{row->RewardsPass, total, false});
      }
      _lineTemplate->push_back(std::move(freeLine));
      _lineTemplate->push_back(std::move(passLine));
    }
  }
  // Returned by value, so changes a caller makes to its lines do not reach the template.
  return *_lineTemplate;
}
