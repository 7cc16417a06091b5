#pragma once

#include "engine/di/Installer.h"

// Binds the announcement queue app-wide.
class AnnouncementsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
