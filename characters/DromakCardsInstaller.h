#pragma once

#include "engine/di/Installer.h"

// The card progression rules: the rank-up table, the rarity rows and the power calculator (built with the
// container, so that cards find it from the start), with the snapshot codecs of their rows. The shards
// marker is not bound here: its feature binds it.
class DromakCardsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
