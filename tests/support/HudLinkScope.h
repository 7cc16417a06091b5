#pragma once

#include "core/ServiceLocator.h"
#include "engine/IDisposable.h"
#include "engine/di/Container.h"
#include "hud/HudLink.h"

namespace testing_support {

// The HUD's link where the board and the UI kit look it up, for a test that builds a HUD without the
// app's container: a container of its own with the service locator and the link. Tests with a container
// of their own install HudInstaller beside their locator instead.
class HudLinkScope {
 public:
  HudLinkScope() {
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    container.Resolve<engine::IDisposable>();
  }

  engine::di::Container container;
};

}  // namespace testing_support
