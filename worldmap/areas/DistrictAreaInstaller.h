#pragma once

#include "engine/di/Installer.h"

// The district area feature in the app-wide container: the completion screen's template and view, the
// provider of the districts' names and descriptions, and the screen's controller.
class DistrictAreaInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* _areaCompletionScreenAssetReference = "area_completion_screen_view";

  void InstallBindings(engine::di::Container& container) override;
};
