#pragma once

#include <optional>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The shared information window: its template bound to the content reference and its controller.
// Without a reference nothing is bound.
class EventInfoInstaller final : public engine::di::Installer {
 public:
  explicit EventInfoInstaller(std::optional<AssetReference> viewAssetReference)
      : _viewAssetReference(std::move(viewAssetReference)) {}

  void InstallBindings(engine::di::Container& container) override;

 private:
  std::optional<AssetReference> _viewAssetReference;
};

// The live-ops services every event shares: the bots, then the information window of the reference.
class LiveOpsInstaller final : public engine::di::Installer {
 public:
  std::optional<AssetReference> eventInfoWindowReference{AssetReference("event_info_window")};

  void InstallBindings(engine::di::Container& container) override;
};
