#pragma once

#include "engine/di/Installer.h"

// The universal conditions: the controller and one condition object per type.
class UniversalConditionsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
