#pragma once

#include "engine/di/Installer.h"

// The event triggers, app-wide: the controller and the listener of each play moment.
class EventTriggersInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
