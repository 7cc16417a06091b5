#pragma once

#include <memory>

#include "content/cdn/CdnRoutingSettings.h"
#include "engine/di/Installer.h"

// The content route: its settings, both networks (Yandex first), the URL router, the country sources,
// the route cache, the reachability probe and the route resolver; nothing eager.
class CdnRoutingInstaller final : public engine::di::Installer {
 public:
  // No settings: the defaults of a fresh settings object.
  explicit CdnRoutingInstaller(std::shared_ptr<CdnRoutingSettings> settings = nullptr)
      : _cdnRoutingSettings(std::move(settings)) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  std::shared_ptr<CdnRoutingSettings> _cdnRoutingSettings;
};
