#pragma once

#include "engine/di/Installer.h"

// The jail rules: the Jail table's provider and snapshot codec, and the jail controller.
class JailInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
