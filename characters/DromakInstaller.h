#pragma once

#include "engine/di/Installer.h"

// The app-wide character services: the character texts, the skin bundle aggregator and the class-info
// tooltip of card class icons.
class DromakInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
