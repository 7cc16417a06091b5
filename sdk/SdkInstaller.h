#pragma once

#include "engine/di/Installer.h"

namespace sdk {

// Binds the local implementation of every platform service, configured from data/settings/sdk.json, so
// the game runs offline on one machine. Game installers bind their wrappers over these interfaces.
class SdkInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace sdk
