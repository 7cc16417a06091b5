#pragma once

#include "engine/di/Installer.h"

// The district area feature in the app-wide container: the provider of the districts' names and
// descriptions. The completion screen's view and controller join with the screen.
class DistrictAreaInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
