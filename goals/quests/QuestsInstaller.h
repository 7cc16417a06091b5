#pragma once

#include "engine/di/Installer.h"

// The quests: the quest and dialogue tables with their snapshot codecs, the quest save with its legacy
// import, and the unlock controller. The manager is a component of the game scene and is not bound.
class QuestsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
