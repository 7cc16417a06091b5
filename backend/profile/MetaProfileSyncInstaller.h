#pragma once

#include "engine/di/Installer.h"

// The profile sync's part of the cloud save: the sync state and analytics as
// single instances and the eager sync controller for all its interfaces.
class MetaProfileSyncInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
