#pragma once

#include <memory>

#include "engine/di/Installer.h"
#include "playerdata/PlayerDataStorageSettings.h"

// The player data subsystem: the storage settings, the corruption report, the save files, the legacy
// save reader and the storage controller, which is made as soon as the container is built so that it
// hears focus changes and late ticks from the start, and the cloud copy commands of the developer console.
// The cipher comes from EncryptionInstaller.
class PlayerStorageInstaller : public engine::di::Installer {
 public:
  explicit PlayerStorageInstaller(
      std::shared_ptr<PlayerDataStorageSettings> settings = std::make_shared<PlayerDataStorageSettings>())
      : settings(std::move(settings)) {}

  void InstallBindings(engine::di::Container& container) override;

 private:
  std::shared_ptr<PlayerDataStorageSettings> settings;
};
