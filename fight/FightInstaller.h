#pragma once

#include "engine/di/Installer.h"

// The fights' app-wide services: the battle balance rows with their snapshot codec, the fight texts, the
// squad selection with the stored squads and their router, the fight save with its legacy import and the
// squad slots' settings, the fight intro, the fight screen's content entry and controller, and the release of the fight content after a fight.
class FightInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* FightUIViewKey = "fight_ui_view";

  void InstallBindings(engine::di::Container& container) override;
};
