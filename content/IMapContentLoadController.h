#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"

#include "content/IRemoteAssetsManager.h"
#include "worldmap/districts/IDistrictsStorage.h"

// The district content loader, as the boot uses it.
class IMapContentLoadController {
 public:
  virtual ~IMapContentLoadController() = default;
  // Loads the content groups the start needs; fails when they cannot be loaded.
  virtual engine::Task<> CheckAndLoadStartContent() = 0;
  // Loads the current district's content groups that are still missing; fails when they cannot be loaded.
  virtual engine::Task<> CheckAndLoadMissingContent() = 0;
  // Starts the queued background groups.
  virtual void StartBackgroundLoad() = 0;
};

// Least form until district content loading lands: the start content is the local catalogue's "start"
// group, a district's content its "map_<index>" group, and nothing is queued for the background.
class MapContentLoadController final : public IMapContentLoadController {
 public:
  static constexpr const char* StartLabel = "start";
  using Inject = engine::di::Deps<IRemoteAssetsManager, engine::di::Optional<IDistrictsStorage>>;
  explicit MapContentLoadController(std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                                    std::shared_ptr<IDistrictsStorage> districts = nullptr)
      : _remoteAssets(std::move(remoteAssets)), _districts(std::move(districts)) {}
  engine::Task<> CheckAndLoadStartContent() override;
  engine::Task<> CheckAndLoadMissingContent() override;
  void StartBackgroundLoad() override {}

 private:
  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
  std::shared_ptr<IDistrictsStorage> _districts;
};
