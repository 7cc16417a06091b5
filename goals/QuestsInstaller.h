#pragma once

#include "engine/di/Installer.h"

// The quests: the snapshot codecs of the quest and dialogue tables.
class QuestsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
