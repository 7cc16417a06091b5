#pragma once

#include <memory>

#include "engine/di/Installer.h"

class RemoteConfigsSettings;

// Binds the build's config settings and the provider, which the container creates at its start so that a
// source exists before anything asks for configuration. The provider takes every IBinaryConfigCodec bound
// in the container: each feature's installer binds the codecs of its own rows.
class RemoteConfigsInstaller : public engine::di::Installer {
 public:
  explicit RemoteConfigsInstaller(std::shared_ptr<RemoteConfigsSettings> remoteConfigsSettings)
      : _remoteConfigsSettings(std::move(remoteConfigsSettings)) {}

  void InstallBindings(engine::di::Container& container) override;

 private:
  std::shared_ptr<RemoteConfigsSettings> _remoteConfigsSettings;
};
