#pragma once

#include <string>

#include "engine/di/Installer.h"

// The sound library and registry from the shipped content, the sound provider, and the pool of sound
// objects.
class SoundInstaller final : public engine::di::Installer {
 public:
  // `soundsFile`: the content file of the registry and the sound assets.
  explicit SoundInstaller(std::string soundsFile) : soundsFile_(std::move(soundsFile)) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  std::string soundsFile_;
};
