#pragma once

#include "engine/di/Installer.h"
#include "playerdata/EncryptionSettings.h"

// Binds AESEncryption as one shared instance behind IEncryption, so the saves and the configuration caches
// use one cipher under one key.
class EncryptionInstaller : public engine::di::Installer {
 public:
  explicit EncryptionInstaller(EncryptionSettings settings) : settings_(std::move(settings)) {}

  // The key and IV from the build settings (EncryptionSettings::Load; throws when they are missing).
  static EncryptionInstaller FromSettings() { return EncryptionInstaller(EncryptionSettings::Load()); }

  void InstallBindings(engine::di::Container& container) override;

 private:
  EncryptionSettings settings_;
};
