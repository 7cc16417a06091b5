#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The Misc values' reader, read at container start, and the legal information on them: the consent
// message and the in-game policy window by its content reference.
class MiscInformationInstaller final : public engine::di::Installer {
 public:
  AssetReference _policyWindowAssetReference{"policy_window_view"};

  void InstallBindings(engine::di::Container& container) override;
};
