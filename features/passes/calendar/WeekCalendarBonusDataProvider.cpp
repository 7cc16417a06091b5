/*
 * Copies the calendar's config table into _rows and answers the other calls from that copy, so
 * InitializeConfig has to run first. While _rows is empty, the getters fall back to a one-day
 * period, a product whose id is left unset, no condition and no lines. Period, product and
 * condition come from the front row alone, while the lines are assembled from the Rewards text of
 * all rows.
 */
#include "features/passes/calendar/WeekCalendarBonusDataProvider.h"

#include <fmt/format.h>

#include "engine/Log.h"

void WeekCalendarBonusDataProvider::InitializeConfig() {
  const auto table = _remoteConfigs->GetData<std::vector<CalendarBonusData>>(ERemoteConfigs::WeekCalendarBonus);
  // Clearing drops the rows of an earlier load, so a failed reload cannot leave old values in use.
  if (!table) {
    engine::Log::Error("[WeekCalendarBonusDataProvider] WeekCalendarBonus config is null!");
    _rows.clear();
    return;
  }
  _rows = *table;
}

engine::TimeSpan WeekCalendarBonusDataProvider::GetTimeForReset() {
  const CalendarBonusData* first = FirstRow();
  if (!first) return engine::TimeSpan::FromDays(1);
  // A missing value counts as 0 and a negative one fails the same test, so both end in the one-day
  // fallback.
  const std::int32_t seconds = first->SecondsToReset.value_or(0);
  if (seconds > 0) return engine::TimeSpan::FromSeconds(seconds);
  // A zero period would grant a day at every start and never tick during a run.
  if (!_periodWarned) {
    engine::Log::Warning(fmt::format(
        "[WeekCalendarBonusDataProvider] SecondsToReset is {0}: a calendar period of one day is used.", seconds));
    _periodWarned = true;
  }
  return engine::TimeSpan::FromDays(1);
}

ShopData WeekCalendarBonusDataProvider::GetPremiumShopData() {
  ShopData data;
  data.ProductQuantity = 0;
  data.ProductCurrency = EItemType::IAP;
  data.PriceQuantity = 0;
  data.PriceCurrency = EItemType::IAP;
  data.ConsumeQuantity = 0;
  data.RepeatTime = 0;
  data.RewardModifier = 0;
  if (const CalendarBonusData* first = FirstRow()) {
    data.ID = first->SKU;
    data.Sku = first->SKU;
    data.Enabled = first->Enabled.value_or(false);
  }
  return data;
}

std::optional<std::string> WeekCalendarBonusDataProvider::GetUnlockConditionId() {
  const CalendarBonusData* first = FirstRow();
  if (!first) return std::nullopt;
  return first->ConditionId;
}

std::vector<BattlePassLineSavingModel> WeekCalendarBonusDataProvider::GetBattlePassLines() {
  std::vector<BattlePassLineSavingModel> lines;
  for (std::size_t index = 0; index < _rows.size(); ++index) {
    const CalendarBonusData& row = _rows[index];
    if (row.Rewards.empty()) {
      engine::Log::Warning(
          fmt::format("[WeekCalendarBonusDataProvider] Row {0} has no Rewards and gives no cells.", index));
      continue;
    }
    // Every comma splits, so "a," gives line 1 a cell without a reward.
    std::size_t line = 0;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = row.Rewards.find(',', start);
      const std::string part = row.Rewards.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      // The line index grows by one per pass, so adding a single line is enough.
      if (lines.size() <= line) lines.emplace_back();
      lines[line].Rewards.push_back(BattlePassRewardSavingModel{part, row.Requirement, false});
      if (comma == std::string::npos) break;
      start = comma + 1;
      ++line;
    }
  }
  return lines;
}

std::vector<ShopData> WeekCalendarBonusDataProvider::GetAllShopProducts() { return {GetPremiumShopData()}; }
