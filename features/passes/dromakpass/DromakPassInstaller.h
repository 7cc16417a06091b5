#pragma once

#include "engine/di/Installer.h"

// The Dromak pass's four table readers and the snapshot codecs of its rows.
class DromakPassDataProvidersInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

// The Dromak pass: its own save, the purchase strategies and their factory, the controller, its starter
// and the UI conditions.
class DromakPassInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
