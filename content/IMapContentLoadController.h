#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"

#include "content/IRemoteAssetsManager.h"

// The district content loader, as the boot uses it.
class IMapContentLoadController {
 public:
  virtual ~IMapContentLoadController() = default;
  // Loads the content groups the start needs; fails when they cannot be loaded.
  virtual engine::Task<> CheckAndLoadStartContent() = 0;
};

// Least form until district content loading lands: the start content is the local catalogue's "start"
// group.
class MapContentLoadController final : public IMapContentLoadController {
 public:
  static constexpr const char* StartLabel = "start";
  using Inject = engine::di::Deps<IRemoteAssetsManager>;
  explicit MapContentLoadController(std::shared_ptr<IRemoteAssetsManager> remoteAssets)
      : _remoteAssets(std::move(remoteAssets)) {}
  engine::Task<> CheckAndLoadStartContent() override;

 private:
  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
};
