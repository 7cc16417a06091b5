#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the RaidEvents table once: a row without an id is skipped, a repeated id overwrites the earlier
// row's values and keeps its place.
class RaidEventsDataProvider final : public IRaidEventsDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRaidEventsDataProvider, IConfigDataProviderInitializer>;

  explicit RaidEventsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::vector<RaidEventData> GetAllEvents() const override;
  std::optional<std::string> GetUnlockConditionId(const std::string& raidId) const override;
  bool TryGetEventData(const std::string& raidId, RaidEventData& data) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // Ids in the order of their first row.
  std::vector<std::string> _order;
  std::map<std::string, RaidEventData> _events;
};
