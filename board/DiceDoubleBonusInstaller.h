#pragma once

#include "engine/di/Installer.h"

// The doubles bonus: its settings and the controller that listens to the move rolls.
class DiceDoubleBonusInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
