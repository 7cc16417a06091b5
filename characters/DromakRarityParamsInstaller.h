#pragma once

#include "engine/di/Installer.h"

// The rarity stat curves: the provider that expands them and the snapshot codecs of their rows.
class DromakRarityParamsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
