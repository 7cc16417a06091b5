#pragma once

#include "engine/di/Installer.h"

// The localization service, the web games platform's interface language and the localization console
// commands.
class LocalizationInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
