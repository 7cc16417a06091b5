#pragma once

#include "engine/di/Installer.h"

// The roster: the character templates, the roster storage (created with the container), the roster
// controller and the roster's legacy import. The duplicates-to-shards migration (DromaksMigration_1_43_0)
// is bound by the shards feature's installer, and only while that feature is on.
class DromaksInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
