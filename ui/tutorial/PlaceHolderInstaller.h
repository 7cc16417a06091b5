#pragma once

#include "engine/di/Installer.h"

// Binds the place lookup once per process: nothing at all when a facade already exists; otherwise the
// facade, built when the container starts, from every place provider bound in the container by then.
class PlaceHolderInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
