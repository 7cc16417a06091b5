#pragma once

#include "engine/di/Installer.h"

// The content services of the app-wide container: the content system, the asset manager and the on-demand
// loader. The content route (CdnRoutingInstaller) is installed before it.
class ContentInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
