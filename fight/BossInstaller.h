#pragma once

#include "engine/di/Installer.h"

// The district boss: the content entries of its presentation in the fight intro and of its offer screen, its
// rows with their snapshot codec, the boss controller and the offer screen's controller.
class BossInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* BossPresentationScreenKey = "boss_presentation_screen";
  static constexpr const char* BossfightScreenViewsKey = "bossfight_screen_views";

  void InstallBindings(engine::di::Container& container) override;
};
