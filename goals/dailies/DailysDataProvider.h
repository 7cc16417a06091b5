#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "goals/dailies/IDailyDataProvider.h"
#include "startup/foundation/Initializables.h"

class IRemoteConfigs;
class ILootboxDataProvider;
class IDromakPassSeasonDataProvider;
struct DromakPassQuestDataRaw;

// Indexes the pass quest rows once the remote configuration is active and the reward catalogue is ready;
// every look-up filters the index anew by the season current at that moment.
class DailysDataProvider final : public IDailyDataProvider, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>>,
                                  engine::di::Lazy<engine::di::Optional<IDromakPassSeasonDataProvider>>>;
  using Interfaces = engine::di::Implements<IDailyDataProvider, IConfigRequiredInitializer>;

  DailysDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                     engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxDataProvider,
                     engine::di::Lazy<engine::di::Optional<IDromakPassSeasonDataProvider>> seasonDataProvider);

  void Initialize() override;

  std::vector<DailyInfoData> GetAvailableDailyInfos() const override { return GetAvailableInfos(EDailyType::Common); }
  std::vector<DailyInfoData> GetAvailableWeeklyInfos() const override { return GetAvailableInfos(EDailyType::Weekly); }
  std::vector<DailyInfoData> GetAvailableSeasonalInfos() const override {
    return GetAvailableInfos(EDailyType::Seasonal);
  }
  std::vector<DailyInfoData> GetAvailableInfos(EDailyType type) const override;
  std::vector<DailyInfoData> GetInfosByEventId(const std::string& eventId) const override;
  std::vector<DailyInfoData> GetInfosByEventIdAndType(const std::string& eventId, EDailyType type) const override;
  std::optional<DailyInfoData> GetDailyInfo(const std::string& dailyId) const override;

  // Builds the index from the rows; a row of an unknown kind or goal, or a repeated id, is logged and left out.
  static std::vector<DailyInfoData> Index(const std::vector<DromakPassQuestDataRaw>& rows,
                                          const ILootboxDataProvider* lootboxes);

 private:
  struct State {
    std::vector<DailyInfoData> index;
  };
  static engine::Task<> IndexWhenCatalogueReady(std::shared_ptr<State> state,
                                                engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxes,
                                                std::shared_ptr<const std::vector<DromakPassQuestDataRaw>> rows);

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> _lootboxDataProvider;
  engine::di::Lazy<engine::di::Optional<IDromakPassSeasonDataProvider>> _seasonDataProvider;
  std::shared_ptr<State> _state = std::make_shared<State>();
};
