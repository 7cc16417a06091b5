#pragma once

#include <string>

#include "engine/di/Installer.h"

// The shared colour presets of the UI, read from the shipped content.
class UIKitInstaller final : public engine::di::Installer {
 public:
  explicit UIKitInstaller(std::string presetsFile) : presetsFile_(std::move(presetsFile)) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  std::string presetsFile_;
};
