#pragma once

#include "engine/di/Installer.h"

// The timed events: the provider (created with the container), its storage, the interval regeneration and
// the save model's migrations, and the developer commands.
class TimeProviderInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
