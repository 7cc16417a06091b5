#pragma once

#include "engine/di/Installer.h"

// The app-wide swipe stream: the touch controller, or the mouse one where the platform has no touches.
class SwipeDetectionInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
