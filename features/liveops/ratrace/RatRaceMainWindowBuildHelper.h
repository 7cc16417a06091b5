/*
 * Declares the helper that assembles the rat race window's content on demand. The two build calls
 * are asynchronous because reward visuals and avatars have to load, and the values beside them are
 * read from the injected collaborators each time. The cache calls decide what the next runners
 * build animates from: refresh after showing the current points, or clear to make the runners
 * start at their targets.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ILocalization.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/ratrace/IRatRaceMainWindowBuildHelper.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceRewardController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/data/IRatRaceDataProviders.h"

// Reads the window's data from the save, the controllers, the rewards and the bots; its only state is the
// runner points cache, in memory: event id to participant id ("" for the player) to points.
class RatRaceMainWindowBuildHelper final : public IRatRaceMainWindowBuildHelper, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRatRaceStorage, IRatRaceStagesDataProvider, IRatRacePersonalProgressController,
                                  IRatRaceRewardController, IRatRaceStageController, IBotsController, ILocalization,
                                  IDromakVisualProvider>;
  using Interfaces = engine::di::Implements<IRatRaceMainWindowBuildHelper, engine::IDisposable>;

  RatRaceMainWindowBuildHelper(std::shared_ptr<IRatRaceStorage> storage,
                               std::shared_ptr<IRatRaceStagesDataProvider> stages,
                               std::shared_ptr<IRatRacePersonalProgressController> personal,
                               std::shared_ptr<IRatRaceRewardController> rewards,
                               std::shared_ptr<IRatRaceStageController> stageController,
                               std::shared_ptr<IBotsController> bots, std::shared_ptr<ILocalization> localization,
                               std::shared_ptr<IDromakVisualProvider> visuals);

  // With rewardFlow set, the close button is hidden and the info button disabled whatever the
  // tutorial state.
  engine::Task<MainWindowData> BuildWindowDataAsync(const std::string& eventId, bool rewardFlow) override;
  // Leaves the cache untouched, so repeated builds keep the same starting points until it is
  // refreshed or cleared.
  engine::Task<RunnersData> BuildRunnersDataAsync(const std::string& eventId) override;
  void RefreshRunnerPointsCache(const std::string& eventId) override;
  // An empty optional drops the points of all events, an id only those of that event.
  void ClearRunnerPointsCache(const std::optional<std::string>& eventId) override;
  // Drops only the cached points; the collaborators are shared and are not disposed here.
  void Dispose() override { runnerPointsCache.clear(); }

 private:
  // Gives null instead of throwing a std::exception when the icon cannot be loaded.
  engine::Task<std::shared_ptr<engine::Sprite>> LoadBotAvatar(std::string botId);

  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IRatRaceStagesDataProvider> _stages;
  std::shared_ptr<IRatRacePersonalProgressController> _personal;
  std::shared_ptr<IRatRaceRewardController> _rewards;
  std::shared_ptr<IRatRaceStageController> _stageController;
  std::shared_ptr<IBotsController> _bots;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IDromakVisualProvider> _visuals;
  // An event without an entry differs from one with 0 points: the first starts its runners at
  // their current points, the second at 0.
  std::map<std::string, std::map<std::string, std::int32_t>> runnerPointsCache;
};
