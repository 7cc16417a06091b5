#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/passes/calendar/CalendarBonusData.h"
#include "features/passes/calendar/ICalendarBonusdataProvider.h"

// Reads the WeekCalendarBonus table once at start-up: each row is one day, its Rewards the cells of the
// lines in order; the first row holds the premium product, the period length and the unlock condition.
class WeekCalendarBonusDataProvider final : public ICalendarBonusdataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces =
      engine::di::Implements<ICalendarBonusdataProvider, IBattlePassDataProvider, IConfigDataProviderInitializer>;

  explicit WeekCalendarBonusDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;
  engine::TimeSpan GetTimeForReset() override;
  ShopData GetPremiumShopData() override;
  std::optional<std::string> GetUnlockConditionId() override;
  std::vector<BattlePassLineSavingModel> GetBattlePassLines() override;
  std::vector<ShopData> GetAllShopProducts() override;

 private:
  const CalendarBonusData* FirstRow() const { return _rows.empty() ? nullptr : &_rows.front(); }

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<CalendarBonusData> _rows;
  bool _periodWarned = false;
};
