#pragma once

#include "engine/di/Installer.h"

// The play-time tracking, its hand-over of the app's lifecycle events and the play-time model's save file.
class PlayerTimeTrackingInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
