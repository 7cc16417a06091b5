#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/di/Deps.h"
#include "features/liveops/ratrace/data/IRatRaceDataProviders.h"
#include "startup/foundation/Initializables.h"

// Indexes the RatRaceEvents table once the configuration is active; a later row of an event id
// replaces an earlier one, a row without id is skipped.
class RatRaceEventsDataProvider final : public IRatRaceEventsDataProvider, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRatRaceEventsDataProvider, IConfigRequiredInitializer>;

  explicit RatRaceEventsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);
  void Initialize() override;
  bool TryGetEventData(const std::string& eventId, RatRaceEventData& eventData) const override;
  std::vector<RatRaceEventData> GetAllEvents() const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::OrderedDictionary<std::string, RatRaceEventData> _events;
};

// Builds the stages of the RatRaceStages table: one place per row, a blank id continuing the stage
// above; a reward string that does not parse is logged and the place has no reward in that column.
class RatRaceStagesDataProvider final : public IRatRaceStagesDataProvider, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRatRaceStagesDataProvider, IConfigRequiredInitializer>;

  explicit RatRaceStagesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);
  void Initialize() override;
  bool TryGetStage(const std::string& stageId, RatRaceStageData& stage) const override;
  std::vector<std::string> GetBotGroupIds(const std::string& stageId) const override;
  std::int32_t GetGoalComplete(const std::string& stageId) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::map<std::string, RatRaceStageData> _stages;
};

// Groups the RatRaceMilestones table's rows by milestone id, a blank id continuing the group above.
class RatRaceMilestonesDataProvider final : public IRatRaceMilestonesDataProvider, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRatRaceMilestonesDataProvider, IConfigRequiredInitializer>;

  explicit RatRaceMilestonesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);
  void Initialize() override;
  std::vector<RatRaceMilestoneData> GetMilestones(const std::string& milestoneId) const override;
  bool TryGetMilestone(const std::string& milestoneId, std::int32_t index, RatRaceMilestoneData& data) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::map<std::string, std::vector<RatRaceMilestoneData>> _groups;
};
