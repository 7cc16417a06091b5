#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "goals/achievements/AchievementData.h"
#include "goals/achievements/IAchievementsDataProvider.h"
#include "startup/foundation/Initializables.h"

class IRemoteConfigs;
class ILootboxDataProvider;

// Builds the achievements' definitions from their table rows, once the remote configuration is active and the
// reward catalogue is ready.
class AchievementsDataProvider final : public IAchievementsDataProvider, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>>>;
  using Interfaces = engine::di::Implements<IAchievementsDataProvider, IConfigRequiredInitializer>;

  AchievementsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                           engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxDataProvider);

  void Initialize() override;
  std::vector<AchievementInfoData> AchievementsInfos() const override { return _state->index; }
  std::optional<AchievementInfoData> GetAchievementInfo(const std::string& id) const override;

  // The definitions of the rows; a repeated id ends the indexing with an error, keeping the rows before it.
  static std::vector<AchievementInfoData> Index(const std::vector<AchievementData>& rows,
                                                const ILootboxDataProvider* lootboxes);

 private:
  struct State {
    std::vector<AchievementInfoData> index;
  };
  static engine::Task<> IndexWhenCatalogueReady(std::shared_ptr<State> state,
                                                engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> lootboxes,
                                                std::shared_ptr<const std::vector<AchievementData>> rows);

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<engine::di::Optional<ILootboxDataProvider>> _lootboxDataProvider;
  std::shared_ptr<State> _state = std::make_shared<State>();
};
