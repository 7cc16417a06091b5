#pragma once

#include <memory>
#include <utility>

#include "engine/di/Installer.h"
#include "startup/foundation/GameConfigSO.h"

// Binds the cloud save app-wide: the cloud copy chosen by the build's store, its analytics, the sync that
// uploads the player data, the pause and quit flush, the save triggers, and the backend profile sync that
// listens to the same triggers.
class CloudSaveInstaller final : public engine::di::Installer {
 public:
  explicit CloudSaveInstaller(std::shared_ptr<GameConfigSO> gameConfigSO = nullptr)
      : gameConfigSO(std::move(gameConfigSO)) {}

  void InstallBindings(engine::di::Container& container) override;
  void BindDefaultCloudSaveController(engine::di::Container& container);

 private:
  std::shared_ptr<GameConfigSO> gameConfigSO;
};
