#pragma once

#include "engine/di/Installer.h"

namespace app {

// Selling, across the shop and premium: the premium entitlement, the purchase records with the imports of
// older saves, and the purchase texts. It stands in the app because it wires services of both folders.
class MonetizationInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace app
