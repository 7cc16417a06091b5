#pragma once

#include "engine/di/Installer.h"

// The popup queue, its two config data providers, their snapshot codecs and its cooldown storage, all
// app-wide. The queue takes every IAutoShowController bound anywhere in the container.
class PopupQueueSystemInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
