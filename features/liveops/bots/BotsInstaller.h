#pragma once

#include "engine/di/Installer.h"

// The live-ops bots: the two tables with their snapshot codecs, identities and the bot factory, the
// shared store with its migration, and the controller that drives them.
class BotsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
