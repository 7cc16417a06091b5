#pragma once

#include "engine/di/Installer.h"

namespace app {

// Binds the least form of each neighbour not built yet, in one place, so a subsystem that is built replaces
// its line here with its own installer. The condition types, the app lifecycle object and the start-up read
// them.
class LeastFormsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace app
