#pragma once

#include "engine/di/Installer.h"

// The notifications storage and its import from the legacy save.
class NotificationsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
